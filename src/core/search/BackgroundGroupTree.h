#pragma once

#include "core/app/UserFeedback.h"
#include "core/search/GroupTree.h"

#include <QObject>
#include <optional>
#include <thread>
#include <vector>

class DatabaseConnection;

// The article group tree read on a connection of its own in a thread of its own: a statement per group,
// which over a slow link would hold up the window's start. The messages the reading showed are kept for
// the end. Without a second connection (an in-memory database) it is read at once in the caller's thread.
class BackgroundGroupTree : public QObject
{
    Q_OBJECT

public:
    struct Message
    {
        MsgKind kind;
        QString text;
    };

    BackgroundGroupTree(DatabaseConnection& connection, const GroupSortColumns& sortColumns,
                        QObject* parent = nullptr);
    // Waits for the reading thread.
    ~BackgroundGroupTree() override;

    bool isDone() const { return m_done; }
    // Waits for the reading thread (no events are processed meanwhile).
    void waitUntilDone();
    const GroupTreeData& tree() const { return m_tree; }
    const std::vector<Message>& messages() const { return m_messages; }

signals:
    void done();

private:
    void finish();

    DatabaseConnection& m_source;
    GroupSortColumns m_sortColumns;
    std::thread m_thread;
    bool m_done = false;
    std::optional<GroupTreeData> m_read; // by the thread; none when it could not open its connection
    GroupTreeData m_tree;
    std::vector<Message> m_messages;
};
