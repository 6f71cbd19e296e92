#include "core/search/SearchClauses.h"

#include "core/data/DatabaseType.h"
#include "core/data/MsgBox.h"
#include "core/data/ShortDate.h"
#include "core/data/SqlLiterals.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(SearchClauses)
};

using T = SearchFieldType;

const QString kWildcard = QStringLiteral("%");

bool IsOneOf(T type, std::initializer_list<T> types)
{
    return std::find(types.begin(), types.end(), type) != types.end();
}

bool IsDateType(T type)
{
    return IsOneOf(type, {T::Date, T::Time, T::DateTime});
}

bool IsIntegerType(T type)
{
    return IsOneOf(type, {T::SmallInt, T::Integer, T::LargeInt});
}

bool IsFloatType(T type)
{
    return IsOneOf(type, {T::Float, T::BCD});
}

bool IsDecimalType(T type)
{
    return IsOneOf(type, {T::Float, T::Currency, T::BCD});
}

// SQLite takes the numeric LIKE and the "+"/"-" comparisons the way the servers do; an unconfigured
// type is treated as the embedded default.
bool ComparesNumbersAsServers()
{
    switch (DatabaseType()) {
    case dbtOracle:
    case dbtMSSQL:
    case dbtMySQL:
    case dbtSQLite:
    case dbtNone:
        return true;
    case dbtInterbase:
        break;
    }
    return false;
}

// SQLite (and an unset type) knows the case of ASCII letters only: there the searches compare
// through the program's own upper-casing (SqlUpper), also where the servers' collation does it alone.
bool IsSqliteDialect()
{
    return DatabaseType() == dbtSQLite || DatabaseType() == dbtNone;
}

// Column names are plain ASCII.
QString AsciiUpper(const QString& text)
{
    QString result = text;
    for (QChar& c : result) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 32);
    }
    return result;
}

// Control characters (a pasted tab or line break) act like blanks.
QString BlanksAsWildcards(const QString& text)
{
    QString result = text;
    for (QChar& c : result) {
        if (c.unicode() <= 0x20 || c.unicode() == 0x7F)
            c = QLatin1Char('%');
    }
    return result;
}

// A LIKE pattern as a literal. On MySQL a backslash escapes in the pattern too: doubled here (and once
// more by the quoting) it stands for itself there, as it does on the other databases.
QString LikeLiteral(const QString& pattern)
{
    QString escaped = pattern;
    if (DatabaseType() == dbtMySQL)
        escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    return SqlQuoted(escaped);
}

// The field search's pattern: a "%" is added unless the value already ends with one.
QString FieldPattern(const QString& value)
{
    return value.endsWith(QLatin1Char('%')) ? value : value + QLatin1Char('%');
}

bool ReadsAsInteger(const QString& value)
{
    static const QRegularExpression pattern(QStringLiteral("^[+-]?[0-9]+$"));
    return pattern.match(value).hasMatch();
}

// A number in the user's format: the decimal separator, no thousands separators.
bool ReadsAsFloat(const QString& value, const NumberSeparators& separators)
{
    static const QRegularExpression pattern(
        QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
    if (separators.decimal != QLatin1Char('.') && value.contains(QLatin1Char('.')))
        return false;
    QString text = value;
    text.replace(separators.decimal, QLatin1Char('.'));
    return pattern.match(text).hasMatch();
}

bool ReadsAsNumber(const QString& value, T type, const NumberSeparators& separators)
{
    if (IsIntegerType(type))
        return ReadsAsInteger(value);
    if (IsFloatType(type))
        return ReadsAsFloat(value, separators);
    return true;
}

// A date typed into the search: read in the short format (also with "/" as English writes it), a year
// before 1900 moved to 1900.
QString DateSearchValue(QString value)
{
    if (value.size() > 1)
        value.remove(QLatin1Char('%'));
    if (!value.contains(QLatin1Char('%'))) {
        QDate date = DateFromShortText(QString(value).replace(QLatin1Char('/'), QLatin1Char('.')));
        if (date.isValid()) {
            if (date.year() < 1900) {
                // 29.02. does not exist in 1900: the last day of February stands in.
                const int day = std::min(date.day(), QDate(1900, date.month(), 1).daysInMonth());
                date = QDate(1900, date.month(), day);
            }
            value = date.toString(QStringLiteral("dd.MM.yyyy")); // the SQL reads this form
        } else {
            value = kWildcard;
        }
    }
    // Oracle and SQLite compare "any date" as "from 1900 on".
    if ((value.isEmpty() || value == kWildcard) && (DatabaseType() == dbtOracle || IsSqliteDialect()))
        value = QStringLiteral("01.01.1900");
    return SqlDateLiteral(value);
}

// The value of the unquoted comparison: digits and "%"; decimal types keep their decimal separator as
// one "." (digits alone would read "12,50" as 1250).
QString PlainNumberValue(QString value, T type, const NumberSeparators& separators)
{
    if (IsDecimalType(type)) {
        value.remove(separators.thousands);
        value.replace(separators.decimal, QLatin1Char('.'));
        QString kept;
        bool point = false;
        for (const QChar c : std::as_const(value)) {
            if (c.isDigit() && c.unicode() < 0x80)
                kept += c;
            else if (c == QLatin1Char('%'))
                kept += c;
            else if (c == QLatin1Char('.') && !point) {
                kept += c;
                point = true;
            }
        }
        if (!kept.contains(QRegularExpression(QStringLiteral("[0-9]"))))
            kept.remove(QLatin1Char('.'));
        return kept;
    }
    return KeepDigitsAndWildcard(value);
}

} // namespace

QString UpperAsDatabase(const QString& text)
{
    QString result = text;
    for (QChar& c : result)
        c = c.toUpper();
    return result;
}

QString BuildFieldSearchClause(const SearchField& field, const QString& searchText, const QString& prefix,
                               bool convertUnderscore, const QString& tablePrefix,
                               const NumberSeparators& separators)
{
    const T type = field.type;
    QString v = searchText;
    v.replace(QLatin1Char('*'), kWildcard, Qt::CaseInsensitive);
    v = UpperAsDatabase(v);
    v.replace(QLatin1Char('?'), kWildcard);
    v = UpperAsDatabase(v);
    v = BlanksAsWildcards(v);
    v.remove(QLatin1Char('\''));

    if (searchText == EmptySearchMarker)
        return prefix + QStringLiteral("(0 = 1)");

    QString name = field.name;
    if (convertUnderscore && name.size() > 1 && name[1] == QLatin1Char('_'))
        name[1] = QLatin1Char('.');
    const QString column = tablePrefix + name;
    const QString upperColumn = tablePrefix + AsciiUpper(name);
    QString op;

    if (IsDateType(type))
        v = DateSearchValue(v);
    if (IsDecimalType(type) && v.isEmpty())
        v = QStringLiteral("0");
    if (!v.contains(QLatin1Char('%')) && (IsIntegerType(type) || IsFloatType(type))) {
        if (!ParseComparisonSuffix(v, op, type, separators) && !ReadsAsNumber(v, type, separators))
            return prefix + QStringLiteral(" 1=0 ");
    }

    QString result = prefix + QLatin1Char(' ');
    const bool all = v == kWildcard;
    const QString orNull =
        all ? QStringLiteral(" OR (") + upperColumn + QStringLiteral(" IS NULL))") : QString();
    const QString pattern = QStringLiteral(" LIKE ") + LikeLiteral(FieldPattern(v)) + orNull;

    if (ComparesNumbersAsServers() && (IsIntegerType(type) || IsFloatType(type))) {
        if (!op.isEmpty())
            return result + QLatin1Char(' ') + column + op +
                   (IsFloatType(type) ? SqlFloatLiteral(v, separators) : SqlIntegerLiteral(v, separators));
        return result + (all ? QStringLiteral("(") : QStringLiteral(" ")) + column + pattern;
    }
    // Wide text columns are searched as text: an unquoted comparison would take the text as SQL.
    const bool text = type == T::String || type == T::WideString;
    const bool memo = type == T::Memo || type == T::WideMemo;
    if (text || (memo && IsSqliteDialect()))
        return result + (all ? QStringLiteral("(") : QStringLiteral(" ")) + SqlUpper(column) + pattern;
    if (memo)
        return result + (all ? QStringLiteral("(") : QStringLiteral(" ")) + column + pattern;

    // Every other type is compared unquoted: it keeps nothing but a number.
    if (!IsDateType(type))
        v = PlainNumberValue(v, type, separators);
    QString comparison;
    if (v.contains(QLatin1Char('%'))) {
        v.remove(QLatin1Char('%'));
        if (v.isEmpty())
            v = QStringLiteral("0");
        comparison = QStringLiteral(">=");
    } else {
        if (v.isEmpty())
            v = QStringLiteral("0");
        comparison = IsDecimalType(type) || IsDateType(type) ? QStringLiteral(">=") : QStringLiteral("=");
    }
    result += QLatin1Char('(') + upperColumn + comparison + v;
    result += v == QLatin1String("0") ? QStringLiteral(" OR ") + upperColumn + QStringLiteral(" IS NULL)")
                                      : QStringLiteral(")");
    return result;
}

IntelliSearchClause BuildIntelliSearchClause(const QList<IntelliSearchField>& fields,
                                             const QString& searchText)
{
    QString v = searchText;
    v.replace(QLatin1Char('*'), kWildcard, Qt::CaseInsensitive);
    v = BlanksAsWildcards(v);
    v.remove(QLatin1Char('\''));
    // The servers' collations ignore case in LIKE; SQLite's LIKE only that of ASCII letters.
    if (IsSqliteDialect())
        v = UpperAsDatabase(v);
    const QString pattern = QStringLiteral(" LIKE (") + LikeLiteral(QLatin1Char('%') + v + QLatin1Char('%')) +
                            QStringLiteral(") ");

    const QString start = QStringLiteral(" (");
    IntelliSearchClause clause{start, 0};
    for (const IntelliSearchField& field : fields) {
        if (!field.ticked)
            continue;
        QString name = field.name;
        if (name.size() > 1 && name[1] == QLatin1Char('_'))
            name[1] = QLatin1Char('.');
        if (clause.condition != start)
            clause.condition += QStringLiteral("OR ");
        clause.condition += SqlUpper(name) + pattern;
        ++clause.fieldCount;
    }
    if (clause.fieldCount > 0) {
        clause.condition += QLatin1Char(')');
        return clause;
    }
    clause.condition.clear();
    Feedback().beep();
    MsgBox(Text::tr("Sie haben in der IntelliSuche keine Felder ausgewählt,[LF]die Suche kann nicht "
                    "funktionieren![LF]Bitte mindestens EIN Feld auswählen!"),
           {}, MsgKind::Information, mbOK);
    return clause;
}

bool ParseComparisonSuffix(QString& value, QString& op, SearchFieldType type,
                           const NumberSeparators& separators)
{
    const QString copy = value;
    if (StripSuffix(value, QStringLiteral("+"))) {
        op = QStringLiteral(" >= ");
    } else if (StripSuffix(value, QStringLiteral("-"))) {
        op = QStringLiteral(" <= ");
    } else if (copy == QLatin1String("+") || copy == QLatin1String("-")) {
        value = QStringLiteral("0");
        op = copy == QLatin1String("+") ? QStringLiteral(" >= ") : QStringLiteral(" <= ");
    } else {
        return false;
    }
    return ReadsAsNumber(value, type, separators);
}

bool StripSuffix(QString& text, const QString& ending)
{
    if (!text.toUpper().endsWith(ending.toUpper()))
        return false;
    if (text.size() == ending.size()) {
        text.clear();
        return false;
    }
    text.chop(ending.size());
    return true;
}

QString KeepDigitsAndWildcard(const QString& text)
{
    QString result;
    for (const QChar c : text) {
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('%'))
            result += c;
    }
    return result;
}

QString SqlDateLiteral(const QString& value)
{
    const auto quoted = [](const QString& text) { return SqlQuoted(text); };
    switch (DatabaseType()) {
    case dbtMySQL:
        return value.isEmpty() ? quoted(QString())
                               : quoted(value.mid(6, 4) + QLatin1Char('/') + value.mid(3, 2) +
                                        QLatin1Char('/') + value.mid(0, 2));
    case dbtMSSQL:
        return quoted(value.isEmpty() ? QStringLiteral("01.01.1900") : value);
    case dbtOracle:
        return value.isEmpty()
                   ? QStringLiteral("TO_DATE('01.01.1900', 'DD.MM.YYYY')")
                   : QStringLiteral("TO_DATE(") + quoted(value) + QStringLiteral(",'DD.MM.YYYY')");
    case dbtInterbase:
        return QString();
    case dbtSQLite:
    case dbtNone:
        break;
    }
    // SQLite holds dates as 'YYYY-MM-DD' texts: only that form compares in the calendar's order.
    return value.isEmpty() ? QStringLiteral("'1900-01-01'")
                           : quoted(value.mid(6, 4) + QLatin1Char('-') + value.mid(3, 2) + QLatin1Char('-') +
                                    value.mid(0, 2));
}

QString SqlIntegerLiteral(const QString& value, const NumberSeparators& separators)
{
    QString result = value;
    result.remove(separators.thousands);
    return result.isEmpty() ? QStringLiteral("0") : result;
}

QString SqlFloatLiteral(const QString& value, const NumberSeparators& separators)
{
    QString result = value;
    result.remove(separators.thousands);
    result.replace(separators.decimal, QLatin1Char('.'));
    if (result.isEmpty() || !ReadsAsFloat(result, NumberSeparators{QChar(), QLatin1Char('.')}))
        return QStringLiteral("0");
    return result;
}
