#pragma once

#include "core/app/PasswordSchemes.h"
#include "core/data/ConnectionStrings.h"

#include <QString>

// The suite's shared main INI file and the per-user file names derived from it.

// The folder that replaces the Windows common documents folder + "Talmera", with a trailing separator:
// always /usr/local/share/Talmera/, whatever the desktop session's environment says, so that every
// session and every user finds the same file.
QString PublicFolder();
// PublicFolder() + "VELMAR.INI"; the option "/K=" replaces it.
QString DefaultMainIniFile();

struct MainIniSettings
{
    QString strAppPath;    // [Path] Prog
    QString strHlpPath;    // [Path] Help
    QString strUserRoot;   // [Path] User
    QString strUpdatePath; // [Path] Update
    QString strRptPath;    // [Path] Report: the report pictures (logos); empty = none
    QString strDataBase;   // [Options] Database
    QString strDatabaseName;
    bool bUseSQLUser = false;
    QString strDatabaseDriverName; // upper-cased
    QString strSQLServerName;
    QString strTablePrefix;
    QString sSQLUser;
    QString sSQLPW; // decoded; never logged or shown
    PasswordSettings passwordSettings;
    ServerTimeouts timeouts; // [Options] DatabaseConnectTimeout, DatabaseReadTimeout, DatabaseWriteTimeout
    // [Dispo] TransportLeadDays: the days a transport between branches needs before and after a period
    // (where missing pieces can come from); 0 to 30, else the default of 1.
    int transportLeadDays = 1;
    QString strUserFile; // settings file S + ".CFG" in the user root
    QString strUserDir;  // user root + S
};

// Reads the main INI file in its fixed order and names the settings file and the user folder of the
// short name `shortName`; nothing is created yet. A missing or unreadable file is named in a warning
// first; the defaults apply then. `programFolder` is the folder of the program file, the default of
// [Path] Prog.
MainIniSettings ReadIniSettings(const QString& iniFile, const QString& shortName,
                                const QString& programFolder);

// Makes sure the user root and the user folder exist (a folder that cannot be created is reported and
// the program goes on). Only once the user has logged in: a refused name leaves nothing behind.
void EnsureUserFolders(const MainIniSettings& settings);

// The database password: DPW2 in the hex scheme, else DPW in the shift scheme, else DatabasePW.
QString DatabasePassword(const QString& dpw2, const QString& dpw, const QString& plain,
                         const PasswordSettings& settings);

struct UserProfileFiles
{
    QString strUserProfile;     // L + ".GUP"
    QString strUserGridProfile; // L + ".GGP"
};

// The per-user files of the logged-in short name, both in the user folder, in the spelling of the files
// that are there.
UserProfileFiles ProfileFilesFor(const QString& userDir, const QString& loginName);

// Writes one value into the shared main INI file; a file that cannot be written is named in a warning.
bool WriteMainIniValue(const QString& iniFile, const QString& section, const QString& key,
                       const QString& value);
