#pragma once

#include <QStringList>
#include <vector>

class DatabaseConnection;

// The statements a step knows it will send, sent together in one exchange where the connection takes
// batches (MariaDB and MySQL through the native client), so that a slow link costs one round trip for
// all of them instead of one each. A query of the step that then sends the same text takes its result
// from here; what no query took is dropped when the scope ends. Elsewhere nothing is sent ahead and every
// query sends its own statement. Texts are never changed: a statement that failed in the batch, and every
// one after it, is sent again by its own query, which reports its own error as it always did.
class FetchAhead
{
public:
    // Each statement as its lines, before the table prefix (as OpenQuerySQL takes them).
    FetchAhead(DatabaseConnection* connection, const std::vector<QStringList>& statements);
    ~FetchAhead();
    FetchAhead(const FetchAhead&) = delete;
    FetchAhead& operator=(const FetchAhead&) = delete;

private:
    DatabaseConnection* m_connection;
    QStringList m_texts; // sent by this scope, dropped at its end
};
