#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

// A complete request as the connection layer read it, without anything of the library that read it.
struct HttpRequest
{
    QByteArray method;                             // "GET", as sent
    QByteArray target;                             // path and query, as sent
    QString path;                                  // decoded, without the query
    QList<std::pair<QString, QString>> parameters; // the query's, decoded, in order
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
    QString peer;         // the client's address (behind a proxy: the one the proxy names)
    QStringList captures; // the path's segments a route left open ("*")

    // The first value of a header (name in any case); empty without one.
    QByteArray header(const QByteArray& name) const;
    bool hasParameter(const QString& name) const;
};

// The answer a handler fills in.
struct HttpResponse
{
    int status = 200;
    QByteArray contentType = "application/json; charset=utf-8";
    QByteArray body;
    QList<std::pair<QByteArray, QByteArray>> headers;
    QString user;  // who asked (a token's user), for the access log; empty when nobody logged in
    QString route; // the route that answered ("/api/v1/orders/*/check"), for the metrics; empty for none

    void setHeader(const QByteArray& name, const QByteArray& value);
    QByteArray header(const QByteArray& name) const;
};

// The service's refusal: {"error": message} with the status that says why.
HttpResponse ErrorResponse(int status, const QString& message);

// Splits "a=1&b=x%20y" into decoded pairs ("+" is a blank, as forms send it).
QList<std::pair<QString, QString>> QueryParameters(const QByteArray& query);
