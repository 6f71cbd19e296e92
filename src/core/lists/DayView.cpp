/*
 * Builds the day view of one article. It produces the statement of the order positions present on
 * a day, optionally joined by the article's workshop orders through a union, and turns each row of
 * that query into a bar on a vertical 24-hour axis. While doing so it sums the day's totals. The
 * rows also give the text and colours of a row's info box, and the texts for workshop processing
 * codes.
 */
#include "core/lists/DayView.h"

#include "core/app/DisplayFormat.h"
#include "core/data/DatabaseType.h"
#include "core/data/Query.h"
#include "core/data/ShortDate.h"
#include "core/data/SqlLiterals.h"
#include "core/data/ValueHelpers.h"
#include "core/dispo/DayTable.h"
#include "core/lists/PlannerColors.h"
#include "core/lists/TimelineQuantity.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>

namespace {

struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(DayView)
};

// Matches the constant kind that WorkshopPart gives its rows.
constexpr int kWorkshopRow = 4; // KENNZMIETEVERKAUF of the workshop part
constexpr int kRentalSale = 3;
constexpr int kRentalSaleColour = 0xFFFFD7;
constexpr int kOverdueBarColour = 0xB5B5B5;
constexpr int kOverdueInfoColour = 0x8B8B8B;

QString Text(const char* literal)
{
    return QString::fromUtf8(literal);
}

// The suite reads a missing date as its zero date, which lies before every day.
QDate DateOrZero(const Query& query, const QString& field)
{
    // A missing date falls back to that zero date.
    const QDateTime value = FieldDateTime(query, field);
    return value.isValid() ? value.date() : QDate(1899, 12, 30);
}

// A select shaped like the position columns, in the same order, so the union lines up. Each
// workshop order counts as one ordered and one issued piece over the whole day. It takes status 1
// only when pre-orders are left out, and statuses below 3 otherwise, but only orders entered on or
// before the day.
QStringList WorkshopPart(const QString& a, const QString& d, bool withoutPreOrders)
{
    const QString from = SqlStringLiteral(QStringLiteral("00:00:00"));
    const QString to = SqlStringLiteral(QStringLiteral("23:59:00"));
    return {
        Text("union"),
        Text("SELECT REPNR, 1 as POSNR, 1 as UNTPOSNR, ARTNR,"),
        Text("1 as AUFTRMENGE, 0 as RESERVEMENGE, 1 as AKTAUSGMENGE, 0 as BISHRUECKMENGE, 0 as FREMDMENGE, 0 "
             "as "
             "TransferMenge, 0 as AUSGFREMDMENGE,0 as BISHRUECKFREMDMENGE,0 as PACKLISTMENGE,0 as "
             "ALTERNATIV,"),
        Text("ERFDAT as DATVON, FERTIGSOLLDAT as DATBIS,") + from + Text(" as ZEITVON, ") + to +
            Text(" as ZEITBIS,"),
        Text("0 as BESTNR, 0 as BESTPOSNR, 0 as BESTUNTPOSNR,"),
        Text("FILIALE, 4 as KENNZMIETEVERKAUF,"),
        Text("STATUSTEXT, STATUSNR, 2 as PRIO, 0 as SONDERSTATUS,"),
        Text("KUNDKURZNAME as ADRKURZNAME, KUNDANSCHRIFT as ADRESSE, KUNDANSPRPART as ANSPRPARTNER, "
             "BEMERKUNGWERK "
             "as BEARBEITER, KUNDORT as ORT, PRO_LEITER_KURZZEICHEN, BEARBEITERWERK as "
             "TECH_LEITER_KURZZEICHEN,"),
        Text("FEHLERKURZ as VERANSTNAME, REPORT as VERANSTORT, REPKURZNAME as VERANSTRAUM, ERFDAT as "
             "VERANSTVONDAT,") +
            from + Text(" as VERANSTVONZEIT, FERTIGSOLLDAT as VERANSTBISDAT, ") + to +
            Text(" as VERANSTBISZEIT,"),
        Text("LIEFANSCHRKURZNAME as VERSANDART, STATUSTEXT, FILIALE,"),
        Text("0 as PrimeAuftrag, 0 as MIAuftrag"),
        Text("FROM ~REPAUF"),
        Text("WHERE (ARTNR = ") + a + Text(")  "),
        withoutPreOrders ? Text("AND ( STATUSNR = 1 )") : Text("AND ( STATUSNR < 3 )"),
        Text("AND ( ERFDAT <= ") + d + Text(")"),
    };
}

// The time of day of a stored "hh:nn" text; unreadable texts give `fallback`.
int TimeMs(const Query& q, const char* field, QTime fallback)
{
    // Returns the time of day in milliseconds since midnight, the form the bar start and end are
    // built from.
    return TimeFromText(FieldStr(q, QLatin1String(field)), fallback).msecsSinceStartOfDay();
}

QString DayMonth(const QDate& date)
{
    return date.toString(DayMonthFormat());
}

QStringList BodyText(const Query& q)
{
    // The first line holds the period, the position as [POSNR.UNTPOSNR] and the ordered plus
    // reserved quantity. The outside and returned parts are added only when they are positive. The
    // second line is VERANSTORT.
    QString line = DayMonth(DateOrZero(q, QStringLiteral("DATVON"))) + QLatin1Char('/') +
                   ShortTimeText(FieldStr(q, QStringLiteral("ZEITVON"))) + QLatin1Char('-') +
                   DayMonth(DateOrZero(q, QStringLiteral("DATBIS"))) + QLatin1Char('/') +
                   ShortTimeText(FieldStr(q, QStringLiteral("ZEITBIS"))) + QStringLiteral("<B>[") +
                   QString::number(FieldInt(q, QStringLiteral("POSNR"))) + QLatin1Char('.') +
                   QString::number(FieldInt(q, QStringLiteral("UNTPOSNR"))) + QStringLiteral("]     ") +
                   Tr::tr("Menge: %1")
                       .arg(FormatQuantity(FieldFloat(q, QStringLiteral("AUFTRMENGE")) +
                                           FieldFloat(q, QStringLiteral("RESERVEMENGE")))) +
                   QStringLiteral("  ");
    const double outside = FieldFloat(q, QStringLiteral("FREMDMENGE"));
    if (outside > 0)
        line +=
            QStringLiteral("/ ") + Tr::tr("Fremd: %1").arg(FormatQuantity(outside)) + QStringLiteral("  ");
    const double returned = FieldFloat(q, QStringLiteral("BISHRUECKMENGE"));
    if (returned > 0)
        line += QStringLiteral(" / ") + Tr::tr("Zurück: %1").arg(FormatQuantity(returned));
    line += QStringLiteral("</B> ") + FieldStr(q, QStringLiteral("ADRKURZNAME")) + QLatin1Char(' ') +
            FieldStr(q, QStringLiteral("VERANSTNAME"));
    return {line, FieldStr(q, QStringLiteral("VERANSTORT"))};
}

TimelineItem DayBar(const Query& q, int row, const QDate& day)
{
    TimelineItem bar;
    bar.row = row;
    // In the union, the workshop REPNR arrives under the name AUFTRNR, because the first select
    // names the columns.
    bar.tag = FieldInt(q, QStringLiteral("AUFTRNR"));
    bar.orderNumber = bar.tag;
    // The key is the 1-based row.
    bar.key = QString::number(row + 1);
    bar.captionVisible = false;
    bar.bold = true;
    const int kind = FieldInt(q, QStringLiteral("KENNZMIETEVERKAUF"));
    // Workshop rows and rental sales have fixed colours. Other rows are coloured by status and
    // priority.
    bar.background = kind == kWorkshopRow  ? kColorAqua
                     : kind == kRentalSale ? kRentalSaleColour
                                           : GetPositionPrioColor(FieldInt(q, QStringLiteral("STATUSNR")),
                                                                  FieldInt(q, QStringLiteral("PRIO")));
    bar.textColor = GetContrastFontColor(bar.background);
    const int mark = FieldInt(q, QStringLiteral("MIAuftrag"));
    // Marks 1 and 2 override any colour with black, white text and their image.
    if (mark == 1 || mark == 2) {
        bar.background = kColorBlack;
        bar.textColor = kColorWhite;
        bar.imageIndex = mark == 1 ? kImageMarkedOrder1 : kImageMarkedOrder2;
    }
    bar.selectedTextColor = bar.textColor;

    const QDate datVon = DateOrZero(q, QStringLiteral("DATVON"));
    const QDate datBis = DateOrZero(q, QStringLiteral("DATBIS"));
    // For a position from the 3rd at 10:00 to the 5th at 14:00: on the 3rd the bar runs
    // 10:00–23:59, on the 4th the whole day, on the 5th 00:00–14:00. An issued position (status 1)
    // shown on the 6th runs the whole day in grey.
    const int startMs = day > datVon ? 0 : TimeMs(q, "ZEITVON", QTime(0, 0));
    int endMs = kTime2359Ms;
    if (FieldInt(q, QStringLiteral("STATUSNR")) == 1 && day > datBis) {
        // Issued and due before this day: still out, shown over the whole day.
        bar.background = kOverdueBarColour;
        bar.textColor = kColorWhite;
        bar.selectedTextColor = kColorWhite;
    } else if (day >= datBis) {
        endMs = TimeMs(q, "ZEITBIS", QTime(23, 59));
    }
    // This is set after the overdue case so the caption follows its white text.
    bar.captionTextColor = bar.textColor;
    bar.start = QDateTime(day, QTime::fromMSecsSinceStartOfDay(startMs));
    bar.end = QDateTime(day, QTime::fromMSecsSinceStartOfDay(endMs));
    bar.chapter = FieldInt(q, QStringLiteral("POSNR"));
    bar.position = FieldInt(q, QStringLiteral("UNTPOSNR"));
    bar.bodyText = BodyText(q);
    return bar;
}

void AddToTotals(const Query& q, DayTotals& totals)
{
    // For example, ordered 5, reserved 0 and outside 2 give 3 booked. If 4 pieces are issued with
    // 0 of them outside, 4 is added instead. Issued pieces not yet returned are counted only for
    // status 1 below rental sale, which leaves out rental sales and workshop rows.
    const double booked = FieldFloat(q, QStringLiteral("AUFTRMENGE")) +
                          FieldFloat(q, QStringLiteral("RESERVEMENGE")) -
                          FieldFloat(q, QStringLiteral("FREMDMENGE"));
    const double issued = FieldFloat(q, QStringLiteral("AKTAUSGMENGE"));
    totals.quantity += booked < issued ? issued - FieldFloat(q, QStringLiteral("AUSGFREMDMENGE")) : booked;
    if (FieldInt(q, QStringLiteral("STATUSNR")) == 1 &&
        FieldInt(q, QStringLiteral("KENNZMIETEVERKAUF")) < kRentalSale)
        totals.issued += issued - FieldFloat(q, QStringLiteral("BISHRUECKMENGE"));
    ++totals.count;
}

QLocale DayViewNumbers()
{
    // Uses the display locale without group separators, so 1234.5 is written with no thousands
    // mark.
    QLocale locale = DisplayLocale();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

QString OneDecimal(double value)
{
    return DayViewNumbers().toString(value, 'f', 1);
}

QString Kind(int statusNr)
{
    // Other statuses give an empty text, and the info box then leaves out that line.
    switch (statusNr) {
    case 1:
        return Tr::tr("Aktiver Auftrag");
    case 2:
        return Tr::tr("Auftrag");
    case 3:
        return Tr::tr("Angebot");
    case 4:
        return Tr::tr("Interner Auftrag");
    default:
        return QString();
    }
}

} // namespace

QStringList DayViewStatement(const QString& artNr, const QDate& day, const QDate& today,
                             const DayViewOptions& options)
{
    const QString a = SqlStringLiteral(artNr);
    const QString d = SqlDateValueLiteral(day);
    // SQLite matches the ORDER BY of a union only against names the first select gives itself.
    const QString first = DatabaseType() == dbtSQLite ? Text("P.AUFTRNR AS AUFTRNR") : Text("P.AUFTRNR");
    // Takes positions numbered below 9000 that start on or before the day and end on or after it,
    // plus issued positions (status 1) that ended by today. Offers are included only on request.
    // Kind 2 is left out, and kind 3 is kept only while not fully issued.
    QStringList lines{
        Text("select ") + first +
            Text(",P.POSNR,P.UNTPOSNR,P.ARTNR,P.AUFTRMENGE,P.RESERVEMENGE,P.AKTAUSGMENGE,P.BISHRUECKMENGE,"),
        Text("P.FREMDMENGE,P.TransferMenge, P.AUSGFREMDMENGE,P.BISHRUECKFREMDMENGE,P.PACKLISTMENGE,"),
        Text("P.ALTERNATIV,P.DATVON,P.DATBIS,P.ZEITVON,P.ZEITBIS,P.BESTNR,P.BESTPOSNR,P.BESTUNTPOSNR,"),
        Text("P.FILIALE,P.KENNZMIETEVERKAUF,P.STATUSTEXT,P.STATUSNR,P.PRIO,P.SONDERSTATUS,"),
        Text("K.ADRKURZNAME,K.ADRESSE,K.ANSPRPARTNER,K.BEARBEITER,K.ORT,K.PRO_LEITER_KURZZEICHEN,"
             "K.TECH_LEITER_KURZZEICHEN,"),
        Text("K.VERANSTNAME,K.VERANSTORT,K.VERANSTRAUM,K.VERANSTVONDAT,K.VERANSTVONZEIT,K.VERANSTBISDAT,"
             "K.VERANSTBISZEIT,"),
        Text("K.VERSANDART,K.STATUSTEXT,K.FILIALE,"),
        Text("K.PrimeAuftrag, K.MIAuftrag"),
        Text("from ~MAUFPO P,~MAUFKO K"),
        Text("WHERE P.ARTNR=") + a + Text(" AND P.AUFTRNR=K.AUFTRNR"),
        Text("AND P.POSNR < 9000 "),
        Text("AND P.DATVON <=") + d,
        Text("AND (P.DATBIS >=") + d + Text(" OR (P.DATBIS <= ") + SqlDateValueLiteral(today) +
            Text(" AND P.STATUSNR = 1))"),
        options.offers ? Text("AND P.STATUSNR in (1,2,3,4)") : Text("AND P.STATUSNR in (1,2,4)"),
        Text("and KENNZMIETEVERKAUF <> 2"),
        Text("and ( ( KENNZMIETEVERKAUF = 3 and AKTAUSGMENGE < AUFTRMENGE ) or KENNZMIETEVERKAUF = 1 )"),
    };
    // The workshop part comes before the ORDER BY, so the sorting by DATVON and then AUFTRNR
    // covers the whole union.
    if (options.workshopRows)
        lines << WorkshopPart(a, d, options.workshopWithoutPreOrders);
    lines << Text("ORDER BY DATVON,AUFTRNR");
    return lines;
}

QStringList WorkshopListStatement(const QString& artNr, const QDate& day)
{
    // Takes the article's workshop orders entered by the day, with status below 6 and LFDNR above
    // 0.
    return {Text("select * from ~REPAUF where ARTNR=") + SqlStringLiteral(artNr) + Text(" and ErfDat <= ") +
                SqlDateValueLiteral(day) + Text(" and StatusNr < 6"),
            Text("and LFDNR > 0")};
}

int DayRowWidth(int viewWidth, int rows)
{
    // A width of 600 for 10 rows gives 55, and 30 rows give 15, raised to 34. With no rows the
    // width is computed as for one row, and the result is capped at 60.
    return std::clamp(viewWidth / std::max(1, rows) - 5, 34, 60);
}

DayTimeline MakeDayTimeline(Query& qryAufPo, const QDate& day, int viewWidth)
{
    DayTimeline result;
    TimelineData& t = result.timeline;
    t.axis = TimeAxis::Vertical;
    t.periodStart = day;
    t.cellMinutes = 60;
    t.cellCount = 24;
    // One bar and one row header per record. The query is put back on its first record afterwards
    // for the caller.
    t.rowCount = static_cast<int>(qryAufPo.recordCount());
    t.rowWidth = DayRowWidth(viewWidth, t.rowCount);
    qryAufPo.first();
    for (int row = 0; !qryAufPo.eof(); ++row, qryAufPo.next()) {
        t.rowHeaders << QString::number(FieldInt(qryAufPo, QStringLiteral("AUFTRNR")));
        t.items.push_back(DayBar(qryAufPo, row, day));
        AddToTotals(qryAufPo, result.totals);
    }
    qryAufPo.first();
    return result;
}

QString DayNumberText(double value)
{
    // For example, 2.50 is shown as "2.5".
    return DayViewNumbers().toString(value, 'g', QLocale::FloatingPointShortest);
}

DayInfoBox DayViewInfoBox(const Query& q, const QDate& day)
{
    DayInfoBox box;
    const int status = FieldInt(q, QStringLiteral("STATUSNR"));
    if (const QString kindText = Kind(status); !kindText.isEmpty())
        box.lines << kindText;
    box.lines << QString();
    const double booked = FieldFloat(q, QStringLiteral("AUFTRMENGE"));
    const double outside = FieldFloat(q, QStringLiteral("FREMDMENGE"));
    // Whole lines with their field: the labels line up in a fixed-width font, in each language.
    box.lines << Tr::tr("Auftr.Nr.   : %1").arg(FieldInt(q, QStringLiteral("AUFTRNR")))
              << Tr::tr("Von         : %1 um %2")
                     .arg(ShortDateText(DateOrZero(q, QStringLiteral("DATVON"))),
                          ShortTimeText(FieldStr(q, QStringLiteral("ZEITVON"))))
              << Tr::tr("Bis         : %1 um %2")
                     .arg(ShortDateText(DateOrZero(q, QStringLiteral("DATBIS"))),
                          ShortTimeText(FieldStr(q, QStringLiteral("ZEITBIS"))))
              << Tr::tr("Kunde       : %1").arg(FieldStr(q, QStringLiteral("ADRKURZNAME")))
              << Tr::tr("VA-Ort      : %1").arg(FieldStr(q, QStringLiteral("VERANSTORT")))
              << Tr::tr("VA-Name     : %1").arg(FieldStr(q, QStringLiteral("VERANSTNAME")))
              << Tr::tr("Filiale     : %1").arg(FieldStr(q, QStringLiteral("FILIALE")))
              << Tr::tr("Auftr.menge : %1").arg(OneDecimal(booked))
              << Tr::tr("Effekt.Menge: %1").arg(OneDecimal(booked - outside))
              << Tr::tr("Fremd-Menge : %1").arg(OneDecimal(outside))
              << Tr::tr("Rückg.Menge : %1").arg(OneDecimal(FieldFloat(q, QStringLiteral("BISHRUECKMENGE"))));

    const int kind = FieldInt(q, QStringLiteral("KENNZMIETEVERKAUF"));
    // An issued position after its end is grey with white text and skips the colour choice below.
    if (status == 1 && day > DateOrZero(q, QStringLiteral("DATBIS"))) {
        box.background = kOverdueInfoColour;
        box.text = kColorWhite;
        return box;
    }
    // Kinds up to 1 take the priority colour, and kind 4 is aqua. Every other kind, rental sale
    // among them, takes the rental-sale colour.
    box.background = kind <= 1 ? GetPositionPrioColor(status, FieldInt(q, QStringLiteral("PRIO")))
                     : kind == kWorkshopRow ? kColorAqua
                                            : kRentalSaleColour;
    box.text = GetContrastFontColor(box.background);
    return box;
}

QString WorkshopProcessingText(int code)
{
    // Codes 0 to 6 index these texts. The texts are only marked here and translated when returned,
    // in the DayView context.
    static const char* const kTexts[] = {QT_TRANSLATE_NOOP("DayView", "Angelegt"),
                                         QT_TRANSLATE_NOOP("DayView", "Bearbeitet von Werkstatt"),
                                         QT_TRANSLATE_NOOP("DayView", "Ersatzteile bestellt"),
                                         QT_TRANSLATE_NOOP("DayView", "In Reparatur"),
                                         QT_TRANSLATE_NOOP("DayView", "Fertig"),
                                         QT_TRANSLATE_NOOP("DayView", "DGUV steht aus"),
                                         QT_TRANSLATE_NOOP("DayView", "UVV steht aus")};
    // A code outside 0 to 6, such as 9, is shown as its number.
    if (code < 0 || code > 6)
        return QString::number(code);
    return Tr::tr(kTexts[code]);
}
