/*
 * Encodes and decodes the tab-separated lines of the suite protocol: it checks that a field can be
 * sent, trims announced names, and joins and splits lines with their size and character limits.
 */
#include "core/suite/SuiteProtocol.h"

namespace SuiteProtocol {

namespace {

bool HasSeparator(const QString& text)
{
    return text.contains(QLatin1Char('\t')) || text.contains(QLatin1Char('\r')) ||
           text.contains(QLatin1Char('\n'));
}

} // namespace

bool IsSendableText(const QString& text)
{
    // The limit counts UTF-8 bytes: 4096 ASCII characters, but only 2048 characters of two bytes
    // each.
    return !HasSeparator(text) && text.toUtf8().size() <= kMaxRequestBytes;
}

QString AnnouncedText(const QString& text)
{
    // left() counts UTF-16 units, so the cut may fall between the two halves of a pair.
    QString result = text.left(kMaxNameChars);
    // A surrogate pair cut in half would no longer be valid UTF-8 on the wire.
    if (!result.isEmpty() && result.back().isHighSurrogate())
        result.chop(1);
    for (QChar& c : result) {
        if (c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    }
    return result;
}

QByteArray Line(const QStringList& fields)
{
    return fields.join(QLatin1Char('\t')).toUtf8() + '\n';
}

std::optional<QStringList> SplitLine(const QByteArray& line)
{
    // Rejects lines over the size the reader accepts, lines with a carriage return and lines that
    // are not valid UTF-8.
    if (line.size() > kMaxLineBytes || line.contains('\r') || !line.isValidUtf8())
        return std::nullopt;
    // An empty line gives one empty field.
    return QString::fromUtf8(line).split(QLatin1Char('\t'));
}

} // namespace SuiteProtocol
