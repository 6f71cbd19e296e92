/*
 * Builds the statements for the three levels of the article group tree and reads the tree through
 * one query per level. The same three queries are reused for every top group and group: ReadTexts
 * closes a query and gives it its new statement before each run. A query that cannot be opened
 * throws SilentAbort, which LoadGroupTree catches, so the tree stops at that point and is marked
 * incomplete. GroupSelectionFromNode turns a clicked node's marker and text path into the
 * selection that the article search filters by.
 */
#include "core/search/GroupTree.h"

#include "core/data/Query.h"
#include "core/data/SilentAbort.h"
#include "core/data/SqlLiterals.h"
#include "core/search/SearchClauses.h"

#include <QObject>

namespace {

// The fallback sort column is in each level's list, so it is valid for all three tables.
const QString kDefaultSort = QStringLiteral("SORTKENNZ");

// A sort column comes from the program parameters and is put into the statement unquoted: only a
// column of the level's table is taken.
QString SortColumn(const QString& configured, std::initializer_list<const char*> columns)
{
    // Matching ignores surrounding blanks and case. For example, " gruppe " becomes "GRUPPE":
    // GroupSort accepts it, but TopSort returns SORTKENNZ because ~ARTGRUPP's list lacks it.
    const QString upper = configured.trimmed().toUpper();
    for (const char* column : columns) {
        if (upper == QLatin1String(column))
            return upper;
    }
    return kDefaultSort;
}

QString TopSort(const QString& configured)
{
    return SortColumn(configured, {"GRUPPENBEZ", "SORTKENNZ"});
}

QString GroupSort(const QString& configured)
{
    return SortColumn(configured, {"OBERGRUPPE", "GRUPPE", "SORTKENNZ"});
}

QString SubSort(const QString& configured)
{
    return SortColumn(configured, {"OBERGRUPPE", "GRUPPE", "UNTGRUPPE", "SORTKENNZ"});
}

// Runs the query's new statement and returns the column's texts.
QStringList ReadTexts(Query& query, const QStringList& statement, const QString& column)
{
    // The query object is reused for every top group and group, so the previous result must be
    // closed before its SQL is replaced.
    CloseQuery(&query);
    query.sql() = statement;
    QStringList texts;
    if (!OpenQuery(query, true))
        throw SilentAbort(); // no connection; the message was shown
    for (query.first(); !query.eof(); query.next())
        texts << FieldStr(query, column);
    return texts;
}

} // namespace

bool GroupNode::bold() const
{
    return text.startsWith(QLatin1Char('+')) || text.startsWith(QLatin1Char('-'));
}

QString TopGroupStatement(const QString& sortColumn)
{
    return QStringLiteral("SELECT * FROM ~ARTGRUPP ORDER BY ") + TopSort(sortColumn);
}

QString GroupStatement(const QString& topGroup, const QString& sortColumn)
{
    return QStringLiteral("SELECT * FROM ~AGRUPPEN WHERE OBERGRUPPE=") + SqlStringLiteral(topGroup) +
           QStringLiteral(" ORDER BY ") + GroupSort(sortColumn);
}

// The top group is compared exactly, but the group is compared upper-cased on both sides (SqlUpper
// on the column, UpperAsDatabase on the text).
QStringList SubGroupStatement(const QString& topGroup, const QString& group, const QString& sortColumn)
{
    return {
        QStringLiteral("SELECT * FROM ~AGRUPP2"),
        QStringLiteral("WHERE OBERGRUPPE=") + SqlStringLiteral(topGroup),
        QStringLiteral("AND   ") + SqlUpper(QStringLiteral("GRUPPE")) + QLatin1Char('=') +
            SqlStringLiteral(UpperAsDatabase(group)) + QStringLiteral("  ORDER BY ") + SubSort(sortColumn),
    };
}

GroupTreeData LoadGroupTree(DatabaseConnection* connection, const GroupSortColumns& sortColumns)
{
    GroupTreeData tree;
    // The root goes in first so that the first level starts with "*", the node
    // GroupSelectionFromNode maps to an empty selection.
    tree.nodes.push_back({QStringLiteral("*"), kGroupRootMarker, {}});
    // Parenting the queries lets CloseDataSets below close all three, also after an abort part-way
    // through.
    QObject owner;
    Query qryArtGrupp(connection, QStringLiteral("qryArtGrupp"), &owner);
    Query qryAGruppen(connection, QStringLiteral("qryAGruppen"), &owner);
    Query qryAGrupp2(connection, QStringLiteral("qryAGrupp2"), &owner);
    try {
        const QStringList topGroups =
            ReadTexts(qryArtGrupp, {TopGroupStatement(sortColumns.top)}, QStringLiteral("GRUPPENBEZ"));
        for (const QString& top : topGroups) {
            tree.nodes.push_back({top, kTopGroupMarker, {}});
            const QStringList groups =
                ReadTexts(qryAGruppen, {GroupStatement(top, sortColumns.group)}, QStringLiteral("GRUPPE"));
            for (const QString& group : groups) {
                // This is the child list of the top group pushed just above, and it receives this
                // pass's group.
                std::vector<GroupNode>& groupNodes = tree.nodes.back().children;
                groupNodes.push_back({group, kGroupMarker, {}});
                const QStringList subGroups = ReadTexts(
                    qryAGrupp2, SubGroupStatement(top, group, sortColumns.sub), QStringLiteral("UNTGRUPPE"));
                for (const QString& sub : subGroups) {
                    if (!sub.isEmpty())
                        groupNodes.back().children.push_back({sub, kSubGroupMarker, {}});
                }
            }
        }
    } catch (const SilentAbort&) {
        tree.complete = false;
    }
    CloseDataSets(&owner);
    return tree;
}

std::optional<GroupSelection> GroupSelectionFromNode(int marker, const QStringList& path)
{
    // Entries are taken from the end of the path, so extra leading texts do no harm. For example,
    // kSubGroupMarker with {"T","G","S"} gives {T, G, S}, while kGroupMarker with {"G"} alone
    // gives nothing.
    const qsizetype n = path.size();
    switch (marker) {
    case kGroupRootMarker:
        return GroupSelection{};
    case kTopGroupMarker:
        if (n >= 1)
            return GroupSelection{path[n - 1], {}, {}};
        break;
    case kGroupMarker:
        if (n >= 2)
            return GroupSelection{path[n - 2], path[n - 1], {}};
        break;
    case kSubGroupMarker:
        if (n >= 3)
            return GroupSelection{path[n - 3], path[n - 2], path[n - 1]};
        break;
    default:
        break;
    }
    return std::nullopt;
}
