#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class DatabaseConnection;

// The three-level article group tree (top group, group, sub group) that the article search filters by,
// read once at start-up.

// Level markers, kept where the tree keeps a node's image index.
enum GroupLevelMarker : int
{
    kGroupRootMarker = 2,
    kTopGroupMarker = 17,
    kGroupMarker = 16,
    kSubGroupMarker = 15,
};

struct GroupNode
{
    QString text;
    int marker = kGroupRootMarker;
    std::vector<GroupNode> children;

    // Nodes whose text begins with "+" or "-" are drawn bold.
    bool bold() const;
};

// The sort column of each level: the session's sArtOberGruSort, sArtGruSort, sArtUntGruSort.
struct GroupSortColumns
{
    QString top = QStringLiteral("SORTKENNZ");
    QString group = QStringLiteral("SORTKENNZ");
    QString sub = QStringLiteral("SORTKENNZ");
};

// The statements, with each sort column upper-cased; a sort column that names no column of its table is
// replaced by SORTKENNZ. Group texts go in as literals.
QString TopGroupStatement(const QString& sortColumn);
QString GroupStatement(const QString& topGroup, const QString& sortColumn);
QStringList SubGroupStatement(const QString& topGroup, const QString& group, const QString& sortColumn);

struct GroupTreeData
{
    // The first level: the root "*" (marker 2), then the top groups with their groups and sub groups.
    std::vector<GroupNode> nodes;
    // False when a statement failed (it was reported); the nodes read until then stay.
    bool complete = true;
};

// Fills the tree: one statement for the top groups, one per top group, one per group. Sub-group rows
// with an empty UNTGRUPPE are left out, so such a group is a leaf.
GroupTreeData LoadGroupTree(DatabaseConnection* connection, const GroupSortColumns& sortColumns);

// The article search's group selection; an empty text leaves its level unrestricted.
struct GroupSelection
{
    QString topGroup;
    QString group;
    QString subGroup;

    bool operator==(const GroupSelection&) const = default;
};

// What a click on a node selects. `path` holds the texts from the first level down to the node: the
// root clears everything, a top group selects itself, a group its top group and itself, a sub group its
// grandparent, parent and itself. Nothing for a marker or path that fits no level.
std::optional<GroupSelection> GroupSelectionFromNode(int marker, const QStringList& path);
