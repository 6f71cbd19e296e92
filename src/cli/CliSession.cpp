#include "CliSession.h"

#include "CliArguments.h"

#include "core/app/MainIni.h"
#include "core/app/SessionSetup.h"
#include "core/data/DatabaseConnection.h"
#include "core/data/MsgBox.h"
#include "core/data/Query.h"
#include "core/data/SilentAbort.h"

#include <cstdio>

namespace {

enum ExitCode
{
    kDone = 0,
    kError = 1,
    kLoginRefused = 2,
};

void Fail(const QString& message)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int RunCli(const CliArguments& arguments, const QString& programFolder)
{
    Session session;
    session.commandLine = ParseCommandLine(arguments.programOptions, DefaultMainIniFile());
    session.strKurzname = session.commandLine.strKurzname;
    if (!session.commandLine.passwordGiven()) {
        Fail(QStringLiteral("Benutzername oder Passwort ist nicht angegeben!"));
        return kLoginRefused;
    }
    const QString iniFile = session.commandLine.strIniFile;
    if (!ReadMainConfiguration(session, iniFile, programFolder))
        return kError;

    DatabaseConnection connection;
    Query qry1(&connection, QStringLiteral("qry1"));
    try {
        if (!ConnectDatabase(session, connection, iniFile))
            return kError;
        ReadDatabaseSettings(session, qry1);
        const LoginResult login = CheckCommandLineLogin(session, qry1);
        if (!login.ok) {
            if (!login.message.isEmpty())
                Fail(login.message);
            return kLoginRefused;
        }
        AcceptLogin(session, login.user);
        ReadMultiWarehouseSetting(session, qry1);
    } catch (const SilentAbort&) {
        return kError;
    }
    if (arguments.article.isEmpty() || !arguments.from.isValid() || !arguments.to.isValid()) {
        Fail(QStringLiteral("--article, --from und --to müssen angegeben werden."));
        return kError;
    }
    // The day table is computed here once the availability engine is part of the program.
    Fail(QStringLiteral("Die Berechnung der Dispo-Tabelle ist in dieser Version noch nicht enthalten."));
    return kError;
}
