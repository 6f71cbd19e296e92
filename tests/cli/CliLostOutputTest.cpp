/*
 * Checks that each command exits 1 with exactly one German line on stderr when its standard output
 * cannot be written whole. FullDevice finds a character device that refuses every byte, and the
 * test skips when there is none. Each command is run twice: once with stdout sent to that device
 * and once with stdout closed in the child. The commands are --version and --help, plus the day
 * table, search, shortages, free and order-check in each of the json, csv and table formats.
 */
#include "cli/CliDemo.h"
#include "cli/HostileCliCases.h"
#include "support/TempFiles.h"

#include <QFileInfo>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// A device that takes no byte: a private node with the full disk's numbers where one may be made (root),
// else the machine's /dev/full, which the child only writes to; empty when there is neither.
QString FullDevice(const TempFolder& dir)
{
    const QString node = dir.path(QStringLiteral("voll"));
    // Creating a device node needs privilege; the node is kept only if it can also be opened for
    // writing, otherwise the machine's device is tried.
    if (::mknod(QFile::encodeName(node).constData(), S_IFCHR | 0600, makedev(1, 7)) == 0) {
        const int fd = ::open(QFile::encodeName(node).constData(), O_WRONLY);
        if (fd >= 0) {
            ::close(fd);
            return node;
        }
    }
    return QFileInfo::exists(QStringLiteral("/dev/full")) ? QStringLiteral("/dev/full") : QString();
}

// Every command follows one rule: an output that did not arrive whole (a full disk, a closed stream)
// exits 1 with one line saying so, in every format.
TEST(CliLostOutput, EveryCommandExitsOneInOneLine)
{
    TempFolder dir;
    WriteCliDemoInstallation(dir);
    const QString full = FullDevice(dir);
    if (full.isEmpty())
        GTEST_SKIP() << "no device to stand for a full disk";
    const QString mainIni = dir.path(QStringLiteral("VELMAR"));
    const QString dayTable = QStringLiteral("Die Tabelle konnte nicht vollständig ausgegeben werden.");
    const QString articles = QStringLiteral("Die Artikelliste konnte nicht vollständig ausgegeben werden.");
    const QString shortages = QStringLiteral("Die Liste konnte nicht vollständig ausgegeben werden.");
    const QString check = QStringLiteral("Die Prüfung konnte nicht vollständig ausgegeben werden.");
    const hostile::Options order{{QStringLiteral("--order"), QStringLiteral("10173")}};
    const QString anyOutput = QStringLiteral("Die Ausgabe konnte nicht vollständig geschrieben werden.");
    const hostile::Options search{{QStringLiteral("--text"), QStringLiteral("%")}};
    const hostile::Options period{{QStringLiteral("--from"), QStringLiteral("01.11.2026")},
                                  {QStringLiteral("--to"), QStringLiteral("31.03.2027")}};
    // --version and --help expect the general output message rather than one naming a list.
    std::vector<std::pair<QStringList, QString>> commands{
        {{QStringLiteral("--version")}, anyOutput},
        {{QStringLiteral("--help")}, anyOutput},
    };
    // Five commands in three formats plus the two above give 17 commands, each run with both kinds
    // of lost output, 34 runs in all.
    for (const QString& format : {QStringLiteral("json"), QStringLiteral("csv"), QStringLiteral("table")}) {
        const hostile::Options as{{QStringLiteral("--format"), format}};
        commands.push_back({hostile::Arguments(mainIni, as, {}), dayTable});
        commands.push_back({hostile::Arguments(mainIni, search, {QStringLiteral("--format"), format},
                                               QStringLiteral("search")),
                            articles});
        commands.push_back({hostile::Arguments(mainIni, period, {QStringLiteral("--format"), format},
                                               QStringLiteral("shortages")),
                            shortages});
        // "free" expects the same sentence as "shortages".
        commands.push_back({hostile::Arguments(mainIni, period, {QStringLiteral("--format"), format},
                                               QStringLiteral("free")),
                            shortages});
        commands.push_back({hostile::Arguments(mainIni, order, {QStringLiteral("--format"), format},
                                               QStringLiteral("order-check")),
                            check});
    }
    // "full" sends stdout to the refusing device, so writes fail. "closed" closes descriptor 1 in
    // the child between fork and exec, so the program starts with no stdout at all.
    const std::pair<const char*, std::function<void(QProcess&)>> outputs[] = {
        {"full", [&](QProcess& p) { p.setStandardOutputFile(full); }},
        {"closed", [](QProcess& p) { p.setChildProcessModifier([] { ::close(STDOUT_FILENO); }); }},
    };
    for (const auto& [arguments, message] : commands) {
        for (const auto& [output, prepare] : outputs) {
            // The trace names the kind of lost output and the whole argument list, so a failing
            // one of the 34 runs can be told apart.
            SCOPED_TRACE(output + (QLatin1Char(' ') + arguments.join(QLatin1Char(' '))).toStdString());
            const CliRun r = RunCli(arguments, prepare);
            EXPECT_EQ(r.exitCode, 1);
            // Exactly the message and one newline: any extra line or partial text on stderr fails
            // the run.
            EXPECT_EQ(r.errText(), message + QLatin1Char('\n'));
        }
    }
}

} // namespace
