#include "core/data/SqliteSideFiles.h"

#include "core/app/UnprivilegedUser.h"
#include "core/data/DatabaseConnection.h"
#include "core/data/MakeConnection.h"
#include "core/data/Query.h"
#include "support/ChildWithin.h"
#include "support/QtPrinters.h"
#include "support/RecordingFeedback.h"
#include "support/SqliteSuite.h"
#include "support/SuiteFixture.h"
#include "support/TempFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// A module of the suite that writes, in a process of its own: it runs `statements` on `file` and then
// stays as it is (connection open, transaction unfinished if one was begun) until `stop()`, when it ends
// without closing anything, as a killed writer would.
class SuiteWriter
{
public:
    SuiteWriter(const QString& file, const QStringList& statements)
    {
        int ready[2];
        if (::pipe(ready) != 0 || ::pipe(m_hold) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(ready[0]);
            ::close(m_hold[1]);
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("writer"));
            db.setDatabaseName(file);
            char ok = db.open() ? 'y' : 'n';
            QSqlQuery q(db);
            for (const QString& statement : statements) {
                if (!q.exec(statement))
                    ok = 'n';
            }
            [[maybe_unused]] auto w = ::write(ready[1], &ok, 1);
            char c;
            [[maybe_unused]] auto r = ::read(m_hold[0], &c, 1);
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(m_hold[0]);
        char ok = 'n';
        m_ready = ::read(ready[0], &ok, 1) == 1 && ok == 'y';
        ::close(ready[0]);
    }
    ~SuiteWriter() { stop(); }
    SuiteWriter(const SuiteWriter&) = delete;
    SuiteWriter& operator=(const SuiteWriter&) = delete;

    bool ready() const { return m_ready; }
    void stop()
    {
        if (m_pid <= 0)
            return;
        ::close(m_hold[1]);
        ::waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }

private:
    pid_t m_pid = -1;
    int m_hold[2] = {-1, -1};
    bool m_ready = false;
};

class SqliteSideFiles : public testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = m_dir.path(QStringLiteral("db"));
        ASSERT_TRUE(QDir().mkpath(m_folder));
        OpenForOthers(m_dir.path());
        OpenForOthers(m_folder, true);
        m_file = m_folder + QStringLiteral("/suite.sqlite");
    }
    void TearDown() override
    {
        OpenForOthers(m_folder, true);
        SetDatabaseTypeAndPrefix(dbtNone, QString());
    }

    void writeWalDatabase()
    {
        WriteSuiteDatabase(m_file, {QStringLiteral("pragma journal_mode=WAL")});
        QFile::setPermissions(m_file,
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
        ASSERT_FALSE(QFileInfo::exists(m_file + QStringLiteral("-wal")));
    }

    // Opens the database as the program does and reads the user DEMO's first name; what went wrong
    // otherwise, with the one message shown.
    QString openAndRead() const
    {
        RecordingFeedback feedback;
        DatabaseConnection connection(QStringLiteral("sideFiles"));
        if (!OpenSuiteFile(connection, m_file)) {
            if (feedback.messages.size() != 1)
                return QStringLiteral("refused with %1 messages").arg(feedback.messages.size());
            return feedback.messages[0].text;
        }
        Query query(&connection, QStringLiteral("qry"));
        if (!OpenQuerySQL(query, {QStringLiteral("select Vorname from TALUSER where KURZNAME='DEMO'")}))
            return QStringLiteral("no answer");
        return FieldStr(query, QStringLiteral("Vorname"));
    }

    QStringList sideFiles() const
    {
        return QDir(m_folder).entryList({QStringLiteral("suite.sqlite-*")}, QDir::Files | QDir::System);
    }

    TempFolder m_dir;
    QString m_folder;
    QString m_file;
};

TEST_F(SqliteSideFiles, ADatabaseInRollbackModeOpensAsBefore)
{
    WriteSuiteDatabase(m_file);
    EXPECT_EQ(AsUnprivilegedUser([&] { return openAndRead(); }), QStringLiteral("Dora"));
    EXPECT_EQ(sideFiles(), QStringList());
}

// The reader would make -wal and -shm as itself; the suite's own writers could not write afterwards.
TEST_F(SqliteSideFiles, AWalDatabaseWithoutItsFilesIsNotOpenedByAnotherUser)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "another user than the database's owner needs a run as root";
    writeWalDatabase();
    const QByteArray before = TempFolder::read(m_file);
    const QString report = AsUnprivilegedUser([&] { return openAndRead(); });
    EXPECT_EQ(report, QStringLiteral("Die Datenbank \"") + m_file +
                          QStringLiteral(
                              "\" wird im WAL-Modus geführt, und ihre Dateien \"-wal\" und \"-shm\" fehlen "
                              "gerade. Beim Lesen würde dieses Programm sie als Benutzer \"nobody\" anlegen, "
                              "nicht als Eigentümer \"root\" der Datenbank, und die Programme der Suite "
                              "könnten danach nicht mehr in die Datenbank schreiben. Sie wird deshalb nicht "
                              "geöffnet. Abhilfe: die Datenbank im Journal-Modus DELETE führen (PRAGMA "
                              "journal_mode=DELETE)."));
    EXPECT_EQ(sideFiles(), QStringList());
    EXPECT_EQ(TempFolder::read(m_file), before);

    // Its owner makes them as the suite's own modules would.
    EXPECT_EQ(openAndRead(), QStringLiteral("Dora"));
}

// While a module of the suite has it open, its files are there and are only read; what that module
// wrote but did not yet copy into the database file is read too.
TEST_F(SqliteSideFiles, AWalDatabaseInUseIsReadWithItsLatestChanges)
{
    writeWalDatabase();
    SuiteWriter writer(m_file, {QStringLiteral("pragma wal_autocheckpoint=0"),
                                QStringLiteral("update TALUSER set Vorname='Doris' where KURZNAME='DEMO'")});
    ASSERT_TRUE(writer.ready());
    ASSERT_EQ(sideFiles(),
              (QStringList{QStringLiteral("suite.sqlite-shm"), QStringLiteral("suite.sqlite-wal")}));
    EXPECT_EQ(AsUnprivilegedUser([&] { return openAndRead(); }), QStringLiteral("Doris"));
    const QFileInfo shm(m_file + QStringLiteral("-shm"));
    EXPECT_EQ(shm.ownerId(), ::geteuid());
}

TEST_F(SqliteSideFiles, AWalDatabaseInAFolderTheReaderCannotWriteNamesTheFolder)
{
    writeWalDatabase();
    QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                                        QFile::ReadOther | QFile::ExeOther);
    EXPECT_EQ(
        AsUnprivilegedUser([&] { return openAndRead(); }),
        QStringLiteral("Die Datenbank \"") + m_file +
            QStringLiteral("\" wird im WAL-Modus geführt; zum Lesen braucht SQLite ihre Dateien \"-wal\" "
                           "und \"-shm\", und dieser Benutzer kann sie im Ordner \"") +
            m_folder + QStringLiteral("\" weder lesen noch anlegen."));
    EXPECT_EQ(sideFiles(), QStringList());
}

// A writer that stopped in the middle of a transaction leaves a hot journal; a reader must neither read
// the half-written pages nor seem to have tried to write.
TEST_F(SqliteSideFiles, AHotJournalIsNamedAndLeftToTheSuitesWriters)
{
    WriteSuiteDatabase(m_file);
    {
        SuiteWriter killed(
            m_file,
            {QStringLiteral("pragma cache_size=10"), QStringLiteral("begin"),
             QStringLiteral("update TALUSER set Vorname='Halb'"), QStringLiteral("create table BIG (B blob)"),
             QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n "
                            "where i < 2000) insert into BIG select randomblob(1000) from n")});
        ASSERT_TRUE(killed.ready());
    }
    const QString journal = m_file + QStringLiteral("-journal");
    ASSERT_GT(QFileInfo(journal).size(), 0);
    const QByteArray before = TempFolder::read(m_file);
    const QString report = openAndRead();
    EXPECT_EQ(report,
              QStringLiteral("Die Datenbank \"") + m_file +
                  QStringLiteral("\" kann nicht gelesen werden: ein abgebrochener Schreibvorgang hat das "
                                 "Journal \"") +
                  journal +
                  QStringLiteral("\" hinterlassen. Erst ein Programm der Suite, das in die Datenbank "
                                 "schreiben darf, stellt ihren letzten vollständigen Stand wieder her; "
                                 "dieses Programm liest nur."));
    EXPECT_FALSE(report.contains(QStringLiteral("readonly")));
    EXPECT_EQ(TempFolder::read(m_file), before);
    EXPECT_GT(QFileInfo(journal).size(), 0);

    // A writer of the suite puts it back; then it is read as it was before the transaction.
    {
        SuiteWriter repair(m_file, {QStringLiteral("select count(*) from TALUSER")});
        ASSERT_TRUE(repair.ready());
    }
    EXPECT_EQ(openAndRead(), QStringLiteral("Dora"));
}

TEST_F(SqliteSideFiles, WhatIsNoPlainFileIsNotOpened)
{
    const QString fifo = m_folder + QStringLiteral("/pipe.sqlite");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    for (const QString& file : {fifo, QStringLiteral("/dev/zero"), m_folder}) {
        const QString report = InChildWithin(20, [&] {
            RecordingFeedback feedback;
            DatabaseConnection connection(QStringLiteral("noFile"));
            if (OpenSuiteFile(connection, file))
                return QStringLiteral("opened");
            return feedback.messages.size() == 1 ? feedback.messages[0].text : QStringLiteral("no message");
        });
        EXPECT_EQ(report, QStringLiteral("Die Datenbank-Datei \"") + file +
                              QStringLiteral("\" ist keine gewöhnliche Datei!"));
    }
}

} // namespace
