/*
 * Defines which characters count as control characters and quotes values for messages.
 */
#include "core/commands/ControlCharacters.h"

#include <algorithm>

namespace ControlText {

bool IsControl(QChar c)
{
    return c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator;
}

bool HasControl(const QString& value)
{
    return std::any_of(value.begin(), value.end(), IsControl);
}

QString Shown(const QString& value)
{
    constexpr qsizetype kLongest = 60;
    QString shown;
    for (const QChar c : value.left(kLongest)) {
        // Each control character becomes \x followed by at least two hex digits: a tab gives \x09
        // and U+2028 gives \x2028.
        if (IsControl(c))
            shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    // Only the first 60 characters are kept, with an ellipsis when more existed.
    return value.size() > kLongest ? shown + QStringLiteral("…") : shown;
}

} // namespace ControlText
