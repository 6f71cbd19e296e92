/*
 * Runs the article search for the command line and prints the matches as a text table, csv or
 * json, row by row as they are fetched. SettingsOf maps the arguments and the session onto the
 * article search settings, BuildArticleQuery makes the statement, and LimitedLines lets the
 * database cut it to --limit where it can. RunSearchCommand refuses a sort column the user may not
 * see, then drives Writer: begin prints the header, row prints each ArticleRow, and end closes the
 * json and reports whether the output arrived whole. A failed query or a counted fault sets exit
 * code 1 after the partial output.
 */
#include "core/commands/SearchCommand.h"

#include "core/app/Session.h"
#include "core/app/UserRights.h"
#include "core/commands/CommandArguments.h"
#include "core/commands/CommandFeedback.h"
#include "core/commands/CommandOutput.h"
#include "core/commands/CommandText.h"
#include "core/data/DatabaseType.h"
#include "core/data/Query.h"
#include "core/data/RowLimit.h"
#include "core/data/SilentAbort.h"
#include "core/dispo/ArticleStock.h"
#include "core/search/ArticleQuery.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(SearchCommand)
};

// Decides how a cell is read and aligned. Number is read as floating point and right-justified.
// Text is left-justified. Art is computed from two other fields instead of being read from a
// column of its own.
enum class Kind
{
    Text,
    Number,
    Art, // the calculated ARTIKELART2
};

// name is both the result column and the csv and json key, title is the translatable table
// heading, and width is the table cell width.
struct OutputColumn
{
    const char* name;
    const char* title;
    int width;
    Kind kind;
};

// MART's text columns hold at most these many characters, so the table stays aligned.
constexpr OutputColumn kColumns[] = {
    {"ARTNR", QT_TRANSLATE_NOOP("SearchCommand", "Art.Nr."), 20, Kind::Text},
    {"LFDNR", QT_TRANSLATE_NOOP("SearchCommand", "Lfd.Nr."), 7, Kind::Number},
    {"TYP", QT_TRANSLATE_NOOP("SearchCommand", "Typ"), 40, Kind::Text},
    {"ARTIKELART2", QT_TRANSLATE_NOOP("SearchCommand", "Art"), 3, Kind::Art},
    {"OBERGRUPPE", QT_TRANSLATE_NOOP("SearchCommand", "Obergruppe"), 15, Kind::Text},
    {"GRUPPE", QT_TRANSLATE_NOOP("SearchCommand", "Gruppe"), 15, Kind::Text},
    {"UNTGRUPPE", QT_TRANSLATE_NOOP("SearchCommand", "Untergruppe"), 15, Kind::Text},
    {"BESTANDSOLL", QT_TRANSLATE_NOOP("SearchCommand", "Ges.Best."), 10, Kind::Number},
    {"BESTANDAKT", QT_TRANSLATE_NOOP("SearchCommand", "Akt.Best."), 10, Kind::Number},
    {"BESTANDNICHTDISP", QT_TRANSLATE_NOOP("SearchCommand", "Nicht Disp."), 12, Kind::Number},
    {"BESTANDAKTVERK", QT_TRANSLATE_NOOP("SearchCommand", "Verk.Best."), 11, Kind::Number},
};

// Only spaces are removed, so the padding of the last cell does not leave blanks at the end of a
// table line.
QString WithoutTrailingBlanks(QString text)
{
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

// One article of the open query, column by column; a column the result lacks (LFDNR) stays null.
class ArticleRow
{
public:
    // Every column's field index is resolved once, so each row only reads by index. A column the
    // result lacks gets a negative index.
    explicit ArticleRow(const Query& query) : m_query(query)
    {
        for (const OutputColumn& column : kColumns)
            m_index.append(query.fieldIndex(QLatin1String(column.name)));
        m_artikelArt = query.fieldIndex(QStringLiteral("ARTIKELART"));
        m_einzelArtikel = query.fieldIndex(QStringLiteral("EINZELARTIKEL"));
    }

    QVariant value(int column) const
    {
        // ARTIKELART2 is never read from the result: ArtikelArt2 derives it from ARTIKELART and
        // EINZELARTIKEL, and an empty text becomes null.
        if (kColumns[column].kind == Kind::Art) {
            const QString art =
                ArtikelArt2(FieldInt(m_query, m_artikelArt), FieldInt(m_query, m_einzelArtikel));
            return art.isEmpty() ? QVariant() : QVariant(art);
        }
        // A missing column or an SQL NULL gives a null QVariant. json writes this as null, and the
        // table and csv leave the cell empty.
        if (m_index[column] < 0)
            return {};
        const QVariant v = FieldValue(m_query, m_index[column]);
        if (v.isNull())
            return {};
        if (kColumns[column].kind == Kind::Number)
            return FieldFloat(m_query, m_index[column]);
        return FieldStr(m_query, m_index[column]);
    }

    static QString text(const QVariant& v)
    {
        if (v.isNull())
            return QString();
        // Doubles go through ShortestNumberText so every number prints in one form; any other
        // value prints as its string.
        return v.typeId() == QMetaType::Double ? ShortestNumberText(v.toDouble()) : v.toString();
    }

private:
    const Query& m_query;
    QList<int> m_index;
    int m_artikelArt = -1;
    int m_einzelArtikel = -1;
};

class Writer
{
public:
    Writer(const QString& format, const CommandArguments& arguments, const QString& searchedIn, bool ownStock)
        : m_format(format), m_arguments(arguments), m_searchedIn(searchedIn)
    {
        // A user without the own-stock columns loses them everywhere: in the headings, the rows
        // and the json keys.
        for (int i = 0; i < static_cast<int>(std::size(kColumns)); ++i) {
            if (ownStock || !IsOwnStockColumn(QLatin1String(kColumns[i].name)))
                m_shown.append(i);
        }
    }

    void begin()
    {
        // The json object is left open inside "articles". row appends each element, and end closes
        // the array and the object.
        if (m_format == QLatin1String("json")) {
            Print(QStringLiteral(
                      "{\n  \"text\": %1,\n  \"search\": %2,\n  \"group\": %3,\n  \"inactive\": %4,\n"
                      "  \"articles\": [")
                      .arg(JsonString(*m_arguments.text), JsonString(m_searchedIn),
                           JsonString(m_arguments.group.join(QLatin1Char('/'))),
                           m_arguments.inactive ? QStringLiteral("true") : QStringLiteral("false")));
            return;
        }
        QStringList titles;
        for (const int i : m_shown)
            titles << (m_format == QLatin1String("csv") ? QLatin1String(kColumns[i].name)
                                                        : Text::tr(kColumns[i].title));
        if (m_format == QLatin1String("csv")) {
            Print(titles.join(QLatin1Char(';')) + QLatin1Char('\n'));
            return;
        }
        // The JSON keeps the program's own name of the multi-field search; people read it in their language.
        const QString searchedIn = m_arguments.field.isEmpty() ? Text::tr("IntelliSuche") : m_searchedIn;
        Print(Text::tr("Suche \"%1\" in %2%3%4\n")
                  .arg(*m_arguments.text, searchedIn,
                       m_arguments.group.isEmpty()
                           ? QString()
                           : Text::tr(", Gruppe %1").arg(m_arguments.group.join(QLatin1Char('/'))),
                       m_arguments.inactive ? Text::tr(", nur inaktive") : QString()));
        // Headings get the same width and alignment as their column's cells, so the table lines
        // up.
        QStringList cells;
        for (qsizetype i = 0; i < titles.size(); ++i)
            cells << cell(titles[i], m_shown[i]);
        Print(WithoutTrailingBlanks(cells.join(QLatin1Char(' '))) + QLatin1Char('\n'));
    }

    void row(const ArticleRow& article)
    {
        if (m_format == QLatin1String("json")) {
            QJsonObject o;
            for (const int i : m_shown)
                o.insert(QLatin1String(kColumns[i].name), QJsonValue::fromVariant(article.value(i)));
            // The separator goes before each element, a comma from the second row on, so no
            // trailing comma has to be undone.
            Print((m_rows == 0 ? QStringLiteral("\n    ") : QStringLiteral(",\n    ")) +
                  QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)));
        } else {
            const bool csv = m_format == QLatin1String("csv");
            QStringList cells;
            for (const int i : m_shown) {
                const QString text = ArticleRow::text(article.value(i));
                cells << (csv ? CsvField(text) : cell(text, i));
            }
            Print((csv ? cells.join(QLatin1Char(';')) : WithoutTrailingBlanks(cells.join(QLatin1Char(' ')))) +
                  QLatin1Char('\n'));
        }
        ++m_rows;
    }

    int rows() const { return m_rows; }

    // False when the output did not arrive whole (a full disk, a closed stream).
    bool end()
    {
        if (m_format == QLatin1String("json"))
            Print(m_rows == 0 ? QStringLiteral("]\n}\n") : QStringLiteral("\n  ]\n}\n"));
        // The answer comes from the state of CommandOut() after the closing text, not from the
        // individual Print calls.
        return OutputComplete(CommandOut());
    }

private:
    // leftJustified and rightJustified only pad, so a text longer than the width is not cut and
    // pushes the rest of the line to the right.
    static QString cell(const QString& text, int column)
    {
        const int width = kColumns[column].width;
        return kColumns[column].kind == Kind::Number ? text.rightJustified(width) : text.leftJustified(width);
    }

    QString m_format;
    const CommandArguments& m_arguments;
    QString m_searchedIn;
    QList<int> m_shown; // the columns the user may see, in their order
    int m_rows = 0;
};

ArticleSearchSettings SettingsOf(const CommandArguments& arguments, const Session& session)
{
    ArticleSearchSettings s;
    s.searchText = *arguments.text;
    s.minLength = 0; // a script asks on purpose, even with an empty text
    if (arguments.field.isEmpty()) {
        s.intelliSearch = true;
        s.intelliFields = ArticleIntelliSearchFields(true);
        s.sortColumn = QStringLiteral("ARTNR");
    } else {
        s.sortColumn = arguments.field;
    }
    s.kind = ArticleKind::Alle;
    // 2 selects only the inactive articles, which is what the table header calls "nur inaktive"; 0
    // applies no such restriction.
    s.statusIndex = arguments.inactive ? 2 : 0;
    s.multiWarehouse = session.bMultiLager;
    s.branch = session.sFiliale;
    s.useGroupSelection = !arguments.group.isEmpty();
    // QStringList::value gives an empty string past the end, so a group path of one or two parts
    // leaves the lower levels empty.
    s.topGroup = arguments.group.value(0);
    s.group = arguments.group.value(1);
    s.subGroup = arguments.group.value(2);
    return s;
}

QStringList LimitedLines(const QStringList& lines, int limit)
{
    // A limit of zero or less means no limit.
    if (limit <= 0)
        return lines;
    // LimitRows works on the statement joined with CRLF. When the dialect cannot limit rows it
    // returns nothing and the lines go out unchanged; RunSearchCommand then stops printing by
    // counting rows.
    const std::optional<QString> limited =
        LimitRows(lines.join(QLatin1String("\r\n")), limit, DatabaseType());
    // A limited statement comes back as a single line.
    return limited ? QStringList{*limited} : lines;
}

} // namespace

QStringList SearchCommandStatement(const CommandArguments& arguments, const Session& session)
{
    return LimitedLines(BuildArticleQuery(SettingsOf(arguments, session)).lines, arguments.limit);
}

int RunSearchCommand(const CommandArguments& arguments, const Session& session,
                     DatabaseConnection& connection)
{
    const ArticleQuery built = BuildArticleQuery(SettingsOf(arguments, session));
    if (!built.mayRun())
        return 1; // cannot happen with every field ticked and no minimum length; the message went out
    const bool ownStock = SeesOwnStockColumns(session);
    // Sorted by a column the user does not see, the order would tell its figures all the same.
    if (!ownStock && IsOwnStockColumn(built.sortColumn)) {
        Fail(Text::tr("Die Spalte %1 steht dem Benutzer %2 nicht zur Verfügung.")
                 .arg(built.sortColumn, session.strKurzname),
             FailKind::Forbidden);
        return 1;
    }
    // The json always names the multi-field search IntelliSuche, untranslated, whatever the user's
    // language.
    const QString searchedIn = arguments.field.isEmpty() ? QStringLiteral("IntelliSuche") : built.sortColumn;
    Writer writer(arguments.format, arguments, searchedIn, ownStock);
    // Counts the faults the query layer reports while this object lives. begin is printed before
    // the query runs, so even a failed search prints its header.
    const FaultCountingFeedback feedback;
    writer.begin();
    Query qryMArt(&connection, QStringLiteral("DlgSuchMArt.qryMArt"));
    qryMArt.sql() = LimitedLines(built.lines, arguments.limit);
    bool failed = false;
    try {
        std::optional<ArticleRow> row;
        // The callback runs once per fetched row. The ArticleRow is built on the first row, when
        // the result's fields are known, and is then reused.
        OpenQuery(qryMArt, true, [&] {
            // Rows past the limit are still fetched here but are not printed.
            if (arguments.limit > 0 && writer.rows() >= arguments.limit)
                return; // a dialect without a row limit clause
            if (!row)
                row.emplace(qryMArt);
            writer.row(*row);
        });
    } catch (const SilentAbort&) {
        failed = true;
    }
    // end runs even after a failure, so the json is always closed.
    const bool written = writer.end();
    // A query failure is reported ahead of an output problem. Both give 1, but only one message is
    // written.
    if (failed || feedback.faults() > 0) {
        Fail(Text::tr("Die Artikelliste ist unvollständig: die Abfrage war nicht erfolgreich."),
             FailKind::Incomplete);
        return 1;
    }
    if (!written) {
        Fail(Text::tr("Die Artikelliste konnte nicht vollständig ausgegeben werden."), FailKind::Incomplete);
        return 1;
    }
    return 0;
}
