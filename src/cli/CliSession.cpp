#include "CliSession.h"

#include "CliArguments.h"
#include "CliBranchStock.h"
#include "CliDispoOptions.h"
#include "CliFeedback.h"
#include "CliFree.h"
#include "CliOrderCheck.h"
#include "CliSearch.h"
#include "CliShortages.h"
#include "CliText.h"
#include "DayTableOutput.h"
#include "core/app/MainIni.h"
#include "core/app/SessionSetup.h"
#include "core/data/DatabaseConnection.h"
#include "core/data/FetchAhead.h"
#include "core/data/MsgBox.h"
#include "core/data/Query.h"
#include "core/data/SilentAbort.h"
#include "core/data/SqlLiterals.h"
#include "core/dispo/StoredKeys.h"
#include "core/dispo/TDM.h"

#include <cstdio>
#include <optional>

namespace {

enum ExitCode
{
    kDone = 0,
    kError = 1,
    kLoginRefused = 2,
};

bool NamesBranch(const MovementContext& context)
{
    return !context.branch.isEmpty() && context.branch != QLatin1String("*");
}

// The computation reads an unknown article or branch as one without stock and movements: a table of
// zeros that a script would take for the truth. A known one is taken as the database spells it, since
// the transport rules compare branch codes exactly. Empty when both are known, else the message.
QString TakeArticleAndBranch(DatabaseConnection& connection, MovementContext& context)
{
    const std::optional<QString> article = StoredArticleNumber(connection, context.artNr);
    if (!article)
        return UnknownArticleMessage(context.artNr);
    context.artNr = *article;
    if (!NamesBranch(context))
        return QString();
    const std::optional<QString> branch = StoredBranchCode(connection, context.branch);
    if (!branch)
        return UnknownBranchMessage(context.branch);
    context.branch = *branch;
    return QString();
}

// Everything the day table reads, for the article and branch as typed: the lookups and the computation.
std::vector<QStringList> DayTableStatements(const MovementContext& context)
{
    std::vector<QStringList> statements =
        StoredKeyStatements(context.artNr, NamesBranch(context) ? context.branch : QString());
    for (QStringList& statement : DispoStatements(context))
        statements.push_back(std::move(statement));
    return statements;
}

int ComputeDayTable(const CliArguments& arguments, const Session& session, DatabaseConnection& connection)
{
    MovementContext context = CliMovementContext(arguments, session, connection);

    if (context.from > context.to) {
        Fail(QStringLiteral("Der Zeitraum ist ungültig: --from liegt nach --to."));
        return kError;
    }
    const FetchAhead ahead(&connection, DayTableStatements(context));
    try {
        const QString unknown = TakeArticleAndBranch(connection, context);
        if (!unknown.isEmpty()) {
            Fail(unknown);
            return kError;
        }
    } catch (const SilentAbort&) {
        return kError; // the query layer's message went to stderr
    }
    TDM dm(&connection);
    const std::unique_ptr<DispoEngine> engine = MakeProductionEngine();
    // The window goes on after a failed statement with what it could read; a script must not take such
    // a table for the truth.
    const FaultCountingFeedback feedback;
    BuildDispoResult result = BuildDispo(dm, *engine, context, arguments.today);
    if (result.outcome != BuildOutcome::Built)
        return kError; // the hint that no kind is selected went to stderr
    // The output needs the days only.
    result.movements = {};

    const DayTableHeader header{context.artNr, context.lfdNr, context.branch,
                                context.from,  context.to,    arguments.today};
    if (!WriteDayTable(stdout, arguments.format, header, result)) {
        Fail(QStringLiteral("Die Tabelle konnte nicht vollständig ausgegeben werden."));
        return kError;
    }
    if (feedback.faults() > 0) {
        Fail(QStringLiteral(
            "Die Tabelle ist unvollständig: beim Lesen der Daten ist ein Fehler aufgetreten."));
        return kError;
    }
    return kDone;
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
        const FetchAhead ahead(&connection, StartupStatements(session));
        ReadDatabaseSettings(session, qry1);
        const LoginResult login = CheckCommandLineLogin(session, qry1);
        if (login.databaseError)
            return kError; // the database's message went to stderr; nothing was refused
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
    if (arguments.command == QLatin1String("shortages"))
        return RunShortagesCommand(arguments, session, connection);
    if (arguments.command == QLatin1String("free"))
        return RunFreeCommand(arguments, session, connection);
    if (arguments.command == QLatin1String("order-check"))
        return RunOrderCheckCommand(arguments, session, connection);
    if (arguments.command == QLatin1String("branch-stock"))
        return RunBranchStockCommand(arguments, session, connection);
    if (!arguments.command.isEmpty())
        return RunSearchCommand(arguments, session, connection);
    if (arguments.article.isEmpty() || !arguments.from.isValid() || !arguments.to.isValid()) {
        Fail(QStringLiteral("--article, --from und --to müssen angegeben werden."));
        return kError;
    }
    return ComputeDayTable(arguments, session, connection);
}
