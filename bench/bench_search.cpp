// The article search per key release, as the dialog runs it: the statement built from the dialog's
// settings and started in the background; timed until its first rows are in the list (what the user
// waits for after a key: the statement limited to a page and one row; typing itself never waits, the
// statement runs in a thread of its own) and, for comparison, until the whole result has arrived (what
// scrolling past the first page costs). On the SQLite demo database, on a copy with VMDISPO_BENCH_ARTICLES
// more articles (default 50 000: copies of the demo articles under new numbers, in the same groups) and, when
// the MariaDB test server is configured (source build/mariadb/env), on the same scaled data there, read
// through ODBC as an installation reads it. The target is under 50 ms per key release. Arguments: database (0
// SQLite demo, 1 SQLite scaled, 2 MariaDB scaled) and search:
//   0 article number, first key ("S")        1 type, five keys ("KW-12")
//   2 multi-field search, first key ("k")    3 multi-field search, a word ("topteil")
//   4 a click in the group tree (no text)    5 every article ("%" in TYP)
// Counter values: the values handed over (rows × columns).
//
// Run: build/default/bench/bench_search (VMDISPO_BENCH_ARTICLES=100000 for a larger copy)
#include "../tests/support/MariaDbEnvironment.h"
#include "DemoData.h"
#include "core/data/BackgroundQuery.h"
#include "core/data/DatabaseConnection.h"
#include "core/data/DatabaseType.h"
#include "core/data/MakeConnection.h"
#include "core/data/RowLimit.h"
#include "core/data/SqliteTextComparison.h"
#include "core/data/TablePrefix.h"
#include "core/search/ArticleQuery.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const QDate kToday(2026, 12, 12);

ArticleSearchSettings SearchSettings(int search)
{
    ArticleSearchSettings s;
    s.kind = ArticleKind::Alle;
    switch (search) {
    case 0:
        s.searchText = QStringLiteral("S");
        break;
    case 1:
        s.searchText = QStringLiteral("KW-12");
        s.sortColumn = QStringLiteral("TYP");
        break;
    case 2:
    case 3:
        s.intelliSearch = true;
        s.intelliFields = ArticleIntelliSearchFields(true);
        s.searchText = search == 2 ? QStringLiteral("k") : QStringLiteral("topteil");
        break;
    case 4:
        s.minLength = 0;
        s.topGroup = QStringLiteral("Beschallung");
        s.group = QStringLiteral("Lautsprecher");
        break;
    default:
        s.searchText = QStringLiteral("%");
        s.sortColumn = QStringLiteral("TYP");
        break;
    }
    return s;
}

struct Target
{
    DatabaseConnection* connection = nullptr;
    TDatabaseType type = dbtSQLite;
    QString prefix;
};
Target g_targets[3];

// Runs the search once; `untilLast` waits for the whole result, else for the first rows. The rows
// handed over are copied as the list model copies them.
qsizetype RunSearch(BackgroundQuery& query, const QString& statement, bool untilLast)
{
    QEventLoop loop;
    qsizetype values = 0;
    QVariantList list;
    const auto rows = QObject::connect(&query, &BackgroundQuery::rowsRead,
                                       [&](const QStringList&, const QVariantList& r, bool last) {
                                           list.append(r);
                                           values = list.size();
                                           if (!untilLast || last)
                                               loop.quit();
                                       });
    const auto failed = QObject::connect(&query, &BackgroundQuery::failed,
                                         [&](const QString& message) { qFatal("%s", qPrintable(message)); });
    query.start(statement);
    if (query.isRunning())
        loop.exec();
    QObject::disconnect(rows);
    QObject::disconnect(failed);
    return values;
}

void BM_SearchKeyRelease(benchmark::State& state)
{
    const Target& target = g_targets[state.range(0)];
    if (!target.connection) {
        state.SkipWithError("no MariaDB test server (source build/mariadb/env)");
        return;
    }
    SetDatabaseTypeAndPrefix(target.type, target.prefix);
    const ArticleSearchSettings settings = SearchSettings(static_cast<int>(state.range(1)));
    const bool untilLast = state.range(2) == 1;
    BackgroundQuery query(target.connection);
    qsizetype values = 0;
    for (auto _ : state) {
        const ArticleQuery built = BuildArticleQuery(settings);
        const QString whole = ApplyTablePrefix(built.lines.join(QLatin1String("\r\n")));
        // Per key release the dialog asks for a page and one row (is there more?); the whole result
        // only when the list is scrolled past it.
        const QString sent = untilLast ? whole : *LimitRows(whole, 201, target.type);
        values = RunSearch(query, sent, untilLast);
    }
    query.cancel();
    state.counters["values"] = static_cast<double>(values);
}
BENCHMARK(BM_SearchKeyRelease)
    ->ArgNames({"db", "search", "whole"})
    ->ArgsProduct({{0, 1, 2}, {0, 1, 2, 3, 4, 5}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// Adds `count` articles to `table` of `db`: the demo articles again and again under new numbers.
bool AddArticles(QSqlDatabase db, const QString& table, int count)
{
    QSqlQuery read(db);
    read.exec(QStringLiteral("select * from %1 order by ARTNR").arg(table));
    const QSqlRecord record = read.record();
    std::vector<std::vector<QVariant>> templates;
    while (read.next()) {
        std::vector<QVariant> values;
        for (int i = 0; i < record.count(); ++i)
            values.push_back(read.value(i));
        templates.push_back(std::move(values));
    }
    const auto artNr = static_cast<size_t>(record.indexOf(QStringLiteral("ARTNR")));
    const auto typ = static_cast<size_t>(record.indexOf(QStringLiteral("TYP")));
    QStringList columns;
    QStringList marks;
    for (int i = 0; i < record.count(); ++i) {
        columns << record.fieldName(i);
        marks << QStringLiteral("?");
    }
    db.transaction();
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral("insert into %1 (%2) values (%3)")
                       .arg(table, columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
    bool ok = !templates.empty();
    for (int n = 0; ok && n < count; ++n) {
        std::vector<QVariant> values = templates[static_cast<size_t>(n) % templates.size()];
        values[artNr] = QStringLiteral("S%1-").arg(n, 5, 10, QLatin1Char('0')) + values[artNr].toString();
        values[typ] = values[typ].toString().left(33) + QStringLiteral(" %1").arg(n);
        for (size_t i = 0; i < values.size(); ++i)
            insert.bindValue(static_cast<int>(i), values[i]);
        ok = insert.exec();
    }
    return db.commit() && ok;
}

int ScaledArticles()
{
    return qEnvironmentVariableIsSet("VMDISPO_BENCH_ARTICLES")
               ? qEnvironmentVariableIntValue("VMDISPO_BENCH_ARTICLES")
               : 50000;
}

bool ScaleSqlite(const QString& file)
{
    const QString name = QStringLiteral("benchScale");
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        // The new keys go into the indexes in the order the program compares in.
        ok = db.open() && UseSuiteTextComparison(db) &&
             AddArticles(db, QStringLiteral("MART"), ScaledArticles());
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

// The scaled demo in tables of their own (prefix BS_) beside the test server's demo data.
bool ScaleMariaDb(const MariaDbEnvironment& env)
{
    const QString admin = qEnvironmentVariable("VMDISPO_TEST_MYSQL_ADMIN_USER");
    const QString adminPassword = qEnvironmentVariable("VMDISPO_TEST_MYSQL_ADMIN_PASSWORD");
    DemoDataOptions demo;
    demo.target = DemoTarget::MySql;
    demo.host = env.host;
    demo.port = env.port;
    demo.user = admin;
    demo.password = adminPassword;
    demo.database = env.database;
    demo.tablePrefix = QStringLiteral("BS_");
    demo.today = kToday;
    GenerateDemoData(demo);
    const QString name = QStringLiteral("benchScaleMaria");
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name);
        db.setHostName(env.host);
        db.setPort(env.port);
        db.setUserName(admin);
        db.setPassword(adminPassword);
        db.setDatabaseName(env.database);
        ok = db.open() && AddArticles(db, QStringLiteral("BS_MART"), ScaledArticles());
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

bool OpenSqlite(DatabaseConnection& connection, const QString& file)
{
    SetDatabaseTypeAndPrefix(dbtSQLite, QString());
    ConnectionSettings settings;
    settings.strDatabaseName = file;
    int variant = 0;
    return MakeADOConnectionString(connection, settings, variant);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    DemoDataOptions demo;
    demo.sqliteFile = dir.filePath(QStringLiteral("demo.sqlite"));
    demo.today = kToday;
    GenerateDemoData(demo);
    const QString scaled = dir.filePath(QStringLiteral("scaled.sqlite"));
    if (!QFile::copy(demo.sqliteFile, scaled) || !ScaleSqlite(scaled))
        return 1;

    DatabaseConnection demoConnection(QStringLiteral("benchDemo"));
    DatabaseConnection scaledConnection(QStringLiteral("benchScaled"));
    DatabaseConnection mariaConnection(QStringLiteral("benchMaria"));
    if (!OpenSqlite(demoConnection, demo.sqliteFile) || !OpenSqlite(scaledConnection, scaled))
        return 1;
    g_targets[0] = {&demoConnection, dbtSQLite, QString()};
    g_targets[1] = {&scaledConnection, dbtSQLite, QString()};
    if (const std::optional<MariaDbEnvironment> env = MariaDbFromEnvironment()) {
        if (!ScaleMariaDb(*env) || !OpenMariaDbThroughOdbc(mariaConnection, *env))
            return 1;
        g_targets[2] = {&mariaConnection, dbtMySQL, QStringLiteral("BS_")};
    }

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
