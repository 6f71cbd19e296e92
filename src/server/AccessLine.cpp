/*
 * Builds one space-separated access-log line from a request record. The target has its secret
 * parameter values masked, is byte-escaped and is capped in length. Each empty text field is
 * written as "-", so the fields keep their positions.
 */
#include "server/AccessLine.h"

#include <QRegularExpression>

namespace {

constexpr qsizetype kTargetBytes = 300;

// A client may put a token or password into the address by mistake; the log never keeps it.
QByteArray WithoutSecrets(const QByteArray& target)
{
    const qsizetype query = target.indexOf('?');
    if (query < 0)
        return target;
    static const QRegularExpression secret(QStringLiteral("token|pass|pw|secret|key|auth"),
                                           QRegularExpression::CaseInsensitiveOption);
    // Only the query after the first '?' is examined. Names are percent-decoded before matching,
    // and the pattern may match anywhere in a name, so "apiKey=abc" becomes "apiKey=***"; a pair
    // without '=' is kept.
    QByteArrayList pairs = target.mid(query + 1).split('&');
    for (QByteArray& pair : pairs) {
        const qsizetype equals = pair.indexOf('=');
        const QByteArray name = QByteArray::fromPercentEncoding(pair.left(equals < 0 ? pair.size() : equals));
        if (equals >= 0 && secret.match(QString::fromUtf8(name)).hasMatch())
            pair = pair.left(equals + 1) + "***";
    }
    return target.left(query + 1) + pairs.join('&');
}

QByteArray Escaped(const QByteArray& text)
{
    QByteArray out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Control bytes, the space, DEL, bytes above 0x7f, quotes and backslashes become %XX in
        // upper-case hex: a tab becomes "%09", a space "%20".
        if (byte <= 0x20 || byte >= 0x7f || c == '"' || c == '\\')
            out += '%' + QByteArray::number(byte, 16).toUpper().rightJustified(2, '0');
        else
            out += c;
    }
    return out;
}

QByteArray Field(const QByteArray& text)
{
    return text.isEmpty() ? QByteArray("-") : text;
}

} // namespace

QByteArray AccessLine(const AccessRecord& record)
{
    QByteArray target = Escaped(WithoutSecrets(record.target));
    // The cap is applied after escaping, so the limit counts escaped bytes; "..." marks where the
    // target was cut.
    if (target.size() > kTargetBytes)
        target = target.left(kTargetBytes) + "...";
    return record.time.toString(Qt::ISODateWithMs).toLatin1() + ' ' + Field(Escaped(record.peer.toUtf8())) +
           ' ' + Field(Escaped(record.user.toUtf8())) + ' ' + Field(Escaped(record.method.left(20))) + ' ' +
           Field(target) + ' ' + QByteArray::number(record.status) + ' ' + QByteArray::number(record.bytes) +
           ' ' + QByteArray::number(record.milliseconds) + "ms";
}
