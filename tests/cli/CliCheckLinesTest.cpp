/*
 * Tests the check-lines command of the CLI by running it as a child process against a demo
 * installation set up once in a temp folder that every test shares. Each test writes its input
 * (CSV lines, JSON, or an INI file) into that folder, then calls RunCli and inspects the exit
 * code, stdout and stderr. The main test stores the same lines as a firm order in a copy of the
 * database and requires order-check to report the same per-line figures. The other tests cover
 * JSON input from standard input, CSV and table output, the user's branch rights, refusal of bad
 * input with a single message, order-check with --sources, and the transport lead time.
 */
#include "cli/CliDemo.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// Lines checked by check-lines against the demo installation (multi-warehouse, dated 12.12.2026), and the
// same lines written as one firm order into a copy of its database, checked by order-check.
class CliCheckLines : public testing::Test
{
protected:
    // Runs once for the whole suite, so every test sees the same installation files; tests that
    // need a changed database work on a copy and leave demo.sqlite as it is.
    static void SetUpTestSuite()
    {
        s_dir = new TempFolder;
        WriteCliDemoInstallation(*s_dir);
    }
    static void TearDownTestSuite() { delete s_dir; }

    // The user name is also the password, and --today pins the date so results do not depend on
    // the clock. For example, login("LAGER") gives /U=LAGER /P=LAGER.
    static QStringList login(const char* user = "DEMO")
    {
        return {QStringLiteral("/K=") + s_dir->path(QStringLiteral("VELMAR")),
                QStringLiteral("/U=") + QLatin1String(user), QStringLiteral("/P=") + QLatin1String(user),
                QStringLiteral("--today"), QStringLiteral("12.12.2026")};
    }
    // Every call overwrites the same lines.txt, so calls must not overlap. Truncate keeps a
    // shorter input from leaving the tail of an earlier one behind. Extra options in more follow
    // --lines.
    static CliRun checkLines(const QByteArray& lines, const QStringList& more = {}, const char* user = "DEMO")
    {
        const QString file = s_dir->path(QStringLiteral("lines.txt"));
        QFile f(file);
        // This uses EXPECT, not ASSERT, because gtest's fatal assertions only compile in functions
        // that return void.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(lines);
        f.close();
        return RunCli(QStringList{QStringLiteral("check-lines")} + login(user) +
                      QStringList{QStringLiteral("--lines"), file} + more);
    }
    // Hashes the whole database file, so any write by the CLI, even one that leaves the rows
    // equal, changes the result.
    static QByteArray databaseHash()
    {
        QFile f(s_dir->path(QStringLiteral("demo.sqlite")));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    }

    // Owned by the suite: created in SetUpTestSuite and deleted in TearDownTestSuite.
    static TempFolder* s_dir;
};

TempFolder* CliCheckLines::s_dir = nullptr;

// Look-alike spellings as a person types them, lines of one article that overlap (in one branch and in
// two), times of day, a line with room to spare and one the other branches cannot cover.
const char kLines[] = "article;from;to;quantity;branch;timeFrom;timeTo\n"
                      "LS-1000;12.12.2026;17.12.2026;4;ZENT;;\n"
                      "ls-1000;15.12.2026;16.12.2026;2;zent;14:00;18:00\n"
                      "LS-1000;16.12.2026;18.12.2026;3;NORD;;\n"
                      "AD-1000;01.01.2027;02.01.2027;1,5;ZENT;;\n"
                      "LS-1000;2026-12-20;2026-12-21;60;SUED;08:00;\n";

// One line as written into MAUFPO. A null timeFrom or timeTo is stored as SQL NULL through
// SqlText.
struct StoredLine
{
    const char* article;
    const char* branch;
    const char* from;
    const char* timeFrom;
    const char* to;
    const char* timeTo;
    double quantity;
};
// The kLines rows in the stored form, in the same order, so entry i is line i+1. Dates are ISO,
// article and branch are upper case, blank times are null, and 1,5 becomes 1.5.
const StoredLine kStored[] = {
    {"LS-1000", "ZENT", "2026-12-12", nullptr, "2026-12-17", nullptr, 4},
    {"LS-1000", "ZENT", "2026-12-15", "14:00", "2026-12-16", "18:00", 2},
    {"LS-1000", "NORD", "2026-12-16", nullptr, "2026-12-18", nullptr, 3},
    {"AD-1000", "ZENT", "2027-01-01", nullptr, "2027-01-02", nullptr, 1.5},
    {"LS-1000", "SUED", "2026-12-20", "08:00", "2026-12-21", nullptr, 60},
};

// Gives a single-quoted SQL literal, or NULL for a null pointer. The text is inserted unescaped,
// so it must contain no single quote.
QString SqlText(const char* text)
{
    return text ? QLatin1Char('\'') + QLatin1String(text) + QLatin1Char('\'') : QStringLiteral("NULL");
}

// check-lines must leave the database unchanged and give the same figures as order-check on the
// same lines stored as order 95000.
TEST_F(CliCheckLines, SameFiguresAsTheLinesWrittenAsAnOrderAndNothingWritten)
{
    // The hash is taken before the run, so any write by check-lines shows up as a difference.
    const QByteArray before = databaseHash();
    const CliRun lines = checkLines(kLines, {QStringLiteral("--format"), QStringLiteral("json")});
    ASSERT_EQ(lines.exitCode, 0) << lines.errText().toStdString();
    EXPECT_EQ(databaseHash(), before) << "check-lines wrote into the database";

    // The copy with the lines as order 95000, a firm order (status 2).
    const QString copy = s_dir->path(QStringLiteral("booked.sqlite"));
    // Removes a copy left by an earlier run, since QFile::copy does not overwrite an existing
    // file.
    QFile::remove(copy);
    ASSERT_TRUE(QFile::copy(s_dir->path(QStringLiteral("demo.sqlite")), copy));
    {
        // The inner scope destroys db and q before removeDatabase below; otherwise Qt reports that
        // the connection is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("booked"));
        db.setDatabaseName(copy);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        // POSNR counts 1 to 5 in kStored order, so order-check's positions line up index by index
        // with the checked lines.
        int posNr = 0;
        // The arg calls fill placeholders from the lowest number up: %1 is POSNR, %2 to %7 are the
        // six strings, and %8 is the quantity. For the first row that gives POSNR 1, '2026-12-12',
        // NULL, '2026-12-17', NULL, 4.
        for (const StoredLine& s : kStored)
            ASSERT_TRUE(q.exec(
                QStringLiteral("insert into MAUFPO (AUFTRNR, POSNR, UNTPOSNR, ARTNR, LFDNR, STATUSNR, "
                               "KENNZMIETEVERKAUF, FILIALE, PRIO, SONDERSTATUS, DATVON, ZEITVON, DATBIS, "
                               "ZEITBIS, AUFTRMENGE, KENNZ3) values (95000, %1, 0, '%2', 0, 2, 1, '%3', 0, "
                               "0, '%4', %5, '%6', %7, %8, 0)")
                    .arg(++posNr)
                    .arg(QLatin1String(s.article), QLatin1String(s.branch), QLatin1String(s.from),
                         SqlText(s.timeFrom), QLatin1String(s.to), SqlText(s.timeTo))
                    .arg(s.quantity)))
                << q.lastError().text().toStdString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("booked"));
    // Writes BOOKED.INI for booked.sqlite, so /K=...BOOKED makes order-check read the copy with
    // the order in it.
    WriteSuiteIni(*s_dir, QStringLiteral("BOOKED.INI"),
                  SqliteSuiteIni(*s_dir, QStringLiteral("booked.sqlite")));
    // --sources is needed so that each position carries the sources object compared below.
    const CliRun order =
        RunCli({QStringLiteral("order-check"), QStringLiteral("/K=") + s_dir->path(QStringLiteral("BOOKED")),
                QStringLiteral("/U=DEMO"), QStringLiteral("/P=DEMO"), QStringLiteral("--today"),
                QStringLiteral("12.12.2026"), QStringLiteral("--order"), QStringLiteral("95000"),
                QStringLiteral("--sources"), QStringLiteral("--format"), QStringLiteral("json")});
    ASSERT_EQ(order.exitCode, 0) << order.errText().toStdString();

    // Unparsable output gives an empty object here, which then fails the comparisons below instead
    // of crashing.
    const QJsonObject l = QJsonDocument::fromJson(lines.out).object();
    const QJsonObject o = QJsonDocument::fromJson(order.out).object();
    EXPECT_EQ(l.value(QStringLiteral("verdict")), o.value(QStringLiteral("verdict")));
    const QJsonArray checked = l.value(QStringLiteral("lines")).toArray();
    const QJsonArray positions = o.value(QStringLiteral("positions")).toArray();
    // These are ASSERTs because the loop indexes both arrays by i and must not read past either
    // one.
    ASSERT_EQ(checked.size(), std::size(kStored));
    ASSERT_EQ(positions.size(), checked.size());
    int shortLines = 0, givingBranches = 0;
    for (qsizetype i = 0; i < checked.size(); ++i) {
        const QJsonObject a = checked[i].toObject();
        const QJsonObject b = positions[i].toObject();
        SCOPED_TRACE(testing::Message() << "line " << i + 1);
        EXPECT_EQ(a.value(QStringLiteral("line")).toInt(), i + 1);
        EXPECT_EQ(a.value(QStringLiteral("article")).toString(), QLatin1String(kStored[i].article));
        EXPECT_EQ(a.value(QStringLiteral("branch")).toString(), QLatin1String(kStored[i].branch));
        // These fields must match value for value. "competing" is compared only by the length of
        // its array.
        for (const char* key : {"from", "to", "quantity", "short", "counted", "lowestFree", "worstDay",
                                "firstShortDay", "shortDays", "missing", "sources"})
            EXPECT_EQ(a.value(QLatin1String(key)), b.value(QLatin1String(key))) << key;
        EXPECT_EQ(a.value(QStringLiteral("competing")).toArray().size(),
                  b.value(QStringLiteral("competing")).toArray().size());
        // Adding the bool counts the short lines. givingBranches counts source branches that offer
        // more than zero pieces.
        shortLines += a.value(QStringLiteral("short")).toBool();
        for (const QJsonValue branch :
             a.value(QStringLiteral("sources")).toObject().value(QStringLiteral("branches")).toArray())
            givingBranches += branch.toObject().value(QStringLiteral("pieces")).toDouble() > 0;
    }
    // These checks make sure the equality checks above compared figures that carry something: at
    // least two short lines and at least one branch that gives pieces.
    EXPECT_GE(shortLines, 2);
    EXPECT_GT(givingBranches, 0);
    // The line the branches cannot cover leaves pieces to hire.
    const QJsonObject last = checked.last().toObject().value(QStringLiteral("sources")).toObject();
    // The last line asks for 60 pieces in SUED.
    EXPECT_GT(last.value(QStringLiteral("subHire")).toDouble(), 0);
}

// The same lines as JSON, from standard input, give the same answer; csv and table say the same verdict.
TEST_F(CliCheckLines, JsonCsvAndStandardInputAgree)
{
    // Named csv for its input, kLines in CSV; the output is JSON so it can be compared byte for
    // byte.
    const CliRun csv = checkLines(kLines, {QStringLiteral("--format"), QStringLiteral("json")});
    ASSERT_EQ(csv.exitCode, 0) << csv.errText().toStdString();
    QJsonArray array;
    // Builds the same lines as JSON, with articles lower-cased, ISO dates and a numeric quantity.
    // Blank times are left out instead of sent empty, so missing optional keys must be accepted.
    for (const StoredLine& s : kStored) {
        QJsonObject line{{QStringLiteral("article"), QString::fromLatin1(s.article).toLower()},
                         {QStringLiteral("from"), QLatin1String(s.from)},
                         {QStringLiteral("to"), QLatin1String(s.to)},
                         {QStringLiteral("quantity"), s.quantity},
                         {QStringLiteral("branch"), QLatin1String(s.branch)}};
        if (s.timeFrom)
            line.insert(QStringLiteral("timeFrom"), QLatin1String(s.timeFrom));
        if (s.timeTo)
            line.insert(QStringLiteral("timeTo"), QLatin1String(s.timeTo));
        array.append(line);
    }
    const QByteArray json = QJsonDocument(QJsonObject{{QStringLiteral("lines"), array}}).toJson();
    // With --lines -, the lines come from standard input. The setup callback writes the JSON to a
    // file and attaches it as the child's stdin, so the process reads the whole document and then
    // end of file.
    const CliRun fromStdin = RunCli(QStringList{QStringLiteral("check-lines")} + login() +
                                        QStringList{QStringLiteral("--lines"), QStringLiteral("-"),
                                                    QStringLiteral("--format"), QStringLiteral("json")},
                                    [&json](QProcess& p) {
                                        const QString file = s_dir->path(QStringLiteral("stdin.json"));
                                        QFile f(file);
                                        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
                                        f.write(json);
                                        p.setStandardInputFile(file);
                                    });
    ASSERT_EQ(fromStdin.exitCode, 0) << fromStdin.errText().toStdString();
    // Identical output shows that CSV and JSON input are read into the same lines.
    EXPECT_EQ(fromStdin.out, csv.out);

    // Without --format the output is the table, whose first line carries the verdict.
    const CliRun table = checkLines(kLines);
    ASSERT_EQ(table.exitCode, 0);
    EXPECT_TRUE(table.out.startsWith("Anfrage: nicht lieferbar\n")) << table.out.toStdString();
    // The dates are the first line's period, 12.12. to 17.12.2026, widened by one day on each
    // side.
    EXPECT_TRUE(table.out.contains("Andere Filialen vom 11.12.2026 bis 18.12.2026: NORD"))
        << table.out.toStdString();
    const CliRun list = checkLines(kLines, {QStringLiteral("--format"), QStringLiteral("csv")});
    ASSERT_EQ(list.exitCode, 0);
    // The CSV has one header line plus one row per input line, six lines in all.
    EXPECT_EQ(list.out.count('\n'), 1 + qsizetype(std::size(kStored)));
    EXPECT_TRUE(list.out.startsWith("line;ARTNR;LFDNR;FILIALE;from;to;")) << list.out.toStdString();
}

// The branches a user may not choose are neither checked for that user nor offered as sources.
TEST_F(CliCheckLines, TheUsersBranchRights)
{
    const CliRun refused =
        checkLines("article;from;to;quantity;branch\nLS-1000;12.12.2026;17.12.2026;4;NORD\n", {}, "LAGER");
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.errText(),
              QStringLiteral("Zeile 1: Die Filiale \"NORD\" steht dem Benutzer LAGER nicht zur Wahl.\n"));
    // The lower-case "zent" is accepted for LAGER, and 40 pieces makes the line need sources.
    const CliRun own = checkLines("article;from;to;quantity;branch\nLS-1000;12.12.2026;17.12.2026;40;zent\n",
                                  {QStringLiteral("--format"), QStringLiteral("json")}, "LAGER");
    ASSERT_EQ(own.exitCode, 0) << own.errText().toStdString();
    const QJsonObject line =
        QJsonDocument::fromJson(own.out).object().value(QStringLiteral("lines")).toArray().first().toObject();
    QStringList branches;
    for (const QJsonValue b :
         line.value(QStringLiteral("sources")).toObject().value(QStringLiteral("branches")).toArray())
        branches << b.toObject().value(QStringLiteral("branch")).toString();
    // The list must be exactly WEST; NORD, which LAGER may not choose, must not be offered.
    EXPECT_EQ(branches, QStringList{QStringLiteral("WEST")});
}

// Bad lines are refused with one message naming the line, before anything is printed.
TEST_F(CliCheckLines, BadLinesAreRefusedNamingTheLine)
{
    const QByteArray head = "article;from;to;quantity;branch\n";
    QByteArray many = head;
    // This builds 1001 data rows, one more than the limit named in the message.
    for (int i = 0; i < 1001; ++i)
        many += "LS-1000;12.12.2026;13.12.2026;1;ZENT\n";
    // Each case holds a trace label, the input, and the expected message, or nullptr where only
    // the one-line rule applies. In "bad time", trimmed() drops the header's newline so
    // ";timeFrom" extends the header. In "control character", the literal is split after \x1b
    // because a hex escape would otherwise swallow the digits of 1000.
    const struct
    {
        const char* what;
        QByteArray lines;
        const char* message;
    } cases[] = {
        {"unknown article",
         head + "LS-1000;12.12.2026;13.12.2026;1;ZENT\nXX-9;12.12.2026;13.12.2026;1;ZENT\n",
         "Zeile 2: Der Artikel \"XX-9\" wurde nicht gefunden."},
        {"apostrophe", head + "O'Neil;12.12.2026;13.12.2026;1;ZENT\n",
         "Zeile 1: Der Artikel \"O'Neil\" wurde nicht gefunden."},
        {"unknown branch", head + "LS-1000;12.12.2026;13.12.2026;1;XYZ\n",
         "Zeile 1: Die Filiale \"XYZ\" wurde nicht gefunden."},
        {"bad date", head + "LS-1000;31.02.2026;13.12.2026;1;ZENT\n",
         "Zeile 1: Ungültiges Datum \"31.02.2026\" bei from (erwartet TT.MM.JJJJ oder JJJJ-MM-TT)."},
        {"end before start", head + "LS-1000;14.12.2026;13.12.2026;1;ZENT\n",
         "Zeile 1: Das Ende 13.12.2026 liegt vor dem Beginn 14.12.2026."},
        {"negative quantity", head + "LS-1000;12.12.2026;13.12.2026;-2;ZENT\n",
         "Zeile 1: Ungültige Menge \"-2\" (erwartet eine Zahl ab 0)."},
        {"no number", head + "LS-1000;12.12.2026;13.12.2026;nan;ZENT\n",
         "Zeile 1: Ungültige Menge \"nan\" (erwartet eine Zahl ab 0)."},
        {"bad time", head.trimmed() + ";timeFrom\nLS-1000;12.12.2026;13.12.2026;1;ZENT;24:00\n",
         "Zeile 1: Ungültige Uhrzeit \"24:00\" bei timeFrom (erwartet hh:mm)."},
        {"missing field", head + "LS-1000;12.12.2026;;1;ZENT\n", "Zeile 1: Das Feld to fehlt."},
        {"too many fields", head + "LS-1000;12.12.2026;13.12.2026;1;ZENT;x\n",
         "Zeile 1: Die Zeile hat 6 Felder, die Kopfzeile nennt 5."},
        {"open quote", head + "\"LS-1000;12.12.2026;13.12.2026;1;ZENT\n",
         "Zeile 1: Ein Anführungszeichen wird nicht geschlossen."},
        {"control character",
         head + "LS-\x1b"
                "1000;12.12.2026;13.12.2026;1;ZENT\n",
         "Zeile 1: Das Feld article enthält ein Steuerzeichen: \"LS-\\x1b1000\"."},
        {"unknown column", "article;from;to;pieces;branch\n",
         "Die Kopfzeile nennt \"pieces\": erwartet werden article, from, to, quantity, branch und wahlweise "
         "lfdnr, "
         "timeFrom, timeTo."},
        {"too many lines", many, "Zu viele Zeilen: geprüft werden höchstens 1000 Zeilen auf einmal."},
        {"malformed JSON", "[{\"article\": \"LS-1000\",", nullptr},
        {"JSON of no lines", "{\"article\": \"LS-1000\"}", nullptr},
        {"JSON line of a list", "[[1, 2]]", "Zeile 1: Die Zeile ist kein Objekt."},
        {"nothing", "\n\n", "Es sind keine Zeilen angegeben."},
        {"head only", head, "Es sind keine Zeilen angegeben."},
    };
    // Every case must fail with exit code 1, nothing on stdout and exactly one line on stderr. The
    // text is compared in full only where a message is given.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CliRun r = checkLines(c.lines);
        EXPECT_EQ(r.exitCode, 1);
        // Empty stdout shows that the input is refused before any output is written.
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
        EXPECT_EQ(r.err.count('\n'), 1) << r.errText().toStdString();
        if (c.message) {
            EXPECT_EQ(r.errText(), QString::fromUtf8(c.message) + QLatin1Char('\n'));
        }
    }
    // --lines names a file that does not exist, and only the start of the message is checked.
    const CliRun missing =
        RunCli(QStringList{QStringLiteral("check-lines")} + login() +
               QStringList{QStringLiteral("--lines"), s_dir->path(QStringLiteral("none.csv"))});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.errText().startsWith(QStringLiteral("Die Datei \"")))
        << missing.errText().toStdString();
}

// An order's check with its sources: csv keeps one width for every row, the table says them below the short
// position, and the figures are those of the json.
TEST_F(CliCheckLines, OrderCheckWithSourcesInEveryFormat)
{
    // Demo order 10173 with --sources; each format below is run from this same argument list.
    const QStringList order =
        QStringList{QStringLiteral("order-check")} + login() +
        QStringList{QStringLiteral("--order"), QStringLiteral("10173"), QStringLiteral("--sources")};
    const CliRun json = RunCli(order + QStringList{QStringLiteral("--format"), QStringLiteral("json")});
    ASSERT_EQ(json.exitCode, 0) << json.errText().toStdString();
    const QJsonObject first = QJsonDocument::fromJson(json.out)
                                  .object()
                                  .value(QStringLiteral("positions"))
                                  .toArray()
                                  .first()
                                  .toObject();
    // The first position must be short, because only then does it carry sources with branches.
    ASSERT_TRUE(first.value(QStringLiteral("short")).toBool());
    const QJsonArray branches =
        first.value(QStringLiteral("sources")).toObject().value(QStringLiteral("branches")).toArray();
    ASSERT_FALSE(branches.isEmpty());
    // Each entry is "<branch> <pieces>", and arg(double) prints whole numbers without decimals, so
    // 3 pieces gives "<branch> 3". The same text must then appear in the CSV and in the table.
    QStringList spare;
    for (const QJsonValue b : branches)
        spare << QStringLiteral("%1 %2")
                     .arg(b.toObject().value(QStringLiteral("branch")).toString())
                     .arg(b.toObject().value(QStringLiteral("pieces")).toDouble());

    const CliRun csv = RunCli(order + QStringList{QStringLiteral("--format"), QStringLiteral("csv")});
    ASSERT_EQ(csv.exitCode, 0);
    // trimmed() drops the final newline, so split yields no empty last row.
    const QList<QByteArray> rows = csv.out.trimmed().split('\n');
    ASSERT_GT(rows.size(), 1);
    EXPECT_TRUE(rows[0].endsWith(";sources;suggestion;subHire;incoming")) << rows[0].toStdString();
    // Every row, including one without sources, must have as many separators as the header.
    for (const QByteArray& row : rows)
        EXPECT_EQ(row.count(';'), rows[0].count(';')) << row.toStdString();
    // Row 1 is the first position; its sources column lists the spare entries joined by ", ".
    EXPECT_TRUE(rows[1].contains(spare.join(QStringLiteral(", ")).toUtf8())) << rows[1].toStdString();

    const CliRun table = RunCli(order);
    ASSERT_EQ(table.exitCode, 0);
    // The table writes the same entries after ": " as "<branch> <pieces> frei", separated by ", "
    // and ending the line.
    EXPECT_TRUE(table.out.contains((": " + spare.join(QStringLiteral(" frei, ")) + " frei\n").toUtf8()))
        << table.out.toStdString();
    EXPECT_TRUE(table.out.contains("Vorschlag: ")) << table.out.toStdString();

    // Without --sources the answer is the one it always was.
    const CliRun plain = RunCli(QStringList{QStringLiteral("order-check")} + login() +
                                QStringList{QStringLiteral("--order"), QStringLiteral("10173"),
                                            QStringLiteral("--format"), QStringLiteral("json")});
    // Without --sources the JSON has no sources key at all.
    EXPECT_FALSE(plain.out.contains("\"sources\""));
}

// The transport's lead time: the main INI file's [Dispo] TransportLeadDays (0 to 30, else 1), replaced by
// --lead-days; the sources' period is the line's widened by it on both sides.
TEST_F(CliCheckLines, LeadTimeFromTheMainIniFileOrTheOption)
{
    // Each case gives the INI value, the option, and the lead days expected in the output.
    const struct
    {
        const char* iniValue; // none: no key
        const char* option;   // none: no --lead-days
        int leadDays;
    } cases[] = {
        {nullptr, nullptr, 1}, {"3", nullptr, 3},  {"0", nullptr, 0}, {"31", nullptr, 1},
        {"drei", nullptr, 1},  {"-2", nullptr, 1}, {"3", "5", 5},     {nullptr, "0", 0},
    };
    // A 40-piece line from 12.12. to 17.12.2026, so the sources period can be checked against
    // known dates.
    const QByteArray line = "article;from;to;quantity;branch\nLS-1000;12.12.2026;17.12.2026;40;ZENT\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.iniValue ? c.iniValue : "-") << " " << (c.option ? c.option : "-"));
        // LEAD.INI is rewritten for every case, with the key only when iniValue is given, so no
        // case inherits another's setting.
        SuiteIniKeys more;
        if (c.iniValue)
            more.push_back(
                {QStringLiteral("Dispo"), QStringLiteral("TransportLeadDays"), QLatin1String(c.iniValue)});
        WriteSuiteIni(*s_dir, QStringLiteral("LEAD.INI"),
                      SqliteSuiteIni(*s_dir, QStringLiteral("demo.sqlite"), more));
        const QString file = s_dir->path(QStringLiteral("lead.csv"));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(line);
        f.close();
        QStringList arguments{
            QStringLiteral("check-lines"), QStringLiteral("/K=") + s_dir->path(QStringLiteral("LEAD")),
            QStringLiteral("/U=DEMO"),     QStringLiteral("/P=DEMO"),
            QStringLiteral("--today"),     QStringLiteral("12.12.2026"),
            QStringLiteral("--lines"),     file,
            QStringLiteral("--format"),    QStringLiteral("json")};
        if (c.option)
            arguments << QStringLiteral("--lead-days") << QLatin1String(c.option);
        const CliRun r = RunCli(arguments);
        ASSERT_EQ(r.exitCode, 0) << r.errText().toStdString();
        const QJsonObject answer = QJsonDocument::fromJson(r.out).object();
        // "31", "drei" and "-2" fall back to 1. --lead-days 5 overrides an INI value of 3, and
        // --lead-days 0 is taken when there is no key.
        EXPECT_EQ(answer.value(QStringLiteral("leadDays")).toInt(), c.leadDays);
        const QJsonObject sources = answer.value(QStringLiteral("lines"))
                                        .toArray()
                                        .first()
                                        .toObject()
                                        .value(QStringLiteral("sources"))
                                        .toObject();
        // The period is widened by the lead days on each side. For example, 3 days gives
        // 2026-12-09 to 2026-12-20.
        EXPECT_EQ(sources.value(QStringLiteral("from")).toString(),
                  QDate(2026, 12, 12).addDays(-c.leadDays).toString(Qt::ISODate));
        EXPECT_EQ(sources.value(QStringLiteral("to")).toString(),
                  QDate(2026, 12, 17).addDays(c.leadDays).toString(Qt::ISODate));
    }
}

} // namespace
