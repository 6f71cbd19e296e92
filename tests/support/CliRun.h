#pragma once

#include <QProcess>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

// What one run of vmdispo-cli gave; the exit code is -1 when it did not end by itself.
struct CliRun
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;

    QString errText() const { return QString::fromUtf8(err); }
};

// Room for the sanitizer builds on a busy machine; a run that needs longer is a fault of its own.
inline constexpr int kCliRunSeconds = 120;

// Runs vmdispo-cli with these arguments, as they are; `prepare` may redirect its streams or set limits
// before it starts. A run that does not end in time is killed and fails the test, so one hanging case
// does not stop the rest of the table.
inline CliRun RunCli(const QStringList& arguments, const std::function<void(QProcess&)>& prepare = {})
{
    QProcess process;
    if (prepare)
        prepare(process);
    process.start(QStringLiteral(VMDISPO_CLI_PROGRAM), arguments);
    if (!process.waitForFinished(kCliRunSeconds * 1000)) {
        ADD_FAILURE() << "vmdispo-cli " << arguments.join(QLatin1Char(' ')).left(300).toStdString()
                      << " did not end within " << kCliRunSeconds
                      << " s: " << process.errorString().toStdString();
        process.kill();
        process.waitForFinished();
        return {-1, process.readAllStandardOutput(), process.readAllStandardError()};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}
