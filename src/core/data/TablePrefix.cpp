#include "core/data/TablePrefix.h"

#include "core/data/DatabaseType.h"

namespace {

struct Keyword
{
    const char* text;
    bool marking;
    int advance;
};

// Checked in this order; the first one the window begins with wins.
constexpr Keyword kKeywords[] = {
    {" FROM ", true, 5},     {"UPDATE ", true, 6},   {"INSERT INTO ", true, 11}, {" TABLE ", true, 6},
    {" SEQUENCE ", true, 9}, {" TRIGGER ", true, 8}, {" SELECT ", true, 7},      {" CREATE ", true, 7},
    {" INDEX ", true, 6},    {" WHERE ", false, 7},  {" SET ", false, 5},        {" VALUES ", false, 8},
    {" BEGIN ", false, 6},   {" END IF", false, 7},
};

constexpr qsizetype kWindow = 14;

const Keyword* KeywordAt(const QString& sql, qsizetype pos)
{
    // Every keyword begins with a blank (a line break in the text), "U" or "I": any other ASCII
    // character rules the window out without building it, which matters in long statements.
    const char16_t first = sql[pos].unicode();
    if (first < 0x80 && first != u' ' && first != u'\r' && first != u'U' && first != u'u' && first != u'I' &&
        first != u'i')
        return nullptr;
    QString window = sql.mid(pos, kWindow);
    window.replace(QLatin1String("\r\n"), QLatin1String(" "));
    window = window.toUpper();
    for (const Keyword& k : kKeywords) {
        if (window.startsWith(QLatin1String(k.text)))
            return &k;
    }
    return nullptr;
}

// The marked name runs from behind the "~" to the next blank or line break.
qsizetype NameEnd(const QString& sql, qsizetype nameStart)
{
    qsizetype end = nameStart;
    while (end < sql.size() && sql[end] != QLatin1Char(' ') && sql[end] != QLatin1Char('\r') &&
           sql[end] != QLatin1Char('\n'))
        ++end;
    return end;
}

// Replaces the marker at `pos` by the prefix and the normalised name.
void Substitute(QString& sql, qsizetype pos)
{
    const qsizetype end = NameEnd(sql, pos + 1);
    const QString name = sql.mid(pos + 1, end - pos - 1).trimmed();
    const QString cased = DatabaseType() == dbtMySQL ? name.toLower() : name.toUpper();
    sql.replace(pos, end - pos, TablePrefix() + cased);
}

} // namespace

QString ApplyTablePrefix(const QString& input)
{
    QString sql = input;
    bool marking = false;
    bool inQuote = false;
    qsizetype pos = 0;
    // The last character is never examined: a "~" there marks nothing.
    while (pos < sql.size() - 1) {
        if (sql[pos] == QLatin1Char('\'')) {
            inQuote = !inQuote;
            ++pos;
            continue;
        }
        if (inQuote) {
            ++pos;
            continue;
        }
        if (const Keyword* keyword = KeywordAt(sql, pos)) {
            marking = keyword->marking;
            pos += keyword->advance;
            continue;
        }
        if (marking && sql[pos] == QLatin1Char('~')) {
            Substitute(sql, pos);
            pos += TablePrefix().size();
        }
        ++pos;
    }
    return sql;
}
