#include "DemoData.h"
#include "core/data/DatabaseConnection.h"
#include "support/SqliteSuite.h"
#include "support/TempFiles.h"
#include "support/TextComparisonCases.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

class TextComparisonOnSqlite : public testing::Test
{
protected:
    void SetUp() override
    {
        DemoDataOptions demo;
        demo.sqliteFile = m_file;
        demo.today = QDate(2026, 3, 1);
        GenerateDemoData(demo);
    }

    // What a statement answers on a connection without the program's comparisons (another SQLite tool).
    QStringList plainAnswer(const QString& statement) const
    {
        QStringList values;
        {
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("plainTool"));
            db.setDatabaseName(m_file);
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            EXPECT_TRUE(db.open());
            QSqlQuery q(db);
            EXPECT_TRUE(q.exec(statement)) << statement.toStdString();
            while (q.next())
                values << q.value(0).toString();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("plainTool"));
        return values;
    }

    TempFolder m_dir;
    const QString m_file = m_dir.path(QStringLiteral("demo.sqlite"));
};

// The demo data as the program opens it answers texts in another case or with trailing blanks as the
// servers do (the same cases run on MariaDB).
TEST_F(TextComparisonOnSqlite, OtherCaseAndTrailingBlanksFindWhatTheServersFind)
{
    DatabaseConnection sqlite(QStringLiteral("textComparisonDemo"));
    ASSERT_TRUE(OpenSuiteFile(sqlite, m_file)) << sqlite.lastError().toStdString();
    text_comparison::CheckCases(sqlite, dbtSQLite);
}

// The file needs nothing of the program: another SQLite tool reads it, compares ASCII letters without
// regard to case, and finds its indexes in order, as the program does.
TEST_F(TextComparisonOnSqlite, AnotherSqliteToolReadsTheDemoFile)
{
    EXPECT_EQ(plainAnswer(QStringLiteral("SELECT ARTNR FROM MART WHERE ARTNR = 'ls-1000'")),
              QStringList{QStringLiteral("LS-1000")});
    EXPECT_EQ(plainAnswer(QStringLiteral("PRAGMA integrity_check")), QStringList{QStringLiteral("ok")});
    DatabaseConnection sqlite(QStringLiteral("textComparisonCheck"));
    ASSERT_TRUE(OpenSuiteFile(sqlite, m_file));
    QSqlQuery check(sqlite.database());
    ASSERT_TRUE(check.exec(QStringLiteral("PRAGMA integrity_check")) && check.next());
    EXPECT_EQ(check.value(0).toString(), QStringLiteral("ok"));
}

} // namespace
