#include "cli/CliDemo.h"

namespace {

// "/LNG=ENG" speaks English from the first word on, a refused argument included; "NTV", no code and an
// unknown code keep German, the unknown one saying so once.
TEST(CliLanguage, EnglishOnRequestGermanOtherwise)
{
    struct Case
    {
        QStringList language;
        const char* err;
    };
    const QString german =
        QStringLiteral("Ungültiges Datum \"31.02.2016\" bei --from (erwartet TT.MM.JJJJ oder JJJJ-MM-TT).\n");
    const Case cases[] = {
        {{QStringLiteral("/LNG=ENG")},
         "Invalid date \"31.02.2016\" at --from (expected DD/MM/YYYY or YYYY-MM-DD).\n"},
        {{QStringLiteral("/lng=english")},
         "Invalid date \"31.02.2016\" at --from (expected DD/MM/YYYY or YYYY-MM-DD).\n"},
        {{QStringLiteral("/LNG=NTV")}, ""},
        {{}, ""},
        {{QStringLiteral("/LNG=XYZ")},
         "Die Sprache \"XYZ\" ist nicht vorhanden; die Texte bleiben deutsch.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language.join(QLatin1Char(' ')).toStdString());
        const CliRun r =
            RunCli(c.language + QStringList{QStringLiteral("--article"), QStringLiteral("LS-1000"),
                                            QStringLiteral("--from"), QStringLiteral("31.02.2016")});
        EXPECT_EQ(r.exitCode, 1);
        const QString expected = QString::fromUtf8(c.err);
        EXPECT_EQ(r.errText(), expected.startsWith(QLatin1String("Invalid")) ? expected : expected + german);
    }
}

} // namespace
