#pragma once

#include "core/suite/SuitePeers.h"

#include <QObject>
#include <functional>

// Hands a request to another suite module without ever waiting for it: the module's main window is looked
// up among the peers' announcements as they come, the request goes to its request button and its windows
// are brought to the front. A module whose endpoint accepts the connection runs, even when it is too busy
// to announce its windows at once: it gets the request once it answers and never counts as not running.
class SuiteHandOver : public QObject
{
    Q_OBJECT

public:
    enum class Result
    {
        HandedOver, // the main window was found and asked (or a running instance brought to the front)
        NotRunning, // no endpoint has the main window, and none is still to announce its windows
        NoAnswer,   // a peer that may hold the main window did not announce its windows in time
    };
    Q_ENUM(Result)

    struct Module
    {
        QString mainTitle;     // of the main window, class "TFrmMain"
        QString requestButton; // the request button's caption
        QString secondClass;   // the window brought to the front afterwards
        QString secondTitle;
        // The named mutex: while another process holds it, the main window is looked up once more by class
        // and exact title before the module counts as not running. Empty: none.
        QString mutexName;
    };

    // How long a peer that accepted the connection may take to announce its windows.
    static constexpr int kPatienceMs = 60000;
    // How long a peer may take to answer a request once it announced its windows.
    static constexpr int kAnswerMs = 10000;

    // Starts once the event loop runs, so that the caller can connect to finished() first.
    SuiteHandOver(Module module, QString request, QObject* parent = nullptr);

    void setPatience(int ms) { m_patienceMs = ms; }

signals:
    // Emitted once; the object deletes itself afterwards.
    void finished(SuiteHandOver::Result result);

private:
    using Then = std::function<void(PeerSearch, const SuitePeer&)>;

    void lookUp(const QString& windowClass, const QString& title, bool titlePart, const Then& then);
    void mainLookedUp(PeerSearch search, const SuitePeer& peer);
    void handOverTo(const SuitePeer& peer);
    void lookUpRunningInstance();
    void request(const QString& endpoint, const QStringList& fields, const std::function<void()>& then);
    void finish(Result result);

    Module m_module;
    QString m_request;
    int m_patienceMs = kPatienceMs;
};
