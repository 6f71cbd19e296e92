// The program over a slow link to the MariaDB test server (source build/mariadb/env): a relay between
// program and server adds a delay to every round trip, as a branch office's VPN does. Argument: the delay
// in milliseconds per round trip (0 and 25). Cases, each timed as the user waits:
//   CliDayTable     one vmdispo-cli day table of LS-1000 for a month, as a whole process
//   WindowStart     the window with /AUTOEINZELN, from its creation to the first grid
//   WindowRefresh   "Aktualisieren" with the order list and transports shown after it
//   SearchKeystroke one key in the article search, until its first rows are in the list
//   ShortageScan    the shortage list of the demo for a month, on a connection of its own
// Counters: round_trips (sends that waited for an answer), statements (statements run), prepares
// (statements the server prepared), connections (opened through the relay), per iteration.
//
// Run: source build/mariadb/env && build/default/bench/bench_slow_link
#include "core/app/CentralOptions.h"
#include "core/data/BackgroundQuery.h"
#include "core/data/ConnectionStrings.h"
#include "core/data/DatabaseConnection.h"
#include "core/dispo/ShortageScan.h"
#include "support/MariaDbEnvironment.h"
#include "support/MariaDbSuiteIni.h"
#include "support/ServerLink.h"
#include "support/TempFiles.h"
#include "ui/app/TFrmMain.h"
#include "ui/search/TDlgSuchMArt.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QTest>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

struct Setup
{
    std::optional<MariaDbEnvironment> env;
    std::unique_ptr<ServerLink> link;
    std::unique_ptr<TempFolder> dir;
    QString mainIni; // without .INI
};
Setup g;

QDate Today()
{
    return g.env->today;
}

QStringList Login()
{
    return {QStringLiteral("/K=") + g.mainIni, QStringLiteral("/U=DEMO"), QStringLiteral("/P=DEMO")};
}

bool Ready(benchmark::State& state)
{
    if (!g.env) {
        state.SkipWithError("no MariaDB test server (source build/mariadb/env)");
        return false;
    }
    g.link->setDelay(static_cast<int>(state.range(0)));
    return true;
}

// The link's counts from `before`, per iteration.
void Report(benchmark::State& state, const ServerLink::Counts& before)
{
    const ServerLink::Counts after = g.link->counts();
    const double n = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["round_trips"] = static_cast<double>(after.roundTrips - before.roundTrips) / n;
    state.counters["statements"] = static_cast<double>(after.statements() - before.statements()) / n;
    state.counters["prepares"] = static_cast<double>(after.prepares - before.prepares) / n;
    state.counters["connections"] = static_cast<double>(after.connections - before.connections) / n;
}

// Processes events until `done`; false after a minute.
template <typename Done> bool WaitFor(Done done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > 60000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

void BM_CliDayTable(benchmark::State& state)
{
    if (!Ready(state))
        return;
    const QStringList arguments =
        Login() +
        QStringList{QStringLiteral("--article"), QStringLiteral("LS-1000"),
                    QStringLiteral("--from"),    Today().toString(QStringLiteral("dd.MM.yyyy")),
                    QStringLiteral("--to"),      Today().addDays(30).toString(QStringLiteral("dd.MM.yyyy"))};
    const ServerLink::Counts before = g.link->counts();
    for (auto _ : state) {
        QProcess cli;
        cli.start(QStringLiteral(VMDISPO_CLI_PROGRAM), arguments);
        if (!cli.waitForFinished(120000) || cli.exitCode() != 0) {
            state.SkipWithError(cli.readAllStandardError().constData());
            return;
        }
    }
    Report(state, before);
}

std::unique_ptr<TFrmMain> StartWindow()
{
    const QStringList arguments =
        Login() +
        QStringList{QStringLiteral("/AUTOEINZELN"), QStringLiteral("/AN=LS-1000"),
                    QStringLiteral("/DV=") + Today().toString(QStringLiteral("dd.MM.yyyy")),
                    QStringLiteral("/DB=") + Today().addDays(30).toString(QStringLiteral("dd.MM.yyyy"))};
    auto window =
        std::make_unique<TFrmMain>(StartupEnvironment{arguments, g.dir->path(), g.dir->path(), Today()});
    window->show();
    return window;
}

// A window whose start-up reads are all done, the group tree read in the background included; none when
// the run is skipped.
std::unique_ptr<TFrmMain> StartedWindow(benchmark::State& state)
{
    if (!Ready(state))
        return nullptr;
    std::unique_ptr<TFrmMain> window = StartWindow();
    if (!WaitFor([&] { return !window->FDispo().empty(); })) {
        state.SkipWithError("no grid within a minute");
        return nullptr;
    }
    window->groupTree();
    return window;
}

void BM_WindowStart(benchmark::State& state)
{
    if (!Ready(state))
        return;
    const ServerLink::Counts before = g.link->counts();
    for (auto _ : state) {
        std::unique_ptr<TFrmMain> window = StartWindow();
        if (!WaitFor([&] { return !window->FDispo().empty(); })) {
            state.SkipWithError("no grid within a minute");
            return;
        }
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
    Report(state, before);
}

void BM_WindowRefresh(benchmark::State& state)
{
    std::unique_ptr<TFrmMain> window = StartedWindow(state);
    if (!window)
        return;
    auto* refresh = window->findChild<QPushButton*>(QStringLiteral("btnEinzelnerArtikelRefresh"));
    const ServerLink::Counts before = g.link->counts();
    for (auto _ : state) {
        refresh->click();
        window->showPageByCaption(QStringLiteral("Aufträge"));
        window->showPageByCaption(QStringLiteral("Dispo"));
    }
    Report(state, before);
}

void BM_SearchKeystroke(benchmark::State& state)
{
    std::unique_ptr<TFrmMain> window = StartedWindow(state);
    if (!window)
        return;
    std::unique_ptr<TDlgSuchMArt> search = window->createArticleSearch();
    search->show();
    auto* text = search->findChild<QLineEdit*>(QStringLiteral("EditSearch"));
    auto* query = search->findChild<BackgroundQuery*>();
    if (!text || !query) {
        state.SkipWithError("the search dialog has no text field or query");
        return;
    }
    // The list keeps the last rows until the new ones come: the first rows of the key's own query count.
    int answers = 0;
    QObject::connect(query, &BackgroundQuery::rowsRead, [&] { ++answers; });
    const ServerLink::Counts before = g.link->counts();
    int key = 0;
    for (auto _ : state) {
        state.PauseTiming();
        text->clear();
        const int answered = answers;
        state.ResumeTiming();
        QTest::keyClick(text, key++ % 2 ? 'L' : 'S');
        if (!WaitFor([&] { return answers > answered; })) {
            state.SkipWithError("no rows within a minute");
            return;
        }
    }
    Report(state, before);
}

void BM_ShortageScan(benchmark::State& state)
{
    if (!Ready(state))
        return;
    ConnectionSettings settings;
    settings.strSQLServerName = QStringLiteral("127.0.0.1,") + QString::number(g.link->port());
    settings.strDatabaseName = g.env->database;
    settings.sSQLUser = g.env->user;
    settings.sSQLPW = g.env->password;
    const ServerLink::Counts before = g.link->counts();
    for (auto _ : state) {
        DatabaseConnection connection(QStringLiteral("scan"));
        connection.open(MySqlNativeConnection(settings).parameters);
        ShortageScanRequest request;
        request.context.from = Today();
        request.context.to = Today().addDays(30);
        request.context.options = BuiltInDispoOptions();
        request.today = Today();
        std::vector<ArticleShortage> shortages;
        if (ShortArticles(connection, request, shortages) != ScanOutcome::Done) {
            state.SkipWithError("the scan did not finish");
            return;
        }
    }
    Report(state, before);
}

BENCHMARK(BM_CliDayTable)->Arg(0)->Arg(25)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_WindowStart)->Arg(0)->Arg(25)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WindowRefresh)->Arg(0)->Arg(25)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SearchKeystroke)->Arg(0)->Arg(25)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ShortageScan)->Arg(0)->Arg(25)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    g.env = MariaDbFromEnvironment();
    if (g.env) {
        g.link = std::make_unique<ServerLink>(g.env->host, g.env->port);
        g.dir = std::make_unique<TempFolder>();
        MariaDbEnvironment relayed = *g.env;
        relayed.host = QStringLiteral("127.0.0.1");
        relayed.port = g.link->port();
        WriteSuiteIni(*g.dir, QStringLiteral("VELMAR.INI"), MariaDbSuiteIni(*g.dir, relayed));
        g.mainIni = g.dir->path(QStringLiteral("VELMAR"));
        // Remembered window settings of this run only.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           g.dir->path(QStringLiteral("config")));
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
