/*
 * Tests how ParseCommandLine maps the program's slash arguments to CommandLineOptions: the cut-off
 * lengths of values, how switches are matched, which of two repeated arguments wins, and how
 * invalid dates are reported. It also tests how InitialPeriod and AutomaticModePeriod derive the
 * startup period from the parsed dates and a given "today". Parse converts C strings as UTF-8 and
 * always passes the same default INI path.
 */
#include "core/app/CommandLine.h"

#include "core/app/StartupPeriod.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// Returned as strIniFile when no /K= argument is given.
const QString kDefaultIni = QStringLiteral("/usr/local/share/Talmera/VELMAR.INI");

CommandLineOptions Parse(std::initializer_list<const char*> args)
{
    QStringList list;
    for (const char* a : args)
        list << QString::fromUtf8(a);
    return ParseCommandLine(list, kDefaultIni);
}

TEST(ParseCommandLine, WithoutArgumentsKeepsDefaults)
{
    const CommandLineOptions o = Parse({});
    EXPECT_EQ(o.strIniFile, kDefaultIni);
    EXPECT_TRUE(o.strKurzname.isEmpty());
    EXPECT_FALSE(o.passwordGiven());
    EXPECT_FALSE(o.bAutoEinzelnerArtikel || o.bFahrzeugDispo || o.bSecurityPackage || o.bMandantenTransfer);
    EXPECT_TRUE(o.sSprache.isEmpty());
}

// The pointer to member lets one loop check a different field of CommandLineOptions for each case.
struct ValueCase
{
    const char* argument;
    QString CommandLineOptions::*field;
    const char* expected;
};

TEST(ParseCommandLine, ValueOptionsTakeFixedPositionsAndLengths)
{
    // The cases show the cut-offs: /U= keeps 10 characters (12 typed, "ABCDEFGHIJ" kept), /P=
    // keeps 10 and turns an empty value into a single space, /AN= keeps 20 of 24, and /LNG= keeps
    // 3. /mandant: accepts a colon as well as '='.
    const ValueCase cases[] = {
        // option matched in any case, value kept as typed, ".INI" appended
        {"/k=C:\\Daten\\VELMAR", &CommandLineOptions::strIniFile, "C:\\Daten\\VELMAR.INI"},
        {"/K=/srv/Velmar/velmar", &CommandLineOptions::strIniFile, "/srv/Velmar/velmar.INI"},
        {"/U=ABCDEFGHIJKL", &CommandLineOptions::strKurzname, "ABCDEFGHIJ"},
        {"/u=demo", &CommandLineOptions::strKurzname, "demo"},
        {"/P=", &CommandLineOptions::strPasswort, " "},
        {"/P=geheim12345", &CommandLineOptions::strPasswort, "geheim1234"},
        {"/AN=123456789012345678901234", &CommandLineOptions::sAutoArtNr, "12345678901234567890"},
        {"/an=03020011250", &CommandLineOptions::sAutoArtNr, "03020011250"},
        {"/LNG=ENGLISH", &CommandLineOptions::sSprache, "ENG"},
        {"/MANDANT=Nord", &CommandLineOptions::sMandant, "Nord"},
        {"/mandant:Süd", &CommandLineOptions::sMandant, "Süd"},
        {"/DV=30.10.2015", &CommandLineOptions::sAutoDatVon, "30.10.2015"},
    };
    for (const ValueCase& c : cases) {
        const CommandLineOptions o = Parse({c.argument});
        // o.*c.field reads the member the case names from the parsed options.
        EXPECT_EQ(o.*c.field, QString::fromUtf8(c.expected)) << c.argument;
    }
}

TEST(ParseCommandLine, KeyLengthCutsAt255Characters)
{
    const QString longPath = QStringLiteral("/K=") + QString(300, QLatin1Char('x'));
    const CommandLineOptions o = ParseCommandLine({longPath}, kDefaultIni);
    // 300 characters are cut to 255 before ".INI" is appended.
    EXPECT_EQ(o.strIniFile, QString(255, QLatin1Char('x')) + QStringLiteral(".INI"));
}

TEST(ParseCommandLine, SwitchesAreFoundAnywhereButOnlyInUpperCase)
{
    EXPECT_TRUE(Parse({"/AUTOEINZELN"}).bAutoEinzelnerArtikel);
    EXPECT_FALSE(Parse({"/autoeinzeln"}).bAutoEinzelnerArtikel);
    EXPECT_TRUE(Parse({"x/FZDy"}).bFahrzeugDispo);
    EXPECT_FALSE(Parse({"/fzd"}).bFahrzeugDispo);
    // The switch is found even inside another option's value.
    EXPECT_TRUE(Parse({"/U=A/SECPACK"}).bSecurityPackage);
    // "/MANTRANS" is matched like a value option: at the start, in any case.
    EXPECT_TRUE(Parse({"/mantrans"}).bMandantenTransfer);
    EXPECT_FALSE(Parse({"x/MANTRANS"}).bMandantenTransfer);
}

TEST(ParseCommandLine, LaterArgumentOverridesEarlier)
{
    // The earlier invalid /DV= leaves no entry in invalidDates once a later /DV= is valid.
    const CommandLineOptions o = Parse({"/U=FIRST", "/U=SECOND", "/DV=xx.yy", "/DV=01.02.2016"});
    EXPECT_EQ(o.strKurzname, QStringLiteral("SECOND"));
    EXPECT_EQ(o.dAutoDatVon, QDate(2016, 2, 1));
    EXPECT_TRUE(o.invalidDates.isEmpty());
}

TEST(ParseCommandLine, InvalidDatesAreReportedAndLeftUnset)
{
    // An empty /DB= counts as invalid too. Both arguments are reported as typed, in the order
    // given.
    const CommandLineOptions o = Parse({"/DV=31.02.2016", "/DB="});
    EXPECT_FALSE(o.dAutoDatVon.isValid());
    EXPECT_FALSE(o.dAutoDatBis.isValid());
    EXPECT_EQ(o.invalidDates, (QStringList{QStringLiteral("/DV=31.02.2016"), QStringLiteral("/DB=")}));
}

TEST(StartupPeriod, DefaultsAndCommandLineDates)
{
    const QDate today(2026, 12, 12);
    // Without dates the period runs from today to three months later: 12.12.2026 to 12.03.2027.
    EXPECT_EQ(InitialPeriod(Parse({}), today), (DispoPeriod{today, QDate(2027, 3, 12)}));

    const CommandLineOptions dated = Parse({"/AN=4711", "/DV=30.10.2015", "/DB=10.11.2015"});
    const DispoPeriod initial = InitialPeriod(dated, today);
    // The expected ends lie ten days outside the given dates: 30.10 − 10 = 20.10 and 10.11 + 10 =
    // 20.11.
    EXPECT_EQ(initial, (DispoPeriod{QDate(2015, 10, 20), QDate(2015, 11, 20)}));
    // In automatic mode the ends lie three days outside the given dates instead: 27.10 and 13.11.
    EXPECT_EQ(AutomaticModePeriod(dated, initial), (DispoPeriod{QDate(2015, 10, 27), QDate(2015, 11, 13)}));

    // An invalid date leaves its end of the period where it was.
    const CommandLineOptions broken = Parse({"/DV=kein Datum", "/DB=10.11.2015"});
    // The start stays today, while the valid /DB= still gives 10.11 + 10 = 20.11.2015, even though
    // that end is earlier than the start.
    EXPECT_EQ(InitialPeriod(broken, today), (DispoPeriod{today, QDate(2015, 11, 20)}));
}

} // namespace
