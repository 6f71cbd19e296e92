// The article search per key release: the statement built from the dialog's settings, run, the list
// filled and walked once for the article to position on. On the SQLite
// demo database and on a copy with VMDISPO_BENCH_ARTICLES more articles (default 50 000: copies of the
// demo articles under new numbers, in the same groups). The target is under 50 ms per key release.
// Arguments: database (0 demo, 1 scaled), search and screen. Searches:
//   0 article number, first key ("S")        1 type, five keys ("KW-12")
//   2 multi-field search, first key ("k")    3 multi-field search, a word ("topteil")
//   4 a click in the group tree (no text)    5 every article ("%" in TYP)
// screen 0: the whole list fetched, as the query layer opens a query; 1: only the first 100 rows read
// (what a list costs that fills as it is scrolled).
// Counter rows: the articles listed (read).
//
// Run: build/default/bench/bench_search (VMDISPO_BENCH_ARTICLES=100000 for a larger copy)
#include "DemoData.h"
#include "core/data/DatabaseConnection.h"
#include "core/data/DatabaseType.h"
#include "core/data/MakeConnection.h"
#include "core/data/Query.h"
#include "core/search/ArticleQuery.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const QDate kToday(2026, 12, 12);
DatabaseConnection* g_connections[2] = {nullptr, nullptr};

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

// Ends a fill after the first screen.
struct ScreenFull
{
};
constexpr int kScreenRows = 100;

void BM_SearchKeyRelease(benchmark::State& state)
{
    DatabaseConnection* connection = g_connections[state.range(0)];
    const ArticleSearchSettings settings = SearchSettings(static_cast<int>(state.range(1)));
    const bool firstScreen = state.range(2) == 1;
    Query qryMArt(connection, QStringLiteral("qryMArt"));
    qsizetype rows = 0;
    for (auto _ : state) {
        const ArticleQuery built = BuildArticleQuery(settings);
        CloseQuery(&qryMArt);
        qryMArt.sql() = built.lines;
        if (firstScreen) {
            rows = 0;
            try {
                OpenQuery(qryMArt, true, [&] {
                    benchmark::DoNotOptimize(FieldStr(qryMArt, QStringLiteral("ARTNR")));
                    if (++rows == kScreenRows)
                        throw ScreenFull();
                });
            } catch (const ScreenFull&) {
            }
            continue;
        }
        OpenQuery(qryMArt, true);
        // Positioning looks for the article number from the first row on.
        const int artNr = FieldColumn(qryMArt, QStringLiteral("ARTNR"));
        for (qryMArt.first(); !qryMArt.eof(); qryMArt.next())
            benchmark::DoNotOptimize(FieldValue(qryMArt, artNr));
        rows = qryMArt.recordCount();
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_SearchKeyRelease)
    ->ArgNames({"db", "search", "screen"})
    ->ArgsProduct({{0, 1}, {0, 1, 2, 3, 4, 5}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// Adds `count` articles to the file: the demo articles again and again under new numbers.
bool AddArticles(const QString& file, int count)
{
    const QString name = QStringLiteral("benchScale");
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        if (!db.open())
            return false;
        QSqlQuery read(db);
        read.exec(QStringLiteral("select * from MART order by ARTNR"));
        const QSqlRecord record = read.record();
        std::vector<std::vector<QVariant>> templates;
        while (read.next()) {
            std::vector<QVariant> values;
            for (int i = 0; i < record.count(); ++i)
                values.push_back(read.value(i));
            templates.push_back(std::move(values));
        }
        const int artNr = record.indexOf(QStringLiteral("ARTNR"));
        const int typ = record.indexOf(QStringLiteral("TYP"));
        QStringList columns;
        QStringList marks;
        for (int i = 0; i < record.count(); ++i) {
            columns << record.fieldName(i);
            marks << QStringLiteral("?");
        }
        db.transaction();
        QSqlQuery insert(db);
        insert.prepare(QStringLiteral("insert into MART (%1) values (%2)")
                           .arg(columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
        ok = !templates.empty();
        for (int n = 0; ok && n < count; ++n) {
            std::vector<QVariant> values = templates[static_cast<size_t>(n) % templates.size()];
            values[static_cast<size_t>(artNr)] = QStringLiteral("S%1-").arg(n, 5, 10, QLatin1Char('0')) +
                                                 values[static_cast<size_t>(artNr)].toString();
            values[static_cast<size_t>(typ)] =
                values[static_cast<size_t>(typ)].toString().left(33) + QStringLiteral(" %1").arg(n);
            for (size_t i = 0; i < values.size(); ++i)
                insert.bindValue(static_cast<int>(i), values[i]);
            ok = insert.exec();
        }
        ok = db.commit() && ok;
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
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
    const int articles = qEnvironmentVariableIsSet("VMDISPO_BENCH_ARTICLES")
                             ? qEnvironmentVariableIntValue("VMDISPO_BENCH_ARTICLES")
                             : 50000;
    if (!QFile::copy(demo.sqliteFile, scaled) || !AddArticles(scaled, articles))
        return 1;

    SetDatabaseTypeAndPrefix(dbtSQLite, QString());
    DatabaseConnection demoConnection(QStringLiteral("benchDemo"));
    DatabaseConnection scaledConnection(QStringLiteral("benchScaled"));
    int variant = 0;
    for (const auto& [connection, file] :
         {std::pair{&demoConnection, demo.sqliteFile}, {&scaledConnection, scaled}}) {
        ConnectionSettings settings;
        settings.strDatabaseName = file;
        if (!MakeADOConnectionString(*connection, settings, variant))
            return 1;
    }
    g_connections[0] = &demoConnection;
    g_connections[1] = &scaledConnection;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
