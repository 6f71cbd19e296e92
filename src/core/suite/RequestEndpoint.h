#pragma once

#include "core/suite/SuiteProtocol.h"

#include <QLocalSocket>
#include <QObject>
#include <QPointer>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

class QLocalServer;
class QTimer;

// The folder of this desktop user's request endpoints and named locks: $XDG_RUNTIME_DIR/velmar-suite, else
// .velmar-suite in the user's home folder (VMDISPO_SUITE_FOLDER replaces both, for tests). Created with
// mode 0700; empty when it cannot be created, is no folder of this user or is open to others.
QString SuiteEndpointFolder();
// The same; when the folder is refused, `refusal` says why in one line.
QString SuiteEndpointFolder(QString* refusal);

// True when the endpoint at this socket path is served by the calling thread, which cannot answer
// itself while it waits for the answer.
bool IsServedInThisThread(const QString& endpointPath);

// A request button of the suite as a local endpoint: other programs of the same desktop user find it by
// the button's resting caption, read the windows it announces and send it clicks and front requests.
class RequestEndpoint : public QObject
{
    Q_OBJECT

public:
    // The windows to announce, main window first.
    using WindowList = std::function<std::vector<SuiteWindow>()>;
    // Handles a click synchronously: empty when the button did what was asked, else why not (one line
    // for the sender).
    using ClickHandler = std::function<QString(const QString& text)>;

    RequestEndpoint(const QString& caption, WindowList windows, QObject* parent = nullptr);
    ~RequestEndpoint() override;

    // Serves SuiteEndpointFolder()/<caption>. False when another live process already serves it (a socket
    // left by a crashed one is taken over) or the folder is refused.
    bool listen();
    // After a failed listen(): another live program serves the name (a second window of the user), as
    // opposed to a folder or socket that cannot be used.
    bool servedElsewhere() const { return m_servedElsewhere; }
    // Connections held at once at most; beyond it the oldest idle one is closed.
    static constexpr size_t kMaxConnections = 64;
    // The cap under this process's limit of open files: the rest of the program (Qt's threads, the
    // database, fonts, printing) keeps most of them. Beyond the cap a connection that finds none idle
    // to replace is closed at once.
    static size_t ConnectionCap();
    // A connection silent this long is closed.
    static constexpr int kIdleMs = 30000;
    void setIdleTime(int ms) { m_idleMs = ms; }
    void close();
    bool isListening() const;
    QString caption() const { return m_caption; }
    // Without a handler every click is answered as done.
    void setClickHandler(ClickHandler handler) { m_clickHandler = std::move(handler); }
    // The socket path while listening.
    QString path() const;

signals:
    // Emitted before the sender gets its answer: a receiver handles the request synchronously.
    void clicked(const QString& text);
    void frontRequested(const SuiteWindow& window);

private:
    void acceptConnections();
    void dropOldestIdleConnections();
    void offerAgainIfGone();
    void dropServer();
    void announce(QLocalSocket* socket);
    void serve(QLocalSocket* socket);
    // The refusal for the sender (empty: done); nothing for a line that is no request.
    std::optional<QString> handle(const QStringList& fields);

    QString m_caption;
    WindowList m_windows;
    ClickHandler m_clickHandler;
    QLocalServer* m_server = nullptr;
    QTimer* m_watch = nullptr;
    std::deque<QPointer<QLocalSocket>> m_held; // in the order they came
    bool m_servedElsewhere = false;
    int m_idleMs = kIdleMs;
    size_t m_cap = ConnectionCap();
};
