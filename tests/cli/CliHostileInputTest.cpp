#include "DemoData.h"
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
    DemoDataOptions demo;
    demo.sqliteFile = dir.path(QStringLiteral("demo.sqlite"));
    demo.today = QDate(2026, 12, 12);
    GenerateDemoData(demo);
    dir.write(QStringLiteral("VELMAR.INI"), "[Path]\r\nUser=" + dir.path(QStringLiteral("User")).toUtf8() +
                                                "\r\n[Options]\r\nDatabaseDriverName=SQLITE\r\n"
                                                "DatabaseName=demo.sqlite\r\n");
    const QByteArray before = FileHash(demo.sqliteFile);
    hostile::CheckHostileCases(dir.path(QStringLiteral("VELMAR")));
    EXPECT_EQ(FileHash(demo.sqliteFile), before);
}

} // namespace
