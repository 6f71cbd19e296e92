/*
 * Runs the command-line program with and without a language switch and checks the words it uses.
 * The first test only gives an impossible date, so every run ends in the refusal of that date. The
 * second test gives a full login, inserted after any command word. It checks that the English day
 * table and search show the planner's terms and match none of the banned patterns.
 */
#include "cli/CliDemo.h"

#include <QRegularExpression>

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
    // The German refusal that every case not answered in English ends with; for an unknown code it
    // follows the notice about that code.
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
        // No installation is passed, yet each case expects only the date refusal and exit 1, so
        // the date is judged before anything else.
        EXPECT_EQ(r.exitCode, 1);
        const QString expected = QString::fromUtf8(c.err);
        // An English case expects its own line alone; the others expect their notice followed by
        // the German line. So "XYZ" yields two lines, while "NTV" and no code yield the German
        // line only.
        EXPECT_EQ(r.errText(), expected.startsWith(QLatin1String("Invalid")) ? expected : expected + german);
    }
}

} // namespace

namespace {

// In English the heads are a rental planner's words: nothing German left, the running number not called a
// serial number, production not "Product".
TEST(CliLanguage, EnglishHeadsUseThePlannersWords)
{
    TempFolder dir;
    WriteCliDemoInstallation(dir);
    const QStringList login{QStringLiteral("/K=") + dir.path(QStringLiteral("VELMAR")),
                            QStringLiteral("/U=DEMO"), QStringLiteral("/P=DEMO"), QStringLiteral("/LNG=ENG")};
    struct Case
    {
        const char* name;
        QStringList arguments;
        QStringList shown;
        const char* neverShown; // a pattern
    };
    const Case cases[] = {
        {"day table",
         {QStringLiteral("--article"), QStringLiteral("LS-1000"), QStringLiteral("--from"),
          QStringLiteral("10.12.2026"), QStringLiteral("--to"), QStringLiteral("14.12.2026")},
         {QStringLiteral("Internal"), QStringLiteral("In prod"), QStringLiteral("(running no. 0)")},
         R"(\bIntern\b|\bFertig\b|Product|serial)"},
        {"search",
         {QStringLiteral("search"), QStringLiteral("--text"), QStringLiteral("topteil")},
         {QStringLiteral("in Multi-field search"), QStringLiteral("Run.no.")},
         R"(IntelliSuche|Lfd|Serial)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList arguments = c.arguments;
        // The command word comes first.
        const qsizetype at = arguments.first().startsWith(QLatin1String("--")) ? 0 : 1;
        // Login arguments keep their order and go in front when the first argument is an option,
        // else after the command word: positions 0 to 3 for the day table, 1 to 4 for "search".
        for (qsizetype i = 0; i < login.size(); ++i)
            arguments.insert(at + i, login[i]);
        const CliRun r = RunCli(arguments);
        ASSERT_EQ(r.exitCode, 0) << r.errText().toStdString();
        const QString out = QString::fromUtf8(r.out);
        for (const QString& text : c.shown)
            EXPECT_TRUE(out.contains(text)) << text.toStdString() << "\n" << out.left(600).toStdString();
        // The pattern is a regular expression, so the word boundaries keep "Intern" from matching
        // inside the expected "Internal".
        const QRegularExpression never(QString::fromLatin1(c.neverShown));
        EXPECT_FALSE(out.contains(never)) << out.left(600).toStdString();
    }
}

} // namespace
