/*
 * Tests the functions that locate and read the main INI file and the location and user files
 * derived from it. ReadIniSettings turns a main INI file, a user name and a program folder into a
 * MainIniSettings value, filling every missing key with a default and reporting a missing or
 * unreadable file as one warning through the feedback that RecordingFeedback captures; folders are
 * made only later by EnsureUserFolders. Other tests cover the default file location, the warning
 * of WriteMainIniValue, EnsureFolder, client file names for locations, and profile file names.
 * Where a file or folder exists, its name is found whatever the case in which it is asked for.
 */
#include "core/app/MainIni.h"

#include "core/app/ClientFiles.h"
#include "core/app/EnsureFolder.h"
#include "core/app/IniFile.h"
#include "core/app/UnprivilegedUser.h"
#include "support/QtPrinters.h"
#include "support/RecordingFeedback.h"
#include "support/TempFiles.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

TEST(MainIni, DefaultFileIsTheSameInEverySession)
{
    // The default location must come out the same for each XDG_DATA_DIRS value tried; the old
    // value is put back afterwards for the tests that follow.
    const QByteArray saved = qgetenv("XDG_DATA_DIRS");
    for (const char* dirs :
         {"/usr/share/gnome:/usr/local/share/:/usr/share/", "/var/lib/flatpak/exports/share:/usr/share"}) {
        qputenv("XDG_DATA_DIRS", dirs);
        EXPECT_EQ(DefaultMainIniFile(), QStringLiteral("/usr/local/share/Talmera/VELMAR.INI")) << dirs;
        EXPECT_EQ(PublicFolder(), QStringLiteral("/usr/local/share/Talmera/")) << dirs;
    }
    qputenv("XDG_DATA_DIRS", saved);
}

TEST(ReadIniSettings, MissingFileGivesEveryDefault)
{
    TempFolder dir;
    RecordingFeedback feedback;
    const QString prog = dir.path(QStringLiteral("prog"));
    const QString missing = dir.path(QStringLiteral("none.INI"));
    const MainIniSettings s = ReadIniSettings(missing, QStringLiteral("DEMO"), prog);
    // Without a Prog key the program folder passed in is used with a slash appended, and the help
    // and user folders are placed under it.
    EXPECT_EQ(s.strAppPath, prog + QStringLiteral("/"));
    EXPECT_EQ(s.strHlpPath, prog + QStringLiteral("/Hilfe"));
    EXPECT_EQ(s.strUserRoot, prog + QStringLiteral("/User"));
    EXPECT_EQ(s.strUpdatePath, QString());
    EXPECT_EQ(s.strDataBase, QStringLiteral("VELMAR"));
    EXPECT_EQ(s.strDatabaseName, QStringLiteral("VELMAR"));
    EXPECT_FALSE(s.bUseSQLUser);
    EXPECT_EQ(s.strDatabaseDriverName, QStringLiteral("MSSQL"));
    EXPECT_EQ(s.sSQLUser, QStringLiteral("VELMAR"));
    EXPECT_EQ(s.sSQLPW, QString());
    EXPECT_EQ(s.passwordSettings.mask, 167);
    EXPECT_EQ(s.passwordSettings.shift, 7);
    EXPECT_EQ(s.timeouts.connect, 15);
    EXPECT_EQ(s.timeouts.read, 60);
    EXPECT_EQ(s.timeouts.write, 30);
    // The user name gives both the settings file name with ".CFG" in the user root and the user
    // folder below it.
    EXPECT_EQ(s.strUserFile, prog + QStringLiteral("/User/DEMO.CFG"));
    EXPECT_EQ(s.strUserDir, prog + QStringLiteral("/User/DEMO"));
    // Folders wait for the login.
    EXPECT_FALSE(QFileInfo::exists(prog));
    EnsureUserFolders(s);
    EXPECT_TRUE(QFileInfo(s.strUserDir).isDir());
    // EnsureUserFolders added no message of its own when it succeeded; the single warning is the
    // one for the missing file.
    ASSERT_EQ(feedback.messages.size(), 1u);
    EXPECT_EQ(feedback.messages[0].kind, MsgKind::Warning);
    EXPECT_EQ(feedback.messages[0].text, QStringLiteral("Die Konfigurationsdatei \"") + missing +
                                             QStringLiteral("\" wurde nicht gefunden. Es gelten die "
                                                            "Standard-Einstellungen."));
}

// A file that is there but cannot be read is named as such, not taken for a missing one.
TEST(ReadIniSettings, UnreadableFileIsNamedAndTheDefaultsApply)
{
    TempFolder dir;
    const QString prog = dir.path(QStringLiteral("prog"));
    ASSERT_TRUE(QDir().mkpath(prog));
    OpenForOthers(dir.path());
    OpenForOthers(prog, true);
    const QString folder = dir.path(QStringLiteral("Ordner.INI"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString locked =
        dir.write(QStringLiteral("VELMAR.INI"), "[Options]\r\nDatabaseDriverName=SQLITE\r\n");
    // Only write permission for the owner: nobody else may read the file, though it exists.
    QFile::setPermissions(locked, QFile::WriteOwner);

    struct Case
    {
        QString file;
        QString reason;
    };
    for (const Case& c : {Case{folder, QStringLiteral("an ihrer Stelle liegt ein Ordner")},
                          Case{locked, QStringLiteral("keine Leseberechtigung")}}) {
        // Run as the unprivileged user, the lambda returns an empty string only if exactly one
        // warning with the expected reason was recorded and the driver name kept its default
        // MSSQL, although the locked file sets SQLITE.
        const QString report = AsUnprivilegedUser([&] {
            RecordingFeedback feedback;
            const MainIniSettings s = ReadIniSettings(c.file, QString(), prog);
            const QString expected = QStringLiteral("Die Konfigurationsdatei \"") + c.file +
                                     QStringLiteral("\" kann nicht gelesen werden (") + c.reason +
                                     QStringLiteral("). Es gelten die Standard-Einstellungen.");
            if (feedback.messages.size() != 1 || feedback.messages[0].kind != MsgKind::Warning)
                return QStringLiteral("not one warning but %1 messages").arg(feedback.messages.size());
            if (feedback.messages[0].text != expected)
                return feedback.messages[0].text;
            return s.strDatabaseDriverName == QLatin1String("MSSQL") ? QString() : s.strDatabaseDriverName;
        });
        EXPECT_EQ(report, QString()) << c.file.toStdString();
    }
}

TEST(ReadIniSettings, SuiteFilesAreFoundWhateverTheCase)
{
    TempFolder dir;
    RecordingFeedback feedback;
    const QString users = dir.path(QStringLiteral("Users"));
    ASSERT_TRUE(QDir().mkpath(users + QStringLiteral("/ANNA")));
    dir.write(QStringLiteral("Users/ANNA.cfg"), "");
    dir.write(QStringLiteral("Users/ANNA/anna.gup"), "");
    // The User path is written in small letters while the folder on disk is "Users", so the
    // settings must name it as it exists.
    dir.write(QStringLiteral("VELMAR.ini"), "[Path]\r\nUser=" + dir.path(QStringLiteral("users")).toUtf8() +
                                                "\r\n[Options]\r\nDatabase=DEMO\r\n");
    const MainIniSettings s = ReadIniSettings(dir.path(QStringLiteral("VELMAR.INI")), QStringLiteral("anna"),
                                              QStringLiteral("/prog"));
    EXPECT_EQ(s.strDataBase, QStringLiteral("DEMO"));
    EXPECT_EQ(s.strUserRoot, users);
    EXPECT_EQ(s.strUserFile, users + QStringLiteral("/ANNA.cfg"));
    EXPECT_EQ(s.strUserDir, users + QStringLiteral("/ANNA"));
    // No second folder in small letters was created.
    EXPECT_EQ(QDir(users).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{QStringLiteral("ANNA")});
    const UserProfileFiles files = ProfileFilesFor(s.strUserDir, QStringLiteral("ANNA"));
    EXPECT_EQ(files.strUserProfile, users + QStringLiteral("/ANNA/anna.gup"));
    // The grid profile file does not exist, so its name is built in capitals, while the profile
    // file that exists is given in its disk spelling.
    EXPECT_EQ(files.strUserGridProfile, users + QStringLiteral("/ANNA/ANNA.GGP"));
    EXPECT_TRUE(feedback.messages.empty());
}

TEST(MainIni, AValueThatCannotBeWrittenIsReported)
{
    TempFolder dir;
    RecordingFeedback feedback;
    const QString file = dir.write(QStringLiteral("VELMAR.INI"), "[Options]\r\n");
    EXPECT_TRUE(WriteMainIniValue(file, QStringLiteral("Options"), QStringLiteral("MySQLConncetionVariante"),
                                  QStringLiteral("1")));
    EXPECT_TRUE(feedback.messages.empty());

    const QString folder = dir.path(QStringLiteral("Ordner.INI"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // A folder under the file name makes the write fail; the warning names the file and the
    // section, key and value that were not saved.
    EXPECT_FALSE(WriteMainIniValue(folder, QStringLiteral("Options"),
                                   QStringLiteral("MySQLConncetionVariante"), QStringLiteral("1")));
    ASSERT_EQ(feedback.messages.size(), 1u);
    EXPECT_EQ(feedback.messages[0].kind, MsgKind::Warning);
    EXPECT_EQ(feedback.messages[0].text,
              QStringLiteral("Die Konfigurationsdatei \"") + folder +
                  QStringLiteral("\" kann nicht geschrieben werden.\r\nDer Eintrag [Options] "
                                 "MySQLConncetionVariante=1 wurde nicht gespeichert."));
}

TEST(ReadIniSettings, ProgWithoutTrailingSeparatorPrefixesHelpAndUserDirectly)
{
    TempFolder dir;
    RecordingFeedback feedback;
    const QString prog = dir.path(QStringLiteral("Prog"));
    const QString ini = dir.write(QStringLiteral("VELMAR.INI"), "[Path]\r\nProg=" + prog.toUtf8() + "\r\n");
    // Prog has no trailing slash; strAppPath keeps it as written and the help and user folder
    // names are appended to it directly.
    const MainIniSettings s = ReadIniSettings(ini, QString(), QStringLiteral("/elsewhere"));
    EXPECT_EQ(s.strAppPath, prog);
    EXPECT_EQ(s.strHlpPath, prog + QStringLiteral("Hilfe"));
    EXPECT_EQ(s.strUserRoot, prog + QStringLiteral("User"));
    // Without "/U=" the settings file is ".CFG" in the user root and the user folder is the root itself.
    EXPECT_EQ(s.strUserFile, prog + QStringLiteral("User/.CFG"));
    EXPECT_EQ(s.strUserDir, prog + QStringLiteral("User/"));
}

TEST(ReadIniSettings, ReadsEveryKeyAndDecodesThePassword)
{
    TempFolder dir;
    RecordingFeedback feedback;
    const QString users = dir.path(QStringLiteral("users"));
    const QByteArray content =
        "[Path]\r\nProg=/opt/velmar/\r\nHelp=/opt/help\r\nUser=" + users.toUtf8() +
        "\r\nUpdate=/srv/update\r\n[Options]\r\nDatabase=VELMAR-DSN\r\nDatabaseName=Demo\r\n"
        "UseSQLUser=1\r\nDatabaseDriverName=mysql\r\nDatabaseServerName=db1\r\n"
        "DatabaseTblPrefix=dbo.\r\nDatabaseUser=reader\r\nDPW2=\r\nDPW=\r\n"
        "DatabasePW=plain\r\n[Security]\r\nPasswordMask=1\r\nPasswordShift=2\r\n";
    const MainIniSettings s = ReadIniSettings(dir.write(QStringLiteral("V.INI"), content),
                                              QStringLiteral("ANNA"), QStringLiteral("/prog"));
    EXPECT_EQ(s.strAppPath, QStringLiteral("/opt/velmar/"));
    EXPECT_EQ(s.strHlpPath, QStringLiteral("/opt/help"));
    EXPECT_EQ(s.strUpdatePath, QStringLiteral("/srv/update"));
    EXPECT_EQ(s.strDataBase, QStringLiteral("VELMAR-DSN"));
    EXPECT_EQ(s.strDatabaseName, QStringLiteral("Demo"));
    EXPECT_TRUE(s.bUseSQLUser);
    // The driver name is stored in capitals.
    EXPECT_EQ(s.strDatabaseDriverName, QStringLiteral("MYSQL"));
    EXPECT_EQ(s.strSQLServerName, QStringLiteral("db1"));
    EXPECT_EQ(s.strTablePrefix, QStringLiteral("dbo."));
    EXPECT_EQ(s.sSQLUser, QStringLiteral("reader"));
    EXPECT_EQ(s.sSQLPW, QStringLiteral("plain"));
    EXPECT_EQ(s.passwordSettings.mask, 1);
    EXPECT_EQ(s.passwordSettings.shift, 2);
    EXPECT_EQ(s.strUserDir, users + QStringLiteral("/ANNA"));
}

// Seconds from 1 to 3600; a value that would mean no limit or makes no sense keeps the default.
TEST(ReadIniSettings, ServerTimeoutsInSecondsWithinLimits)
{
    struct Case
    {
        const char* value;
        int connect;
    };
    // 1 and 3600 are the limits and are kept; zero, negative, above 3600, not a number and empty
    // all give the default 15.
    const Case cases[] = {{"5", 5}, {"3600", 3600}, {"1", 1}, {"0", 15}, {"-3", 15}, {"3601", 15},
                          {"zehn", 15}, {"", 15}};
    TempFolder dir;
    RecordingFeedback feedback;
    for (const Case& c : cases) {
        // LF line ends here; only the connect value varies, the other two show that the bad value
        // does not affect them.
        const QByteArray content = QByteArray("[Options]\nDatabaseConnectTimeout=") + c.value +
                                   "\nDatabaseReadTimeout=120\nDatabaseWriteTimeout=45\n";
        const MainIniSettings s = ReadIniSettings(dir.write(QStringLiteral("V.INI"), content),
                                                  QStringLiteral("ANNA"), QStringLiteral("/prog"));
        EXPECT_EQ(s.timeouts.connect, c.connect) << c.value;
        EXPECT_EQ(s.timeouts.read, 120);
        EXPECT_EQ(s.timeouts.write, 45);
    }
    EXPECT_TRUE(feedback.messages.empty());
}

TEST(EnsureFolder, CreatesMissingParentsAndWarnsWhenItCannot)
{
    TempFolder dir;
    RecordingFeedback feedback;
    // Missing parents a and b are created together with c.
    EXPECT_TRUE(EnsureFolder(dir.path(QStringLiteral("a/b/c"))));
    EXPECT_TRUE(QFileInfo(dir.path(QStringLiteral("a/b/c"))).isDir());
    // A successful creation beeps once; the failure below adds two more beeps and one warning, for
    // three in all.
    EXPECT_EQ(feedback.beeps, 1);
    EXPECT_TRUE(feedback.messages.empty());

    // A path below an existing regular file can never be created.
    const QString blocked = dir.write(QStringLiteral("file"), "x") + QStringLiteral("/sub");
    EXPECT_FALSE(EnsureFolder(blocked));
    ASSERT_EQ(feedback.messages.size(), 1u);
    EXPECT_EQ(feedback.messages[0].kind, MsgKind::Warning);
    EXPECT_EQ(feedback.messages[0].text, QStringLiteral("Der Ordner \r\n\r\n\"") + blocked +
                                             QStringLiteral("\"\r\n\r\n konnte nicht angelegt werden!"));
    EXPECT_EQ(feedback.beeps, 3);
}

TEST(ClientFiles, CentralFileAndLocations)
{
    // The "-Nord" suffix is removed when it matches the location in exact case; the second call
    // differs only in case, so the name stays unchanged.
    EXPECT_EQ(CentralIniFile(QStringLiteral("C:\\Ini\\VELMAR-Nord.INI"), QStringLiteral("Nord")),
              QStringLiteral("C:\\Ini\\VELMAR.INI"));
    EXPECT_EQ(CentralIniFile(QStringLiteral("/ini/VELMAR-nord.INI"), QStringLiteral("Nord")),
              QStringLiteral("/ini/VELMAR-nord.INI")); // exact case only
    // Location 0 is the central file itself; another location gets "-<location>.ini" beside it.
    EXPECT_EQ(IniFileForLocation(QStringLiteral("/ini/VELMAR.INI"), 0, QStringLiteral("Headquarter")),
              QStringLiteral("/ini/VELMAR.INI"));
    EXPECT_EQ(IniFileForLocation(QStringLiteral("/ini/VELMAR.INI"), 1, QStringLiteral("Nord")),
              QStringLiteral("/ini/VELMAR-Nord.ini"));

    TempFolder dir;
    const QString central =
        dir.write(QStringLiteral("VELMAR.INI"),
                  "[Mandant]\r\nCount=3\r\nMandant1=Süd\r\nMandant2=Nord\r\nMandant3=Nord\r\n"
                  "Mandant4=Nord\r\n");
    // The result has Count entries and starts with Headquarter; the Mandant1 value Süd and
    // Mandant4 beyond Count do not appear.
    EXPECT_EQ(ClientLocations(central, QStringLiteral("Nord")),
              (QStringList{QStringLiteral("Headquarter"), QStringLiteral("Nord"), QStringLiteral("Nord")}));
    // A missing central file gives only the Headquarter entry.
    EXPECT_EQ(ClientLocations(dir.path(QStringLiteral("none.ini")), QStringLiteral("Nord")),
              QStringList{QStringLiteral("Headquarter")});

    // The suite's own names say ".ini" for files that lie as ".INI".
    dir.write(QStringLiteral("VELMAR-Nord.INI"), "");
    // Once the file exists, the name comes back in its disk spelling ".INI".
    EXPECT_EQ(IniFileForLocation(central, 1, QStringLiteral("Nord")),
              dir.path(QStringLiteral("VELMAR-Nord.INI")));
    EXPECT_EQ(IniFileForLocation(dir.path(QStringLiteral("velmar.ini")), 0, QStringLiteral("Headquarter")),
              central);
    EXPECT_EQ(CentralIniFile(dir.path(QStringLiteral("Velmar-Nord.ini")), QStringLiteral("Nord")), central);
}

TEST(ProfileFiles, NamedAfterTheLoggedInUser)
{
    const UserProfileFiles f = ProfileFilesFor(QStringLiteral("/u/ANNA"), QStringLiteral("ANNA"));
    EXPECT_EQ(f.strUserProfile, QStringLiteral("/u/ANNA/ANNA.GUP"));
    EXPECT_EQ(f.strUserGridProfile, QStringLiteral("/u/ANNA/ANNA.GGP"));
}

} // namespace
