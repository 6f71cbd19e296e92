/*
 * Helpers for the transport-free request and response. Header lookups return the first match
 * ignoring case. setHeader replaces the first match in place, otherwise appends, so setting a
 * header twice leaves one entry. QueryParameters decodes a query string into ordered name/value
 * pairs.
 */
#include "server/HttpMessage.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

QByteArray FirstValue(const QList<std::pair<QByteArray, QByteArray>>& headers, const QByteArray& name)
{
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

QString Decoded(QByteArray text)
{
    // "+" becomes a blank before percent-decoding, so an encoded "%2B" stays a plus: "a+b%2Bc"
    // gives "a b+c".
    return QString::fromUtf8(QByteArray::fromPercentEncoding(text.replace('+', ' ')));
}

} // namespace

QByteArray HttpRequest::header(const QByteArray& name) const
{
    return FirstValue(headers, name);
}

bool HttpRequest::hasParameter(const QString& name) const
{
    for (const auto& parameter : parameters) {
        if (parameter.first == name)
            return true;
    }
    return false;
}

// Keeps the header's position when replacing; case-insensitive, so "vary" replaces "Vary".
void HttpResponse::setHeader(const QByteArray& name, const QByteArray& value)
{
    for (auto& [key, old] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0) {
            old = value;
            return;
        }
    }
    headers.append({name, value});
}

QByteArray HttpResponse::header(const QByteArray& name) const
{
    return FirstValue(headers, name);
}

HttpResponse ErrorResponse(int status, const QString& message)
{
    HttpResponse response;
    response.status = status;
    response.body =
        QJsonDocument(QJsonObject{{QStringLiteral("error"), message}}).toJson(QJsonDocument::Compact);
    return response;
}

QList<std::pair<QString, QString>> QueryParameters(const QByteArray& query)
{
    QList<std::pair<QString, QString>> parameters;
    // Empty pieces from "&&" or a trailing "&" are skipped.
    for (const QByteArray& pair : query.split('&')) {
        if (pair.isEmpty())
            continue;
        // Splits only at the first "=": "a=b=c" gives ("a", "b=c"), and "flag" gives ("flag", "").
        const qsizetype equals = pair.indexOf('=');
        if (equals < 0)
            parameters.append({Decoded(pair), QString()});
        else
            parameters.append({Decoded(pair.left(equals)), Decoded(pair.mid(equals + 1))});
    }
    return parameters;
}
