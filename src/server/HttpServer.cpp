/*
 * HTTP and HTTPS server built on Boost.Beast over a single io_context thread. That thread accepts
 * sockets, admits them through ConnectionCount, and lets each Connection read one request at a
 * time under size and time limits. A complete request is posted to the worker pool, where the
 * handler runs and the answer may be gzipped. The response is posted back to the io thread to be
 * written, after which a keep-alive connection reads again. The open set, count and stopping flag
 * are touched only on the io thread. On stop, the acceptor closes and idle connections end; io
 * stops when the last connection's destructor sees none open, and run() then joins the workers.
 */
#include "server/HttpServer.h"

#include "server/AccessLine.h"
#include "server/AnswerStream.h"
#include "server/Metrics.h"
#include "server/RequestLanguage.h"
#include "server/ServiceLog.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <sys/resource.h>
#include <unordered_map>
#include <unordered_set>

namespace beast = boost::beast;
namespace http = beast::http;
namespace net = boost::asio;
namespace ssl = net::ssl;
using tcp = net::ip::tcp;

namespace {

// Gives this file a tr() under the "HttpServer" context.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(HttpServer)
};

// Answers smaller than this are not worth compressing.
constexpr qsizetype kCompressFrom = 1024;

// How many connections are open, by address key and in all. Used on the connection thread only.
class ConnectionCount
{
public:
    // ServiceFull is checked before AddressFull.
    enum class Admission
    {
        Admitted,
        ServiceFull,
        AddressFull
    };

    // A perAddress of 0 turns the per-address check off, as listen does behind a proxy.
    void setLimits(int total, int perAddress)
    {
        m_total = total;
        m_perAddress = perAddress;
    }
    // A key gets an entry only when admitted. With perAddress 2, a third connection from the same
    // key returns AddressFull and leaves both counts unchanged.
    Admission admit(const QString& key)
    {
        if (m_open >= m_total)
            return Admission::ServiceFull;
        const auto it = m_byAddress.find(key);
        if (m_perAddress > 0 && it != m_byAddress.end() && it->second >= m_perAddress)
            return Admission::AddressFull;
        ++m_byAddress[key];
        ++m_open;
        return Admission::Admitted;
    }
    int open() const { return m_open; }
    // Called once per admitted connection, from its destructor. An entry is erased at zero, so the
    // map holds only keys with open connections.
    void release(const QString& key)
    {
        --m_open;
        const auto it = m_byAddress.find(key);
        if (it != m_byAddress.end() && --it->second <= 0)
            m_byAddress.erase(it);
    }

private:
    int m_total = 0;
    int m_perAddress = 0;
    int m_open = 0;
    std::unordered_map<QString, int> m_byAddress;
};

// Lets the process hold as many sockets as the system allows it; the connection limit follows from that.
int OpenFilesAllowed()
{
    // The soft limit is raised to the hard one. The setrlimit result is ignored and the limit is
    // read again, so the value returned is what actually holds. It is capped at 1,000,000 so that
    // a very large or unlimited value fits an int. If the first read fails, the fallback is 1024.
    rlimit files{};
    if (::getrlimit(RLIMIT_NOFILE, &files) != 0)
        return 1024;
    files.rlim_cur = files.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &files);
    ::getrlimit(RLIMIT_NOFILE, &files);
    return files.rlim_cur > 1'000'000 ? 1'000'000 : static_cast<int>(files.rlim_cur);
}

bool IsCompressible(const QByteArray& contentType)
{
    // Prefix tests, so "application/json; charset=utf-8" and "text/html; charset=utf-8" both
    // match.
    return contentType.startsWith("application/json") || contentType.startsWith("text/") ||
           contentType.startsWith("image/svg+xml");
}

// The client's address behind a proxy: the last entry of X-Forwarded-For, which the proxy itself added;
// the socket's peer when there is none that reads as an address.
QString ForwardedPeer(const QByteArray& forwardedFor, const QString& socketPeer)
{
    const QByteArray last = forwardedFor.split(',').last().trimmed();
    const QHostAddress address(QString::fromLatin1(last));
    return address.isNull() ? socketPeer : address.toString();
}

QList<std::pair<QByteArray, QByteArray>> HeadersOf(const http::request<http::string_body>& message)
{
    // Every field is copied in order, repeats included; HttpRequest::header then returns the
    // first.
    QList<std::pair<QByteArray, QByteArray>> headers;
    for (const auto& field : message) {
        headers.append(
            {QByteArray(field.name_string().data(), static_cast<qsizetype>(field.name_string().size())),
             QByteArray(field.value().data(), static_cast<qsizetype>(field.value().size()))});
    }
    return headers;
}

HttpRequest RequestOf(http::request<http::string_body>&& message, const QString& peer)
{
    HttpRequest request;
    request.method =
        QByteArray(message.method_string().data(), static_cast<qsizetype>(message.method_string().size()));
    request.target = QByteArray(message.target().data(), static_cast<qsizetype>(message.target().size()));
    const qsizetype query = request.target.indexOf('?');
    // The path is percent-decoded without the query's "+" rule.
    request.path = QString::fromUtf8(
        QByteArray::fromPercentEncoding(query < 0 ? request.target : request.target.left(query)));
    if (query >= 0)
        request.parameters = QueryParameters(request.target.mid(query + 1));
    request.headers = HeadersOf(message);
    // Copies the body out of the parser's std::string.
    request.body = QByteArray::fromStdString(message.body());
    request.peer = peer;
    return request;
}

// Compresses a handler's answer for a client that accepts it, unless the handler did.
void CompressIfAccepted(const HttpRequest& request, HttpResponse& response)
{
    // Vary is set for every compressible type, even when this answer stays small or plain. A
    // handler that set Content-Encoding itself (the worker's gzip stream) is skipped. A failed
    // write or an empty result leaves the body as it was.
    if (!IsCompressible(response.contentType))
        return;
    response.setHeader("Vary", "Accept-Encoding");
    if (response.body.size() < kCompressFrom || !response.header("Content-Encoding").isEmpty() ||
        !AcceptsGzip(request.header("Accept-Encoding")))
        return;
    AnswerStream gzip(AnswerStream::Encoding::Gzip);
    if (!gzip.file() || std::fwrite(response.body.constData(), 1, static_cast<size_t>(response.body.size()),
                                    gzip.file()) != static_cast<size_t>(response.body.size()))
        return;
    const QByteArray compressed = gzip.take();
    if (compressed.isEmpty())
        return;
    response.body = compressed;
    response.setHeader("Content-Encoding", "gzip");
}

} // namespace

// Holds the server state the connections reach through m_server.
class HttpServer::Impl
{
public:
    // The pool gets at least one thread even when setup.workers is 0 or less.
    Impl(HttpServerSetup s, Handler h)
        : setup(std::move(s)), handler(std::move(h)), workers(static_cast<size_t>(std::max(1, setup.workers)))
    {
    }

    // What every connection of either kind shares with the server.
    struct Open
    {
        // Lets stop() reach connections of either stream type through one set.
        virtual ~Open() = default;
        // Closes the connection if it waits for a request; one busy with a request ends after its answer.
        virtual void stopWhenIdle() = 0;
    };

    void accept();
    void onAccepted(tcp::socket socket);
    template <class Stream> void serve(Stream&& stream, const QString& peer, const QString& key);
    void refuse(tcp::socket socket, ConnectionCount::Admission why);
    void stop();

    HttpServerSetup setup;
    Handler handler;
    // Concurrency hint 1: everything on io runs on the thread that calls run().
    net::io_context io{1};
    tcp::acceptor acceptor{io};
    std::optional<ssl::context> tls;
    net::thread_pool workers;
    // Delays the next accept after an accept error; stop() cancels it.
    net::steady_timer acceptPause{io};
    ConnectionCount count;
    // Filled and emptied by Connection's constructor and destructor, on the io thread.
    std::unordered_set<Open*> open; // each connection for its lifetime
    // Set once by stop(). It keeps connections from reading another request and turns keep-alive
    // off.
    bool stopping = false;
};

namespace {

// One client connection: reads requests one after the other, each within the request time, hands each
// complete one to a worker and writes its answer. Lives on the connection thread; the worker gets a copy.
template <class Stream>
class Connection : public HttpServer::Impl::Open, public std::enable_shared_from_this<Connection<Stream>>
{
public:
    // m_buffer's size limit is header plus body bytes; overflowing it ends the read with
    // buffer_overflow, which readFailed answers with 413. The connection was already counted by
    // admit, and its destructor releases that count.
    Connection(HttpServer::Impl& server, Stream&& stream, QString peer, QString key)
        : m_server(server), m_stream(std::move(stream)), m_peer(std::move(peer)), m_key(std::move(key)),
          m_buffer(static_cast<size_t>(server.setup.limits.headerBytes + server.setup.limits.bodyBytes))
    {
        m_server.open.insert(this);
    }
    // Runs when the last handler holding self is gone. During a stop, the last connection to end
    // stops the io loop.
    ~Connection() override
    {
        m_server.open.erase(this);
        m_server.count.release(m_key);
        if (m_server.stopping && m_server.count.open() == 0)
            m_server.io.stop();
    }

    // The request-time deadline also covers the TLS handshake. A failed handshake drops the last
    // reference, and the connection ends.
    void start()
    {
        socket().set_option(tcp::no_delay(true));
        deadline(m_server.setup.limits.requestTime);
        if constexpr (std::is_same_v<Stream, beast::ssl_stream<beast::tcp_stream>>) {
            m_stream.async_handshake(ssl::stream_base::server,
                                     [self = this->shared_from_this()](beast::error_code error) {
                                         if (!error)
                                             self->readRequest();
                                     });
        } else {
            readRequest();
        }
    }

    // Only a connection waiting for a header is closed. The pending read then fails into
    // readFailed, which closes; a busy connection ends after writing its answer, since stopping
    // turns keep-alive off.
    void stopWhenIdle() override
    {
        if (m_waiting)
            beast::get_lowest_layer(m_stream).close();
    }

private:
    tcp::socket& socket() { return beast::get_lowest_layer(m_stream).socket(); }
    void deadline(std::chrono::seconds time) { beast::get_lowest_layer(m_stream).expires_after(time); }
    const HttpLimits& limits() const { return m_server.setup.limits; }

    // A new parser for each request, while m_buffer is kept because it may already hold the start
    // of the next one. The clock is invalidated so an idle timeout logs 0 ms, and the deadline
    // covers header and body together.
    void readRequest()
    {
        if (m_server.stopping)
            return;
        m_parser.emplace();
        m_parser->header_limit(static_cast<std::uint32_t>(limits().headerBytes));
        m_parser->body_limit(static_cast<std::uint64_t>(limits().bodyBytes));
        m_waiting = true;
        m_clock.invalidate();
        deadline(limits().requestTime);
        http::async_read_header(
            m_stream, m_buffer, *m_parser,
            [self = this->shared_from_this()](beast::error_code error, size_t) { self->onHeader(error); });
    }

    // Target length and header count are checked before any body is read.
    void onHeader(beast::error_code error)
    {
        m_waiting = false;
        m_clock.start();
        if (error)
            return readFailed(error);
        const auto& message = m_parser->get();
        if (message.target().size() > static_cast<size_t>(limits().targetBytes))
            return refuse(
                414, Text::tr("Die Adresse ist zu lang (höchstens %1 Zeichen).").arg(limits().targetBytes));
        if (std::distance(message.begin(), message.end()) > limits().headerLines)
            return refuse(431, HeadersTooLarge());
        // A request without a body (such as a GET) is complete after its header.
        if (m_parser->is_done())
            return handOver();
        // 100 Continue is sent only after the header checks pass, so a refused request is never
        // asked for its body.
        if (beast::iequals(message[http::field::expect], "100-continue")) {
            // sizeof includes the terminating NUL, hence the "- 1" below.
            static const char kContinue[] = "HTTP/1.1 100 Continue\r\n\r\n";
            return net::async_write(m_stream, net::buffer(kContinue, sizeof(kContinue) - 1),
                                    [self = this->shared_from_this()](beast::error_code e, size_t) {
                                        if (!e)
                                            self->readBody();
                                    });
        }
        readBody();
    }

    void readBody()
    {
        http::async_read(m_stream, m_buffer, *m_parser,
                         [self = this->shared_from_this()](beast::error_code error, size_t) {
                             if (error)
                                 return self->readFailed(error);
                             self->handOver();
                         });
    }

    QString HeadersTooLarge() const
    {
        // The byte limit is shown in whole KB (integer division).
        return Text::tr("Zu viele oder zu lange Kopfzeilen (höchstens %1 Zeilen, zusammen %2 KB).")
            .arg(limits().headerLines)
            .arg(limits().headerBytes / 1024);
    }

    // A request that could not be read: a refusal the client can read where one helps, else just closed.
    void readFailed(beast::error_code error)
    {
        // The buffer still holds the header read so far. If it has no CRLF, the request line alone
        // exceeded the header limit, so the answer is 414; otherwise 431.
        if (error == http::error::header_limit) {
            // The parser keeps the unread header: without a line end, the request line alone is too long.
            const std::string_view seen(static_cast<const char*>(m_buffer.data().data()), m_buffer.size());
            if (seen.find("\r\n") == std::string_view::npos)
                return refuse(
                    414,
                    Text::tr("Die Adresse ist zu lang (höchstens %1 Zeichen).").arg(limits().targetBytes));
            return refuse(431, HeadersTooLarge());
        }
        if (error == http::error::body_limit || error == http::error::buffer_overflow)
            return refuse(
                413, Text::tr("Die Anfrage ist zu groß (höchstens %1 KB).").arg(limits().bodyBytes / 1024));
        // Beast's HTTP errors share one category, so this catches every parse error except the
        // three that mean the client stopped sending, and answers it with 400.
        if (error.category() == beast::error_code(http::error::end_of_stream).category() &&
            error != http::error::end_of_stream && error != http::error::partial_message &&
            error != http::error::short_read)
            return refuse(400, Text::tr("Die Anfrage ist kein gültiges HTTP."));
        // Closed, timed out, reset, or TLS broken: nobody is left to answer, or nothing was asked.
        if (error == beast::error::timeout && m_buffer.size() > 0)
            logAccess(408, 0);
        close();
    }

    // The layer's own refusal; the connection ends after it, since the rest of the request is unread.
    void refuse(int status, const QString& message)
    {
        // Method and target are known only when the header was parsed; otherwise the log gets the
        // empties left by onWritten.
        if (m_parser && m_parser->is_header_done()) {
            const auto& parsed = m_parser->get();
            m_method = QByteArray(parsed.method_string().data(),
                                  static_cast<qsizetype>(parsed.method_string().size()));
            m_target = QByteArray(parsed.target().data(), static_cast<qsizetype>(parsed.target().size()));
        }
        AnswerThisThreadInEnglish(
            EnglishAsked(HeaderOfParsed("Accept-Language"), m_server.setup.englishByDefault));
        // Ends the connection after the answer, since the request's remainder may still be in the
        // socket.
        m_keepAlive = false;
        write(ErrorResponse(status, message), false);
    }

    QByteArray HeaderOfParsed(const char* name) const
    {
        // Empty before a header is parsed, which gives refuse the default language.
        if (!m_parser || !m_parser->is_header_done())
            return {};
        const auto value = m_parser->get()[name];
        return QByteArray(value.data(), static_cast<qsizetype>(value.size()));
    }

    // The complete request goes to a worker; this connection reads nothing until the answer is written.
    void handOver()
    {
        // No deadline while the worker runs; write sets the answer deadline.
        beast::get_lowest_layer(m_stream).expires_never();
        // Read before release(), which hands the message out of the parser.
        m_keepAlive = m_parser->keep_alive();
        HttpRequest request = RequestOf(m_parser->release(), m_peer);
        // m_peer keeps the socket's address as the fallback and for the log when no forwarded one
        // is set.
        if (m_server.setup.behindProxy)
            request.peer = ForwardedPeer(request.header("X-Forwarded-For"), m_peer);
        m_method = request.method;
        m_target = request.target;
        m_logPeer = request.peer;
        // self keeps the connection alive while the worker holds the request. The response is
        // posted back so write and all server state stay on the io thread.
        net::post(m_server.workers,
                  [self = this->shared_from_this(), request = std::move(request)]() mutable {
                      Metrics::instance().workerStarted();
                      HttpResponse response = self->answer(request);
                      Metrics::instance().workerEnded();
                      // The connection is only ever let go on its own thread.
                      net::io_context& io = self->m_server.io;
                      net::post(io, [self = std::move(self), response = std::move(response)]() mutable {
                          self->write(std::move(response), self->m_method == "HEAD");
                      });
                  });
    }

    // On a worker thread.
    HttpResponse answer(HttpRequest& request) const
    {
        // Worker threads are reused, so the language is set per request, before the handler runs.
        AnswerThisThreadInEnglish(
            EnglishAsked(request.header("Accept-Language"), m_server.setup.englishByDefault));
        HttpResponse response;
        try {
            m_server.handler(request, response);
        } catch (const std::exception& e) {
            ServiceLog::instance().message(QString::fromLocal8Bit(e.what()));
            response =
                ErrorResponse(500, Text::tr("Die Anfrage konnte nicht vollständig beantwortet werden."));
        }
        // Runs on the worker thread, also for the 500, so compression never holds up the io
        // thread.
        CompressIfAccepted(request, response);
        return response;
    }

    void write(HttpResponse&& answer, bool headOnly)
    {
        // m_response's span body points into m_answer.body, so m_answer must live until onWritten.
        m_answer = std::move(answer);
        m_response = {};
        m_response.version(11);
        m_response.result(static_cast<unsigned>(m_answer.status));
        m_response.set(http::field::content_type, m_answer.contentType.toStdString());
        m_response.set("X-Content-Type-Options", "nosniff");
        if (m_server.tls)
            m_response.set(http::field::strict_transport_security, "max-age=31536000");
        // Handler headers are set after the defaults and replace any of the same name.
        for (const auto& [name, value] : std::as_const(m_answer.headers))
            m_response.set(name.toStdString(), value.toStdString());
        // During a stop, every answer closes its connection.
        m_response.keep_alive(m_keepAlive && !m_server.stopping);
        if (headOnly) {
            // For HEAD, only the length of the body that a GET would get is sent.
            m_response.content_length(static_cast<std::uint64_t>(m_answer.body.size()));
        } else {
            m_response.body() = {m_answer.body.constData(), static_cast<size_t>(m_answer.body.size())};
            m_response.prepare_payload();
        }
        // The answer time bounds the whole write.
        deadline(limits().answerTime);
        http::async_write(m_stream, m_response,
                          [self = this->shared_from_this()](beast::error_code error, size_t bytes) {
                              self->onWritten(error, bytes);
                          });
    }

    void onWritten(beast::error_code error, size_t bytes)
    {
        // Logged before m_answer is cleared, since the user and route come from it.
        logAccess(m_answer.status, bytes);
        const bool again = !error && m_response.keep_alive();
        m_answer = {};
        m_response = {};
        m_method.clear();
        m_target.clear();
        // Another request only after a clean write with keep-alive still on.
        if (again)
            return readRequest();
        close();
    }

    void logAccess(int status, size_t bytes)
    {
        AccessRecord record;
        // The forwarded address when handOver set one, else the socket's.
        record.peer = m_logPeer.isEmpty() ? m_peer : m_logPeer;
        record.user = m_answer.user;
        record.method = m_method;
        record.target = m_target;
        record.status = status;
        record.bytes = static_cast<qint64>(bytes);
        // Refusals and timeouts carry no route, so their metrics go under an empty route.
        record.milliseconds = m_clock.isValid() ? m_clock.elapsed() : 0;
        ServiceLog::instance().access(AccessLine(record));
        Metrics::instance().answered(m_answer.route, status,
                                     m_clock.isValid() ? static_cast<double>(m_clock.nsecsElapsed()) / 1e9
                                                       : 0);
    }

    void close()
    {
        beast::error_code ignored;
        // Shutdown errors are ignored; the socket may already be gone.
        socket().shutdown(tcp::socket::shutdown_both, ignored);
        beast::get_lowest_layer(m_stream).close();
    }

    HttpServer::Impl& m_server;
    Stream m_stream;
    QString m_peer;
    QString m_key;
    QString m_logPeer;
    beast::flat_buffer m_buffer;
    std::optional<http::request_parser<http::string_body>> m_parser;
    // True only between readRequest and onHeader, which is what stopWhenIdle tests.
    bool m_waiting = false;
    bool m_keepAlive = false;
    // Invalid between requests, so logAccess reports 0 for nothing asked.
    QElapsedTimer m_clock; // since the request's header arrived
    QByteArray m_method;
    QByteArray m_target;
    HttpResponse m_answer; // kept while written: the response refers to its body
    http::response<http::span_body<const char>> m_response;
};

} // namespace

// operation_aborted or a closed acceptor ends the accept loop after stop().
void HttpServer::Impl::accept()
{
    acceptor.async_accept([this](beast::error_code error, tcp::socket socket) {
        if (error == net::error::operation_aborted || !acceptor.is_open())
            return;
        if (error) {
            // Out of files or memory for a moment: waiting beats spinning on the same error.
            acceptPause.expires_after(std::chrono::milliseconds(100));
            acceptPause.async_wait([this](beast::error_code e) {
                if (!e)
                    accept();
            });
            return;
        }
        // The next accept is queued only after this socket is handed on.
        onAccepted(std::move(socket));
        accept();
    });
}

void HttpServer::Impl::onAccepted(tcp::socket socket)
{
    beast::error_code error;
    // A peer already gone by now is dropped without counting.
    const tcp::endpoint remote = socket.remote_endpoint(error);
    if (error)
        return;
    const QString peer = QString::fromStdString(remote.address().to_string());
    // The key groups an IPv6 /64 and folds IPv4-mapped addresses into IPv4, so per-address limits
    // count them together.
    const QString key = AddressKey(peer);
    const ConnectionCount::Admission admission = count.admit(key);
    if (admission != ConnectionCount::Admission::Admitted)
        return refuse(std::move(socket), admission);
    if (tls)
        serve(beast::ssl_stream<beast::tcp_stream>(beast::tcp_stream(std::move(socket)), *tls), peer, key);
    else
        serve(beast::tcp_stream(std::move(socket)), peer, key);
}

template <class Stream> void HttpServer::Impl::serve(Stream&& stream, const QString& peer, const QString& key)
{
    // The shared_ptr is kept alive only by the handlers that start() queues.
    std::make_shared<Connection<Stream>>(*this, std::move(stream), peer, key)->start();
}

// A connection over the limit hears why (plain HTTP only: a TLS handshake would cost what the limit
// saves) and is closed without its request being read.
void HttpServer::Impl::refuse(tcp::socket socket, ConnectionCount::Admission why)
{
    // A refused TLS socket is simply dropped here, which closes it. Refused sockets are not
    // counted, as admit refused them.
    if (tls)
        return;
    // Nothing was read from the client, so the default language is used.
    AnswerThisThreadInEnglish(setup.englishByDefault);
    const HttpResponse refusal = ErrorResponse(
        503, why == ConnectionCount::Admission::AddressFull
                 ? Text::tr("Zu viele offene Verbindungen von dieser Adresse (höchstens %1).")
                       .arg(setup.limits.connectionsPerAddress)
                 : Text::tr("Der Dienst hat zu viele offene Verbindungen; bitte gleich wieder versuchen."));
    auto text = std::make_shared<std::string>(
        "HTTP/1.1 503 Service Unavailable\r\nContent-Type: application/json; charset=utf-8\r\n"
        "X-Content-Type-Options: nosniff\r\nRetry-After: 10\r\nConnection: close\r\nContent-Length: " +
        std::to_string(refusal.body.size()) + "\r\n\r\n" + refusal.body.toStdString());
    // The stream and the text are held by the handler's captures until the write ends; 5 seconds
    // bound a client that does not read.
    auto stream = std::make_shared<beast::tcp_stream>(std::move(socket));
    stream->expires_after(std::chrono::seconds(5));
    net::async_write(*stream, net::buffer(*text), [stream, text](beast::error_code, size_t) {
        beast::error_code ignored;
        stream->socket().shutdown(tcp::socket::shutdown_both, ignored);
        stream->close();
    });
}

void HttpServer::Impl::stop()
{
    stopping = true;
    Metrics::instance().setStopping();
    // With no connection open, io stops now; otherwise the last connection's destructor stops it.
    if (count.open() == 0)
        io.stop();
    beast::error_code ignored;
    // Closing the acceptor makes the pending accept complete with operation_aborted.
    acceptor.close(ignored);
    acceptPause.cancel();
    // Walked on a copy: a connection leaves the set when it ends.
    for (Open* connection : std::unordered_set<Open*>(open))
        connection->stopWhenIdle();
}

HttpServer::HttpServer(HttpServerSetup setup, Handler handler)
    : m_impl(std::make_unique<Impl>(std::move(setup), std::move(handler)))
{
}

HttpServer::~HttpServer()
{
    // Waits for any worker task still running; such tasks hold connection references.
    m_impl->workers.join();
}

bool HttpServer::listen(QString& error)
{
    Impl& d = *m_impl;
    // TLS only when a certificate is set. The options below leave TLS 1.2 and later.
    if (!d.setup.certificate.isEmpty()) {
        d.tls.emplace(ssl::context::tls_server);
        d.tls->set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 |
                           ssl::context::no_sslv3 | ssl::context::no_tlsv1 | ssl::context::no_tlsv1_1 |
                           ssl::context::single_dh_use);
        beast::error_code e;
        d.tls->use_certificate_chain_file(d.setup.certificate.toLocal8Bit().toStdString(), e);
        if (!e)
            d.tls->use_private_key_file(d.setup.key.toLocal8Bit().toStdString(), ssl::context::pem, e);
        if (e) {
            error = Text::tr("Zertifikat oder Schlüssel kann nicht gelesen werden.");
            return false;
        }
    }
    Metrics::instance().setWorkers(d.setup.workers);
    // The file limit shapes the connection limit. For example, 1024 files and 8 workers give
    // max(16, 1024 - 64 - 32) = 928, and the total is the smaller of that and the configured
    // limit. Behind a proxy every connection comes from the proxy's address, so the per-address
    // limit is 0 (off) there.
    const int files = OpenFilesAllowed();
    // Each connection holds a socket; the workers' database connections and the log need some too.
    d.count.setLimits(std::min(d.setup.limits.connections, std::max(16, files - 64 - 4 * d.setup.workers)),
                      d.setup.behindProxy ? 0 : d.setup.limits.connectionsPerAddress);
    beast::error_code e;
    tcp::resolver resolver(d.io);
    // numeric_service treats the port as a number, not a service name; only the first resolved
    // endpoint is used.
    const auto found = resolver.resolve(d.setup.host.toStdString(), std::to_string(d.setup.port),
                                        tcp::resolver::passive | tcp::resolver::numeric_service, e);
    const tcp::endpoint endpoint = !e && !found.empty() ? found.begin()->endpoint() : tcp::endpoint();
    // An empty result with no error is turned into an error, so an unresolvable host fails here.
    if (!e && found.empty())
        e = net::error::host_not_found;
    if (!e)
        d.acceptor.open(endpoint.protocol(), e);
    // A restart may take the address while the old connections linger; a second instance may not share
    // the port (SO_REUSEPORT is never set, so its bind fails).
    if (!e)
        d.acceptor.set_option(net::socket_base::reuse_address(true), e);
    if (!e)
        d.acceptor.bind(endpoint, e);
    if (!e)
        d.acceptor.listen(net::socket_base::max_listen_connections, e);
    if (e) {
        // Every failure from open to listen ends with this same message.
        error = Text::tr("Auf %1:%2 kann nicht gelauscht werden.").arg(d.setup.host).arg(d.setup.port);
        return false;
    }
    return true;
}

int HttpServer::port() const
{
    beast::error_code e;
    // Reads the bound address, so a port-0 setup reports the port the system chose; on error it
    // gives 0.
    return m_impl->acceptor.local_endpoint(e).port();
}

void HttpServer::run()
{
    Impl& d = *m_impl;
    // The first signal lets the requests in flight finish; a second one ends the service at once.
    net::signal_set stopSignals(d.io, SIGINT, SIGTERM);
    // The handler re-arms itself once, so a second SIGINT or SIGTERM stops io at once without
    // waiting for connections.
    stopSignals.async_wait([&d, &stopSignals](beast::error_code error, int) {
        if (error)
            return;
        d.stop();
        stopSignals.async_wait([&d](beast::error_code e, int) {
            if (!e)
                d.io.stop();
        });
    });
    d.accept();
    // Returns once io is stopped, either by the last connection during a stop or by the second
    // signal.
    d.io.run();
    // The pool is stopped and joined before the log is flushed, so no worker writes after the
    // flush.
    d.workers.stop();
    d.workers.join();
    ServiceLog::instance().flush();
}

QString AddressKey(const QString& address)
{
    const QHostAddress parsed(address);
    // Strings that are not IPv6 (IPv4, unparsable text) and the IPv6 loopback are returned
    // unchanged.
    if (parsed.protocol() != QAbstractSocket::IPv6Protocol || parsed.isLoopback())
        return address;
    bool isV4 = false;
    const quint32 v4 = parsed.toIPv4Address(&isV4);
    if (isV4)
        return QHostAddress(v4).toString();
    Q_IPV6ADDR bytes = parsed.toIPv6Address();
    // The last 8 bytes are zeroed: "2001:db8:1:2:a:b:c:d" becomes "2001:db8:1:2::/64", so one /64
    // counts as one address.
    std::fill(std::begin(bytes.c) + 8, std::end(bytes.c), quint8{0});
    return QHostAddress(bytes).toString() + QStringLiteral("/64");
}
