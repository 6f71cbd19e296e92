#include "cli/CliDemo.h"
#include "server/ServerProcess.h"

#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <cstdio>

namespace {

const std::string kArticle = "/api/v1/articles?text=LS-1000";

// The demo database copied to `name` in `dir`, LS-1000's type text changed to `type`.
QString ChangedCopy(const TempFolder& dir, const QString& from, const char* name, const char* type)
{
    const QString file = dir.path(QString::fromLatin1(name));
    EXPECT_TRUE(QFile::copy(from, file));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("changed"));
        db.setDatabaseName(file);
        EXPECT_TRUE(db.open());
        QSqlQuery update(db);
        EXPECT_TRUE(update.exec(
            QStringLiteral("UPDATE MART SET TYP = '%1' WHERE ARTNR = 'LS-1000'").arg(QLatin1String(type))))
            << update.lastError().text().toStdString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("changed"));
    return file;
}

// The service on the SQLite demo installation, its parameters read again every second, with two workers:
// each holds a connection of its own to the file.
class ServerDatabaseFile : public testing::Test
{
protected:
    void SetUp() override
    {
        m_file = WriteCliDemoInstallation(m_dir);
        m_server = std::make_unique<ServerProcess>(
            QStringList{QStringLiteral("/K=") + m_dir.path(QStringLiteral("VELMAR")),
                        QStringLiteral("--parameter-seconds"), QStringLiteral("1"),
                        QStringLiteral("--workers"), QStringLiteral("2")});
        ASSERT_GT(m_server->port(), 0);
        const httplib::Result login = m_server->client()->Post(
            "/api/v1/login", R"({"user":"DEMO","password":"DEMO"})", "application/json");
        ASSERT_TRUE(login && login->status == 200);
        m_headers = {
            {"Authorization", "Bearer " + QJsonDocument::fromJson(QByteArray::fromStdString(login->body))
                                              .object()
                                              .value(QStringLiteral("token"))
                                              .toString()
                                              .toStdString()}};
        // Both workers have their connection open before the file changes.
        for (int i = 0; i < 4; ++i)
            ASSERT_NE(article().find("KW-12 Topteil"), std::string::npos);
    }

    // The article's answer: its body, or the status when it is no 200.
    std::string article() const
    {
        const httplib::Result r = m_server->client()->Get(kArticle, m_headers);
        if (!r)
            return "no answer";
        return r->status == 200 ? r->body : std::to_string(r->status);
    }

    // Whether the article's answer comes to satisfy `done` within a generous time, and then stays so.
    template <typename Done> bool comesTo(Done done) const
    {
        const QDeadlineTimer deadline(60000);
        while (!done(article())) {
            if (deadline.hasExpired())
                return false;
            QThread::msleep(50);
        }
        for (int i = 0; i < 4; ++i) {
            if (!done(article()))
                return false;
        }
        return true;
    }

    TempFolder m_dir;
    QString m_file;
    std::unique_ptr<ServerProcess> m_server;
    httplib::Headers m_headers;
};

// A new file renamed over the database, as a restore or a copy from the suite's server does it: the
// service answers from the new one, as the CLI does.
TEST_F(ServerDatabaseFile, AnswersFromAFileRenamedOverTheDatabase)
{
    const QString replacement = ChangedCopy(m_dir, m_file, "neu.sqlite", "Ersatzdatei");
    ASSERT_EQ(std::rename(QFile::encodeName(replacement).constData(), QFile::encodeName(m_file).constData()),
              0);
    EXPECT_TRUE(
        comesTo([](const std::string& body) { return body.find("Ersatzdatei") != std::string::npos; }));
}

// The database file removed: no answer from the old data, 503 for the data and for health; once a file
// is there again it is read.
TEST_F(ServerDatabaseFile, RefusesOnceTheFileIsRemovedAndReadsTheNextOne)
{
    const QString later = ChangedCopy(m_dir, m_file, "spaeter.sqlite", "Wiederda");
    ASSERT_TRUE(QFile::remove(m_file));
    EXPECT_TRUE(comesTo([](const std::string& body) { return body == "503"; }));
    const httplib::Result health = m_server->client()->Get("/api/v1/health");
    ASSERT_TRUE(health);
    EXPECT_EQ(health->status, 503);

    ASSERT_EQ(std::rename(QFile::encodeName(later).constData(), QFile::encodeName(m_file).constData()), 0);
    EXPECT_TRUE(comesTo([](const std::string& body) { return body.find("Wiederda") != std::string::npos; }));
    EXPECT_EQ(m_server->client()->Get("/api/v1/health")->status, 200);
}

} // namespace
