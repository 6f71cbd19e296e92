/*
 * Turns a block of request lines, given as CSV with a head or as JSON, into validated TypedLine
 * records. ReadTypedLines strips a byte-order mark and sends the text to ReadJson when it starts
 * with "[" or "{", otherwise to ReadCsv. Both readers gather each line's fields as texts in a
 * RawLine keyed by Field and hand it to TakeLine, which checks and converts them in a fixed order.
 * Reading stops at the first refusal, and on any refusal the output vector is emptied, so callers
 * get either every line or none. ReadPastedLines puts a default head in front of spreadsheet text
 * that lacks one and then reads it the same way.
 */
#include "core/commands/CheckLinesInput.h"

#include "core/commands/CommandArguments.h"
#include "core/commands/ControlCharacters.h"
#include "core/dispo/PeriodRules.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace {

// Gives the helpers in this file tr() with CheckLinesInput as the translation context.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(CheckLinesInput)
};

using ControlText::HasControl;
using ControlText::Shown;

// The fields a line can carry; because RawLine is keyed by this, a field given twice in one line
// keeps only one value.
enum class Field
{
    Article,
    From,
    To,
    Quantity,
    Branch,
    LfdNr,
    TimeFrom,
    TimeTo,
};

struct FieldName
{
    Field field;
    const char* name;
    const char* suiteName;
};

// Each field's own name, which messages use, and the suite's column name; FieldNamed accepts
// either.
constexpr FieldName kFields[] = {
    {Field::Article, "article", "ARTNR"},
    {Field::From, "from", "DATVON"},
    {Field::To, "to", "DATBIS"},
    {Field::Quantity, "quantity", "AUFTRMENGE"},
    {Field::Branch, "branch", "FILIALE"},
    {Field::LfdNr, "lfdnr", "LFDNR"},
    {Field::TimeFrom, "timeFrom", "ZEITVON"},
    {Field::TimeTo, "timeTo", "ZEITBIS"},
};

// Trims the name and compares it to both names without regard to case, so " artnr " and "Article"
// both give Field::Article; any other name gives nothing.
std::optional<Field> FieldNamed(const QString& name)
{
    const QString n = name.trimmed();
    for (const FieldName& f : kFields) {
        if (n.compare(QLatin1String(f.name), Qt::CaseInsensitive) == 0 ||
            n.compare(QLatin1String(f.suiteName), Qt::CaseInsensitive) == 0)
            return f.field;
    }
    return std::nullopt;
}

QString NameOf(Field field)
{
    for (const FieldName& f : kFields) {
        if (f.field == field)
            return QLatin1String(f.name);
    }
    // Every Field enumerator has an entry in kFields, so no field reaches this empty text.
    return {};
}

// Prefixes the message with its line number, for example "Zeile 3: …", so that every per-line
// refusal names the line it comes from.
LinesRefusal AtLine(int line, const QString& message, FailKind kind = FailKind::Refused)
{
    return {Text::tr("Zeile %1: %2").arg(line).arg(message), kind};
}

// A code that goes into statements: no control character, and nothing the query layer refuses to send.
std::optional<QString> CodeRefusal(const QString& value, Field field)
{
    if (HasControl(value))
        return Text::tr("Das Feld %1 enthält ein Steuerzeichen: \"%2\".").arg(NameOf(field), Shown(value));
    if (value.contains(QLatin1String("DROP DATA")))
        return Text::tr("Das Feld %1 enthält \"DROP DATA\", das in keiner Abfrage stehen darf.")
            .arg(NameOf(field));
    return std::nullopt;
}

// "8:00" or "08:00"; read as "hh:nn".
std::optional<QString> TimeText(const QString& value)
{
    // Hours 0 to 23, with or without a leading zero, and minutes always as two digits: "8:05" and
    // "23:59" match, while "24:00" and "8:5" do not.
    static const QRegularExpression time(QStringLiteral("^([01]?[0-9]|2[0-3]):([0-5][0-9])$"));
    const QRegularExpressionMatch m = time.match(value.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    // Pads the hour to two digits, so "8:05" is returned as "08:05"; the minutes are already two
    // digits.
    return QStringLiteral("%1:%2").arg(m.captured(1).toInt(), 2, 10, QLatin1Char('0')).arg(m.captured(2));
}

// One line's fields as texts (a JSON number as its text); absent fields are missing from the map.
using RawLine = QHash<Field, QString>;

// Checks run in a fixed order and the first failure is returned: required fields, codes, dates,
// period, quantity, lfdnr, times. TypedLine fields filled before a failure stay in `line`, which
// callers then discard.
std::optional<LinesRefusal> TakeLine(int number, const RawLine& raw, bool decimalComma, TypedLine& line)
{
    line.line = number;
    // These four must be present and not blank after trimming; branch may be absent or empty.
    for (const Field required : {Field::Article, Field::From, Field::To, Field::Quantity}) {
        if (raw.value(required).trimmed().isEmpty())
            return AtLine(number, Text::tr("Das Feld %1 fehlt.").arg(NameOf(required)));
    }
    line.article = raw.value(Field::Article).trimmed();
    line.branch = raw.value(Field::Branch).trimmed();
    // The codes are checked after trimming, so spaces around an article number are neither refused
    // nor kept, and an empty branch passes.
    for (const auto& [field, value] :
         {std::pair{Field::Article, line.article}, {Field::Branch, line.branch}}) {
        if (const std::optional<QString> refusal = CodeRefusal(value, field))
            return AtLine(number, *refusal);
    }
    for (const Field field : {Field::From, Field::To}) {
        const QString text = raw.value(field);
        // Takes ISO dates or typed dates with a year; a day and month alone stay invalid because
        // no today is given.
        const QDate date = DateFromArgumentText(text);
        if (!date.isValid())
            return AtLine(number,
                          Text::tr("Ungültiges Datum \"%1\" bei %2 (erwartet TT.MM.JJJJ oder JJJJ-MM-TT).")
                              .arg(Shown(text), NameOf(field)));
        (field == Field::From ? line.from : line.to) = date;
    }
    // A line that starts and ends on the same day is accepted; only an end before the start is
    // refused.
    if (line.to < line.from)
        return AtLine(number, Text::tr("Das Ende %1 liegt vor dem Beginn %2.")
                                  .arg(line.to.toString(QStringLiteral("dd.MM.yyyy")),
                                       line.from.toString(QStringLiteral("dd.MM.yyyy"))));
    // An empty message from PeriodTooLongMessage means the period is acceptable.
    if (const QString tooLong = PeriodTooLongMessage(line.from, line.to); !tooLong.isEmpty())
        return AtLine(number, tooLong);
    QString quantity = raw.value(Field::Quantity).trimmed();
    if (decimalComma)
        quantity.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    line.quantity = quantity.toDouble(&ok);
    // Zero is a valid quantity, while negative, infinite and NaN values are refused even when they
    // parse.
    if (!ok || !std::isfinite(line.quantity) || line.quantity < 0)
        return AtLine(number, Text::tr("Ungültige Menge \"%1\" (erwartet eine Zahl ab 0).")
                                  .arg(Shown(raw.value(Field::Quantity))));
    // A blank or absent lfdnr leaves the default 0; given, it must be a whole number from 0 to
    // 32767.
    if (const QString lfdNr = raw.value(Field::LfdNr).trimmed(); !lfdNr.isEmpty()) {
        line.lfdNr = lfdNr.toInt(&ok);
        if (!ok || line.lfdNr < 0 || line.lfdNr > 32767)
            return AtLine(
                number,
                Text::tr("Ungültige laufende Nummer \"%1\" (erwartet 0 bis 32767).").arg(Shown(lfdNr)));
    }
    // Absent or blank times stay empty; given ones are stored in the padded form from TimeText.
    for (const Field field : {Field::TimeFrom, Field::TimeTo}) {
        const QString text = raw.value(field);
        if (text.trimmed().isEmpty())
            continue;
        const std::optional<QString> time = TimeText(text);
        if (!time)
            return AtLine(number, Text::tr("Ungültige Uhrzeit \"%1\" bei %2 (erwartet hh:mm).")
                                      .arg(Shown(text), NameOf(field)));
        (field == Field::TimeFrom ? line.timeFrom : line.timeTo) = *time;
    }
    return std::nullopt;
}

LinesRefusal TooMany(int mostLines)
{
    return {Text::tr("Zu viele Zeilen: geprüft werden höchstens %1 Zeilen auf einmal.").arg(mostLines)};
}

// Reads either a top-level array or an object whose "lines" member is an array; any other document
// is refused before any line is read.
std::optional<LinesRefusal> ReadJson(const QByteArray& data, int mostLines, std::vector<TypedLine>& lines)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    // The offset in the message is where the parser stopped in the trimmed data.
    if (error.error != QJsonParseError::NoError)
        return LinesRefusal{Text::tr("Die Zeilen sind kein gültiges JSON (Zeichen %1: %2).")
                                .arg(error.offset)
                                .arg(error.errorString())};
    QJsonArray array;
    if (document.isArray())
        array = document.array();
    else if (document.isObject() && document.object().value(QStringLiteral("lines")).isArray())
        array = document.object().value(QStringLiteral("lines")).toArray();
    else
        return LinesRefusal{
            Text::tr("Erwartet wird eine Liste von Zeilen: [{\"article\": ..., \"from\": ..., "
                     "\"to\": ..., \"quantity\": ..., \"branch\": ...}].")};
    // The count is checked before any line is read, so too many lines are refused even when every
    // line would be valid.
    if (array.size() > mostLines)
        return TooMany(mostLines);
    for (qsizetype i = 0; i < array.size(); ++i) {
        const int number = static_cast<int>(i + 1);
        // Line numbers count the array's elements from 1.
        if (!array[i].isObject())
            return AtLine(number, Text::tr("Die Zeile ist kein Objekt."));
        RawLine raw;
        const QJsonObject object = array[i].toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            const std::optional<Field> field = FieldNamed(it.key());
            // Every key must name a field; an unknown key refuses the whole line rather than being
            // skipped.
            if (!field)
                return AtLine(number, Text::tr("Unbekanntes Feld \"%1\".").arg(Shown(it.key())));
            const QJsonValue value = it.value();
            if (value.isString())
                raw.insert(*field, value.toString());
            else if (value.isDouble())
                raw.insert(*field, QString::number(value.toDouble(), 'g', 17));
            else if (!value.isNull())
                return AtLine(number, Text::tr("Das Feld %1 ist weder Text noch Zahl.").arg(NameOf(*field)));
        }
        TypedLine line;
        // JSON numbers already use a point, so a quantity string such as "1,5" is refused here.
        if (std::optional<LinesRefusal> refusal = TakeLine(number, raw, false, line))
            return refusal;
        lines.push_back(std::move(line));
    }
    return std::nullopt;
}

// A CSV record's fields; quotes as spreadsheets write them ("" inside a quoted field). Nothing for a
// quote left open.
std::optional<QStringList> CsvFields(const QString& record, QChar separator)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < record.size(); ++i) {
        const QChar c = record[i];
        if (quoted) {
            // Inside quotes a doubled quote is one literal quote, and separators are kept:
            // `"a;b";"x""y"` with ";" gives a;b and x"y.
            if (c == QLatin1Char('"') && i + 1 < record.size() && record[i + 1] == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            // A quote opens a quoted part even in the middle of a field; the quotes themselves are
            // dropped, so a"b"c gives abc.
            quoted = true;
        } else if (c == separator) {
            fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    if (quoted)
        return std::nullopt;
    // The last field is always appended, so an empty record gives one empty field and a trailing
    // separator gives a trailing empty field.
    fields << field;
    return fields;
}

std::optional<LinesRefusal> ReadCsv(const QByteArray& data, int mostLines, std::vector<TypedLine>& lines)
{
    // Records are split at line feeds only, so a line break inside quotes leaves that record's
    // quote open and it is refused.
    QStringList records = QString::fromUtf8(data).split(QLatin1Char('\n'));
    for (QString& record : records) {
        if (record.endsWith(QLatin1Char('\r')))
            record.chop(1);
    }
    // Only trailing blank records are dropped; a blank record between lines stays and is refused,
    // because it cannot fill all four required fields.
    while (!records.isEmpty() && records.last().trimmed().isEmpty())
        records.removeLast();
    if (records.isEmpty())
        return LinesRefusal{Text::tr("Es sind keine Zeilen angegeben.")};
    QString head = records.takeFirst();
    // A byte-order mark still at the start of the head would otherwise become part of the first
    // column name.
    if (head.startsWith(QChar(0xFEFF)))
        head.remove(0, 1);
    // The head decides the separator for every record: a tab wins over ";", and ";" wins over ",".
    const QChar separator = head.contains(QLatin1Char('\t'))  ? QLatin1Char('\t')
                            : head.contains(QLatin1Char(';')) ? QLatin1Char(';')
                                                              : QLatin1Char(',');
    const std::optional<QStringList> names = CsvFields(head, separator);
    std::vector<Field> columns;
    for (const QString& name : names.value_or(QStringList())) {
        const std::optional<Field> field = FieldNamed(name);
        // Each head name must be a known field and may appear only once, so "article;ARTNR" is
        // refused as naming the same column twice.
        if (!field || std::find(columns.begin(), columns.end(), *field) != columns.end())
            return LinesRefusal{
                Text::tr("Die Kopfzeile nennt \"%1\": erwartet werden article, from, to, quantity, branch "
                         "und wahlweise lfdnr, timeFrom, timeTo.")
                    .arg(Shown(name))};
        columns.push_back(*field);
    }
    // Counts records after the head has been taken off, so the head never counts against
    // mostLines.
    if (records.size() > mostLines)
        return TooMany(mostLines);
    for (qsizetype i = 0; i < records.size(); ++i) {
        const int number = static_cast<int>(i + 1);
        const std::optional<QStringList> fields = CsvFields(records[i], separator);
        if (!fields)
            return AtLine(number, Text::tr("Ein Anführungszeichen wird nicht geschlossen."));
        // Fewer fields than the head names are allowed and leave the last columns absent; more are
        // refused.
        if (fields->size() > static_cast<qsizetype>(columns.size()))
            return AtLine(number, Text::tr("Die Zeile hat %1 Felder, die Kopfzeile nennt %2.")
                                      .arg(fields->size())
                                      .arg(columns.size()));
        RawLine raw;
        for (qsizetype k = 0; k < fields->size(); ++k)
            raw.insert(columns[static_cast<size_t>(k)], (*fields)[k]);
        TypedLine line;
        // With ";" or a tab between the fields, a comma can only be a decimal comma, so quantities
        // such as "1,5" are read as 1.5.
        if (std::optional<LinesRefusal> refusal = TakeLine(number, raw, separator != QLatin1Char(','), line))
            return refusal;
        lines.push_back(std::move(line));
    }
    return std::nullopt;
}

} // namespace

std::optional<LinesRefusal> ReadTypedLines(const QByteArray& data, int mostLines,
                                           std::vector<TypedLine>& lines)
{
    // The output is emptied first, so lines from an earlier call never mix with these.
    lines.clear();
    QByteArray text = data;
    // Strips a UTF-8 byte-order mark as bytes, so neither the JSON test nor the CSV head sees it.
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    const QByteArray trimmed = text.trimmed();
    std::optional<LinesRefusal> refusal;
    if (trimmed.isEmpty())
        refusal = LinesRefusal{Text::tr("Es sind keine Zeilen angegeben.")};
    else if (trimmed.startsWith('[') || trimmed.startsWith('{'))
        refusal = ReadJson(trimmed, mostLines, lines);
    else
        refusal = ReadCsv(text, mostLines, lines);
    // Input that parses but holds no line, such as "[]" or a head alone, is refused as well.
    if (!refusal && lines.empty())
        refusal = LinesRefusal{Text::tr("Es sind keine Zeilen angegeben.")};
    // Lines read before a failing line are dropped, so a refusal never comes with partial results.
    if (refusal)
        lines.clear();
    return refusal;
}

std::optional<LinesRefusal> ReadPastedLines(const QString& text, int mostLines, std::vector<TypedLine>& lines)
{
    QString body = text;
    if (body.startsWith(QChar(0xFEFF)))
        body.remove(0, 1);
    // With no line feed, indexOf gives -1 and left(-1) takes the whole text as the first line.
    const QString first = body.left(body.indexOf(QLatin1Char('\n'))).trimmed();
    // A tab is the default; ";" is used only when the first line has ";" and no tab.
    const QChar separator = first.contains(QLatin1Char('\t')) || !first.contains(QLatin1Char(';'))
                                ? QLatin1Char('\t')
                                : QLatin1Char(';');
    // A head names only fields; a line of figures names none.
    const std::optional<QStringList> names = CsvFields(first, separator);
    // The first line counts as a head only when every one of its fields is a known name; a single
    // unknown or empty field makes it a data line.
    const bool hasHead = names && std::all_of(names->begin(), names->end(), [](const QString& name) {
                             return FieldNamed(name.trimmed()).has_value();
                         });
    if (!hasHead) {
        const QStringList order{QStringLiteral("article"),  QStringLiteral("from"),   QStringLiteral("to"),
                                QStringLiteral("quantity"), QStringLiteral("branch"), QStringLiteral("lfdnr"),
                                QStringLiteral("timeFrom"), QStringLiteral("timeTo")};
        // The default head is joined with the chosen separator, so ReadCsv finds the same
        // separator again and reads the body through its CSV path.
        body.prepend(order.join(separator) + QLatin1Char('\n'));
    }
    // The text goes through UTF-8 bytes so that ReadTypedLines handles pasted text like a file.
    return ReadTypedLines(body.toUtf8(), mostLines, lines);
}
