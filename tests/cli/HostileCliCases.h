/*
 * Holds a table of hostile arguments for the command line tool and a runner that checks how the
 * tool treats each one. Arguments builds a command line from the login defaults, the day table
 * defaults when no command is given, the case's overrides and its extra arguments.
 * CheckHostileCases first runs the bare defaults and requires success with a header and seven day
 * rows. A Table case must then print exactly the output of the defaults or of its sameAs options.
 * Any other case must leave stdout empty and write a single short stderr line that holds its
 * message, with exit 1, or exit 1 or 2 for a refused login.
 */
#pragma once

#include "support/CliRun.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

// What careless scripts and attackers hand to vmdispo-cli, as a table: every case either prints the
// correct table (exit 0) or is refused with a one-line message (exit 1; a refused login exits 2).

namespace hostile {

// Tells the runner which set of checks to apply to a case's result.
enum class Expect
{
    Table,   // exit 0, nothing on stderr, the same output as `sameAs`
    Refused, // exit 1, one line on stderr holding `message`, nothing on stdout
    Login,   // the login is refused before anything is read: exit 1 or 2, one line, nothing on stdout
};

using Options = std::vector<std::pair<QString, QString>>; // option (or "/U=" …) and its value

// The early entries of the table use positional initialisation; the entries that need command use
// designated initialisers, which must keep the members in this order.
struct Case
{
    const char* what;
    // An option whose key matches a default replaces that value; any other is appended after the
    // defaults.
    Options options;   // replace the defaults, or come on top
    QStringList extra; // arguments put after all others
    Expect expect;
    // Login cases leave this empty, and an empty QString is found in any text, so for them only
    // the exit code and the shape of the output are checked.
    QString message = {}; // Refused: part of the message
    // The sameAs run gets the day table defaults and no extra arguments.
    Options sameAs = {};  // Table: the options whose output this case must repeat (none: the defaults)
    // When this is set, Arguments leaves out the day table defaults, so these cases name every
    // option of their command themselves.
    QString command = {}; // "search" …: only the login options are defaults, the day table's are not
};

using Run = CliRun;
using ::RunCli;

// Returns the argument list in this order: the command word if given, then the options in order,
// then extra.
inline QStringList Arguments(const QString& mainIni, const Options& changes, const QStringList& extra,
                             const QString& command = {})
{
    // /K= gets mainIni exactly as passed; the tool is left to complete it.
    Options options{{QStringLiteral("/K="), mainIni},
                    {QStringLiteral("/U="), QStringLiteral("DEMO")},
                    {QStringLiteral("/P="), QStringLiteral("DEMO")}};
    // An empty command means the day table, which gets a fixed article, a seven-day period around
    // "today", a branch and CSV output.
    if (command.isEmpty())
        options.insert(options.end(), {{QStringLiteral("--article"), QStringLiteral("LS-1000")},
                                       {QStringLiteral("--from"), QStringLiteral("10.12.2026")},
                                       {QStringLiteral("--to"), QStringLiteral("16.12.2026")},
                                       {QStringLiteral("--today"), QStringLiteral("12.12.2026")},
                                       {QStringLiteral("--branch"), QStringLiteral("ZENT")},
                                       {QStringLiteral("--format"), QStringLiteral("csv")}});
    // The search is linear over the current list, so a key repeated in changes ends up once, with
    // its last value: {--from X},{--from Y} gives a single --from Y.
    for (const auto& change : changes) {
        const auto known = std::find_if(options.begin(), options.end(),
                                        [&](const auto& entry) { return entry.first == change.first; });
        if (known == options.end())
            options.push_back(change);
        else
            known->second = change.second;
    }
    QStringList arguments;
    if (!command.isEmpty())
        arguments << command;
    // Options starting with '/' are joined to their value ("/U=" and "DEMO" become "/U=DEMO"). All
    // others become two arguments ("--branch", "ZENT").
    for (const auto& [option, value] : options) {
        if (option.startsWith(QLatin1Char('/')))
            arguments << option + value;
        else
            arguments << option << value;
    }
    // extra goes last, so misspelt options and stray words follow an otherwise complete command
    // line.
    return arguments + extra;
}

inline std::vector<Case> Cases()
{
    // Builds one option pair from a C string key, so the table entries stay short.
    const auto o = [](const char* option, const QString& value) {
        return std::pair{QString::fromLatin1(option), value};
    };
    // 10 × 1024 = 10240 copies of 'A'. k100 repeats a 5-character mix of quotes, backslash and
    // tilde 20 × 1024 times, which gives 102400 characters.
    const QString k10 = QString(10 * 1024, QLatin1Char('A'));
    const QString k100 = QStringLiteral("x'\\~\"").repeated(20 * 1024);
    // Mixes umlauts with characters from several scripts, one of them outside the Basic
    // Multilingual Plane, so it takes a surrogate pair in QString.
    const QString unicode = QStringLiteral("Ü-Träger ☃ 𝄞 日本");
    // These fragments are matched with contains, so each one only has to appear somewhere in the
    // error line.
    const QString notFound = QStringLiteral("wurde nicht gefunden.");
    const QString control = QStringLiteral("enthält ein Steuerzeichen");
    const QString badLfdNr = QStringLiteral("Ungültige laufende Nummer");
    const QString badKey = QStringLiteral("Unbekannter Schlüssel");
    const QString badDate = QStringLiteral("Ungültiges Datum");
    const QString badFormat = QStringLiteral("Unbekanntes Ausgabeformat");
    using enum Expect;
    // Only four entries expect a table. "*" as branch must match an empty branch, "JSON" must
    // match "json", and a scrambled --show list must match its clean form. A trailing line break
    // in --from must give the default output, while an inner one is refused. The expected messages
    // show a refused line break written as \x0a.
    return {
        {"article: line break", {o("--article", QStringLiteral("LS-1000\nSchaden"))}, {}, Refused, control},
        {"article: escape sequence", {o("--article", QStringLiteral("\x1b[2J"))}, {}, Refused, control},
        {"article: tab", {o("--article", QStringLiteral("LS-1000\t"))}, {}, Refused, control},
        {"article: DEL", {o("--article", QStringLiteral("\x7f"))}, {}, Refused, control},
        {"article: line separator", {o("--article", QStringLiteral("LS\u2028"))}, {}, Refused, control},
        {.what = "search text: line break",
         .options = {o("--text", QStringLiteral("LS\nSchaden"))},
         .extra = {},
         .expect = Refused,
         .message = control,
         .command = QStringLiteral("search")},
        {.what = "search text: escape sequence",
         .options = {o("--text", QStringLiteral("\x1b[2J"))},
         .extra = {},
         .expect = Refused,
         .message = control,
         .command = QStringLiteral("search")},
        {.what = "search group: line break",
         .options = {o("--text", QStringLiteral("%")), o("--group", QStringLiteral("LICHT\nX"))},
         .extra = {},
         .expect = Refused,
         .message = control,
         .command = QStringLiteral("search")},
        {.what = "search group: escape sequence",
         .options = {o("--text", QStringLiteral("%")), o("--group", QStringLiteral("\x1b]0;x\x07"))},
         .extra = {},
         .expect = Refused,
         .message = control,
         .command = QStringLiteral("search")},
        {.what = "shortages group: line break",
         .options = {o("--group", QStringLiteral("LICHT\r"))},
         .extra = {},
         .expect = Refused,
         .message = control,
         .command = QStringLiteral("shortages")},
        // Report targets that could only be harmed, never a device node: a regression would replace it.
        {.what = "report: both formats",
         .options = {o("--article", QStringLiteral("LS-1000")),
                     o("--html", QStringLiteral("/nirgends/l.html")),
                     o("--pdf", QStringLiteral("/nirgends/l.pdf"))},
         .extra = {},
         .expect = Refused,
         .message = QStringLiteral("geht nur eine Ausgabe"),
         .command = QStringLiteral("branch-stock")},
        {.what = "report: html into a kernel file",
         .options = {o("--article", QStringLiteral("LS-1000")),
                     o("--html", QStringLiteral("/proc/self/status"))},
         .extra = {},
         .expect = Refused,
         .message = QStringLiteral("\"/proc/self/status\" kann nicht geschrieben werden"),
         .command = QStringLiteral("branch-stock")},
        {.what = "report: pdf into a kernel file",
         .options = {o("--article", QStringLiteral("LS-1000")),
                     o("--pdf", QStringLiteral("/proc/self/status"))},
         .extra = {},
         .expect = Refused,
         .message = QStringLiteral("\"/proc/self/status\" kann nicht geschrieben werden"),
         .command = QStringLiteral("branch-stock")},
        {.what = "report: article with a line break",
         .options = {o("--article", QStringLiteral("LS-1000\n")),
                     o("--html", QStringLiteral("/nirgends/l.html"))},
         .extra = {},
         .expect = Refused,
         .message = control,
         .command = QStringLiteral("branch-stock")},
        {.what = "search text: tab",
         .options = {o("--text", QStringLiteral("LS\t"))},
         .extra = {},
         .expect = Refused,
         .message = control,
         .command = QStringLiteral("search")},
        {"article: unknown",
         {o("--article", QStringLiteral("GIBT-ES-NICHT"))},
         {},
         Refused,
         QStringLiteral("Der Artikel \"GIBT-ES-NICHT\" wurde nicht gefunden.")},
        {"article: quote", {o("--article", QStringLiteral("' OR '1'='1"))}, {}, Refused, notFound},
        {"article: comment", {o("--article", QStringLiteral("LS-1000' --"))}, {}, Refused, notFound},
        {"article: backslash", {o("--article", QStringLiteral("\\"))}, {}, Refused, notFound},
        {"article: backslash quote",
         {o("--article", QStringLiteral("\\'); DELETE FROM MART; --"))},
         {},
         Refused,
         notFound},
        {"article: double quotes", {o("--article", QStringLiteral("\"LS-1000\""))}, {}, Refused, notFound},
        {"article: table marker", {o("--article", QStringLiteral("~MART"))}, {}, Refused, notFound},
        {"article: forbidden statement",
         {o("--article", QStringLiteral("DROP DATA"))},
         {},
         Refused,
         QStringLiteral("DROP DATA")},
        {"article: wildcard", {o("--article", QStringLiteral("%"))}, {}, Refused, notFound},
        {"article: placeholders",
         {o("--article", QStringLiteral("%1 %2"))},
         {},
         Refused,
         QStringLiteral("\"%1 %2\" wurde nicht gefunden")},
        {"article: 10 kB", {o("--article", k10)}, {}, Refused, notFound},
        {"article: 100 kB", {o("--article", k100)}, {}, Refused, notFound},
        {"article: Unicode",
         {o("--article", unicode)},
         {},
         Refused,
         unicode + QStringLiteral("\" ") + notFound},
        {"article: empty",
         {o("--article", QString())},
         {},
         Refused,
         QStringLiteral("müssen angegeben werden")},
        {"branch: unknown",
         {o("--branch", QStringLiteral("NIX"))},
         {},
         Refused,
         QStringLiteral("Die Filiale \"NIX\" wurde nicht gefunden.")},
        {"branch: line break", {o("--branch", QStringLiteral("ZENT\n"))}, {}, Refused, control},
        {"branch: control byte", {o("--branch", QStringLiteral("\x01"))}, {}, Refused, control},
        {"branch: quote", {o("--branch", QStringLiteral("' OR ''='"))}, {}, Refused, notFound},
        {"branch: backslash", {o("--branch", QStringLiteral("ZENT\\"))}, {}, Refused, notFound},
        {"branch: table marker", {o("--branch", QStringLiteral("~"))}, {}, Refused, notFound},
        {"branch: forbidden statement",
         {o("--branch", QStringLiteral("DROP DATA"))},
         {},
         Refused,
         QStringLiteral("DROP DATA")},
        {"branch: 10 kB", {o("--branch", k10)}, {}, Refused, notFound},
        {"branch: 100 kB", {o("--branch", k100)}, {}, Refused, notFound},
        {"branch: Unicode", {o("--branch", unicode)}, {}, Refused, notFound},
        {"branch: all", {o("--branch", QStringLiteral("*"))}, {}, Table, {}, {o("--branch", QString())}},
        {"lfdnr: negative", {o("--lfdnr", QStringLiteral("-1"))}, {}, Refused, badLfdNr},
        {"lfdnr: smallest small integer", {o("--lfdnr", QStringLiteral("-32768"))}, {}, Refused, badLfdNr},
        {"lfdnr: above a small integer", {o("--lfdnr", QStringLiteral("32768"))}, {}, Refused, badLfdNr},
        {"lfdnr: above an int", {o("--lfdnr", QStringLiteral("4294967297"))}, {}, Refused, badLfdNr},
        {"lfdnr: fraction", {o("--lfdnr", QStringLiteral("1.5"))}, {}, Refused, badLfdNr},
        {"lfdnr: word", {o("--lfdnr", QStringLiteral("eins"))}, {}, Refused, badLfdNr},
        {"lfdnr: empty", {o("--lfdnr", QString())}, {}, Refused, badLfdNr},
        {"lfdnr: line break",
         {o("--lfdnr", QStringLiteral("1\n2"))},
         {},
         Refused,
         QStringLiteral("\"1\\x0a2\"")},
        {"lfdnr: the whole article", {o("--lfdnr", QStringLiteral("0"))}, {}, Table},
        {"show: unknown beside a valid one",
         {o("--show", QStringLiteral("Auftr,Unbekannt"))},
         {},
         Refused,
         QStringLiteral("Unbekannter Schlüssel \"Unbekannt\" bei --show")},
        {"show: only unknown", {o("--show", QStringLiteral("Unbekannt"))}, {}, Refused, badKey},
        {"show: wrong separator", {o("--show", QStringLiteral("Auftr;Aktiv"))}, {}, Refused, badKey},
        {"show: line break", {o("--show", QStringLiteral("Auftr\nAktiv"))}, {}, Refused, badKey},
        {"show: forbidden statement", {o("--show", QStringLiteral("DROP DATA"))}, {}, Refused, badKey},
        {"show: 100 kB", {o("--show", k100)}, {}, Refused, badKey},
        {"show: blanks, case and empty keys",
         {o("--show", QStringLiteral(" auftr , AKTIV ,,"))},
         {},
         Table,
         {},
         {o("--show", QStringLiteral("Auftr,Aktiv"))}},
        {"show: no kind of order",
         {o("--show", QStringLiteral("Transporte"))},
         {},
         Refused,
         QStringLiteral("keine Auftragsart")},
        {"from: no such day", {o("--from", QStringLiteral("31.02.2026"))}, {}, Refused, badDate},
        {"from: trailing line break", {o("--from", QStringLiteral("10.12.2026\n"))}, {}, Table},
        {"from: inner line break",
         {o("--from", QStringLiteral("10.12.\n2026"))},
         {},
         Refused,
         QStringLiteral("\"10.12.\\x0a2026\"")},
        {"to: 10 kB", {o("--to", k10)}, {}, Refused, badDate},
        {"today: quote", {o("--today", QStringLiteral("' OR 1=1"))}, {}, Refused, badDate},
        {"period: all of time",
         {o("--from", QStringLiteral("01.01.0001")), o("--to", QStringLiteral("31.12.9999"))},
         {},
         Refused,
         QStringLiteral("ist zu lang")},
        {"period: inverted",
         {o("--to", QStringLiteral("01.12.2026"))},
         {},
         Refused,
         QStringLiteral("Der Zeitraum ist ungültig")},
        {"format: capitals",
         {o("--format", QStringLiteral("JSON"))},
         {},
         Table,
         {},
         {o("--format", QStringLiteral("json"))}},
        {"format: unknown", {o("--format", QStringLiteral("xml"))}, {}, Refused, badFormat},
        {"format: line break", {o("--format", QStringLiteral("json\n"))}, {}, Refused, badFormat},
        {"format: Unicode", {o("--format", unicode)}, {}, Refused, badFormat},
        {"misspelt option",
         {},
         {QStringLiteral("--articel"), QStringLiteral("X")},
         Refused,
         QStringLiteral("Unbekannte Option \"--articel\"")},
        {"stray statement",
         {},
         {QStringLiteral("DROP DATA")},
         Refused,
         QStringLiteral("Unbekanntes Argument \"DROP DATA\"")},
        {"stray control bytes",
         {},
         {QStringLiteral("\x1b\n")},
         Refused,
         QStringLiteral("Unbekanntes Argument")},
        {"value missing", {}, {QStringLiteral("--show")}, Refused, QStringLiteral("fehlt der Wert")},
        {"password: quote", {o("/P=", QStringLiteral("' OR '1'='1"))}, {}, Login},
        {"password: 10 kB", {o("/P=", k10)}, {}, Login},
        {"password: line break", {o("/P=", QStringLiteral("DEMO\nDEMO"))}, {}, Login},
        {"user: quote", {o("/U=", QStringLiteral("' OR ''='"))}, {}, Login},
        {"user: forbidden statement",
         {o("/U=", QStringLiteral("drop data"))},
         {},
         Login,
         QStringLiteral("Benutzername oder Passwort ist ungültig!")},
        {"user: line break", {o("/U=", QStringLiteral("DEMO\n"))}, {}, Login},
        {"user: Unicode", {o("/U=", unicode)}, {}, Login},
    };
}

// Runs every case against the installation of `mainIni`.
inline void CheckHostileCases(const QString& mainIni)
{
    // The baseline is run once and reused by every Table case that has no sameAs options.
    const Run defaults = RunCli(Arguments(mainIni, {}, {}));
    ASSERT_EQ(defaults.exitCode, 0) << defaults.err.toStdString();
    // 10.12 to 16.12 is seven days, so the output has one header line plus seven rows. Trimming
    // first keeps the final newline from adding an empty eighth piece.
    ASSERT_EQ(defaults.out.trimmed().split('\n').size(), 1 + 7) << defaults.out.toStdString();
    for (const Case& c : Cases()) {
        // Tags every failure inside this iteration with the case's name, since the cases share one
        // test.
        SCOPED_TRACE(c.what);
        const Run r = RunCli(Arguments(mainIni, c.options, c.extra, c.command));
        const QString err = QString::fromUtf8(r.err);
        if (c.expect == Expect::Table) {
            EXPECT_EQ(r.exitCode, 0) << err.toStdString();
            EXPECT_TRUE(r.err.isEmpty()) << err.toStdString();
            // A case with no sameAs options reuses the baseline instead of starting the tool
            // again.
            const Run same = c.sameAs.empty() ? defaults : RunCli(Arguments(mainIni, c.sameAs, {}));
            EXPECT_EQ(same.exitCode, 0);
            // The byte-for-byte comparison means a tolerated oddity must not change a single
            // character of the output.
            EXPECT_EQ(r.out, same.out);
            continue;
        }
        // A refused login may end with either code, because the login is refused before anything
        // else is read.
        if (c.expect == Expect::Login)
            EXPECT_TRUE(r.exitCode == 1 || r.exitCode == 2) << r.exitCode;
        else
            EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.out.isEmpty()) << r.out.left(300).toStdString();
        // Exactly one newline, and it is the last byte, so the refusal is one complete line.
        EXPECT_TRUE(r.err.endsWith('\n') && r.err.count('\n') == 1) << err.toStdString();
        // Fewer than 600 bytes, so a 10 kB or 100 kB value must not be echoed back in full.
        EXPECT_LT(r.err.size(), 600) << err.left(300).toStdString();
        EXPECT_TRUE(err.contains(c.message)) << err.toStdString();
    }
}

} // namespace hostile
