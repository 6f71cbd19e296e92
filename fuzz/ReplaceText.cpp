#include "FuzzInput.h"
#include "core/data/ValueHelpers.h"

// First byte: bit 0 case-sensitive, the others the count (signed: 0 and below replace all); then text,
// find text and replacement separated by NUL bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const bool caseSensitive = data[0] & 1;
    const int count = static_cast<int8_t>(data[0]) >> 1;
    const QStringList fields = FuzzFields(data + 1, size - 1);
    const QString text = fields.value(0);
    const QString find = fields.value(1);
    const QString replacement = fields.value(2);
    const QString result = ReplaceText(text, find, replacement, caseSensitive, count);
    const Qt::CaseSensitivity cs = caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    if (find.isEmpty() || !text.contains(find, cs))
        FUZZ_CHECK(result == text || text.contains(QLatin1String("|||")));
    // Each character of the text ends up in at most one replacement.
    FUZZ_CHECK(result.size() <= (text.size() + 1) * (replacement.size() + 1));
    return 0;
}
