/*
 * Checks that vmdispo-cli turns down bad input: each Refusal names one command line, and check()
 * runs it against a demo installation built once per suite. check() requires exactly one stderr
 * line, the expected exit code and an empty stdout. After the loop it also requires that no target
 * file or missing folder was created. BadArgumentsOfEveryCommand covers faults in the options
 * themselves. StartUpRefusals covers the login, a missing database file, the period and unwritable
 * targets. The shared folder in s_dir is made in SetUpTestSuite before any test runs and deleted
 * in TearDownTestSuite.
 */
#include "cli/CliDemo.h"
#include "support/TempFiles.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// One refusal of vmdispo-cli: the arguments after the login options and the whole line it says.
struct Refusal
{
    // Label passed to SCOPED_TRACE so a failing expectation names its case.
    const char* what;
    // The command is put in front of everything else, so the CLI sees it as its first argument.
    QString command{}; // empty: the day table
    QStringList arguments{};
    // Compared against the whole stderr text, so it must match word for word, escapes included.
    QString message{};
    // 1 for argument and start-up refusals; the login cases set 2.
    int exitCode = 1;
    // Used in place of the default login, never added to it, so a case can drop /P or change it.
    QStringList login = {QStringLiteral("/U=DEMO"), QStringLiteral("/P=DEMO")};
    // Name of the installation file passed after /K=; one case switches to NODB to reach the
    // missing-database refusal.
    QString mainIni = QStringLiteral("VELMAR");
};

// Refusals on the demo installation (multi-warehouse), dated 12.12.2026; it also has NODB.INI, whose
// database file is missing.
class CliRefusals : public testing::Test
{
protected:
    // Runs once before the first test, so both tests share one installation. NODB.INI points its
    // SQLite suite at none.sqlite, which is never written, so the CLI finds the INI but not the
    // database.
    static void SetUpTestSuite()
    {
        // Deleted only in TearDownTestSuite; every test reads this pointer through path().
        s_dir = new TempFolder;
        WriteCliDemoInstallation(*s_dir);
        WriteSuiteIni(*s_dir, QStringLiteral("NODB.INI"),
                      SqliteSuiteIni(*s_dir, QStringLiteral("none.sqlite")));
    }
    // Removes the temporary folder and everything the runs may have left in it.
    static void TearDownTestSuite() { delete s_dir; }

    // Resolves a name inside the shared temporary folder; target files and the expected messages
    // are built from it.
    static QString path(const QString& name) { return s_dir->path(name); }

    // Each case exits with its code, prints nothing and says its one line; it leaves no file `nie.*`.
    static void check(const std::vector<Refusal>& cases)
    {
        // Each case gets its own run of the CLI, so one refusal cannot affect the next one.
        for (const Refusal& c : cases) {
            SCOPED_TRACE(c.what);
            // Argument order is command, /K=, login options, then the case's own arguments. The
            // login therefore always comes before the options under test.
            QStringList arguments{QStringLiteral("/K=") + path(c.mainIni)};
            if (!c.command.isEmpty())
                arguments.prepend(c.command);
            // The QStringList operator+ joins the lists in order, so the case's arguments come
            // last.
            const CliRun r = RunCli(arguments + c.login + c.arguments);
            EXPECT_EQ(r.exitCode, c.exitCode);
            // One trailing newline is allowed and nothing else, so a second warning line or a
            // stray blank line fails the case.
            EXPECT_EQ(r.errText(), c.message + QLatin1Char('\n'));
            // Only the first 300 characters of stdout are shown on failure, to keep the log short.
            EXPECT_TRUE(r.out.isEmpty()) << r.out.left(300).toStdString();
        }
        // Runs once after all cases. Every target a case names is nie.htm or nie.pdf, so any file
        // matching nie.* means some run wrote its output instead of refusing first.
        EXPECT_EQ(QDir(path(QString())).entryList({QStringLiteral("nie.*")}, QDir::Files), QStringList());
        // The missing-folder case in StartUpRefusals must not create the folder it wrote into.
        EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("fehlt"))));
    }

    // Shared by both tests of the fixture; it stays null until SetUpTestSuite runs.
    inline static TempFolder* s_dir = nullptr;
};

// Turns UTF-8 literals into a QStringList. Values computed at run time, such as the html path, are
// appended with << instead.
QStringList Args(std::initializer_list<const char*> arguments)
{
    // Filled in the given order, because the CLI reads options and their values by position.
    QStringList list;
    for (const char* a : arguments)
        list << QString::fromUtf8(a);
    return list;
}

TEST_F(CliRefusals, BadArgumentsOfEveryCommand)
{
    // Both targets use the nie prefix, so check() can spot a file that was created by mistake.
    const QString html = path(QStringLiteral("nie.htm"));
    // Used only in the case with two outputs, where the CLI must refuse before writing either
    // file.
    const QString pdf = path(QStringLiteral("nie.pdf"));
    // Gives a complete, valid period. The trailing space lets shortages() append further options
    // straight after it.
    const QString period = QStringLiteral("--today 12.12.2026 --from 01.12.2026 --to 31.12.2026 ");
    // Splits on spaces and drops empty parts. A value that is empty or contains a space cannot
    // pass through it, so those cases append their value with << after the option name.
    const auto shortages = [&](const char* more) {
        return (period + QString::fromUtf8(more)).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    };
    // Command names are kept as QStrings so they can fill the Refusal command field without
    // conversion.
    const QString search = QStringLiteral("search");
    const QString shortage = QStringLiteral("shortages");
    const QString branchStock = QStringLiteral("branch-stock");
    const QString free = QStringLiteral("free");
    const QString orderCheck = QStringLiteral("order-check");
    // Every invalid --order value gets the same sentence, quoted exactly as typed. "4294977469" is
    // 2^32 + 10173, the order used by the neighbouring cases, so reading it into a 32-bit integer
    // would wrap to a real order.
    const auto badOrder = [](const char* value) {
        return QStringLiteral(
                   "Ungültige Auftragsnummer \"%1\" bei --order (erwartet eine ganze Zahl größer 0).")
            .arg(QString::fromUtf8(value));
    };
    // Suffix of both unknown-field messages. The value with a bracket and OR is refused as an
    // unknown column name, not run as part of the query.
    const QString badField =
        QStringLiteral(" bei --field (erwartet eine Spalte der Artikelliste, z.B. ARTNR, "
                       "TYP, BEZEICHNUNG).");
    // Suffix of the group messages when the value has four levels or an empty level such as a//c.
    const QString badGroup = QStringLiteral(" bei --group (erwartet OBERGRUPPE, OBERGRUPPE/GRUPPE oder "
                                            "OBERGRUPPE/GRUPPE/UNTERGRUPPE).");
    // Shared by the inverted-period cases of shortages and free; the day table in StartUpRefusals
    // uses the same sentence.
    const QString inverted = QStringLiteral("Der Zeitraum ist ungültig: --from liegt nach --to.");
    // The same line appears whether --from, --to or both are missing.
    const QString bothDates = QStringLiteral("--from und --to müssen angegeben werden.");
    // The day table rejects options of other commands as unknown, while the named commands say
    // that the option does not exist for them. Control characters are echoed in \xNN form, for
    // example the line break in ZE\nNT shows as \x0a. 01.01.1900 to 31.12.2100 counts both end
    // days: 201 years × 365 plus 49 leap days gives 73414, which is above the cap of 36525. The
    // refused-login case leaves the command and arguments valid, so only the password fails.
    check({
        {"day table: no such day",
         {},
         Args({"--from", "31.02.2016"}),
         QStringLiteral("Ungültiges Datum \"31.02.2016\" bei --from (erwartet TT.MM.JJJJ oder JJJJ-MM-TT).")},
        {"day table: format",
         {},
         Args({"--format", "xml"}),
         QStringLiteral("Unbekanntes Ausgabeformat \"xml\" (json, csv oder table).")},
        {"day table: running number",
         {},
         Args({"--lfdnr", "eins"}),
         QStringLiteral(
             "Ungültige laufende Nummer \"eins\" bei --lfdnr (erwartet 0 für den ganzen Artikel oder "
             "die Nummer eines Einzelstücks bis 32767).")},
        {"day table: unknown option",
         {},
         Args({"--unknown", "x"}),
         QStringLiteral("Unbekannte Option \"--unknown\".")},
        {"day table: an option of branch-stock",
         {},
         QStringList{QStringLiteral("--article"), QStringLiteral("LS-1000"), QStringLiteral("--from"),
                     QStringLiteral("01.12.2026"), QStringLiteral("--to"), QStringLiteral("02.12.2026"),
                     QStringLiteral("--html"), html},
         QStringLiteral("Unbekannte Option \"--html\".")},
        {"search: unknown field", search, Args({"--text", "a", "--field", "NOFIELD"}),
         QStringLiteral("Unbekanntes Feld \"NOFIELD\"") + badField},
        {"search: field with a condition", search, Args({"--text", "a", "--field", "ARTNR) OR (1=1"}),
         QStringLiteral("Unbekanntes Feld \"ARTNR) OR (1=1\"") + badField},
        {"search: no rows", search, Args({"--text", "a", "--limit", "0"}),
         QStringLiteral("Ungültige Anzahl \"0\" bei --limit (erwartet 1 bis 100000).")},
        {"day table: limit", {}, Args({"--limit", "5"}), QStringLiteral("Unbekannte Option \"--limit\".")},
        {"shortages: limit", shortage, shortages("--limit 5"),
         QStringLiteral("Die Option --limit gibt es bei shortages nicht.")},
        {"search: four group levels", search, Args({"--text", "a", "--group", "a/b/c/d"}),
         QStringLiteral("Ungültige Gruppe \"a/b/c/d\"") + badGroup},
        {"search: empty group level", search, Args({"--text", "a", "--group", "a//c"}),
         QStringLiteral("Ungültige Gruppe \"a//c\"") + badGroup},
        {"search: no text", search, Args({"--field", "ARTNR"}),
         QStringLiteral("Bei search fehlt --text (\"%\" findet alle Artikel).")},
        {"search: an article", search, Args({"--text", "a", "--article", "LS-1000"}),
         QStringLiteral("Die Option --article gibt es bei search nicht.")},
        {.what = "search: refused login",
         .command = search,
         .arguments = Args({"--text", "a"}),
         .message = QStringLiteral("Benutzername oder Passwort ist ungültig!"),
         .exitCode = 2,
         .login = Args({"/U=DEMO", "/P=FALSCH"})},
        {"shortages: unknown branch", shortage, shortages("--branch XYZ"),
         QStringLiteral("Die Filiale \"XYZ\" wurde nicht gefunden.")},
        {"shortages: an article", shortage, shortages("--article LS-1000"),
         QStringLiteral("Die Option --article gibt es bei shortages nicht.")},
        {"shortages: two centuries", shortage, Args({"--from", "01.01.1900", "--to", "31.12.2100"}),
         QStringLiteral("Der Zeitraum vom 01.01.1900 bis 31.12.2100 ist zu lang: er umfasst 73414 Tage, "
                        "berechnet werden höchstens 36525 Tage (100 Jahre).")},
        {"shortages: inverted period", shortage, Args({"--from", "31.12.2026", "--to", "01.12.2026"}),
         inverted},
        {"shortages: no --from", shortage, Args({"--to", "31.12.2026"}), bothDates},
        {"shortages: no --to", shortage, Args({"--from", "01.12.2026"}), bothDates},
        {"shortages: no dates", shortage, Args({"--branch", "ZENT"}), bothDates},
        {"shortages: --show without a kind of order", shortage, shortages("--show Transporte,SummenBest"),
         QStringLiteral("Bei --show ist keine Auftragsart angegeben (Angebote, Auftr, Intern, Aktiv oder "
                        "MietVerkauf).")},
        {"shortages: branch with a line break", shortage, shortages("--branch") << QStringLiteral("ZE\nNT"),
         QStringLiteral("Die Filiale bei --branch enthält ein Steuerzeichen: \"ZE\\x0aNT\".")},
        {"shortages: group with an escape sequence", shortage,
         shortages("--group") << QStringLiteral("LICHT\x1b[2J"),
         QStringLiteral("Die Gruppe bei --group enthält ein Steuerzeichen: \"LICHT\\x1b[2J\".")},
        {"shortages: a minimum", shortage, shortages("--min 2"),
         QStringLiteral("Die Option --min gibt es bei shortages nicht.")},
        {"day table: a minimum", {}, Args({"--min", "2"}), QStringLiteral("Unbekannte Option \"--min\".")},
        {"search: a minimum", search, Args({"--text", "a", "--min", "2"}),
         QStringLiteral("Die Option --min gibt es bei search nicht.")},
        {"free: a fraction as minimum", free, shortages("--min 1.5"),
         QStringLiteral("Ungültige Mindestmenge \"1.5\" bei --min (erwartet eine ganze Zahl).")},
        {"free: a word as minimum", free, shortages("--min eins"),
         QStringLiteral("Ungültige Mindestmenge \"eins\" bei --min (erwartet eine ganze Zahl).")},
        {"free: a minimum beyond any stock", free, shortages("--min 99999999999"),
         QStringLiteral("Ungültige Mindestmenge \"99999999999\" bei --min (erwartet eine ganze Zahl).")},
        {"free: an empty minimum", free, shortages("--min") << QString(),
         QStringLiteral("Ungültige Mindestmenge \"\" bei --min (erwartet eine ganze Zahl).")},
        {"free: no minimum", free, shortages("--min"), QStringLiteral("Bei --min fehlt der Wert.")},
        {"free: an article", free, shortages("--article LS-1000"),
         QStringLiteral("Die Option --article gibt es bei free nicht.")},
        {"free: unknown branch", free, shortages("--branch XYZ"),
         QStringLiteral("Die Filiale \"XYZ\" wurde nicht gefunden.")},
        {"free: inverted period", free, Args({"--from", "31.12.2026", "--to", "01.12.2026"}), inverted},
        {"free: no --to", free, Args({"--from", "01.12.2026", "--min", "2"}), bothDates},
        {"free: two centuries", free, Args({"--from", "01.01.1900", "--to", "31.12.2100"}),
         QStringLiteral("Der Zeitraum vom 01.01.1900 bis 31.12.2100 ist zu lang: er umfasst 73414 Tage, "
                        "berechnet werden höchstens 36525 Tage (100 Jahre).")},
        {"free: --show without a kind of order", free, shortages("--show Transporte,SummenBest"),
         QStringLiteral("Bei --show ist keine Auftragsart angegeben (Angebote, Auftr, Intern, Aktiv oder "
                        "MietVerkauf).")},
        {"free: group with four levels", free, shortages("--group a/b/c/d"),
         QStringLiteral("Ungültige Gruppe \"a/b/c/d\"") + badGroup},
        {"free: unknown group", free, shortages("--group Nope"),
         QStringLiteral("Die Gruppe \"Nope\" wurde nicht gefunden.")},
        {"free: unknown group of a known top group", free, shortages("--group Licht/Nope"),
         QStringLiteral("Die Gruppe \"Licht/Nope\" wurde nicht gefunden.")},
        {"shortages: unknown group", shortage, shortages("--group Nope"),
         QStringLiteral("Die Gruppe \"Nope\" wurde nicht gefunden.")},
        {"shortages: unknown sub group", shortage, shortages("--group */Lautsprecher/Nope"),
         QStringLiteral("Die Gruppe \"*/Lautsprecher/Nope\" wurde nicht gefunden.")},
        {"order-check: no order", orderCheck, Args({"--today", "12.12.2026"}),
         QStringLiteral("Bei order-check fehlt --order <Auftragsnummer>.")},
        {"order-check: a word", orderCheck, Args({"--order", "eins"}), badOrder("eins")},
        {"order-check: zero", orderCheck, Args({"--order", "0"}), badOrder("0")},
        {"order-check: negative", orderCheck, Args({"--order", "-10173"}), badOrder("-10173")},
        {"order-check: beyond an int", orderCheck, Args({"--order", "4294977469"}), badOrder("4294977469")},
        {"order-check: unknown order", orderCheck, Args({"--order", "99999"}),
         QStringLiteral("Der Auftrag 99999 wurde nicht gefunden.")},
        {"order-check: an article", orderCheck, Args({"--order", "10173", "--article", "LS-1000"}),
         QStringLiteral("Die Option --article gibt es bei order-check nicht.")},
        {"order-check: a period", orderCheck, Args({"--order", "10173", "--from", "01.12.2026"}),
         QStringLiteral("Die Option --from gibt es bei order-check nicht.")},
        {"order-check: --show without a kind of order", orderCheck,
         Args({"--order", "10173", "--show", "Transporte"}),
         QStringLiteral("Bei --show ist keine Auftragsart angegeben (Angebote, Auftr, Intern, Aktiv oder "
                        "MietVerkauf).")},
        {"day table: an order",
         {},
         Args({"--order", "10173"}),
         QStringLiteral("Unbekannte Option \"--order\".")},
        {"free: an order", free, shortages("--order 10173"),
         QStringLiteral("Die Option --order gibt es bei free nicht.")},
        {"branch-stock: unknown article", branchStock,
         QStringList{QStringLiteral("--article"), QStringLiteral("NIX-1"), QStringLiteral("--html"), html},
         QStringLiteral("Der Artikel \"NIX-1\" wurde nicht gefunden.")},
        {"branch-stock: no target", branchStock, Args({"--article", "LS-1000"}),
         QStringLiteral("Bei branch-stock fehlt --html <Datei> oder --pdf <Datei>.")},
        {"branch-stock: no article", branchStock, QStringList{QStringLiteral("--html"), html},
         QStringLiteral("Bei branch-stock fehlt --article.")},
        {"branch-stock: a piece", branchStock,
         Args({"--article", "LS-1000", "--lfdnr", "3", "--html"}) << html,
         QStringLiteral("Die Filialbestandsliste gilt für den ganzen Artikel: --lfdnr muss 0 sein.")},
        {"branch-stock: a period", branchStock,
         Args({"--article", "LS-1000", "--from", "01.12.2026", "--html"}) << html,
         QStringLiteral("Die Option --from gibt es bei branch-stock nicht.")},
        {"branch-stock: empty file name", branchStock, Args({"--article", "LS-1000", "--html", ""}),
         QStringLiteral("Bei --html fehlt der Dateiname.")},
        {"branch-stock: both formats", branchStock,
         Args({"--article", "LS-1000", "--html"}) << html << QStringLiteral("--pdf") << pdf,
         QStringLiteral("Bei branch-stock geht nur eine Ausgabe: --html <Datei> oder --pdf <Datei>.")},
    });
}

// What stops a run after the arguments were taken: the login, the installation, the period, the target.
TEST_F(CliRefusals, StartUpRefusals)
{
    // Points into the fehlt folder, which is never created; check() also confirms that the run did
    // not create it.
    const QString missingFolder = path(QStringLiteral("fehlt/liste.htm"));
    // A valid day-table request on its own. Cases append one extra option to it, so only that
    // option can cause the refusal.
    const QStringList dayTable =
        Args({"--article", "LS-1000", "--today", "12.12.2026", "--from", "01.12.2026", "--to", "10.12.2026"});
    // The same sentence is expected for a wrong password and for an empty one, both with exit code
    // 2.
    const QString invalidLogin = QStringLiteral("Benutzername oder Passwort ist ungültig!");
    // Appending a second --to 30.11.2026 gives the inverted-period refusal, so the later --to is
    // the one that takes effect. The missing database and the day table's --show without an order
    // kind are reported as a "Warnung:" line with exit code 1. Writing to /proc/self/status is
    // refused for html and pdf alike, with the message that no file can be created in that folder.
    check({
        {.what = "wrong password",
         .arguments = Args({"--article", "X"}),
         .message = invalidLogin,
         .exitCode = 2,
         .login = Args({"/U=DEMO", "/P=falsch"})},
        {.what = "empty password",
         .arguments = Args({"--article", "X"}),
         .message = invalidLogin,
         .exitCode = 2,
         .login = Args({"/U=DEMO", "/P="})},
        {.what = "no password",
         .message = QStringLiteral("Benutzername oder Passwort ist nicht angegeben!"),
         .exitCode = 2,
         .login = Args({"/U=DEMO"})},
        {.what = "missing database file",
         .message = QStringLiteral("Warnung: Die Datenbank-Datei \"") + path(QStringLiteral("none.sqlite")) +
                    QStringLiteral("\" wurde nicht gefunden!"),
         .mainIni = QStringLiteral("NODB")},
        {"day table: inverted period",
         {},
         dayTable + Args({"--to", "30.11.2026"}),
         QStringLiteral("Der Zeitraum ist ungültig: --from liegt nach --to.")},
        {"day table: --show without a kind of order",
         {},
         dayTable + Args({"--show", "Transporte,SummenBest"}),
         QStringLiteral(
             "Warnung: Hinweis: In den Optionen wurde keine Auftragsart (\"Anzeigen...\") angewählt. "
             "Es werden nun die Standard-Optionen eingestellt!")},
        {"branch-stock: html into a missing folder", QStringLiteral("branch-stock"),
         Args({"--article", "LS-1000", "--html"}) << missingFolder,
         QStringLiteral("Die Datei \"") + missingFolder +
             QStringLiteral("\" kann nicht geschrieben werden: der Ordner fehlt.")},
        {"branch-stock: html into a kernel file", QStringLiteral("branch-stock"),
         Args({"--article", "LS-1000", "--html", "/proc/self/status"}),
         QStringLiteral("Die Datei \"/proc/self/status\" kann nicht geschrieben werden: in diesem Ordner "
                        "kann keine Datei angelegt werden.")},
        {"branch-stock: pdf into a kernel file", QStringLiteral("branch-stock"),
         Args({"--article", "LS-1000", "--pdf", "/proc/self/status"}),
         QStringLiteral("Die Datei \"/proc/self/status\" kann nicht geschrieben werden: in diesem Ordner "
                        "kann keine Datei angelegt werden.")},
    });
}

} // namespace
