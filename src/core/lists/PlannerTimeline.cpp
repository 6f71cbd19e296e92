/*
 * Builds the order timeline from the open order list: one bar per row, coloured by status and
 * priority, with overdue issued orders stretched into the period and marked orders drawn black.
 * MakePlannerDispoTimeLine walks the query from its first row and calls MakeItem for each row.
 * MakeItem reads dates through DateOrZero, the quantity from TimelineQuantity and the caption from
 * Caption. The walk leaves the query back on its first row. NeighbourDisplayUnit and CellsCovering
 * work out the cell lengths and counts.
 */
#include "core/lists/PlannerTimeline.h"

#include "core/data/Query.h"
#include "core/data/ShortDate.h"
#include "core/data/ValueHelpers.h"
#include "core/lists/PlannerColors.h"
#include "core/lists/TimelineQuantity.h"

#include <QCoreApplication>
#include <algorithm>
#include <climits>
#include <utility>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(PlannerTimeline)
};

// Status 1 is the one treated as issued; HERKUNFT 1 marks an order that comes from the workshop.
constexpr int kStatusIssued = 1;
constexpr int kFromWorkshop = 1;
constexpr int kWorkshopOverdueColor = 0xD0B4B0;

// A NULL date reads as the zero date, as the suite's date arithmetic has it.
QDate DateOrZero(const Query& query, const QString& field)
{
    const QDateTime value = FieldDateTime(query, field);
    // The zero date keeps a missing date comparable, so a NULL DatBis on an issued order counts as
    // lying before any period.
    return value.isValid() ? value.date() : QDate(1899, 12, 30);
}

QString DayText(const QDate& date)
{
    return ShortDateText(date);
}

QString Caption(const Query& q, double quantity)
{
    QString caption = QStringLiteral("<B>") + FormatQuantity(quantity) + QStringLiteral("</B>  ") +
                      Text::tr("Auftr:") + FormatQuantity(FieldFloat(q, QStringLiteral("AUFTRMENGE")));
    const std::pair<const char*, const char*> optional[] = {
        {"FREMDMENGE", QT_TRANSLATE_NOOP("PlannerTimeline", "Frmd:")},
        {"RESERVEMENGE", QT_TRANSLATE_NOOP("PlannerTimeline", "Rsrv:")},
        {"AKTAUSGMENGE", QT_TRANSLATE_NOOP("PlannerTimeline", "Ausg:")},
        {"AUSGFREMDMENGE", QT_TRANSLATE_NOOP("PlannerTimeline", "AusgFrmd:")},
        {"BISHRUECKMENGE", QT_TRANSLATE_NOOP("PlannerTimeline", "BishZur:")},
    };
    // Each listed quantity is added only when it is non-zero, so the caption never shows something
    // like "Rsrv:0".
    for (const auto& [field, label] : optional) {
        const double value = FieldFloat(q, QLatin1String(field));
        if (value != 0)
            caption += QLatin1Char(' ') + Text::tr(label) + FormatQuantity(value);
    }
    // The times as stored: a missing time stays empty here although the bar uses a default.
    caption += QLatin1Char(' ') + FieldStr(q, QStringLiteral("STATUSTEXT")) + QLatin1Char(' ') +
               DayText(DateOrZero(q, QStringLiteral("DatVon"))) + QLatin1Char('/') +
               FieldStr(q, QStringLiteral("ZeitVon")) + QLatin1Char('-') +
               DayText(DateOrZero(q, QStringLiteral("DatBis"))) + QLatin1Char('/') +
               FieldStr(q, QStringLiteral("ZeitBis")) + QStringLiteral("<B>[") +
               QString::number(FieldInt(q, QStringLiteral("AuftrNr"))) + QStringLiteral("]</B>");
    return caption;
}

TimelineItem MakeItem(const Query& q, int row, const QDate& dDatumVon, const QDate& today)
{
    TimelineItem item;
    item.row = row;
    // The 1-based row number as text, unique within one build.
    item.key = QString::number(row + 1);
    item.orderNumber = FieldInt(q, QStringLiteral("AuftrNr"));

    const int status = FieldInt(q, QStringLiteral("StatusNr"));
    const bool workshop = FieldInt(q, QStringLiteral("HERKUNFT")) == kFromWorkshop;
    const QDate datVon = DateOrZero(q, QStringLiteral("DatVon"));
    const QDate datBis = DateOrZero(q, QStringLiteral("DatBis"));
    // TimeFromText is given 08:00 for the start time here, and 18:00 for the end time below.
    item.start = QDateTime(datVon, TimeFromText(FieldStr(q, QStringLiteral("ZeitVon")), QTime(8, 0)));

    // With the period starting on day 10 and the order due on day 5, a bar viewed on day 12 ends
    // on day 12 at 23:00; viewed on day 8, it ends on day 10 at 23:00.
    if (status == kStatusIssued && datBis < dDatumVon) {
        // Still out although due before the period: the bar reaches into the visible range.
        item.end = QDateTime(today < dDatumVon ? dDatumVon : today, QTime(23, 0));
        item.background = workshop ? kWorkshopOverdueColor : kColorSilver;
        // Both overdue colours are light; the contrast table would give white, which can hardly be read.
        item.textColor = kColorBlack;
    } else {
        item.end = QDateTime(datBis, TimeFromText(FieldStr(q, QStringLiteral("ZeitBis")), QTime(18, 0)));
        item.background = GetAuftrPrioColor(status, FieldInt(q, QStringLiteral("Prio")));
        // Issued workshop orders that are not overdue are aqua whatever their priority; the text
        // colour is picked after this override, so it follows it.
        if (status == kStatusIssued && workshop)
            item.background = kColorAqua;
        item.textColor = GetContrastFontColor(item.background);
        const int mark = FieldInt(q, QStringLiteral("MIAuftrag"));
        // MIAuftrag 1 or 2 overrides every colour above with a black bar, white text and one of
        // two images; other values leave the colours unchanged.
        if (mark == 1 || mark == 2) {
            item.background = kColorBlack;
            item.textColor = kColorWhite;
            item.imageIndex = mark == 1 ? kImageMarkedOrder1 : kImageMarkedOrder2;
        }
    }
    item.captionTextColor = item.textColor;
    item.selectedTextColor = item.textColor;

    const double quantity = TimelineQuantity(
        FieldFloat(q, QStringLiteral("AUFTRMENGE")), FieldFloat(q, QStringLiteral("RESERVEMENGE")),
        FieldFloat(q, QStringLiteral("FREMDMENGE")), FieldFloat(q, QStringLiteral("AKTAUSGMENGE")),
        FieldInt(q, QStringLiteral("KENNZMIETEVERKAUF")));
    item.quantityTag = QuantityTag(quantity);
    item.caption = Caption(q, quantity);
    item.bodyText << Text::tr("%1: %2 in %3")
                         .arg(FieldStr(q, QStringLiteral("KUNDE")),
                              FieldStr(q, QStringLiteral("VERANSTNAME")),
                              FieldStr(q, QStringLiteral("VERANSTORT")));
    return item;
}

} // namespace

int NeighbourDisplayUnit(int minutes, int step)
{
    int found = minutes;
    // Scans the ascending units: going down it keeps the last one below minutes, going up it
    // returns the first one above. E.g. for minutes 100, step -1 gives 90 and step 1 gives 120;
    // for minutes 30, step -1 gives 30.
    for (int index = 0; index < kDisplayUnitCount; ++index) {
        const int unit = GetDisplayUnit(index);
        if (step < 0 && unit < minutes)
            found = unit;
        else if (step > 0 && unit > minutes)
            return unit;
    }
    return step > 0 ? minutes : found;
}

int CellsCovering(long long days, int cellMinutes)
{
    if (days <= 0)
        return 0;
    // Days are capped at 2^32 so that days × 1440 cannot overflow a long long; the result is then
    // capped at INT_MAX.
    const long long minutes = std::min(days, 1LL << 32) * 24 * 60;
    const long long cell = std::max(cellMinutes, 1);
    // Rounds up: 3 days at 960-minute cells are 4320/960 = 4.5, so 5 cells. A cell length below 1
    // is read as 1.
    return static_cast<int>(std::min<long long>((minutes + cell - 1) / cell, INT_MAX));
}

TimelineData MakePlannerDispoTimeLine(Query& qryAufKoGrafik, const TimelineData& current,
                                      const QDate& dDatumVon, const QDate& dDatumBis, int iDisplayUnitIndex,
                                      int iPositionWidth, const QDate& today)
{
    TimelineData data;
    // Index 0 (30 minutes) is treated like no choice and keeps the current length.
    data.cellMinutes = iDisplayUnitIndex >= 1 ? GetDisplayUnit(iDisplayUnitIndex) : current.cellMinutes;
    data.periodStart = dDatumVon;
    data.periodEnd = dDatumBis;
    // Counted in days, the cells would end long before the period does when they are shorter than a day.
    data.cellCount = CellsCovering(dDatumVon.daysTo(dDatumBis) + 7, data.cellMinutes);
    data.rowCount = static_cast<int>(qryAufKoGrafik.recordCount()) + 1;
    data.rowWidth = iPositionWidth;

    qryAufKoGrafik.first();
    for (int row = 0; !qryAufKoGrafik.eof(); ++row, qryAufKoGrafik.next())
        data.items.push_back(MakeItem(qryAufKoGrafik, row, dDatumVon, today));
    // Rewinds so the page's list shows its first row again after the walk.
    qryAufKoGrafik.first();
    return data;
}
