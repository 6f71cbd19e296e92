/*
 * Renders a computed day table (BuildDispoResult) with its header as indented JSON, semicolon CSV
 * or a fixed-width German text table. JSON and CSV walk kDayFields in its order and read each
 * day's value through the field's member pointer, so both follow that table. The text table names
 * its own columns instead and adds the low, normal and high parts of offers, orders, internal and
 * active quantities into one column each. Only the JSON lists each day's items, and only JSON and
 * text carry the header.
 */
#include "DayTableOutput.h"

#include "core/dispo/ArticleStock.h"
#include "core/dispo/DayFields.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QTime>
#include <algorithm>
#include <bit>

namespace {

QString IsoDate(const QDate& date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

// Turns milliseconds since midnight into HH:mm, so 34200000 becomes 09:30; seconds are dropped.
QString ItemTime(const QDate& date, int ms)
{
    return IsoDate(date) + QLatin1Char(' ') +
           QTime::fromMSecsSinceStartOfDay(ms).toString(QStringLiteral("HH:mm"));
}

// Gives an empty name for a value outside the five kinds listed.
const char* KindName(DayItemKind kind)
{
    switch (kind) {
    case DayItemKind::Position:
        return "position";
    case DayItemKind::Transport:
        return "transport";
    case DayItemKind::Repair:
        return "repair";
    case DayItemKind::Purchase:
        return "purchase";
    case DayItemKind::Production:
        return "production";
    }
    return "";
}

QJsonObject ItemJson(const TATAuftr& item)
{
    return {{QStringLiteral("kind"), QLatin1String(KindName(item.kind))},
            {QStringLiteral("nr"), item.iTClass_AuftrNr},
            {QStringLiteral("status"), item.iTClass_StatusNr},
            {QStringLiteral("from"), ItemTime(item.dTClass_DatumVon, item.dTClass_ZeitVon)},
            {QStringLiteral("to"), ItemTime(item.dTClass_DatumBis, item.dTClass_ZeitBis)},
            {QStringLiteral("qty"), item.dbTClass_Verfuegbare_Gesammt_Menge}};
}

// Keys come from the field names in kDayFields, so a day object has one key per field plus Datum,
// StatusCl and items.
QJsonObject DayJson(const TATDispo& day)
{
    QJsonObject o{{QStringLiteral("Datum"), IsoDate(day.Datum)}};
    for (const DayField& field : kDayFields)
        o.insert(QLatin1String(field.name), day.*field.member);
    o.insert(QStringLiteral("StatusCl"), day.StatusCl);
    QJsonArray items;
    for (const TATAuftr& item : day.Auftraege)
        items.append(ItemJson(item));
    o.insert(QStringLiteral("items"), items);
    return o;
}

} // namespace

// The days keep the order of r.FDispo, and the stock figures are grouped in a nested object.
QString DayTableJson(const DayTableHeader& h, const BuildDispoResult& r)
{
    QJsonArray days;
    for (const TATDispo& day : r.FDispo)
        days.append(DayJson(day));
    const QJsonObject root{
        {QStringLiteral("article"), h.article},
        {QStringLiteral("lfdnr"), h.lfdnr},
        {QStringLiteral("branch"), h.branch},
        {QStringLiteral("from"), IsoDate(h.from)},
        {QStringLiteral("to"), IsoDate(h.to)},
        {QStringLiteral("today"), IsoDate(h.today)},
        {QStringLiteral("stock"),
         QJsonObject{{QStringLiteral("disposable"), r.stock.disposable},
                     {QStringLiteral("disposableAndNonDisposable"), r.stock.disposableAndNonDisposable},
                     {QStringLiteral("groupWide"), r.stock.groupWide}}},
        {QStringLiteral("scaleReference"), r.scaleReference},
        {QStringLiteral("days"), days},
    };
    return QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Indented));
}

// The header line and each day line follow the same kDayFields order, so column n of a day line
// matches column n of the header.
QString DayTableCsv(const BuildDispoResult& r)
{
    QStringList header{QStringLiteral("Datum")};
    for (const DayField& field : kDayFields)
        header << QLatin1String(field.name);
    header << QStringLiteral("StatusCl");
    QString out = header.join(QLatin1Char(';')) + QLatin1Char('\n');
    for (const TATDispo& day : r.FDispo) {
        QStringList line{IsoDate(day.Datum)};
        for (const DayField& field : kDayFields)
            line << ShortestNumberText(day.*field.member);
        line << QString::number(day.StatusCl);
        out += line.join(QLatin1Char(';')) + QLatin1Char('\n');
    }
    return out;
}

QString DayTableText(const DayTableHeader& h, const BuildDispoResult& r)
{
    QString out =
        QStringLiteral("Artikel %1 (lfd. Nr. %2), Filiale \"%3\", %4 bis %5, heute %6\n")
            .arg(h.article)
            .arg(h.lfdnr)
            .arg(h.branch, h.from.toString(QStringLiteral("dd.MM.yyyy")),
                 h.to.toString(QStringLiteral("dd.MM.yyyy")), h.today.toString(QStringLiteral("dd.MM.yyyy")));
    out += QStringLiteral("Bestand disponierbar %1, mit nicht disponierbarem %2, Konzern %3\n")
               .arg(ShortestNumberText(r.stock.disposable),
                    ShortestNumberText(r.stock.disposableAndNonDisposable),
                    ShortestNumberText(r.stock.groupWide));
    const auto cell = [](const QString& text, int width) { return text.rightJustified(width); };
    // The widths are 12 for the date, 8 for most figures, 9 for Bestellt and 7 for Posten, the
    // same widths the day lines use.
    out += QStringLiteral("Datum       ") + cell(QStringLiteral("Dispo"), 8) +
           cell(QStringLiteral("Belegt"), 8) + cell(QStringLiteral("Angebot"), 8) +
           cell(QStringLiteral("Auftrag"), 8) + cell(QStringLiteral("Intern"), 8) +
           cell(QStringLiteral("Aktiv"), 8) + cell(QStringLiteral("Sonder"), 8) +
           cell(QStringLiteral("Werkst"), 8) + cell(QStringLiteral("Transp"), 8) +
           cell(QStringLiteral("Bestellt"), 9) + cell(QStringLiteral("Fertig"), 8) +
           cell(QStringLiteral("Posten"), 7) + QLatin1Char('\n');
    // A long table repeats few figures and seven day names: each text is made once.
    const QLocale german(QLocale::German);
    // Index 0 stays empty: dayOfWeek() counts Monday as 1 through Sunday as 7.
    QString dayNames[8];
    for (int day = 1; day <= 7; ++day)
        dayNames[day] = german.dayName(day, QLocale::ShortFormat);
    // Keyed by the double's bit pattern, so 0.0 and -0.0 get separate entries and NaN can still be
    // found again, which equality on the values would not allow.
    QHash<quint64, QString> figures;
    const auto n = [&figures](double v) -> const QString& {
        QString& text = figures[std::bit_cast<quint64>(v)];
        if (text.isNull())
            text = ShortestNumberText(v);
        return text;
    };
    const auto twoDigits = [](int value) {
        return QString::number(value).rightJustified(2, QLatin1Char('0'));
    };
    // Pads on the left up to the width and never cuts; for example, "12.5" at width 8 gets four
    // spaces in front.
    const auto append = [&out](const QString& text, int width) {
        out.resize(out.size() + std::max<qsizetype>(0, width - text.size()), QLatin1Char(' '));
        out += text;
    };
    // Without overflow a day line has 12 + 89 + 7 characters plus the line feed, which is 109 and
    // just under the 112 reserved.
    out.reserve(out.size() + static_cast<qsizetype>(r.FDispo.size()) * 112);
    for (const TATDispo& d : r.FDispo) {
        const qsizetype lineStart = out.size();
        // The year is reduced to two digits, so 2024 gives 24 and 2005 gives 05.
        out += dayNames[d.Datum.dayOfWeek()] + QLatin1Char(' ') + twoDigits(d.Datum.day()) +
               QLatin1Char('.') + twoDigits(d.Datum.month()) + QLatin1Char('.') +
               twoDigits(d.Datum.year() % 100);
        // Pads the date column to 12 characters whatever the length of the day name; a longer date
        // is left as it is.
        out.resize(std::max(out.size(), lineStart + 12), QLatin1Char(' '));
        // The second value is Menge, under the caption Belegt; offers, orders, internal and active
        // each add their three priorities.
        for (const auto& [value, width] : {std::pair{d.Dispo, 8},
                                           {d.Menge, 8},
                                           {d.AngebotNiedrig + d.AngebotNormal + d.AngebotHoch, 8},
                                           {d.AuftragNiedrig + d.AuftragNormal + d.AuftragHoch, 8},
                                           {d.InternNiedrig + d.InternNormal + d.InternHoch, 8},
                                           {d.AktivNiedrig + d.AktivNormal + d.AktivHoch, 8},
                                           {d.Sonderstatus, 8},
                                           {d.Repar, 8},
                                           {d.Transport, 8},
                                           {d.MengeBestellt, 9},
                                           {d.MengeInFertigung, 8}})
            append(n(value), width);
        // The Posten column is the number of items on that day.
        append(QString::number(d.Auftraege.size()), 7);
        out += QLatin1Char('\n');
    }
    return out;
}
