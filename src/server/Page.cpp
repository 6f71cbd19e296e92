#include "server/Page.h"

#include <QFile>
#include <httplib.h>

namespace {

QByteArray PageFile(const char* name)
{
    QFile file(QStringLiteral(":/web/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Serve(httplib::Server& server, const char* path, const char* file, const char* type)
{
    const std::string body = PageFile(file).toStdString();
    const std::string contentType = type;
    server.Get(path, [body, contentType](const httplib::Request&, httplib::Response& response) {
        // Only the page's own files and the service's answers, and never inside another site's frame.
        response.set_header("Content-Security-Policy",
                            "default-src 'self'; frame-ancestors 'none'; base-uri 'none'");
        response.set_header("X-Content-Type-Options", "nosniff");
        response.set_header("Referrer-Policy", "no-referrer");
        response.set_header("Cache-Control", "no-cache");
        response.set_content(body, contentType.c_str());
    });
}

} // namespace

void AddPageRoutes(httplib::Server& server)
{
    Serve(server, "/", "index.html", "text/html; charset=utf-8");
    Serve(server, "/app.js", "app.js", "text/javascript; charset=utf-8");
    Serve(server, "/app.css", "app.css", "text/css; charset=utf-8");
    Serve(server, "/icon.svg", "icon.svg", "image/svg+xml");
}
