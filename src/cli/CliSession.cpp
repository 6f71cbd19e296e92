/*
 * Runs a command-line session in a fixed order: it parses the login options, reads the main
 * configuration, connects, reads the installation settings, checks the login and then hands over
 * to RunCommand. Missing credentials or a refused login give kCommandLoginRefused. Any other
 * failure, including a SilentAbort from the query layer, gives kCommandFailed.
 */
#include "CliSession.h"

#include "core/app/MainIni.h"
#include "core/app/SessionSetup.h"
#include "core/commands/CommandArguments.h"
#include "core/commands/CommandText.h"
#include "core/commands/RunCommand.h"
#include "core/data/DatabaseConnection.h"
#include "core/data/FetchAhead.h"
#include "core/data/ProgramParams.h"
#include "core/data/Query.h"
#include "core/data/SilentAbort.h"

#include <QCoreApplication>

namespace {

// Exists only so that tr() translates in the CliSession context.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(CliSession)
};

} // namespace

int RunCli(const CommandArguments& arguments, const QString& programFolder)
{
    Session session;
    session.commandLine = ParseCommandLine(arguments.programOptions, DefaultMainIniFile());
    session.strKurzname = session.commandLine.strKurzname;
    // Checked before any file or database is touched.
    if (!session.commandLine.passwordGiven()) {
        Fail(Text::tr("Benutzername oder Passwort ist nicht angegeben!"));
        return kCommandLoginRefused;
    }
    const QString iniFile = session.commandLine.strIniFile;
    if (!ReadMainConfiguration(session, iniFile, programFolder))
        return kCommandFailed;

    DatabaseConnection connection;
    Query qry1(&connection, QStringLiteral("qry1"));
    try {
        if (!ConnectDatabase(session, connection, iniFile))
            return kCommandFailed;
        // Lives only inside the try block, so it covers the settings read, the user lookup and the
        // login check.
        const FetchAhead ahead(&connection, StartupStatements(session));
        // Every answer depends on the installation's settings: without them there is none to give.
        if (ReadInstallationSettings(session, qry1))
            return kCommandFailed; // the query layer said why
        session.i_TALUSER_ID = LookupUserId(qry1, session.strKurzname);
        const LoginResult login = CheckCommandLineLogin(session, qry1);
        // A database error is kept apart from a refusal, so scripts see exit code 1 rather than 2.
        if (login.databaseError)
            return kCommandFailed; // the database's message went to stderr; nothing was refused
        if (!login.ok) {
            if (!login.message.isEmpty())
                Fail(login.message);
            return kCommandLoginRefused;
        }
        AcceptLogin(session, login.user);
    } catch (const SilentAbort&) {
        return kCommandFailed;
    }
    return RunCommand(arguments, session, connection);
}
