#include "core/app/IniFile.h"

#include "FuzzInput.h"

#include <QByteArray>

// The bytes of an INI file, in any encoding the reader tells apart.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    IniFile ini = IniFile::FromBytes(bytes);
    FUZZ_CHECK(ini.readState() == IniFile::ReadState::Read);
    for (const QString& section : ini.sectionNames()) {
        FUZZ_CHECK(ini.sectionExists(section));
        for (const QString& key : ini.sectionKeys(section)) {
            FUZZ_CHECK(ini.valueExists(section, key));
            const QString value = ini.readString(section, key, QStringLiteral("\x01"));
            FUZZ_CHECK(value == value.trimmed());
            ini.readInteger(section, key, 0);
            ini.readFloat(section, key, 0);
            ini.readBool(section, key, false);
        }
    }
    // Without a file nothing can be written.
    FUZZ_CHECK(!ini.writeString(QStringLiteral("Options"), QStringLiteral("Database"), QStringLiteral("X")));
    return 0;
}
