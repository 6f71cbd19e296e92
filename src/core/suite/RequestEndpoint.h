#pragma once

#include "core/suite/SuiteProtocol.h"

#include <QObject>
#include <functional>
#include <optional>
#include <vector>

class QLocalServer;
class QLocalSocket;

// The folder of this desktop user's request endpoints and named locks: $XDG_RUNTIME_DIR/velmar-suite, else
// velmar-suite-<uid> in the temporary folder (VMDISPO_SUITE_FOLDER replaces both, for tests). Created with
// mode 0700; empty when it cannot be created, is no folder of this user or is open to others.
QString SuiteEndpointFolder();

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
    void announce(QLocalSocket* socket);
    void serve(QLocalSocket* socket);
    // The refusal for the sender (empty: done); nothing for a line that is no request.
    std::optional<QString> handle(const QStringList& fields);

    QString m_caption;
    WindowList m_windows;
    ClickHandler m_clickHandler;
    QLocalServer* m_server = nullptr;
};
