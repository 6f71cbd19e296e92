/*
 * Dispatches a request to the first route, in the order get() and post() added them, whose method
 * and slash-split path both match. Paths are compared segment by segment, and "*" captures exactly
 * one segment. Routes that match the path but not the method are gathered into the methods listed
 * in a 405's Allow header.
 */
#include "server/Router.h"

#include <QCoreApplication>
#include <optional>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Router)
};

// The route's captures when its segments match the path's; nothing otherwise.
std::optional<QStringList> Captures(const QStringList& route, const QStringList& path)
{
    if (route.size() != path.size())
        return std::nullopt;
    QStringList captures;
    for (qsizetype i = 0; i < route.size(); ++i) {
        if (route[i] == QLatin1String("*"))
            captures << path[i];
        else if (route[i] != path[i])
            return std::nullopt;
    }
    return captures;
}

} // namespace

void Router::get(const QString& path, Handler handler)
{
    add("GET", path, std::move(handler));
}

void Router::post(const QString& path, Handler handler)
{
    add("POST", path, std::move(handler));
}

void Router::add(const QByteArray& method, const QString& path, Handler handler)
{
    m_routes.push_back({method, path.split(QLatin1Char('/')), std::move(handler)});
}

void Router::answer(HttpRequest& request, HttpResponse& response) const
{
    // Only the lookup treats HEAD as GET, while the handler still sees the request's own method.
    const QByteArray method = request.method == "HEAD" ? QByteArray("GET") : request.method;
    const QStringList path = request.path.split(QLatin1Char('/'));
    QByteArrayList allowed;
    for (const Route& route : m_routes) {
        const std::optional<QStringList> captures = Captures(route.segments, path);
        if (!captures)
            continue;
        if (route.method == method) {
            request.captures = *captures;
            route.handler(request, response);
            response.route = route.segments.join(QLatin1Char('/'));
            return;
        }
        allowed << route.method;
        // A GET route also allows HEAD, matching the mapping above.
        if (route.method == "GET")
            allowed << "HEAD";
    }
    if (allowed.isEmpty()) {
        response = ErrorResponse(404, Text::tr("Unbekannte Adresse \"%1\".").arg(request.path.left(200)));
        return;
    }
    response = ErrorResponse(405, Text::tr("%1 ist für \"%2\" nicht erlaubt, nur %3.")
                                      .arg(QString::fromLatin1(request.method.left(20)), request.path,
                                           QString::fromLatin1(allowed.join(", "))));
    response.setHeader("Allow", allowed.join(", "));
}
