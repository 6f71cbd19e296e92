/*
 * Serves the page's built-in files from Qt resources. Each route reads its file and builds a gzip
 * copy once, when it is registered. The handler then picks one per request by the client's
 * Accept-Encoding, setting the same security and caching headers on either.
 */
#include "server/Page.h"

#include "server/AnswerStream.h"
#include "server/Router.h"

#include <QFile>
#include <cstdio>

namespace {

QByteArray PageFile(const char* name)
{
    // A missing resource gives an empty body rather than an error, and its route is still
    // registered.
    QFile file(QStringLiteral(":/web/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The page's files are read by phones on slow networks: each is compressed once, at start.
QByteArray Gzipped(const QByteArray& body)
{
    AnswerStream stream(AnswerStream::Encoding::Gzip);
    // A stream that fails to open, or a short write, yields an empty result. The handler reads
    // that as having no gzip copy and sends the plain body.
    if (!stream.file() || std::fwrite(body.constData(), 1, static_cast<size_t>(body.size()), stream.file()) !=
                              static_cast<size_t>(body.size()))
        return {};
    return stream.take();
}

void Serve(Router& router, const QString& path, const char* file, const QByteArray& type)
{
    const QByteArray body = PageFile(file);
    const QByteArray zipped = Gzipped(body);
    router.get(path, [body, zipped, type](const HttpRequest& request, HttpResponse& response) {
        // Only the page's own files and the service's answers, and never inside another site's frame.
        response.setHeader("Content-Security-Policy",
                           "default-src 'self'; frame-ancestors 'none'; base-uri 'none'");
        response.setHeader("Referrer-Policy", "no-referrer");
        // no-cache lets browsers keep the file but revalidate it each time. Vary keeps caches from
        // handing the gzip copy to a client that did not ask for it.
        response.setHeader("Cache-Control", "no-cache");
        response.setHeader("Vary", "Accept-Encoding");
        response.contentType = type;
        if (!zipped.isEmpty() && AcceptsGzip(request.header("Accept-Encoding"))) {
            response.setHeader("Content-Encoding", "gzip");
            response.body = zipped;
        } else {
            response.body = body;
        }
    });
}

} // namespace

void AddPageRoutes(Router& router)
{
    Serve(router, QStringLiteral("/"), "index.html", "text/html; charset=utf-8");
    Serve(router, QStringLiteral("/app.js"), "app.js", "text/javascript; charset=utf-8");
    Serve(router, QStringLiteral("/app.css"), "app.css", "text/css; charset=utf-8");
    Serve(router, QStringLiteral("/icon.svg"), "icon.svg", "image/svg+xml");
}
