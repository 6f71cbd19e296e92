/*
 * Checks a group path in up to two COUNT statements. The first asks the group tree's table for the
 * path's deepest level, and the second asks ~MART for articles carrying the path. Both compare
 * upper-cased column against upper-cased text, and UnknownGroupMessage words the failure.
 */
#include "core/search/KnownGroup.h"

#include "core/data/Query.h"
#include "core/data/SilentAbort.h"
#include "core/data/SqlLiterals.h"
#include "core/search/SearchClauses.h"

#include <QCoreApplication>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(KnownGroup)
};

QString Equals(const char* column, const QString& text)
{
    // For example, Equals("GRUPPE", "abc") compares SqlUpper(GRUPPE) with the literal 'ABC'.
    return SqlUpper(QLatin1String(column)) + QStringLiteral(" = ") + SqlStringLiteral(UpperAsDatabase(text));
}

// The group tree's table of the path's deepest level, with its conditions.
QString TreeStatement(const QStringList& group)
{
    // Paths are cut to three levels before this, so the default case always has exactly three
    // texts.
    switch (group.size()) {
    case 1:
        return QStringLiteral("SELECT COUNT(*) AS N FROM ~ARTGRUPP WHERE ") + Equals("GRUPPENBEZ", group[0]);
    case 2:
        return QStringLiteral("SELECT COUNT(*) AS N FROM ~AGRUPPEN WHERE ") + Equals("OBERGRUPPE", group[0]) +
               QStringLiteral(" AND ") + Equals("GRUPPE", group[1]);
    default:
        return QStringLiteral("SELECT COUNT(*) AS N FROM ~AGRUPP2 WHERE ") + Equals("OBERGRUPPE", group[0]) +
               QStringLiteral(" AND ") + Equals("GRUPPE", group[1]) + QStringLiteral(" AND ") +
               Equals("UNTGRUPPE", group[2]);
    }
}

// As the article list reads the path: "*" as top group stands for any.
QString ArticleStatement(const QStringList& group)
{
    const char* const columns[] = {"OBERGRUPPE", "GRUPPE", "UNTGRUPPE"};
    QStringList conditions;
    // "*" is skipped only as the top group. For example, {"*","B"} yields only GRUPPE = 'B'.
    for (qsizetype level = 0; level < group.size(); ++level) {
        if (level > 0 || group[level] != QLatin1String("*"))
            conditions << Equals(columns[level], group[level]);
    }
    return QStringLiteral("SELECT COUNT(*) AS N FROM ~MART WHERE ") +
           conditions.join(QStringLiteral(" AND "));
}

bool AnyRow(DatabaseConnection& connection, const QString& statement)
{
    Query query(&connection, QStringLiteral("qryGruppe"));
    if (!OpenQuerySQL(query, {statement}))
        throw SilentAbort(); // no connection: said so already
    // No row at all counts as no match.
    const bool any = !query.eof() && FieldInt(query, QStringLiteral("N")) > 0;
    CloseQuery(&query);
    return any;
}

} // namespace

bool KnownGroup(DatabaseConnection& connection, const QStringList& group)
{
    // The whole tree needs no statement.
    if (group.isEmpty() || (group.size() == 1 && group[0] == QLatin1String("*")))
        return true;
    const QStringList path = group.mid(0, 3);
    // A "*" top group cannot be found in the tree tables, so only the articles decide. Because of
    // ||, the article count runs only when the tree statement found nothing.
    const bool anyTop = path[0] == QLatin1String("*");
    return (!anyTop && AnyRow(connection, TreeStatement(path))) || AnyRow(connection, ArticleStatement(path));
}

QString UnknownGroupMessage(const QStringList& group)
{
    QString shown = group.join(QLatin1Char('/'));
    // For example, a 70-character path shows its first 60 characters followed by "…".
    if (shown.size() > 60)
        shown = shown.left(60) + QStringLiteral("…");
    return Text::tr("Die Gruppe \"%1\" wurde nicht gefunden.").arg(shown);
}
