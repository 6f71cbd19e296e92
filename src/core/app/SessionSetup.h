#pragma once

#include "core/app/Session.h"
#include "core/data/ConnectionStrings.h"
#include "core/data/SilentAbort.h"

#include <QStringList>
#include <optional>
#include <vector>

class DatabaseConnection;
class Query;

// The start-up steps that the window and the command-line front end share, in their fixed order.

// Reads `iniFile` as the main INI file into the session and sets the database type and table prefix;
// once logged in, also makes sure the user folders exist. False when the short name or the configured
// database type is refused (its message was shown): the program ends. A refused short name is refused
// before any file is read.
bool ReadMainConfiguration(Session& session, const QString& iniFile, const QString& programFolder);

// The connection settings of the main INI file just read.
ConnectionSettings ConnectionSettingsOf(const Session& session, const QString& iniFile);

// Builds and opens the connection; the session records whether it is open.
bool ConnectDatabase(Session& session, DatabaseConnection& connection, const QString& iniFile);

// Before the login: sort columns of the article group levels, the user record id of the short name
// known now and the DispoCheck parameter. A database error ends only this step.
void ReadDatabaseSettings(Session& session, Query& query);

// What the start-up reads from here to the user's branch that can be sent ahead (FetchAhead.h): the
// program parameters. The user's record id, login row and staff contact are read by the typed short
// name, which is bound to its statement and so never sent ahead.
std::vector<QStringList> StartupStatements(const Session& session);

// The direct login with the command line's short name and password. A database error during the
// check (its message already shown) gives a result marked as a database error, not a refused login.
LoginResult CheckCommandLineLogin(Session& session, Query& query);
LoginResult CheckLoginQuietly(Session& session, Query& query, const QString& shortName,
                              const QString& password);

// After a successful login: the user's data, the user folder and the per-user file names.
void AcceptLogin(Session& session, const UserData& user);

// After the login: the multi-warehouse parameter and the user's branch.
void ReadMultiWarehouseSetting(Session& session, Query& query);

// The installation's settings from the program parameters, each set anew (a row removed since counts as
// removed): the sort columns of the group levels, "DispoCheck" (past days) and "MultiLager". Nothing when
// they were read; else why not (the query layer has said it). Reads nothing the connection already holds.
std::optional<AbortKind> ReadInstallationSettings(Session& session, Query& query);
