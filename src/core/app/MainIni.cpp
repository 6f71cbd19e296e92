#include "core/app/MainIni.h"

#include "core/app/EnsureFolder.h"
#include "core/app/IniFile.h"
#include "core/app/UserFeedback.h"

#include <QStandardPaths>

namespace {

QString WithTrailingSeparator(QString folder)
{
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

} // namespace

QString PublicFolder()
{
    const QString personal = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        if (folder != personal)
            return WithTrailingSeparator(folder) + QLatin1String("Talmera/");
    }
    return QStringLiteral("/usr/local/share/Talmera/");
}

QString DefaultMainIniFile()
{
    return PublicFolder() + QLatin1String("VELMAR.INI");
}

QString DatabasePassword(const QString& dpw2, const QString& dpw, const QString& plain,
                         const PasswordSettings& settings)
{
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
    BusyCursor busy;
    const IniFile ini(iniFile);
    const QString path = QStringLiteral("Path");
    const QString options = QStringLiteral("Options");
    MainIniSettings s;

    s.strAppPath = ini.readString(path, QStringLiteral("Prog"), WithTrailingSeparator(programFolder));
    s.strHlpPath = ini.readString(path, QStringLiteral("Help"), s.strAppPath + QLatin1String("Hilfe"));
    s.strUserRoot = ini.readString(path, QStringLiteral("User"), s.strAppPath + QLatin1String("User"));
    s.strUpdatePath = ini.readString(path, QStringLiteral("Update"));

    s.strDataBase = ini.readString(options, QStringLiteral("Database"), QStringLiteral("VELMAR"));
    s.strDatabaseName = ini.readString(options, QStringLiteral("DatabaseName"), QStringLiteral("VELMAR"));
    s.bUseSQLUser = ini.readBool(options, QStringLiteral("UseSQLUser"), false);
    s.strDatabaseDriverName =
        ini.readString(options, QStringLiteral("DatabaseDriverName"), QStringLiteral("MSSQL")).toUpper();
    s.strSQLServerName = ini.readString(options, QStringLiteral("DatabaseServerName"));
    s.strTablePrefix = ini.readString(options, QStringLiteral("DatabaseTblPrefix"));
    s.sSQLUser = ini.readString(options, QStringLiteral("DatabaseUser"), QStringLiteral("VELMAR"));

    s.passwordSettings.mask =
        ini.readInteger(QStringLiteral("Security"), QStringLiteral("PasswordMask"), kDefaultPasswordMask);
    s.passwordSettings.shift =
        ini.readInteger(QStringLiteral("Security"), QStringLiteral("PasswordShift"), kDefaultPasswordShift);
    s.sSQLPW = DatabasePassword(ini.readString(options, QStringLiteral("DPW2")),
                                ini.readString(options, QStringLiteral("DPW")),
                                ini.readString(options, QStringLiteral("DatabasePW")), s.passwordSettings);

    EnsureFolder(s.strUserRoot);
    s.strUserFile = InFolder(s.strUserRoot, shortName + QLatin1String(".CFG"));
    s.strUserDir = InFolder(s.strUserRoot, shortName);
    EnsureFolder(s.strUserDir);
    return s;
}

UserProfileFiles ProfileFilesFor(const QString& userDir, const QString& loginName)
{
    return {InFolder(userDir, loginName + QLatin1String(".GUP")),
            InFolder(userDir, loginName + QLatin1String(".GGP"))};
}
