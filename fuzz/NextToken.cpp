#include "FuzzInput.h"
#include "core/data/ValueHelpers.h"

// The first character is the separator, the rest the text to take apart.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString input = FuzzText(data, size);
    if (input.isEmpty())
        return 0;
    const QChar separator = input.front();
    QString rest = input.mid(1);
    // Each call takes at least one character until nothing is left, so this many calls always suffice.
    for (qsizetype calls = 0; calls <= input.size(); ++calls) {
        const QString before = rest;
        const QString field = NextToken(rest, separator);
        FUZZ_CHECK(!field.contains(separator));
        qsizetype skipped = 0;
        while (skipped < before.size() && before[skipped] == separator)
            ++skipped;
        FUZZ_CHECK(before.mid(skipped, field.size()) == field);
        FUZZ_CHECK(rest == before.mid(skipped + field.size()));
        if (rest.isEmpty())
            return 0;
        FUZZ_CHECK(rest.front() == separator);
    }
    FUZZ_CHECK(false);
    return 0;
}
