#pragma once

#include <QList>
#include <QString>

// What a user types into a search field, turned into one SQL condition in the spelling of the current
// database type (DatabaseType()). Every value of the user ends up inside a quoted literal or reduced to
// a number, so a search text can never change what a statement does.
//
// SQLite (also an unset type) takes the servers' forms with these differences: dates are 'YYYY-MM-DD'
// literals (its dates are such texts) and "no date" means "from 1900 on", as on Oracle; UPPER() is the
// program's VMDISPO_UPPER (SqlUpper), and memo fields and the multi-field search upper-case both sides
// there too, since SQLite's LIKE ignores the case of ASCII letters only.

// The data types the field search tells apart. WideString and WideMemo are the wide-character text
// columns; Other is everything else (binary, GUID, …).
enum class SearchFieldType
{
    String,
    Memo,
    SmallInt,
    Integer,
    Word,
    Boolean,
    Float,
    Currency,
    BCD,
    Date,
    Time,
    DateTime,
    AutoInc,
    LargeInt,
    WideString,
    WideMemo,
    Other,
};

struct SearchField
{
    QString name;
    SearchFieldType type = SearchFieldType::String;
};

// One field of the multi-field search; the name may carry a table prefix ("MART.ARTNR").
struct IntelliSearchField
{
    QString name;
    bool ticked = false;
};

// The user's number separators; this program's locale is German.
struct NumberSeparators
{
    QChar thousands = QLatin1Char('.');
    QChar decimal = QLatin1Char(',');
};

// The search text that makes the field search match nothing.
inline const QString EmptySearchMarker = QStringLiteral("##LEERSTRING##");

// The condition for one result column, beginning with `prefix` (e.g. "WHERE "). With `convertUnderscore`
// a "_" as the field name's second character becomes ".". Dates are read in the suite's short format.
QString BuildFieldSearchClause(const SearchField& field, const QString& searchText, const QString& prefix,
                               bool convertUnderscore, const QString& tablePrefix,
                               const NumberSeparators& separators = {});

struct IntelliSearchClause
{
    QString condition;
    int fieldCount = 0; // ticked fields used
};

// The condition over every ticked field (contains-match, no upper-casing of the text). Without a ticked
// field it beeps, shows its message (MsgBox) and returns an empty condition and 0.
IntelliSearchClause BuildIntelliSearchClause(const QList<IntelliSearchField>& fields,
                                             const QString& searchText);

// The helpers of BuildFieldSearchClause.

// A trailing "+" or "-" (or the text "+" / "-" alone, read as 0) sets `op` to " >= " / " <= "; then the
// value must read as an integer (integer types) or a floating-point number (Float, BCD). A failed
// reading fails but keeps `op`.
bool ParseComparisonSuffix(QString& value, QString& op, SearchFieldType type,
                           const NumberSeparators& separators = {});
// Cuts `ending` (compared upper-cased) off `text`. True only when something is left; a text that is
// exactly the ending becomes empty and gives false.
bool StripSuffix(QString& text, const QString& ending);
QString KeepDigitsAndWildcard(const QString& text);
// The date literal for "dd.mm.yyyy" in the current database's dialect; InterBase has none (empty).
QString SqlDateLiteral(const QString& value);
// For values already read as numbers: thousands separators dropped, the decimal separator made ".";
// an empty (or, for floats, unreadable) value gives "0".
QString SqlIntegerLiteral(const QString& value, const NumberSeparators& separators = {});
QString SqlFloatLiteral(const QString& value, const NumberSeparators& separators = {});

// The text upper-cased the way the databases' UPPER() does it: every letter, one character for one (so
// "ß" stays); on SQLite the program's VMDISPO_UPPER does the same.
QString UpperAsDatabase(const QString& text);
