#include "support/DemoWindow.h"
#include "support/TempFiles.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

struct ProgramRun
{
    bool ended = false;
    int exitCode = -1;
    QByteArray err;
};

// A screenshot run waits for nobody: a box that waited for a click would keep it from ending.
ProgramRun RunScreenshot(const TempFolder& dir, const QString& picture, const QString& mainIni,
                         const QStringList& more = {})
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.path(QStringLiteral("config")));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VMDISPO_PROGRAM),
                  QStringList{QStringLiteral("--screenshot=") + picture, QStringLiteral("/K=") + mainIni,
                              QStringLiteral("/U=DEMO"), QStringLiteral("/P=DEMO")} +
                      more);
    ProgramRun run;
    run.ended = program.waitForFinished(60000);
    if (!run.ended) {
        program.kill();
        program.waitForFinished();
    }
    run.exitCode = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    run.err = program.readAllStandardError();
    return run;
}

TEST(ScreenshotProgramTest, AMissingMainIniEndsWithItsMessageOnStderr)
{
    TempFolder dir;
    const QString picture = dir.path(QStringLiteral("bild.png"));
    const ProgramRun run = RunScreenshot(dir, picture, dir.path(QStringLiteral("FEHLT")));
    ASSERT_TRUE(run.ended);
    EXPECT_TRUE(run.err.contains("FEHLT.INI\" wurde nicht gefunden")) << run.err.toStdString();
    // Whatever the defaults allow, the exit code tells whether there is a picture.
    EXPECT_EQ(run.exitCode, QFile::exists(picture) ? 0 : 1) << run.err.toStdString();
}

TEST(ScreenshotProgramTest, OnlyAWrittenPictureEndsWithoutError)
{
    TempFolder dir;
    WriteDemoInstallation(dir);
    const QString mainIni = dir.path(QStringLiteral("VELMAR"));
    const struct
    {
        QString picture;
        int exitCode;
    } cases[] = {
        {dir.path(QStringLiteral("gibt/es/nicht/bild.png")), 1},
        {dir.path(QStringLiteral("bild.unbekannt")), 1},
        {dir.path(QStringLiteral("bild.png")), 0},
    };
    for (const auto& c : cases) {
        const ProgramRun run = RunScreenshot(dir, c.picture, mainIni);
        ASSERT_TRUE(run.ended) << c.picture.toStdString();
        EXPECT_EQ(run.exitCode, c.exitCode) << c.picture.toStdString() << run.err.toStdString();
        EXPECT_EQ(QFile::exists(c.picture), c.exitCode == 0) << c.picture.toStdString();
        EXPECT_EQ(run.err.contains("konnte nicht gespeichert werden"), c.exitCode != 0)
            << run.err.toStdString();
    }
}

// The order check's answer is a picture only for an order that is there; otherwise its message says why.
TEST(ScreenshotProgramTest, TheOrderCheckPictureNeedsAKnownOrder)
{
    TempFolder dir;
    WriteDemoInstallation(dir);
    const QString mainIni = dir.path(QStringLiteral("VELMAR"));
    const struct
    {
        const char* order;
        int exitCode;
        const char* said;
    } cases[] = {
        {"--order=10173", 0, ""},
        {"--order=4711", 1, "Der Auftrag 4711 wurde nicht gefunden."},
        {"--order=abc", 1, "\"abc\" ist keine Auftragsnummer"},
        {"--day=01.01.2027", 1, "fehlt --order=<Auftragsnummer>"},
    };
    for (const auto& c : cases) {
        const QString picture = dir.path(QStringLiteral("auftrag.png"));
        QFile::remove(picture);
        const ProgramRun run = RunScreenshot(dir, picture, mainIni,
                                             {QStringLiteral("--page=Auftrag prüfen"), QLatin1String(c.order)});
        ASSERT_TRUE(run.ended) << c.order;
        EXPECT_EQ(run.exitCode, c.exitCode) << c.order << run.err.toStdString();
        EXPECT_EQ(QFile::exists(picture), c.exitCode == 0) << c.order;
        EXPECT_TRUE(run.err.contains(c.said)) << c.order << run.err.toStdString();
    }
}

} // namespace
