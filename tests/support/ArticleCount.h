#pragma once

#include "core/data/Query.h"
#include "core/data/SilentAbort.h"

// The number of articles, or -1 when the query layer ended the action (it said why).
inline int CountArticles(DatabaseConnection& connection)
{
    Query query(&connection, QStringLiteral("qryCount"));
    try {
        if (!OpenQuerySQL(query, {QStringLiteral("SELECT COUNT(*) AS N FROM ~MART")}))
            return -1;
        return FieldInt(query, QStringLiteral("N"));
    } catch (const SilentAbort&) {
        return -1;
    }
}
