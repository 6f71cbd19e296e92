#include "cli/CliDemo.h"
#include "server/ServerProcess.h"
#include "support/MariaDbEnvironment.h"

#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStandardPaths>

namespace {

const QString kBrowserTests = QStringLiteral(VMDISPO_TEST_DATA_DIR "/browser");

// The page in Debian's Chromium, driven by tests/browser/page.test.mjs: German and English, phone and
// laptop width: the grid against the service's answer, field and grid agreeing after every sequence, the
// keyboard flow to a day's movements, the free list and the order check against the CLI. Needs node, chromium
// and the script's modules (scripts/ install-deps); elsewhere than in CI a missing one skips the test.
TEST(BrowserPage, LoginSearchGridWhyAndShortagesInChromium)
{
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    const bool modules = QFileInfo::exists(kBrowserTests + QStringLiteral("/node_modules/puppeteer-core"));
    if (node.isEmpty() || chromium.isEmpty() || !modules) {
        if (InCi())
            FAIL() << "CI=true but node, chromium or tests/browser/node_modules is missing "
                      "(scripts/install-deps)";
        GTEST_SKIP() << "node, chromium or tests/browser/node_modules missing";
    }
    TempFolder dir;
    WriteCliDemoInstallation(dir);
    ServerProcess server({QStringLiteral("/K=") + dir.path(QStringLiteral("VELMAR"))});
    ASSERT_GT(server.port(), 0);

    QProcess page;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VMDISPO_URL"),
                       QStringLiteral("http://127.0.0.1:%1/").arg(server.port()));
    environment.insert(QStringLiteral("VMDISPO_CHROMIUM"), chromium);
    environment.insert(QStringLiteral("VMDISPO_TODAY"), QStringLiteral("2026-12-12")); // the demo's day
    environment.insert(QStringLiteral("VMDISPO_CLI"), QStringLiteral(VMDISPO_CLI_PROGRAM));
    environment.insert(QStringLiteral("VMDISPO_INI"), dir.path(QStringLiteral("VELMAR")));
    page.setProcessEnvironment(environment);
    page.setProcessChannelMode(QProcess::MergedChannels);
    page.start(node, {kBrowserTests + QStringLiteral("/page.test.mjs")});
    ASSERT_TRUE(page.waitForFinished(300000)) << "the page test did not end within 5 minutes";
    EXPECT_EQ(page.exitCode(), 0) << page.readAll().toStdString();
}

} // namespace
