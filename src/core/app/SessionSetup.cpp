/*
 * Carries out the start-up steps that fill a Session: reading the main INI file and setting the
 * database type and table prefix, opening the connection, reading program parameters before and
 * after the login, checking a login and taking over the logged-in user. Each step writes into the
 * shared Session and later steps read what earlier ones stored; the connection flag gates every
 * database read, and bAnmeldungOk decides whether user folders are made and where the branch comes
 * from. Database failures arrive as SilentAbort, which these functions catch and close the query,
 * so that only the one step ends.
 */
#include "core/app/SessionSetup.h"

#include "core/app/EnsureFolder.h"
#include "core/app/SuiteFileName.h"
#include "core/data/DatabaseConnection.h"
#include "core/data/DatabaseType.h"
#include "core/data/MakeConnection.h"
#include "core/data/MsgBox.h"
#include "core/data/ProgramParams.h"
#include "core/data/Query.h"
#include "core/data/SilentAbort.h"

// The short name is checked before anything is read. When SetDatabaseType answers dbtNone, the
// start-up ends with false and the table prefix is not set.
bool ReadMainConfiguration(Session& session, const QString& iniFile, const QString& programFolder)
{
    // The "/U=" name becomes a folder name below the user root.
    if (const QString refusal = ShortNameRefusal(session.strKurzname); !refusal.isEmpty()) {
        MsgBox(refusal, {}, MsgKind::Error);
        return false;
    }
    session.ini = ReadIniSettings(iniFile, session.strKurzname, programFolder);
    if (SetDatabaseType(session.ini.strDatabaseDriverName) == dbtNone)
        return false;
    SetTablePrefix(session.ini.strTablePrefix);
    // Another location's file, read after the login, brings its own user root.
    if (session.bAnmeldungOk)
        EnsureUserFolders(session.ini);
    return true;
}

ConnectionSettings ConnectionSettingsOf(const Session& session, const QString& iniFile)
{
    // Copies the connection fields of the INI settings one by one; only iniFile comes from the
    // argument instead of the session.
    ConnectionSettings s;
    s.strDataBase = session.ini.strDataBase;
    s.strDatabaseName = session.ini.strDatabaseName;
    s.strSQLServerName = session.ini.strSQLServerName;
    s.sSQLUser = session.ini.sSQLUser;
    s.sSQLPW = session.ini.sSQLPW;
    s.bUseSQLUser = session.ini.bUseSQLUser;
    s.timeouts = session.ini.timeouts;
    // The folder of the file that was read: a SQLite database is found beside it.
    s.iniFile = FindSuiteFile(iniFile);
    return s;
}

namespace {

// The sort columns of the group tree's three levels (program parameters, "SORTKENNZ" by default).
void ReadGroupSortColumns(Session& session, Query& query)
{
    const QString sort = QStringLiteral("Sort");
    const QString standard = QStringLiteral("SORTKENNZ");
    session.sArtOberGruSort = ParamText(query, QStringLiteral("ArtOberGruppen"), sort, standard);
    session.sArtGruSort = ParamText(query, QStringLiteral("ArtGruppen"), sort, standard);
    session.sArtUntGruSort = ParamText(query, QStringLiteral("ArtUntGruppen"), sort, standard);
}

} // namespace

bool ConnectDatabase(Session& session, DatabaseConnection& connection, const QString& iniFile)
{
    // MakeADOConnectionString also records in iMySQLConncetionVariante which form of connection
    // string it used. The result is kept as bDatabaseConnected, which the later database steps
    // check before reading anything.
    session.bDatabaseConnected = MakeADOConnectionString(connection, ConnectionSettingsOf(session, iniFile),
                                                         session.iMySQLConncetionVariante);
    return session.bDatabaseConnected;
}

void ReadDatabaseSettings(Session& session, Query& query)
{
    // Without a connection nothing is read and the session keeps its defaults.
    if (!session.bDatabaseConnected)
        return;
    try {
        ReadGroupSortColumns(session, query);
        session.i_TALUSER_ID = LookupUserId(query, session.strKurzname);
        session.bDispoCheckOhneVergangene =
            ParamExists(query, QStringLiteral("DispoCheck"), QStringLiteral("OhneVergangene"));
    } catch (const SilentAbort&) {
        // Values stored before the abort stay, e.g. the sort columns when the user lookup aborts.
        CloseQuery(&query);
    }
}

std::vector<QStringList> StartupStatements(const Session&)
{
    // One statement list: the program parameters.
    return {ProgramParamsStatement()};
}

LoginResult CheckLoginQuietly(Session& session, Query& query, const QString& shortName,
                              const QString& password)
{
    try {
        // A SilentAbort turns into a default LoginResult with databaseError set, so callers can
        // tell a failed query from a refused password.
        return CheckLogin(query, shortName, password, session.commandLine.bSecurityPackage,
                          session.ini.passwordSettings);
    } catch (const SilentAbort&) {
        LoginResult unchecked;
        unchecked.databaseError = true;
        return unchecked;
    }
}

LoginResult CheckCommandLineLogin(Session& session, Query& query)
{
    return CheckLoginQuietly(session, query, session.commandLine.strKurzname,
                             session.commandLine.strPasswort);
}

void AcceptLogin(Session& session, const UserData& user)
{
    session.user = user;
    // The short name takes the database's spelling before the user file and folder are derived
    // from it; FindSuiteFile then matches both to existing names regardless of case.
    session.strKurzname = user.strKurzname;
    session.sFiliale = user.sFiliale;
    session.bAnmeldungOk = true;
    // "/U= DEMO" and "/U=demo" log in as DEMO: one folder for the user, named as the database spells it.
    session.ini.strUserFile =
        FindSuiteFile(InFolder(session.ini.strUserRoot, user.strKurzname + QLatin1String(".CFG")));
    session.ini.strUserDir = FindSuiteFile(InFolder(session.ini.strUserRoot, user.strKurzname));
    // The folders are made before strUserDirRoot and the profile files are taken from strUserDir.
    EnsureUserFolders(session.ini);
    session.strUserDirRoot = session.ini.strUserDir;
    session.profileFiles = ProfileFilesFor(session.ini.strUserDir, user.strKurzname);
}

void ReadMultiWarehouseSetting(Session& session, Query& query)
{
    if (!session.bDatabaseConnected)
        return;
    try {
        // The branch is set only when MultiLager is 1. Should the branch lookup abort, bMultiLager
        // has already been set to true.
        if (ParamExists(query, QStringLiteral("MultiLager"), QStringLiteral("1"))) {
            session.bMultiLager = true;
            // The login read the user's row, branch included: it is not read a second time.
            session.sFiliale =
                session.bAnmeldungOk ? session.user.sFiliale : LookupUserBranch(query, session.strKurzname);
        }
    } catch (const SilentAbort&) {
        CloseQuery(&query);
    }
}

std::optional<AbortKind> ReadInstallationSettings(Session& session, Query& query)
{
    DatabaseConnection* connection = query.connection();
    // No connection flag or no connection object counts as a lost server.
    if (!session.bDatabaseConnected || !connection)
        return AbortKind::LostServer;
    // The values are read into a copy and copied back only when all of them were read, so an abort
    // or a missing parameter source leaves the old ones in place. Each is set anew, so DispoCheck
    // and MultiLager become false when their rows are gone.
    Session read = session;
    try {
        ReadGroupSortColumns(read, query);
        read.bDispoCheckOhneVergangene =
            ParamExists(query, QStringLiteral("DispoCheck"), QStringLiteral("OhneVergangene"));
        read.bMultiLager = ParamExists(query, QStringLiteral("MultiLager"), QStringLiteral("1"));
    } catch (const SilentAbort& abort) {
        CloseQuery(&query);
        return abort.kind();
    }
    // Without a connection the lookups answer with the defaults after saying so: not the installation's.
    if (!connection->programParams())
        return connection->isConnected() ? AbortKind::FailedStatement : AbortKind::LostServer;
    session.sArtOberGruSort = read.sArtOberGruSort;
    session.sArtGruSort = read.sArtGruSort;
    session.sArtUntGruSort = read.sArtUntGruSort;
    session.bDispoCheckOhneVergangene = read.bDispoCheckOhneVergangene;
    session.bMultiLager = read.bMultiLager;
    return std::nullopt;
}
