#pragma once

#include "server/HttpMessage.h"

#include <functional>
#include <vector>

// Which handler answers a request: by method and path. A path segment "*" takes any one segment, handed to
// the handler in HttpRequest::captures. An unknown path is 404, a known path with another method 405 with
// "Allow"; both as the service's JSON. HEAD is answered as GET.
class Router
{
public:
    using Handler = std::function<void(const HttpRequest&, HttpResponse&)>;

    void get(const QString& path, Handler handler);
    void post(const QString& path, Handler handler);

    // Answers the request; `request` gets the route's captures.
    void answer(HttpRequest& request, HttpResponse& response) const;

private:
    struct Route
    {
        QByteArray method;
        QStringList segments;
        Handler handler;
    };
    void add(const QByteArray& method, const QString& path, Handler handler);

    std::vector<Route> m_routes;
};
