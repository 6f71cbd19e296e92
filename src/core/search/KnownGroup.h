#pragma once

#include <QStringList>

class DatabaseConnection;

// Whether the group path (top group[, group[, sub group]], as --group takes it) names a group of the
// installation: one of the group tree, or one that an article carries (articles may name groups the tree
// has lost). Compared as the article list compares groups, without regard to case. An empty path or "*"
// is the whole tree. A failing statement has been reported and ends the action (SilentAbort).
bool KnownGroup(DatabaseConnection& connection, const QStringList& group);

// "Die Gruppe "<top/group/sub>" wurde nicht gefunden."
QString UnknownGroupMessage(const QStringList& group);
