#include "core/commands/CheckLinesInput.h"

#include "FuzzInput.h"

#include <cmath>

// Lines of a request not yet booked, as a script, a spreadsheet or the web page sends them (CSV or JSON).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    constexpr int kMost = 20;
    std::vector<TypedLine> lines;
    const std::optional<LinesRefusal> refusal = ReadTypedLines(
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)), kMost, lines);
    if (refusal) {
        // One line that says why, and nothing half read.
        FUZZ_CHECK(!refusal->message.isEmpty() && !refusal->message.contains(QLatin1Char('\n')) &&
                   !refusal->message.contains(QLatin1Char('\r')));
        FUZZ_CHECK(lines.empty());
        return 0;
    }
    FUZZ_CHECK(!lines.empty() && lines.size() <= static_cast<size_t>(kMost));
    for (size_t i = 0; i < lines.size(); ++i) {
        const TypedLine& l = lines[i];
        FUZZ_CHECK(l.line == static_cast<int>(i + 1));
        FUZZ_CHECK(!l.article.isEmpty() && !l.article.contains(QLatin1String("DROP DATA")));
        FUZZ_CHECK(l.from.isValid() && l.to.isValid() && l.from <= l.to);
        FUZZ_CHECK(std::isfinite(l.quantity) && l.quantity >= 0);
        FUZZ_CHECK(l.lfdNr >= 0 && l.lfdNr <= 32767);
        FUZZ_CHECK(l.timeFrom.isEmpty() || l.timeFrom.size() == 5);
        FUZZ_CHECK(l.timeTo.isEmpty() || l.timeTo.size() == 5);
    }
    return 0;
}
