#include "FuzzInput.h"
#include "core/data/DatabaseType.h"
#include "core/data/TablePrefix.h"

// First byte: the database type; then the configured prefix and the statement, separated by a NUL byte.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const auto type = static_cast<TDatabaseType>(data[0] % 6);
    const QStringList fields = FuzzFields(data + 1, size - 1);
    SetDatabaseTypeAndPrefix(type, QString());
    const QString prefix = SetTablePrefix(fields.value(0));
    const QString sql = fields.value(1);
    const QString result = ApplyTablePrefix(sql);
    // Without a marker there is nothing to put in place.
    if (!sql.contains(QLatin1Char('~')))
        FUZZ_CHECK(result == sql);
    // Each marker becomes the prefix and its name, which only changes case (up to 3 characters for one).
    FUZZ_CHECK(result.size() <= sql.size() * (prefix.size() + 3) + 1);
    return 0;
}
