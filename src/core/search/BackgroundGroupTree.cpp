#include "core/search/BackgroundGroupTree.h"

#include "core/data/ConnectionCopy.h"
#include "core/data/DatabaseConnection.h"


namespace {

// Keeps what the reading would have shown; nobody is there to answer, and it asks no questions.
class KeptFeedback : public UserFeedback
{
public:
    MsgButton showMessage(MsgKind kind, const QString& text, MsgButtons buttons) override
    {
        messages.push_back({kind, text});
        return buttons & mbOK ? mbOK : mbCancel;
    }
    void beep() override {}
    void setBusy(bool) override {}
    void setProgress(int) override {}
    void setStatusText(const QString&) override {}

    std::vector<BackgroundGroupTree::Message> messages;
};

} // namespace

BackgroundGroupTree::BackgroundGroupTree(DatabaseConnection& connection, const GroupSortColumns& sortColumns,
                                         QObject* parent)
    : QObject(parent), m_source(connection), m_sortColumns(sortColumns)
{
    if (!CanOpenCopy(connection)) {
        m_tree = LoadGroupTree(&connection, sortColumns);
        m_done = true;
        return;
    }
    // Written by the thread, read after it was joined.
    m_thread = std::thread([this] {
        KeptFeedback feedback;
        {
            const ThreadFeedbackScope scope(&feedback);
            DatabaseConnection copy(UniqueConnectionName(QStringLiteral("GroupTree")));
            if (copy.openCopyOf(m_source))
                m_read = LoadGroupTree(&copy, m_sortColumns);
        }
        m_messages = std::move(feedback.messages);
        QMetaObject::invokeMethod(this, [this] { finish(); });
    });
}

BackgroundGroupTree::~BackgroundGroupTree()
{
    if (m_thread.joinable())
        m_thread.join();
}

void BackgroundGroupTree::waitUntilDone()
{
    finish();
}

void BackgroundGroupTree::finish()
{
    if (m_done)
        return;
    m_thread.join();
    // Without a second connection the window's own reads it, as it always did.
    m_tree = m_read ? std::move(*m_read) : LoadGroupTree(&m_source, m_sortColumns);
    m_done = true;
    emit done();
}
