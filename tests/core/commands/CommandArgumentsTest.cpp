/*
 * Tests how command arguments are read: DateFromArgumentText on its own, then
 * ParseCommandArguments. The parser returns an empty optional and fills the error text when it
 * refuses arguments. Each refused case is parsed twice, first in the default command-line spelling
 * and then inside an OptionSpellingScope set to Service, so every message is checked in both
 * spellings. Further cases check which options each command accepts, and that accepted values land
 * in the CommandArguments fields.
 */
#include "core/commands/CommandArguments.h"

#include "core/commands/CommandText.h"

#include <gtest/gtest.h>

namespace {

// Scripts write ISO dates, people the form of their language: both are read, the day always first.
TEST(DateFromArgumentText, IsoAndDayFirstForms)
{
    const QDate december14(2026, 12, 14);
    const QDate february1(2026, 2, 1);
    struct Case
    {
        const char* text;
        QDate expected; // invalid: refused
    };
    // Accepted forms include eight bare digits and a padded value with a two-digit year read as
    // 2026. Refused forms include an ISO date without leading zeros, year zero, a missing year, an
    // added time and plain words.
    const Case cases[] = {
        {"2026-12-14", december14},
        {"14.12.2026", december14},
        {"14/12/2026", december14},
        {"14-12-2026", december14},
        {"14,12,2026", december14},
        {" 14.12.26 ", december14},
        {"14122026", december14},
        {"01/02/2026", february1}, // English writes the day first: never the 2nd of January
        {"1.2.2026", february1},
        {"12/31/2026", {}}, // month first is no date
        {"2026-13-01", {}},
        {"2026-02-30", {}},
        {"31.02.2026", {}},
        {"2026-1-5", {}},
        {"0000-01-01", {}},
        {"14.12.", {}}, // a script names the year
        {"2026-12-14T10:00", {}},
        {"", {}},
        {"heute", {}},
    };
    // fromLatin1 is enough because every case text is ASCII.
    for (const Case& c : cases)
        EXPECT_EQ(DateFromArgumentText(QString::fromLatin1(c.text)), c.expected) << c.text;
}

// A refused value names the option as the door spells it: "--from" on the command line, "from=" in a
// request to the service.
TEST(ParseCommandArguments, MessagesNameTheOptionAsTheDoorSpellsIt)
{
    // A fixed today keeps the results independent of the clock.
    const QDate today(2026, 12, 12);
    struct Case
    {
        QStringList arguments;
        const char* commandLine;
        const char* service;
    };
    // The cases cover bad dates, a running number above 0 to 32767, control characters shown as \x
    // escapes, limits outside 1 to 100000, search without --text, and lead days outside 0 to 30,
    // including a negative value.
    const Case cases[] = {
        {{"--article", "A", "--from", "32.12.2026"},
         "Ungültiges Datum \"32.12.2026\" bei --from (erwartet TT.MM.JJJJ oder JJJJ-MM-TT).",
         "Ungültiges Datum \"32.12.2026\" bei from= (erwartet TT.MM.JJJJ oder JJJJ-MM-TT)."},
        {{"--article", "A", "--today", "2026-02-30"},
         "Ungültiges Datum \"2026-02-30\" bei --today (erwartet TT.MM.JJJJ oder JJJJ-MM-TT).",
         "Ungültiges Datum \"2026-02-30\" bei today= (erwartet TT.MM.JJJJ oder JJJJ-MM-TT)."},
        {{"--lfdnr", "x"},
         "Ungültige laufende Nummer \"x\" bei --lfdnr (erwartet 0 für den ganzen Artikel oder die Nummer "
         "eines "
         "Einzelstücks bis 32767).",
         "Ungültige laufende Nummer \"x\" bei lfdnr= (erwartet 0 für den ganzen Artikel oder die Nummer "
         "eines "
         "Einzelstücks bis 32767)."},
        {{"--branch", "ZE\nNT"},
         "Die Filiale bei --branch enthält ein Steuerzeichen: \"ZE\\x0aNT\".",
         "Die Filiale bei branch= enthält ein Steuerzeichen: \"ZE\\x0aNT\"."},
        {{"search", "--text", "a", "--limit", "0"},
         "Ungültige Anzahl \"0\" bei --limit (erwartet 1 bis 100000).",
         "Ungültige Anzahl \"0\" bei limit= (erwartet 1 bis 100000)."},
        {{"search", "--group", "A\x1b"},
         "Die Gruppe bei --group enthält ein Steuerzeichen: \"A\\x1b\".",
         "Die Gruppe bei group= enthält ein Steuerzeichen: \"A\\x1b\"."},
        {{"search"},
         "Bei search fehlt --text (\"%\" findet alle Artikel).",
         "Bei search fehlt text= (\"%\" findet alle Artikel)."},
        {{"check-lines", "--lead-days", "31"},
         "Ungültige Zahl von Tagen \"31\" bei --lead-days (erwartet 0 bis 30).",
         "Ungültige Zahl von Tagen \"31\" bei lead-days= (erwartet 0 bis 30)."},
        {{"order-check", "--order", "1", "--lead-days", "-1"},
         "Ungültige Zahl von Tagen \"-1\" bei --lead-days (erwartet 0 bis 30).",
         "Ungültige Zahl von Tagen \"-1\" bei lead-days= (erwartet 0 bis 30)."},
    };
    for (const Case& c : cases) {
        // Names the failing case in the test output, since both spellings share one loop body.
        SCOPED_TRACE(c.commandLine);
        QString error;
        EXPECT_FALSE(ParseCommandArguments(c.arguments, today, error).has_value());
        EXPECT_EQ(error, QString::fromUtf8(c.commandLine));
        // The scope switches the spelling only for the second parse, because it is declared after
        // the first parse and ends with the loop body.
        const OptionSpellingScope service(OptionSpelling::Service);
        // The same error string is reused, so this parse must overwrite the command-line message
        // with the service spelling.
        EXPECT_FALSE(ParseCommandArguments(c.arguments, today, error).has_value());
        EXPECT_EQ(error, QString::fromUtf8(c.service));
    }
    QString error;
    // The options of the check of lines and of the sources belong to their commands only.
    const struct
    {
        QStringList arguments;
        const char* refusal; // none: taken
    } owned[] = {
        {{"check-lines", "--lines", "-", "--lead-days", "0", "--show", "Auftr"}, nullptr},
        {{"order-check", "--order", "7", "--sources", "--lead-days", "30"}, nullptr},
        {{"check-lines", "--order", "7"}, "Die Option --order gibt es bei check-lines nicht."},
        {{"check-lines", "--sources"}, "Die Option --sources gibt es bei check-lines nicht."},
        {{"check-lines", "--article", "A"}, "Die Option --article gibt es bei check-lines nicht."},
        {{"free", "--lines", "x"}, "Die Option --lines gibt es bei free nicht."},
        {{"shortages", "--lead-days", "1"}, "Die Option --lead-days gibt es bei shortages nicht."},
        {{"--article", "A", "--lines", "x"}, "Unbekannte Option \"--lines\"."},
        {{"check-lines", "--lines", ""}, "Bei --lines fehlt der Dateiname (\"-\" für die Standardeingabe)."},
    };
    // A result must be present exactly when no refusal is listed; the text is compared only for
    // refused cases.
    for (const auto& c : owned) {
        QString refusal;
        const std::optional<CommandArguments> parsed = ParseCommandArguments(c.arguments, today, refusal);
        EXPECT_EQ(parsed.has_value(), c.refusal == nullptr)
            << c.arguments.join(QLatin1Char(' ')).toStdString();
        if (c.refusal) {
            EXPECT_EQ(refusal, QString::fromUtf8(c.refusal));
        }
    }
    // A successful parse puts the --sources flag and the lead days into their own fields.
    const std::optional<CommandArguments> sources =
        ParseCommandArguments({"order-check", "--order", "7", "--sources", "--lead-days", "3"}, today, error);
    ASSERT_TRUE(sources);
    EXPECT_TRUE(sources->sources);
    EXPECT_EQ(sources->leadDays, 3);

    // The forms are read alike on either door.
    const std::optional<CommandArguments> a = ParseCommandArguments(
        {"--article", "A", "--from", "2026-12-01", "--to", "31/12/2026", "--today", "12-12-2026"}, today,
        error);
    // ISO, slash and dash day-first forms are all read in a single call.
    ASSERT_TRUE(a) << error.toStdString();
    EXPECT_EQ(a->from, QDate(2026, 12, 1));
    EXPECT_EQ(a->to, QDate(2026, 12, 31));
    EXPECT_EQ(a->today, QDate(2026, 12, 12));
}

} // namespace
