/*
 * Checks the pieces that build requests and start parameters for the other suite modules: the
 * order text, the Transporte start parameters as one string and as an argument list, the file
 * check with its messages, and the hand-over functions when nothing answers. RecordingFeedback
 * captures every message box and beep, so each test asserts exactly what the user would have been
 * told. SendDispoRequest is checked against a live endpoint that records each click text it
 * receives.
 */
#include "core/suite/SuiteModules.h"

#include "core/suite/DispoRequest.h"
#include "core/suite/FileExistsInFolder.h"
#include "core/suite/SuiteTestSupport.h"
#include "support/RecordingFeedback.h"
#include "support/TempFiles.h"

#include <QDir>

namespace {

TEST(OrderRequestText, NumberAloneOrWithChapterAndPosition)
{
    // Chapter and position are appended as "/chapter.position" only when the chapter is above
    // zero: 4711 with chapter 2 and position 3 gives "4711/2.3", chapter 0 or -1 drops even a
    // position of 5, and chapter 12 with position 0 still shows "12.0".
    const struct
    {
        int order, chapter, position;
        const char* text;
    } cases[] = {
        {4711, 0, 0, "4711"},  {4711, 2, 3, "4711/2.3"},   {4711, 0, 5, "4711"},
        {4711, -1, 3, "4711"}, {4711, 12, 0, "4711/12.0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OrderRequestText(c.order, c.chapter, c.position), QString::fromUtf8(c.text)) << c.text;
}

TEST(TransportsStart, ParameterTextAndArgumentList)
{
    // The parameter string starts with a blank, carries /AUFTRNR= followed by two blanks only for
    // a number above zero, and quotes the INI path after /K= without its ".INI" part; a path
    // without one, like /srv/Nord, passes unchanged, and the argument list holds the same values
    // without the quotes.
    const struct
    {
        int number;
        QString ini;
        const char* parameters;
        QStringList arguments;
    } cases[] = {
        {815,
         QStringLiteral("/srv/velmar/VELMAR.INI"),
         " /U=DEMO /P=geheim /AUFTRNR=815  /K=\"/srv/velmar/VELMAR\"",
         {"/U=DEMO", "/P=geheim", "/AUFTRNR=815", "/K=/srv/velmar/VELMAR"}},
        {0,
         QStringLiteral("/srv/velmar/VELMAR.INI"),
         " /U=DEMO /P=geheim /K=\"/srv/velmar/VELMAR\"",
         {"/U=DEMO", "/P=geheim", "/K=/srv/velmar/VELMAR"}},
        // Only the first ".INI", in any case, is cut.
        {-3,
         QStringLiteral("/srv/alt.ini.d/VELMAR.INI"),
         " /U=DEMO /P=geheim /K=\"/srv/alt.d/VELMAR.INI\"",
         {"/U=DEMO", "/P=geheim", "/K=/srv/alt.d/VELMAR.INI"}},
        {7,
         QStringLiteral("/srv/Nord"),
         " /U=DEMO /P=geheim /AUFTRNR=7  /K=\"/srv/Nord\"",
         {"/U=DEMO", "/P=geheim", "/AUFTRNR=7", "/K=/srv/Nord"}},
    };
    TransportsStart start;
    start.kurzname = QStringLiteral("DEMO");
    start.passwort = QStringLiteral("geheim");
    for (const auto& c : cases) {
        start.iniFile = c.ini;
        EXPECT_EQ(TransportsStartParameters(start, c.number), QString::fromUtf8(c.parameters))
            << c.parameters;
        EXPECT_EQ(TransportsStartArguments(start, c.number), c.arguments) << c.parameters;
    }
    // A value with blanks and quotes stays one argument.
    start.kurzname = QStringLiteral("A \"B\" /P=x");
    EXPECT_EQ(TransportsStartArguments(start, 0).front(), QStringLiteral("/U=A \"B\" /P=x"));
    // With number 0 there is no /AUFTRNR argument, leaving /U, /P and /K.
    EXPECT_EQ(TransportsStartArguments(start, 0).size(), 3);
}

TEST(FileExistsInFolder, FindsFilesAndNamesWhatIsMissing)
{
    TempFolder folder;
    folder.write(QStringLiteral("VelmarTransporte.EXE"), "x");
    QDir(folder.path()).mkdir(QStringLiteral("Ordner.EXE"));
    const QString missing =
        QStringLiteral("Datei VelmarDispo.EXE in dem Ordner %1 nicht gefunden!").arg(folder.path());
    // A name is trimmed before the check, and a folder that merely carries the name does not count
    // as the file. A missing file gives an Information box and one beep, a blank name an Error box
    // without a beep, and with withMessages false nothing is shown or beeped in any case.
    const struct
    {
        QString name;
        bool exists;
        MsgKind kind;
        QString message; // empty: none
        int beeps;
    } cases[] = {
        {QStringLiteral("VelmarTransporte.EXE"), true, MsgKind::Information, {}, 0},
        {QStringLiteral("  VelmarTransporte.EXE "), true, MsgKind::Information, {}, 0},
        {QStringLiteral("VelmarDispo.EXE"), false, MsgKind::Information, missing, 1},
        {QStringLiteral(" VelmarDispo.EXE"), false, MsgKind::Information, missing, 1},
        {QStringLiteral("Ordner.EXE"), false, MsgKind::Information,
         QStringLiteral("Datei Ordner.EXE in dem Ordner %1 nicht gefunden!").arg(folder.path()), 1},
        {QStringLiteral(" "), false, MsgKind::Error,
         QStringLiteral("Fehler bei der Datei-Prüfung in einem Verzeichnis:\r\nKein Datei-Name angegeben!"),
         0},
    };
    for (const auto& c : cases) {
        for (const bool withMessages : {true, false}) {
            RecordingFeedback feedback;
            EXPECT_EQ(FileExistsInFolder(c.name, folder.path(), withMessages), c.exists)
                << c.name.toStdString();
            if (c.message.isEmpty() || !withMessages) {
                EXPECT_TRUE(feedback.messages.empty()) << c.name.toStdString();
                EXPECT_EQ(feedback.beeps, 0);
                continue;
            }
            ASSERT_EQ(feedback.messages.size(), 1u) << c.name.toStdString();
            EXPECT_EQ(feedback.messages[0].kind, c.kind);
            EXPECT_EQ(feedback.messages[0].text, c.message);
            EXPECT_EQ(feedback.beeps, c.beeps) << c.name.toStdString();
        }
    }
}

class NoModuleRunning : public testing::Test
{
protected:
    SuiteFolderScope scope;
    RecordingFeedback feedback;
    TempFolder programs;
    // The first and third fields are both the programs folder, which starts empty, so the program
    // file is missing unless a test writes it.
    TransportsStart start{programs.path(),          QStringLiteral("VelmarTransporte.EXE"),
                          programs.path(),          QStringLiteral("DEMO"),
                          QStringLiteral("geheim"), QStringLiteral("/srv/VELMAR.INI")};
};

TEST_F(NoModuleRunning, OpeningAnOrderDoesNothingAndSaysNothing)
{
    EXPECT_EQ(WaitForHandOver(OpenOrderInOrderModule(4711, 2, 3)), SuiteHandOver::Result::NotRunning);
    EXPECT_TRUE(feedback.messages.empty());
    EXPECT_EQ(feedback.beeps, 0);
}

// One failure is one box, naming the file and the folder looked in.
TEST_F(NoModuleRunning, AMissingTransportsProgramIsOneMessage)
{
    EXPECT_EQ(WaitForHandOver(ShowTransportOrder(815, start)), SuiteHandOver::Result::NotRunning);
    ASSERT_EQ(feedback.messages.size(), 1u);
    EXPECT_EQ(feedback.messages[0].kind, MsgKind::Error);
    EXPECT_EQ(
        feedback.messages[0].text,
        QStringLiteral("VELMAR-Transporte nicht gefunden!\r\nDie Datei \"VelmarTransporte.EXE\" fehlt im "
                       "Ordner \"%1\".")
            .arg(programs.path()));
    // A missing program is one Error box with no beep, unlike the Information box and beep of
    // FileExistsInFolder.
    EXPECT_EQ(feedback.beeps, 0);
}

TEST_F(NoModuleRunning, AProgramThatCannotStartIsNamedButNotThePassword)
{
    // Present but not executable.
    const QString program = programs.write(QStringLiteral("VelmarTransporte.EXE"), "kein Programm");
    EXPECT_EQ(WaitForHandOver(ShowTransportOrder(815, start)), SuiteHandOver::Result::NotRunning);
    ASSERT_EQ(feedback.messages.size(), 1u);
    EXPECT_EQ(feedback.messages[0].kind, MsgKind::Error);
    // The error names only the program path; the start parameters, which carry /P= with the
    // password, stay out of the text.
    EXPECT_EQ(feedback.messages[0].text, QStringLiteral("Fehler: \"%1\"!").arg(program));
    EXPECT_FALSE(feedback.messages[0].text.contains(QStringLiteral("geheim")));
}

TEST(SendDispoRequest, DeliversToTheRunningDispoOrSaysWhyNot)
{
    SuiteFolderScope scope;
    QString message;
    // With no Dispo endpoint answering, SendDispoRequest returns 1 and leaves a reason in message.
    EXPECT_EQ(SendDispoRequest(QStringLiteral("ART|01.02.2016|10.02.2016"), message), 1);
    EXPECT_EQ(message, QStringLiteral("Es läuft kein VELMAR-Dispo dieses Benutzers."));

    QStringList clicks;
    RequestEndpoint dispo(kDispoRequestButton, [] {
        return std::vector<SuiteWindow>{{QStringLiteral("TFrmMain"), QStringLiteral("VELMAR-Dispo")}};
    });
    QObject::connect(&dispo, &RequestEndpoint::clicked, [&](const QString& text) { clicks << text; });
    ASSERT_TRUE(dispo.listen());

    // A tab, a line break or 4097 characters each make the request refused with 1 and a non-empty
    // reason; none of them reaches the endpoint, since the click list below holds only the
    // accepted text.
    for (const QString& refused :
         {QStringLiteral("ART\t01.02.2016"), QStringLiteral("ART\n"), QString(4097, QLatin1Char('9'))}) {
        message.clear();
        EXPECT_EQ(RunBeside([&] { return SendDispoRequest(refused, message); }), 1);
        EXPECT_FALSE(message.isEmpty());
    }
    EXPECT_EQ(
        RunBeside([&] { return SendDispoRequest(QStringLiteral("ART|01.02.2016|10.02.2016"), message); }), 0);
    // The accepted text arrives unchanged, as exactly one click.
    EXPECT_EQ(clicks, QStringList{QStringLiteral("ART|01.02.2016|10.02.2016")});
}

} // namespace
