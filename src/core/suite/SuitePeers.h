#pragma once

#include "core/suite/SuiteProtocol.h"

#include <QFileInfoList>
#include <QString>
#include <optional>
#include <vector>

// Another running suite program as its request endpoint presents it. The calls below block with short
// timeouts and need no event loop.
struct SuitePeer
{
    // The request button's caption, which is the socket's name.
    QString endpoint;
    // Main window first.
    std::vector<SuiteWindow> windows;
    // The window a finder matched; 0 is the main window, the one that carries the request button.
    std::size_t found = 0;

    const SuiteWindow& foundWindow() const { return windows.at(found); }
};

// The socket files of this user's endpoints, oldest first (standing for the desktop's window order).
QFileInfoList EndpointsOldestFirst();

// Every endpoint of this user that answers, oldest first (standing for the desktop's window order);
// endpoints served by the calling thread are left out.
std::vector<SuitePeer> ListSuitePeers();

// The first peer with a window of this class titled exactly so.
std::optional<SuitePeer> FindPeerWindow(const std::vector<SuitePeer>& peers, const QString& windowClass,
                                        const QString& exactTitle);
// The first peer with a window whose title, read up to 255 characters, contains the text (exact case).
std::optional<SuitePeer> FindWindowByTitle(const std::vector<SuitePeer>& peers, const QString& text);

enum class PeerSearch
{
    Found,
    Waiting, // a peer that may hold the window has not announced its windows yet
    NotFound,
};

// The window finders over peers of which some (nothing) have not announced their windows yet: the first
// window of the class titled exactly so, else (with titlePart) the first whose title contains the text.
// Decided once every peer before the match has announced; the title part only once all have.
std::pair<PeerSearch, std::optional<SuitePeer>>
FindWindowAmong(const std::vector<std::optional<SuitePeer>>& peers, const QString& windowClass,
                const QString& title, bool titlePart);

enum class RequestResult
{
    Answered,
    NoEndpoint,
    Refused,
    NoAnswer,
    Failed, // handled, but the peer could not do it; it said why
};

// Sends one request line's fields and waits up to answerMs for the peer's windows and then as long for its
// "OK". NoEndpoint only when nothing accepts the connection.
// A peer that answers "FAILED" gives its reason in `reason`.
RequestResult SendSuiteRequest(const QString& endpoint, const QStringList& fields, int answerMs,
                               QString* reason = nullptr);

// Sets the peer's request button to the text and clicks it; true once the peer has handled the click.
bool SendRequestClick(const QString& endpoint, const QString& text);
bool BringPeerWindowToFront(const QString& endpoint, const SuiteWindow& window);
