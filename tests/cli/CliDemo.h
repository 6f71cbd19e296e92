#pragma once

#include "DemoData.h"
#include "support/TempFiles.h"

#include <QProcess>
#include <gtest/gtest.h>

// What one run of vmdispo-cli gave.
struct CliRun
{
    int exitCode;
    QByteArray out;
    QString err;
};

// Runs vmdispo-cli with these arguments, as they are.
inline CliRun RunCliProgram(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(VMDISPO_CLI_PROGRAM), arguments);
    EXPECT_TRUE(process.waitForFinished(60000));
    return {process.exitCode(), process.readAllStandardOutput(),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

// The installation the CLI tests log in to: the demo data of `today` in demo.sqlite and the main INI file
// VELMAR.INI (SQLite, a user root of its own) in `dir`. Returns the database file.
inline QString WriteCliDemoInstallation(const TempFolder& dir, const QDate& today = QDate(2026, 12, 12))
{
    DemoDataOptions demo;
    demo.sqliteFile = dir.path(QStringLiteral("demo.sqlite"));
    demo.today = today;
    GenerateDemoData(demo);
    dir.write(QStringLiteral("VELMAR.INI"), "[Path]\r\nUser=" + dir.path(QStringLiteral("User")).toUtf8() +
                                                "\r\n[Options]\r\nDatabaseDriverName=SQLITE\r\n"
                                                "DatabaseName=demo.sqlite\r\n");
    return demo.sqliteFile;
}
