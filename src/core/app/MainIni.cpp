/*
 * Turns the shared main INI file into MainIniSettings and writes single values back.
 * ReadIniSettings opens the file once and warns if it was missing or unreadable. It reads [Path],
 * [Options], [Security] and [Dispo], then resolves the user root, settings file and user folder
 * through FindSuiteFile. Order matters: [Path] Prog comes before the paths that default to it, and
 * the password mask and offset come before the database password they decode. EnsureUserFolders is
 * separate so folders are made only after a login, and WriteMainIniValue opens the file anew for
 * each value.
 */
#include "core/app/MainIni.h"

#include "core/app/EnsureFolder.h"
#include "core/app/IniFile.h"
#include "core/app/SuiteFileName.h"
#include "core/data/MsgBox.h"

#include <QCoreApplication>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(MainIni)
};

QString WithTrailingSeparator(QString folder)
{
    // Example: "/opt/vm" becomes "/opt/vm/"; "/opt/vm/" stays as it is; an empty folder gives "/".
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

// Reading the defaults silently would end in a refused login far from the cause.
void ReportUnreadFile(const IniFile& ini)
{
    // A file that was read gives no message.
    if (ini.readState() == IniFile::ReadState::Missing)
        MsgBox(Text::tr("Die Konfigurationsdatei \"[S]\" wurde nicht gefunden. "
                        "Es gelten die Standard-Einstellungen."),
               {ini.path()}, MsgKind::Warning);
    else if (ini.readState() == IniFile::ReadState::Unreadable)
        MsgBox(Text::tr("Die Konfigurationsdatei \"[S]\" kann nicht gelesen werden ([S]). "
                        "Es gelten die Standard-Einstellungen."),
               {ini.path(), ini.readError()}, MsgKind::Warning);
}

// Seconds from 1 to an hour; anything else (0 would mean "wait for ever") keeps the default.
int ReadSeconds(const IniFile& ini, const QString& section, const QString& key, int defaultSeconds)
{
    const int seconds = ini.readInteger(section, key, defaultSeconds);
    // Example: 0 or 7200 give the default; 1 and 3600 are kept.
    return seconds >= 1 && seconds <= 3600 ? seconds : defaultSeconds;
}

ServerTimeouts ReadTimeouts(const IniFile& ini, const QString& section)
{
    const ServerTimeouts defaults;
    return {ReadSeconds(ini, section, QStringLiteral("DatabaseConnectTimeout"), defaults.connect),
            ReadSeconds(ini, section, QStringLiteral("DatabaseReadTimeout"), defaults.read),
            ReadSeconds(ini, section, QStringLiteral("DatabaseWriteTimeout"), defaults.write)};
}

} // namespace

QString PublicFolder()
{
    // The desktop's XDG_DATA_DIRS differs between sessions (GNOME, flatpak); the file must not.
    return QStringLiteral("/usr/local/share/Talmera/");
}

QString DefaultMainIniFile()
{
    return PublicFolder() + QLatin1String("VELMAR.INI");
}

QString DatabasePassword(const QString& dpw2, const QString& dpw, const QString& plain,
                         const PasswordSettings& settings)
{
    // DecodeHexPassword gives empty for an empty DPW2, which has no full group.
    // DecodeShiftPassword gives empty for an empty DPW or one over 20 characters. So each fallback
    // can be reached.
    QString password = DecodeHexPassword(dpw2, settings.mask);
    if (password.isEmpty())
        password = DecodeShiftPassword(dpw, settings.shift);
    if (password.isEmpty())
        password = plain;
    return password;
}

MainIniSettings ReadIniSettings(const QString& iniFile, const QString& shortName,
                                const QString& programFolder)
{
    const IniFile ini(iniFile);
    ReportUnreadFile(ini);
    BusyCursor busy;
    const QString path = QStringLiteral("Path");
    const QString options = QStringLiteral("Options");
    MainIniSettings s;

    s.strAppPath = ini.readString(path, QStringLiteral("Prog"), WithTrailingSeparator(programFolder));
    // The Help and User defaults are appended to strAppPath directly, so they rely on it ending in
    // a separator, as the program-folder default does.
    s.strHlpPath = ini.readString(path, QStringLiteral("Help"), s.strAppPath + QLatin1String("Hilfe"));
    s.strUserRoot = ini.readString(path, QStringLiteral("User"), s.strAppPath + QLatin1String("User"));
    s.strUpdatePath = ini.readString(path, QStringLiteral("Update"));
    s.strRptPath = ini.readString(path, QStringLiteral("Report"));

    s.strDataBase = ini.readString(options, QStringLiteral("Database"), QStringLiteral("VELMAR"));
    s.strDatabaseName = ini.readString(options, QStringLiteral("DatabaseName"), QStringLiteral("VELMAR"));
    s.bUseSQLUser = ini.readBool(options, QStringLiteral("UseSQLUser"), false);
    s.strDatabaseDriverName =
        ini.readString(options, QStringLiteral("DatabaseDriverName"), QStringLiteral("MSSQL")).toUpper();
    s.strSQLServerName = ini.readString(options, QStringLiteral("DatabaseServerName"));
    s.strTablePrefix = ini.readString(options, QStringLiteral("DatabaseTblPrefix"));
    s.sSQLUser = ini.readString(options, QStringLiteral("DatabaseUser"), QStringLiteral("VELMAR"));

    s.timeouts = ReadTimeouts(ini, options);

    // Read before DatabasePassword below, which decodes with these.
    s.passwordSettings.mask =
        ini.readInteger(QStringLiteral("Security"), QStringLiteral("PasswordMask"), kDefaultPasswordMask);
    s.passwordSettings.shift =
        ini.readInteger(QStringLiteral("Security"), QStringLiteral("PasswordShift"), kDefaultPasswordShift);
    s.transportLeadDays = ini.readInteger(QStringLiteral("Dispo"), QStringLiteral("TransportLeadDays"), 1);
    // Example: 45 or -2 give 1; 0 is kept.
    if (s.transportLeadDays < 0 || s.transportLeadDays > 30)
        s.transportLeadDays = 1;
    s.sSQLPW = DatabasePassword(ini.readString(options, QStringLiteral("DPW2")),
                                ini.readString(options, QStringLiteral("DPW")),
                                ini.readString(options, QStringLiteral("DatabasePW")), s.passwordSettings);

    // The root is resolved first, because the settings file and user folder are looked up inside
    // it.
    s.strUserRoot = FindSuiteFile(s.strUserRoot);
    s.strUserFile = FindSuiteFile(InFolder(s.strUserRoot, shortName + QLatin1String(".CFG")));
    // The suite may have made the user folder in another case ("ANNA" for "/U=anna").
    s.strUserDir = FindSuiteFile(InFolder(s.strUserRoot, shortName));
    return s;
}

void EnsureUserFolders(const MainIniSettings& settings)
{
    EnsureFolder(settings.strUserRoot);
    EnsureFolder(settings.strUserDir);
}

UserProfileFiles ProfileFilesFor(const QString& userDir, const QString& loginName)
{
    return {FindSuiteFile(InFolder(userDir, loginName + QLatin1String(".GUP"))),
            FindSuiteFile(InFolder(userDir, loginName + QLatin1String(".GGP")))};
}

bool WriteMainIniValue(const QString& iniFile, const QString& section, const QString& key,
                       const QString& value)
{
    // A fresh read per call, so the write starts from what is on disk now, including other
    // modules' changes.
    IniFile ini(iniFile);
    if (ini.writeString(section, key, value))
        return true;
    // The entry reads like "[Options] Database=VELMAR": the section is wrapped in brackets here.
    MsgBox(Text::tr("Die Konfigurationsdatei \"[S]\" kann nicht geschrieben werden.[LF]"
                    "Der Eintrag [S] [S]=[S] wurde nicht gespeichert."),
           {ini.path(), QLatin1Char('[') + section + QLatin1Char(']'), key, value}, MsgKind::Warning);
    return false;
}
