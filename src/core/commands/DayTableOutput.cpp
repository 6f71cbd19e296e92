/*
 * Writes a computed day table to a stream in one of three forms: JSON, a ";"-separated list, or a
 * text table with padded columns. The format string chooses the form, and any unknown format gives
 * the text table. Each writer appends to the one byte buffer held by Output and flushes it after
 * every day, so memory holds at most the header and one day. A failed write is remembered, and
 * finish reports it together with the stream's own flush. In JSON, each item also gets a movement
 * key. Purchases and production add their incoming pieces, and orders and workshop orders add
 * their customer, event and venue.
 */
#include "core/commands/DayTableOutput.h"

#include "core/app/DisplayFormat.h"
#include "core/commands/CommandOutput.h"
#include "core/data/ShortDate.h"
#include "core/dispo/ArticleStock.h"
#include "core/dispo/DayFields.h"
#include "core/dispo/DayRules.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <algorithm>
#include <bit>
#include <cmath>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(DayTableOutput)
};

// Dates and times are written millions of times in a long JSON table: digits by hand, QDate's own
// formatting only for what falls outside four-digit years.
void AppendDigits(QByteArray& out, int value, int width)
{
    // Writes exactly `width` zero-padded digits from the lowest up, so width must not exceed 4 and
    // the value must be non-negative and fit: 7 with width 2 gives "07".
    char digits[4];
    for (int i = width - 1; i >= 0; --i) {
        digits[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    out.append(digits, width);
}

void AppendIsoDate(QByteArray& out, const QDate& date)
{
    int year = 0, month = 0, day = 0;
    date.getDate(&year, &month, &day);
    // Invalid dates and years that four digits cannot hold go through QDate's own formatting; for
    // an invalid date that text is empty.
    if (!date.isValid() || year < 0 || year > 9999) {
        out += date.toString(QStringLiteral("yyyy-MM-dd")).toUtf8();
        return;
    }
    AppendDigits(out, year, 4);
    out += '-';
    AppendDigits(out, month, 2);
    out += '-';
    AppendDigits(out, day, 2);
}

void AppendItemTime(QByteArray& out, const QDate& date, int ms)
{
    out += '"';
    AppendIsoDate(out, date);
    out += ' ';
    // A time outside the day is left out, leaving the date and a trailing space. For example, 45
    // 000 000 ms gives 45 000 000 / 3 600 000 = 12 hours and 750 % 60 = 30 minutes, so "12:30".
    if (ms >= 0 && ms < kMsPerDay) {
        AppendDigits(out, ms / 3600000, 2);
        out += ':';
        AppendDigits(out, ms / 60000 % 60, 2);
    }
    out += '"';
}

void AppendJsonString(QByteArray& out, const QString& text)
{
    static const char hex[] = "0123456789abcdef";
    out += '"';
    for (const char c : text.toUtf8()) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            out += "\\u00";
            out += hex[u >> 4];
            out += hex[u & 15];
        } else
            out += c;
    }
    out += '"';
}

// JSON has no infinite numbers, and a null would read as "no value": a script can test for these
// strings.
void AppendJsonNumber(QByteArray& out, double value)
{
    if (std::isnan(value))
        out += "\"nan\"";
    else if (std::isinf(value))
        out += value > 0 ? "\"inf\"" : "\"-inf\"";
    else
        out += QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
}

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
    // Reached only for a value outside the enumerators.
    return "";
}

class Output
{
public:
    explicit Output(std::FILE* file) : m_file(file) {}

    QByteArray& buffer() { return m_buffer; }

    // Called after every day: what a day adds is bounded by its items.
    void flush()
    {
        // A short write clears m_ok for good, but the buffer is emptied anyway, so later days are
        // still tried and finish returns false.
        if (!m_buffer.isEmpty() && std::fwrite(m_buffer.constData(), 1, static_cast<size_t>(m_buffer.size()),
                                               m_file) != static_cast<size_t>(m_buffer.size()))
            m_ok = false;
        m_buffer.truncate(0);
    }

    bool finish()
    {
        flush();
        // Both conditions must hold: every fwrite was complete, and the stream flushed without
        // error.
        return m_ok && OutputComplete(m_file);
    }

private:
    std::FILE* m_file;
    QByteArray m_buffer;
    bool m_ok = true;
};

// What a planner knows a movement by, as the order check's competing movements name it; purchases and
// production bring pieces instead.
const char* MovementKey(const TATAuftr& item)
{
    switch (item.kind) {
    case DayItemKind::Position:
        break;
    case DayItemKind::Transport:
        return "transport";
    case DayItemKind::Repair:
        return "workshop";
    case DayItemKind::Purchase:
        return "purchase";
    case DayItemKind::Production:
        return "production";
    }
    // Only positions reach this point. The special-status display flag outranks the status number,
    // and numbers not listed, such as 5, give "other".
    if (item.iTClass_fuer_Anzeige_SonderStatus == 1)
        return "special";
    switch (item.iTClass_StatusNr) {
    case 1:
        return "issued";
    case 2:
        return "order";
    case 3:
        return "offer";
    case 4:
        return "internal";
    case 6:
        return "closed";
    default:
        return "other";
    }
}

// The pieces a purchase or production item brings on its day. The day keeps only its number, so its
// row is found again among the movements: the engine books each day's items in the rows' order.
class IncomingPieces
{
public:
    IncomingPieces(const DispoMovements& movements, const QDate& day) : m_movements(movements), m_day(day) {}

    // Cursors only move forward and are shared by all of the day's items, so each row answers at
    // most one item, in the day's order. A purchase brings ordered minus delivered: 10 − 4 = 6. A
    // production brings (target − finished) × packing unit: (5 − 2) × 10 = 30. With no matching
    // row, NaN is returned, which is written as "nan".
    double operator()(const TATAuftr& item)
    {
        if (item.kind == DayItemKind::Purchase) {
            const std::vector<PurchaseRow>& rows = m_movements.purchases;
            while (m_purchase < rows.size()) {
                const PurchaseRow& row = rows[m_purchase++];
                if (row.BESTNR == item.iTClass_AuftrNr && PurchaseCounts(row, m_day))
                    return row.AUFTRMENGE - row.BISHLIEFERMENGE;
            }
        } else {
            const std::vector<ProductionRow>& rows = m_movements.productions;
            while (m_production < rows.size()) {
                const ProductionRow& row = rows[m_production++];
                if (row.AUFTRNR == item.iTClass_AuftrNr && ProductionCounts(row, m_day))
                    return (row.MENGESOLL - row.MENGEFERTIG) * row.VERP_EINHEIT;
            }
        }
        return std::nan("");
    }

private:
    const DispoMovements& m_movements;
    QDate m_day;
    // Start at zero for each day, because WriteJsonDay makes a fresh IncomingPieces per day.
    size_t m_purchase = 0;
    size_t m_production = 0;
};

void AppendParty(QByteArray& out, const MovementParty& party)
{
    out += ", \"customer\": ";
    AppendJsonString(out, party.customer);
    out += ", \"event\": ";
    AppendJsonString(out, party.event);
    out += ", \"venue\": ";
    AppendJsonString(out, party.venue);
}

void WriteJsonDay(QByteArray& out, const TATDispo& day, const DispoMovements& movements,
                  const MovementParties& parties)
{
    out += "    {\"Datum\": \"";
    AppendIsoDate(out, day.Datum);
    out += '"';
    // Each field of kDayFields is read through its member pointer, so the JSON keys follow that
    // table's order and names.
    for (const DayField& field : kDayFields) {
        out += ", \"";
        out += field.name;
        out += "\": ";
        AppendJsonNumber(out, day.*field.member);
    }
    out += ", \"StatusCl\": ";
    out += QByteArray::number(day.StatusCl);
    out += ", \"items\": [";
    IncomingPieces incoming(movements, day.Datum);
    for (size_t i = 0; i < day.Auftraege.size(); ++i) {
        const TATAuftr& item = day.Auftraege[i];
        out += i == 0 ? "\n      " : ",\n      ";
        WriteJsonItem(out, item);
        out.chop(1);
        out += ", \"movement\": \"";
        out += MovementKey(item);
        out += '"';
        if (item.kind == DayItemKind::Purchase || item.kind == DayItemKind::Production) {
            out += ", \"incoming\": ";
            AppendJsonNumber(out, incoming(item));
        } else if (item.kind == DayItemKind::Position) {
            // An order number missing from the map yields a default-constructed party, as it does
            // whenever the overload without parties was used.
            AppendParty(out, parties.orders.value(item.iTClass_AuftrNr));
        } else if (item.kind == DayItemKind::Repair) {
            AppendParty(out, parties.repairs.value(item.iTClass_AuftrNr));
        }
        out += '}';
    }
    // A day without items ends as "items": []}.
    out += day.Auftraege.empty() ? "]}" : "\n    ]}";
}

void WriteJson(Output& output, const DayTableHeader& h, const BuildDispoResult& r,
               const MovementParties& parties)
{
    QByteArray& out = output.buffer();
    // `date` ends with a comma and a newline, which fits from, to and today because none of them
    // is the object's last key.
    const auto key = [&out](const char* name) {
        out += "  \"";
        out += name;
        out += "\": ";
    };
    const auto date = [&out](const QDate& d) {
        out += '"';
        AppendIsoDate(out, d);
        out += "\",\n";
    };
    out += "{\n";
    key("article");
    AppendJsonString(out, h.article);
    out += ",\n";
    key("lfdnr");
    out += QByteArray::number(h.lfdnr) + ",\n";
    key("branch");
    AppendJsonString(out, h.branch);
    out += ",\n";
    key("from");
    date(h.from);
    key("to");
    date(h.to);
    key("today");
    date(h.today);
    key("stock");
    out += "{\"disposable\": ";
    AppendJsonNumber(out, r.stock.disposable);
    out += ", \"disposableAndNonDisposable\": ";
    AppendJsonNumber(out, r.stock.disposableAndNonDisposable);
    out += ", \"groupWide\": ";
    AppendJsonNumber(out, r.stock.groupWide);
    out += "},\n";
    key("scaleReference");
    AppendJsonNumber(out, r.scaleReference);
    out += ",\n";
    key("days");
    out += '[';
    for (size_t i = 0; i < r.FDispo.size(); ++i) {
        out += i == 0 ? "\n" : ",\n";
        WriteJsonDay(out, r.FDispo[i], r.movements, parties);
        // The header goes out with the first day's flush; with no days it waits for finish.
        output.flush();
    }
    out += r.FDispo.empty() ? "]\n}\n" : "\n  ]\n}\n";
}

// A long table repeats few figures: each text is made once.
class FigureTexts
{
public:
    const QByteArray& operator()(double value)
    {
        // Keyed by the bit pattern, so 0.0 and -0.0 get separate entries. operator[] inserts a
        // null array for a value not seen before, and isNull detects that first sight.
        QByteArray& text = m_texts[std::bit_cast<quint64>(value)];
        if (text.isNull())
            text = ShortestNumberText(value).toUtf8();
        return text;
    }

private:
    QHash<quint64, QByteArray> m_texts;
};

void WriteCsv(Output& output, const BuildDispoResult& r)
{
    QByteArray& out = output.buffer();
    out += "Datum";
    for (const DayField& field : kDayFields) {
        out += ';';
        out += field.name;
    }
    // The header row names "Datum", each field of kDayFields in table order, and "StatusCl",
    // matching the row layout below.
    out += ";StatusCl\n";
    FigureTexts figure;
    for (const TATDispo& day : r.FDispo) {
        AppendIsoDate(out, day.Datum);
        for (const DayField& field : kDayFields) {
            out += ';';
            out += figure(day.*field.member);
        }
        out += ';';
        out += QByteArray::number(day.StatusCl);
        out += '\n';
        output.flush();
    }
}

// The text table's column heads and widths, in the order of the figures.
constexpr std::pair<const char*, int> kTextColumns[] = {
    {QT_TRANSLATE_NOOP("DayTableOutput", "Dispo"), 8},   {QT_TRANSLATE_NOOP("DayTableOutput", "Belegt"), 8},
    {QT_TRANSLATE_NOOP("DayTableOutput", "Angebot"), 8}, {QT_TRANSLATE_NOOP("DayTableOutput", "Auftrag"), 8},
    {QT_TRANSLATE_NOOP("DayTableOutput", "Intern"), 8},  {QT_TRANSLATE_NOOP("DayTableOutput", "Aktiv"), 8},
    {QT_TRANSLATE_NOOP("DayTableOutput", "Sonder"), 8},  {QT_TRANSLATE_NOOP("DayTableOutput", "Werkst"), 8},
    {QT_TRANSLATE_NOOP("DayTableOutput", "Transp"), 8},  {QT_TRANSLATE_NOOP("DayTableOutput", "Bestellt"), 9},
    {QT_TRANSLATE_NOOP("DayTableOutput", "Fertig"), 8},  {QT_TRANSLATE_NOOP("DayTableOutput", "Posten"), 7}};

// "Di. 01.12.26" in German; the fast path writes the digits itself, as a long period has many rows.
void AppendRowDate(QByteArray& out, const QDate& day, const QString& format)
{
    if (format != QLatin1String("dd.MM.yy")) {
        out += day.toString(format).toUtf8();
        return;
    }
    // Only the exact format "dd.MM.yy" takes this path, and a translation with any other format
    // goes through QDate. The year formula keeps two digits for negative years: 2026 gives 26, and
    // −5 gives (−5 + 100) % 100 = 95.
    AppendDigits(out, day.day(), 2);
    out += '.';
    AppendDigits(out, day.month(), 2);
    out += '.';
    AppendDigits(out, (day.year() % 100 + 100) % 100, 2);
}

void WriteText(Output& output, const DayTableHeader& h, const BuildDispoResult& r)
{
    QByteArray& out = output.buffer();
    // One pass over the placeholders: an article number may itself hold "%1".
    out += Text::tr("Artikel %1 (lfd. Nr. %2), Filiale \"%3\", %4 bis %5, heute %6\n")
               .arg(h.article, QString::number(h.lfdnr), h.branch, ShortDateText(h.from), ShortDateText(h.to),
                    ShortDateText(h.today))
               .toUtf8();
    out += Text::tr("Bestand disponierbar %1, mit nicht disponierbarem %2, Konzern %3\n")
               .arg(ShortestNumberText(r.stock.disposable),
                    ShortestNumberText(r.stock.disposableAndNonDisposable),
                    ShortestNumberText(r.stock.groupWide))
               .toUtf8();
    // Right-aligns by padding with spaces up to the width and never cuts, so a longer text shifts
    // the rest of its row: "Bestellt" in width 9 gets one space.
    const auto append = [&out](const QByteArray& text, int width) {
        out += QByteArray(std::max<qsizetype>(0, width - text.size()), ' ');
        out += text;
    };
    out += Text::tr("Datum").toUtf8().leftJustified(12, ' ');
    for (const auto& [title, width] : kTextColumns)
        append(QCoreApplication::translate("DayTableOutput", title).toUtf8(), width);
    out += '\n';
    const QLocale locale = DisplayLocale();
    // Index 0 stays empty, because dayOfWeek gives 1 to 7 for valid dates and 0 for an invalid
    // one, which then prints no weekday.
    QByteArray dayNames[8];
    for (int day = 1; day <= 7; ++day)
        dayNames[day] = locale.dayName(day, QLocale::ShortFormat).toUtf8();
    //: Qt date format of the day table's rows, after the weekday
    const QString rowDateFormat = Text::tr("dd.MM.yy");
    FigureTexts figure;
    for (const TATDispo& d : r.FDispo) {
        const qsizetype lineStart = out.size();
        out += dayNames[std::max(0, d.Datum.dayOfWeek())];
        out += ' ';
        AppendRowDate(out, d.Datum, rowDateFormat);
        // Pads the weekday and date to 12 bytes, like the "Datum" head, and a longer start keeps
        // its length. The count is in bytes, so a non-ASCII day name takes up fewer columns than
        // bytes.
        out.resize(std::max(out.size(), lineStart + 12), ' ');
        // The values follow the order of kTextColumns, and offers, orders, internal and active
        // each add up their low, normal and high parts.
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
            append(figure(value), width);
        // The "Posten" column counts the day's items.
        append(QByteArray::number(static_cast<qulonglong>(d.Auftraege.size())), 7);
        out += '\n';
        output.flush();
    }
}

} // namespace

void WriteJsonItem(QByteArray& out, const TATAuftr& item)
{
    out += "{\"kind\": \"";
    out += KindName(item.kind);
    out += "\", \"nr\": ";
    out += QByteArray::number(item.iTClass_AuftrNr);
    out += ", \"status\": ";
    out += QByteArray::number(item.iTClass_StatusNr);
    out += ", \"from\": ";
    AppendItemTime(out, item.dTClass_DatumVon, item.dTClass_ZeitVon);
    out += ", \"to\": ";
    AppendItemTime(out, item.dTClass_DatumBis, item.dTClass_ZeitBis);
    out += ", \"qty\": ";
    AppendJsonNumber(out, item.dbTClass_Verfuegbare_Gesammt_Menge);
    out += '}';
}

bool WriteDayTable(std::FILE* out, const QString& format, const DayTableHeader& header,
                   const BuildDispoResult& result)
{
    // Without parties, every JSON position and workshop item gets empty customer, event and venue.
    return WriteDayTable(out, format, header, result, MovementParties());
}

bool WriteDayTable(std::FILE* out, const QString& format, const DayTableHeader& header,
                   const BuildDispoResult& result, const MovementParties& parties)
{
    Output output(out);
    // Any format other than "json" or "csv" gives the text table, so an unknown name does not fail
    // here.
    if (format == QLatin1String("json"))
        WriteJson(output, header, result, parties);
    else if (format == QLatin1String("csv"))
        WriteCsv(output, result);
    else
        WriteText(output, header, result);
    return output.finish();
}
