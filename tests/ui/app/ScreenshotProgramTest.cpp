#include "support/DemoWindow.h"
#include "support/TempFiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

struct ProgramRun
{
    bool ended = false;
    int exitCode = -1;
    QByteArray err;
};

// A screenshot run waits for nobody: a box that waited for a click would keep it from ending.
// The program as a process, with `arguments` as given (through the shell when they start with "-c", so
// a name can carry bytes a QString cannot); files may grow to `fileLimit` bytes (0: no limit).
ProgramRun RunWindowProgram(const TempFolder& dir, const QStringList& arguments, rlim_t fileLimit = 0)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.path(QStringLiteral("config")));
    static const TempFolder runtime; // else Qt remarks on a missing one in a line of its own
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(dir.path());
    if (fileLimit > 0)
        program.setChildProcessModifier([fileLimit] {
            const rlimit limit{fileLimit, fileLimit};
            ::signal(SIGXFSZ, SIG_IGN);
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
    const bool shell = !arguments.isEmpty() && arguments.first() == QLatin1String("-c");
    program.start(shell ? QStringLiteral("/bin/sh") : QStringLiteral(VMDISPO_PROGRAM), arguments);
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

ProgramRun RunScreenshot(const TempFolder& dir, const QString& picture, const QString& mainIni,
                         const QStringList& more = {})
{
    return RunWindowProgram(dir, QStringList{QStringLiteral("--screenshot=") + picture,
                                             QStringLiteral("/K=") + mainIni, QStringLiteral("/U=DEMO"),
                                             QStringLiteral("/P=DEMO")} +
                                     more);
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

// With /LNG=ENG the lines a picture run writes are English too, the refusals before the window included.
TEST(ScreenshotProgramTest, ItsLinesSpeakTheLanguageAskedFor)
{
    TempFolder dir;
    WriteDemoInstallation(dir);
    const QString mainIni = dir.path(QStringLiteral("VELMAR"));
    const struct
    {
        QStringList more;
        int exitCode;
        std::vector<const char*> said;
    } cases[] = {
        {{QStringLiteral("--size=breit"), QStringLiteral("--page=Nirgends")},
         0,
         {"The size \"breit\" is not <width>x<height>; 1366x768 applies.\n",
          "There is no page \"Nirgends\" (or no table yet); the availability grid is shown.\n"}},
        {{QStringLiteral("--page=Auftrag prüfen"), QStringLiteral("--order=abc")},
         1,
         {"\"abc\" is not an order number (a whole number above 0).\n"}},
        {{QStringLiteral("--page=Auftrag prüfen"), QStringLiteral("--day=31.02.2027")},
         1,
         {"\"31.02.2027\" is not a valid date (DD.MM.YYYY); the start of the period applies.\n",
          "The picture of the order check needs --order=<order number>.\n"}},
    };
    for (const auto& c : cases) {
        const QString picture = dir.path(QStringLiteral("bild.png"));
        QFile::remove(picture);
        const ProgramRun run =
            RunScreenshot(dir, picture, mainIni, c.more + QStringList{QStringLiteral("/LNG=ENG")});
        ASSERT_TRUE(run.ended);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err.toStdString();
        for (const char* line : c.said)
            EXPECT_TRUE(run.err.contains(line)) << line << "\n" << run.err.toStdString();
        EXPECT_FALSE(
            QString::fromUtf8(run.err).contains(QRegularExpression(QStringLiteral("[äöüß]| ist | gibt "))))
            << run.err.toStdString();
    }
}

// "--page=Vorschau" pictures the print preview of the article's branch stock list, at the size asked for.
TEST(ScreenshotProgramTest, ThePreviewPictureIsThePrintPreview)
{
    TempFolder dir;
    WriteDemoInstallation(dir);
    const QString picture = dir.path(QStringLiteral("vorschau.png"));
    const ProgramRun run = RunScreenshot(
        dir, picture, dir.path(QStringLiteral("VELMAR")),
        {QStringLiteral("--page=Vorschau"), QStringLiteral("--size=1024x600"), QStringLiteral("/AUTOEINZELN"),
         QStringLiteral("/AN=LS-1000"), QStringLiteral("/DV=01.12.2026"), QStringLiteral("/DB=20.12.2026")});
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QImage image(picture);
    EXPECT_EQ(image.size(), QSize(1024, 600));
}

// "--help" lists the options and ends, also where no display could be opened.
TEST(ScreenshotProgramTest, HelpNeedsNoDisplay)
{
    const struct
    {
        QStringList arguments;
        const char* said;
    } cases[] = {
        {{QStringLiteral("--help")}, "Aufruf:\n  vmdispo [/K="},
        {{QStringLiteral("/LNG=ENG"), QStringLiteral("--help")}, "Usage:\n  vmdispo [/K="},
    };
    for (const auto& c : cases) {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(VMDISPO_PROGRAM), c.arguments);
        ASSERT_TRUE(program.waitForFinished(60000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
        const QByteArray out = program.readAllStandardOutput();
        EXPECT_TRUE(out.startsWith(c.said)) << out.toStdString();
        for (const char* option : {"/K=", "/LNG=", "/AUTOEINZELN", "--version", "--screenshot", "--request"})
            EXPECT_TRUE(out.contains(option)) << option;
        EXPECT_TRUE(program.readAllStandardError().isEmpty());
    }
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
        const ProgramRun run = RunScreenshot(
            dir, picture, mainIni, {QStringLiteral("--page=Auftrag prüfen"), QLatin1String(c.order)});
        ASSERT_TRUE(run.ended) << c.order;
        EXPECT_EQ(run.exitCode, c.exitCode) << c.order << run.err.toStdString();
        EXPECT_EQ(QFile::exists(picture), c.exitCode == 0) << c.order;
        EXPECT_TRUE(run.err.contains(c.said)) << c.order << run.err.toStdString();
    }
}

mode_t TypeOf(const QString& path)
{
    struct stat st = {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    return st.st_mode & S_IFMT;
}

// A picture run waits for nobody and replaces nothing but a regular file: a pipe without reader, a
// device, a folder, a name whose bytes are no valid text, and a login that would need the dialog are
// refused before the window opens, in one line with exit 1; each target keeps its type.
TEST(ScreenshotProgramTest, RefusesWhatWouldBlockOrReplaceAnythingButAPicture)
{
    TempFolder dir;
    WriteDemoInstallation(dir);
    const QString mainIni = QStringLiteral("/K=") + dir.path(QStringLiteral("VELMAR"));
    const QString fifo = dir.path(QStringLiteral("rohr.png"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = dir.path(QStringLiteral("ordner.png"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString link = dir.path(QStringLiteral("verweis.png"));
    ASSERT_TRUE(QFile::link(fifo, link));
    const QString login[] = {mainIni, QStringLiteral("/U=DEMO"), QStringLiteral("/P=DEMO")};
    const QString notRegular = QStringLiteral("\" ist keine gewöhnliche Datei und wird nicht überschrieben.");
    const QString needsLogin = QStringLiteral("Für ein Bild wird die Anmeldung mit /U= und /P= gebraucht");
    struct Case
    {
        QStringList arguments;
        QString said;
        QString target; // keeps its type
        mode_t type = 0;
    };
    const auto picture = [&login](const QString& file) {
        return QStringList{QStringLiteral("--screenshot=") + file, login[0], login[1], login[2]};
    };
    std::vector<Case> cases{
        {picture(fifo), fifo + notRegular, fifo, S_IFIFO},
        {picture(link), link + notRegular, link, S_IFLNK},
        {picture(folder), folder + notRegular, folder, S_IFDIR},
        {picture(QStringLiteral("/dev/null")), QStringLiteral("/dev/null") + notRegular,
         QStringLiteral("/dev/null"), S_IFCHR},
        {{QStringLiteral("--screenshot=bild.png"), login[0], login[1]}, needsLogin, dir.path(), S_IFDIR},
        {{QStringLiteral("--screenshot=bild.png")}, needsLogin, dir.path(), S_IFDIR},
        {{QStringLiteral("-c"),
          QStringLiteral("exec \"$0\" \"--screenshot=$(printf 'bild\\377.png')\" \"$1\" /U=DEMO /P=DEMO"),
          QStringLiteral(VMDISPO_PROGRAM), mainIni},
         QStringLiteral("Das Argument Nr. 1 ist kein gültiger UTF-8-Text"),
         dir.path(),
         S_IFDIR},
    };
    // A private node of the full disk's numbers: the machine's own is never a target.
    const QString device = dir.path(QStringLiteral("voll.png"));
    if (::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 7)) == 0)
        cases.push_back({picture(device), device + notRegular, device, S_IFCHR});
    const QStringList before =
        QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const ProgramRun run = RunWindowProgram(dir, c.arguments);
        ASSERT_TRUE(run.ended);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(QString::fromUtf8(run.err).contains(c.said)) << run.err.toStdString();
        EXPECT_EQ(TypeOf(c.target), c.type);
    }
    EXPECT_EQ(QDir(dir.path())
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)
                  .join(u' ')
                  .toStdString(),
              before.join(u' ').toStdString());
}

// Every file below `folder` with a digest of its content.
QMap<QString, QByteArray> FilesBelow(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        files[file] = QCryptographicHash::hash(TempFolder::read(file), QCryptographicHash::Sha1);
    }
    return files;
}

// A picture replaces the old one only whole (a limit on the file size stands in for a full disk), and
// through a link the link's target; the run stores nothing of the user's: the next start opens as the
// last one before it ended.
TEST(ScreenshotProgramTest, APictureRunWritesOnlyAWholePicture)
{
    TempFolder dir;
    WriteDemoInstallation(dir);
    const QStringList login{QStringLiteral("/K=") + dir.path(QStringLiteral("VELMAR")),
                            QStringLiteral("/U=DEMO"), QStringLiteral("/P=DEMO")};
    const QString old = dir.write(QStringLiteral("bild.png"), "das alte Bild");
    const QMap<QString, QByteArray> before = FilesBelow(dir.path());

    ProgramRun run = RunWindowProgram(dir, QStringList{QStringLiteral("--screenshot=") + old} + login, 4096);
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("konnte nicht gespeichert werden: die Datei wird zu gro"))
        << run.err.toStdString();
    EXPECT_EQ(FilesBelow(dir.path()), before);

    const QString link = dir.path(QStringLiteral("verweis.png"));
    ASSERT_TRUE(QFile::link(old, link));
    run = RunWindowProgram(
        dir, QStringList{QStringLiteral("--screenshot=") + link, QStringLiteral("--size=1000x650")} + login);
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(TempFolder::read(old).startsWith("\x89PNG"));
    EXPECT_EQ(TypeOf(link), static_cast<mode_t>(S_IFLNK));
    QMap<QString, QByteArray> after = FilesBelow(dir.path());
    after.remove(old);
    after.remove(link);
    QMap<QString, QByteArray> expected = before;
    expected.remove(old);
    EXPECT_EQ(after.keys(), expected.keys()) << QStringList(after.keys()).join(u' ').toStdString();
    EXPECT_EQ(after, expected);
}

} // namespace
