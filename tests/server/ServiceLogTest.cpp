/*
 * Checks the ServiceLog singleton with its sink swapped for a line list and its clock for a
 * settable time point. Identical consecutive messages are written once and their repeats folded
 * into a " (N weitere Male in S s)" summary, which comes out on flush, before a different message,
 * before an access line once the window has passed, or with a repeat 10 s or more after the first
 * one counted. Control characters are turned into spaces or \xHH escapes. A last test writes to
 * the real standard error from four threads and checks that every line arrives whole.
 */
#include "server/ServiceLog.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <gtest/gtest.h>
#include <map>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Each test sees only the lines it writes, and time moves only when at() is called, so the
// durations in summaries are exact.
class ServiceLogTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The sink replaces the normal output, so nothing reaches standard error while the fixture
        // runs.
        log.setSink([this](const QByteArray& line) { lines.push_back(line.toStdString()); });
        log.setClock([this] { return now; });
    }
    void TearDown() override
    {
        // The log is a process-wide singleton, so both hooks are cleared here;
        // ConcurrentWritersGiveWholeLines reads standard error and expects the default output
        // again.
        log.setSink(nullptr);
        log.setClock(nullptr);
    }
    void at(double seconds)
    {
        // The double is cast to the clock's own duration, so at(0.5) puts the log half a second
        // after start and at(i * 0.01) steps in 10 ms.
        now = start +
              std::chrono::duration_cast<ServiceLog::Clock::duration>(std::chrono::duration<double>(seconds));
    }

    ServiceLog& log = ServiceLog::instance();
    Lines lines;
    // start is captured once per test; all times given to at() are offsets from it, so the real
    // wall clock never shows in a summary.
    ServiceLog::Clock::time_point start = ServiceLog::Clock::now();
    ServiceLog::Clock::time_point now = start;
};

const QString kLost = QStringLiteral("Datenbankfehler: Verbindung zum Server verloren");

} // namespace

// A dead database under load: one line for the message and one for its repeats.
TEST_F(ServiceLogTest, ThousandIdenticalMessagesGiveOneLineAndOneSummary)
{
    // The calls run from 0 to 9.99 s, so no repeat is 10 s after the first one counted and all 999
    // wait for the flush.
    for (int i = 0; i < 1000; ++i) {
        at(i * 0.01);
        log.message(kLost);
    }
    EXPECT_EQ(lines, Lines{kLost.toStdString()});
    log.flush();
    EXPECT_EQ(lines, (Lines{kLost.toStdString(), kLost.toStdString() + " (999 weitere Male in 10 s)"}));
    // A second flush with nothing pending adds no line.
    log.flush();
    EXPECT_EQ(lines.size(), 2u);
}

TEST_F(ServiceLogTest, AlternatingMessagesAreAllWritten)
{
    // Only consecutive identical messages fold: each call differs from the one before, so all six
    // are written and the flush adds nothing.
    for (int i = 0; i < 3; ++i) {
        log.message(QStringLiteral("Abfragefehler: A"));
        log.message(QStringLiteral("Abfragefehler: B"));
    }
    log.flush();
    EXPECT_EQ(lines, (Lines{"Abfragefehler: A", "Abfragefehler: B", "Abfragefehler: A", "Abfragefehler: B",
                            "Abfragefehler: A", "Abfragefehler: B"}));
}

// Under load every failing request writes its access line between the repeats: they do not break the run.
// Once its window has passed, an access line brings the summary out, so a flood that stops is told too.
TEST_F(ServiceLogTest, AccessLinesBetweenRepeatsKeepTheRun)
{
    const QByteArray request = "127.0.0.1 DEMO GET /api/v1/availability 503 212 3ms";
    // Message and access line alternate at 0, 0.5, ..., 2 s: the first message is written, the
    // four later ones are counted, and every access line is written at once.
    for (int i = 0; i < 5; ++i) {
        at(i * 0.5);
        log.message(kLost);
        log.access(request);
    }
    const std::string lost = kLost.toStdString();
    const std::string line = request.toStdString();
    EXPECT_EQ(lines, (Lines{lost, line, line, line, line, line}));
    // At 12.5 s the window has passed, so the next access line first writes the summary of the
    // four repeats and then itself.
    at(12.5);
    log.access(request);
    EXPECT_EQ(lines, (Lines{lost, line, line, line, line, line, lost + " (4 weitere Male in 2 s)", line}));
    // With no repeat pending, this message is written at once and the flush after it adds nothing.
    log.message(QStringLiteral("Abfragefehler: A"));
    log.flush();
    EXPECT_EQ(lines.back(), "Abfragefehler: A");
}

// A flood that never stops still shows in the journal: the repeats are summed up with the first repeat
// that comes 10 s or more after the first one counted, and counting starts again with it.
TEST_F(ServiceLogTest, LongRunIsSummarisedEveryTenSeconds)
{
    const std::string lost = kLost.toStdString();
    for (const double second : {0.0, 5.0, 14.9}) {
        at(second);
        log.message(kLost);
    }
    EXPECT_EQ(lines, Lines{lost}); // 14.9 s after the message, but 9.9 s after the first repeat
    at(15);
    log.message(kLost);
    EXPECT_EQ(lines, (Lines{lost, lost + " (2 weitere Male in 15 s)"}));
    at(16.5);
    log.message(QStringLiteral("Anmeldung fehlgeschlagen"));
    EXPECT_EQ(lines, (Lines{lost, lost + " (2 weitere Male in 15 s)", lost + " (1 weitere Male in 1 s)",
                            "Anmeldung fehlgeschlagen"}));
}

// A database value inside a message must not start a line of its own or steer the terminal.
TEST_F(ServiceLogTest, ControlCharactersStayOnTheLine)
{
    // The expected lines show both rules: line breaks, carriage returns and tabs become a single
    // space, with trailing ones dropped, while other control characters, C0 or C1, and DEL are
    // written as \xHH. Ordinary non-ASCII text passes unchanged.
    const struct
    {
        QString message;
        std::string line;
    } cases[] = {
        {QStringLiteral("Abfragefehler:\nSELECT ARTNR\nFROM ART"), "Abfragefehler: SELECT ARTNR FROM ART"},
        {QStringLiteral("Zeile 1\r\nZeile 2\r\n"), "Zeile 1 Zeile 2"},
        {QStringLiteral("Wert\tmit Tab\rund Wagenrücklauf"), "Wert mit Tab und Wagenrücklauf"},
        {QStringLiteral("Farbe \x1b[31mrot\x07"), "Farbe \\x1B[31mrot\\x07"},
        {QString::fromUtf8("Null\0Byte und DEL\x7f", 18), "Null\\x00Byte und DEL\\x7F"},
        {QStringLiteral("C1 ") + QChar(0x9B) + QStringLiteral("2J, NEL") + QChar(0x85) +
             QStringLiteral("LS") + QChar(0x2028) + QStringLiteral("Ende"),
         "C1 \\x9B2J, NEL LS Ende"},
        {QStringLiteral("Artikel „Bühne 2×1 m“ bleibt"), "Artikel „Bühne 2×1 m“ bleibt"},
    };
    for (const auto& c : cases)
        log.message(c.message);
    // Access lines escape a line feed as \x0A rather than turning it into a space.
    log.access("127.0.0.1 - \"GET /a\nb\x1b[2J\" 404 1 ms");
    log.access("127.0.0.1 - \"GET /Bühne\" 404 1 ms");
    Lines expected;
    for (const auto& c : cases)
        expected.push_back(c.line);
    expected.push_back("127.0.0.1 - \"GET /a\\x0Ab\\x1B[2J\" 404 1 ms");
    expected.push_back("127.0.0.1 - \"GET /Bühne\" 404 1 ms");
    EXPECT_EQ(lines, expected);
}

TEST_F(ServiceLogTest, QtWarningsGoThroughTheLog)
{
    // Installs a Qt message handler, so qWarning output takes the same repeat folding as
    // message().
    LogQtMessagesToServiceLog();
    for (int i = 0; i < 3; ++i)
        qWarning("QSqlDatabasePrivate::removeDatabase: connection 'worker-1' is still in use");
    // The handler is removed before the flush so that no later test routes Qt warnings here.
    qInstallMessageHandler(nullptr);
    log.flush();
    EXPECT_EQ(lines, (Lines{"QSqlDatabasePrivate::removeDatabase: connection 'worker-1' is still in use",
                            "QSqlDatabasePrivate::removeDatabase: connection 'worker-1' is still in use "
                            "(2 weitere Male in 0 s)"}));
}

// Four threads on standard error: every line whole, none lost, each repeat counted once.
TEST(ServiceLog, ConcurrentWritersGiveWholeLines)
{
    QTemporaryFile capture;
    ASSERT_TRUE(capture.open());
    // Anything still buffered for the old standard error is written out before the descriptor is
    // swapped, so it does not land in the capture.
    std::fflush(stderr);
    // The original descriptor is kept so it can be put back at the end.
    const int savedStderr = dup(STDERR_FILENO);
    ASSERT_GE(savedStderr, 0);
    ASSERT_GE(dup2(capture.handle(), STDERR_FILENO), 0);

    constexpr int kThreads = 4;
    constexpr int kRounds = 500;
    // Long messages and long access lines make any split or interleaved write show up as a broken
    // line.
    const QString shared = QStringLiteral("Datenbankfehler ") + QString(2000, QLatin1Char('x'));
    ServiceLog& log = ServiceLog::instance();
    // Empties any count left by an earlier test before the writers start.
    log.flush();
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&log, &shared, t] {
            for (int i = 0; i < kRounds; ++i) {
                for (int k = 0; k < 3; ++k)
                    log.message(shared);
                log.access("GET /api/day-table?thread=" + QByteArray::number(t) +
                           "&round=" + QByteArray::number(i) + ' ' + QByteArray(3000, 'y'));
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    log.flush();
    dup2(savedStderr, STDERR_FILENO);
    close(savedStderr);

    QFile written(capture.fileName());
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray all = written.readAll();
    ASSERT_TRUE(all.endsWith('\n'));
    const QByteArray sharedLine = shared.toUtf8();
    const QRegularExpression summary(QStringLiteral("^ \\((\\d+) weitere Male in \\d+ s\\)$"));
    int messages = 0;
    std::map<QByteArray, int> accessLines;
    // chopped(1) drops the final newline so that split yields no empty last element; the endsWith
    // check above proves the last line is whole.
    for (const QByteArray& line : all.chopped(1).split('\n')) {
        if (line.startsWith("GET ")) {
            ++accessLines[line];
        } else if (line == sharedLine) {
            ++messages;
        } else {
            // Any other line must be the shared message followed by a summary; its count is added,
            // so written copies plus summed repeats must total 4 × 500 × 3 = 6000.
            ASSERT_TRUE(line.startsWith(sharedLine)) << line.left(80).toStdString();
            const QRegularExpressionMatch match =
                summary.match(QString::fromUtf8(line.mid(sharedLine.size())));
            ASSERT_TRUE(match.hasMatch()) << line.mid(sharedLine.size()).toStdString();
            messages += match.captured(1).toInt();
        }
    }
    EXPECT_EQ(messages, kThreads * kRounds * 3);
    // Thread and round make each access line unique, so 2000 distinct lines, each seen once and
    // ending in all 3000 'y's, show that none was lost, doubled or cut.
    ASSERT_EQ(accessLines.size(), static_cast<size_t>(kThreads * kRounds));
    for (const auto& [line, count] : accessLines) {
        EXPECT_EQ(count, 1);
        EXPECT_TRUE(line.endsWith(' ' + QByteArray(3000, 'y')));
    }
}
