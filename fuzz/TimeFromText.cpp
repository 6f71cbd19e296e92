/*
 * Holds TimeFromText against a slow reference reader of the same rules. Each input is read twice,
 * with a valid and with an invalid fallback. The result must match the reference, which gives the
 * fallback for empty text or a refused reading. Rounding a valid result must give a half-hour time
 * or 23:59.
 */
#include "FuzzInput.h"
#include "core/data/ValueHelpers.h"

#include <optional>

namespace {

// The reading rules step by step, slow and plain, to hold the parser's shortcuts against.
std::optional<QTime> ReadAsTheRulesSay(QString t)
{
    // Only the first of each separator becomes a colon; later ones are dropped by the next loop,
    // so "8.3.0" becomes "8:30".
    for (const QChar c :
         {QLatin1Char(','), QLatin1Char('.'), QLatin1Char('/'), QLatin1Char('-'), QLatin1Char(' ')}) {
        const qsizetype at = t.indexOf(c);
        if (at >= 0)
            t[at] = QLatin1Char(':');
    }
    QString kept;
    for (const QChar c : t) {
        if (!QStringLiteral(",./- ").contains(c))
            kept += c;
    }
    // Left zero padding fixes the hour, as in "8:3", which becomes "008:3" and reads as 08:03,
    // while "930" becomes "00930", whose single part, 930, exceeds 23 and is refused.
    kept = kept.left(5).rightJustified(5, QLatin1Char('0'));
    const QStringList parts = kept.split(QLatin1Char(':'));
    if (parts.size() > 2)
        return std::nullopt;
    int numbers[2] = {0, 0};
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (parts[i].isEmpty())
            return std::nullopt;
        for (const QChar c : parts[i]) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return std::nullopt;
            numbers[i] = numbers[i] * 10 + (c.unicode() - '0');
        }
    }
    if (numbers[0] > 23 || numbers[1] > 59)
        return std::nullopt;
    return QTime(numbers[0], numbers[1]);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = FuzzText(data, size);
    // Callers pass valid defaults; an invalid one shows every fallback.
    for (const QTime& fallback : {QTime(8, 0), QTime()}) {
        const QTime time = TimeFromText(text, fallback);
        // Empty text always yields the fallback; the reference is only asked for non-empty text.
        const QTime expected = text.isEmpty() ? fallback : ReadAsTheRulesSay(text).value_or(fallback);
        FUZZ_CHECK(time == expected);
        const QTime rounded = RoundToHalfHour(time);
        FUZZ_CHECK(!time.isValid() || (rounded.isValid() && rounded.minute() % 30 == 0) ||
                   rounded == QTime(23, 59));
    }
    return 0;
}
