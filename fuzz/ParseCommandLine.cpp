/*
 * Fuzzes the program's command-line parser: the NUL-separated fields become the arguments, and
 * each parsed option must stay within a fixed length, the INI path must be the default or bounded,
 * and every valid date must have a year from 1 to 9999.
 */
#include "FuzzInput.h"
#include "core/app/CommandLine.h"

// The program's arguments, separated by NUL bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QStringList arguments = FuzzFields(data, size);
    const QString defaultIni = QStringLiteral("Talmera/VELMAR.INI");
    const CommandLineOptions o = ParseCommandLine(arguments, defaultIni);
    // The values keep the lengths the suite's modules hand over.
    FUZZ_CHECK(o.strKurzname.size() <= 10);
    FUZZ_CHECK(o.strPasswort.size() <= 10);
    FUZZ_CHECK(o.sAutoArtNr.size() <= 20);
    FUZZ_CHECK(o.sAutoDatVon.size() <= 20 && o.sAutoDatBis.size() <= 20);
    FUZZ_CHECK(o.sSprache.size() <= 3);
    FUZZ_CHECK(o.sMandant.size() <= 30);
    // The default INI path passed in may come back unchanged; any other path must be at most 259
    // characters.
    FUZZ_CHECK(o.strIniFile == defaultIni || o.strIniFile.size() <= 255 + 4);
    FUZZ_CHECK(o.invalidDates.size() <= 2);
    for (const QDate& date : {o.dAutoDatVon, o.dAutoDatBis})
        FUZZ_CHECK(!date.isValid() || (date.year() >= 1 && date.year() <= 9999));
    return 0;
}
