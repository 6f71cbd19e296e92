#pragma once

#include "core/dispo/PieceSources.h"

#include <QString>
#include <QStringList>

// How the front ends write where missing pieces can come from.

// {"from", "to", "branches": [{"branch", "lowestFree", "lowestDay", "pieces"}], "suggestion": [{"branch",
// "pieces"}], "subHire", "incoming": [{"kind": "purchase"|"production", "number", "day", "pieces"}]}
QString SourcesJson(const PieceSources& sources);
// The four csv columns after a position's own: sources, suggestion, subHire, incoming.
QStringList SourcesCsvFields(const PieceSources& sources);
inline const QStringList kSourcesCsvHead{QStringLiteral("sources"), QStringLiteral("suggestion"),
                                         QStringLiteral("subHire"), QStringLiteral("incoming")};
// The table's lines below a short position, each indented and ending in a line break.
QString SourcesTableLines(const PieceSources& sources);
