/*
 * Runs every hostile command-line case against the SQLite demo installation and checks that the
 * database file stays byte for byte the same, comparing a SHA-256 hash taken before the cases with
 * one taken after.
 */
#include "cli/CliDemo.h"
#include "cli/HostileCliCases.h"
#include "support/TempFiles.h"

#include <QCryptographicHash>
#include <QFile>
#include <gtest/gtest.h>

namespace {

QByteArray FileHash(const QString& file)
{
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&f);
    return hash.result().toHex();
}

TEST(CliHostileInput, EveryCaseIsAnsweredOrRefusedOnSqliteAndNothingIsWritten)
{
    TempFolder dir;
    const QString database = WriteCliDemoInstallation(dir);
    const QByteArray before = FileHash(database);
    hostile::CheckHostileCases(dir.path(QStringLiteral("VELMAR")));
    EXPECT_EQ(FileHash(database), before);
}

} // namespace
