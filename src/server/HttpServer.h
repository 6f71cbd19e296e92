#pragma once

#include "server/HttpMessage.h"

#include <QString>
#include <chrono>
#include <functional>
#include <memory>

// What one client may cost the service. A request is read without a worker: only a complete one is handed
// to a worker, so a slow or silent client ties up a connection slot, never a database connection.
struct HttpLimits
{
    int connections = 2000;               // open at once, all clients together (lowered to the files allowed)
    int connectionsPerAddress = 256;      // open at once from one address (IPv6: one /64); 0 for no limit
    std::chrono::seconds requestTime{10}; // a request must be read in full within this, counted from the
                                          // connection's start or the previous answer (the keep-alive idle)
    std::chrono::seconds answerTime{60};  // an answer must be taken by the client within this
    int headerBytes = 16 * 1024;          // request line and header lines together (431, or 414 for the line)
    int headerLines = 100;                // 431
    int targetBytes = 8 * 1024;           // path and query (414)
    int bodyBytes = 64 * 1024;            // 413
};

struct HttpServerSetup
{
    QString host;
    int port = 0;        // 0: any free port
    QString certificate; // TLS with both, plain HTTP without
    QString key;
    bool behindProxy = false; // the client's address is the last one the proxy adds to X-Forwarded-For
    int workers = 4;          // threads that answer complete requests
    bool englishByDefault = false;
    HttpLimits limits;
};

// The service's HTTP/1.1 layer: one thread reads and writes every connection (TLS too), a pool of workers
// answers. Every refusal of the layer itself is the service's JSON; one access line per request goes to the
// service log.
class HttpServer
{
public:
    // Called on a worker thread for each complete request.
    using Handler = std::function<void(HttpRequest&, HttpResponse&)>;

    HttpServer(HttpServerSetup setup, Handler handler);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Opens the listening socket; false and a one-line reason when the address is taken or the
    // certificate cannot be read.
    bool listen(QString& error);
    int port() const;
    // Serves until SIGINT or SIGTERM, then lets the requests in flight finish.
    void run();

    class Impl; // the connections see it

private:
    std::unique_ptr<Impl> m_impl;
};

// The key the per-address limits count by: the address itself, an IPv6 address by its /64 network (one
// client gets a whole /64 and could otherwise pick a new address for each connection).
QString AddressKey(const QString& address);
