#include "server/Page.h"

#include "server/Router.h"

#include <QFile>

namespace {

QByteArray PageFile(const char* name)
{
    QFile file(QStringLiteral(":/web/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Serve(Router& router, const QString& path, const char* file, const QByteArray& type)
{
    const QByteArray body = PageFile(file);
    router.get(path, [body, type](const HttpRequest&, HttpResponse& response) {
        // Only the page's own files and the service's answers, and never inside another site's frame.
        response.setHeader("Content-Security-Policy",
                           "default-src 'self'; frame-ancestors 'none'; base-uri 'none'");
        response.setHeader("Referrer-Policy", "no-referrer");
        response.setHeader("Cache-Control", "no-cache");
        response.contentType = type;
        response.body = body;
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
