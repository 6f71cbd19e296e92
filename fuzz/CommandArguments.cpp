#include "core/commands/CommandArguments.h"

#include "FuzzInput.h"

// The command-line front end's arguments, separated by NUL bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QStringList arguments = FuzzFields(data, size);
    QString error;
    const std::optional<CommandArguments> parsed =
        ParseCommandArguments(arguments, QDate(2026, 12, 1), error);
    if (!parsed) {
        // The front end's contract: a one-line message.
        FUZZ_CHECK(!error.isEmpty() && !error.contains(QLatin1Char('\n')) &&
                   !error.contains(QLatin1Char('\r')));
        return 0;
    }
    FUZZ_CHECK(parsed->today.isValid());
    FUZZ_CHECK(parsed->format == QLatin1String("json") || parsed->format == QLatin1String("csv") ||
               parsed->format == QLatin1String("table"));
    FUZZ_CHECK(parsed->group.size() <= 3);
    return 0;
}
