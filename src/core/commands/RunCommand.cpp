/*
 * Sends a parsed command line to one of the command runners and decides the process's final exit
 * code. Named commands are matched by their exact name. Any other non-empty name goes to the
 * search command, and no name means the day table, which needs an article and two valid dates.
 * RunCommand wraps this dispatch so that a SilentAbort ends in kCommandFailed, and so that a run
 * reporting success becomes a failure when the data layer counted a fault.
 */
#include "core/commands/RunCommand.h"

#include "core/commands/BranchStockCommand.h"
#include "core/commands/CheckLinesCommand.h"
#include "core/commands/CommandArguments.h"
#include "core/commands/CommandFeedback.h"
#include "core/commands/CommandText.h"
#include "core/commands/DayTableCommand.h"
#include "core/commands/FreeCommand.h"
#include "core/commands/OrderCheckCommand.h"
#include "core/commands/SearchCommand.h"
#include "core/commands/ShortagesCommand.h"
#include "core/data/SilentAbort.h"

#include <QCoreApplication>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(RunCommand)
};

// The fixed names are tried first, so a search can never take one of them.
int RunNamedCommand(const CommandArguments& arguments, const Session& session, DatabaseConnection& connection)
{
    if (arguments.command == QLatin1String("shortages"))
        return RunShortagesCommand(arguments, session, connection);
    if (arguments.command == QLatin1String("free"))
        return RunFreeCommand(arguments, session, connection);
    if (arguments.command == QLatin1String("order-check"))
        return RunOrderCheckCommand(arguments, session, connection);
    if (arguments.command == QLatin1String("check-lines"))
        return RunCheckLinesCommand(arguments, session, connection);
    if (arguments.command == QLatin1String("branch-stock"))
        return RunBranchStockCommand(arguments, session, connection);
    // Any non-empty name that is not matched above is handed to the search command.
    if (!arguments.command.isEmpty())
        return RunSearchCommand(arguments, session, connection);
    // The day table needs all three inputs; an invalid date counts as missing, just like an empty
    // article.
    if (arguments.article.isEmpty() || !arguments.from.isValid() || !arguments.to.isValid()) {
        Fail(Text::tr("%1, %2 und %3 müssen angegeben werden.")
                 .arg(OptionName(QStringLiteral("--article")), OptionName(QStringLiteral("--from")),
                      OptionName(QStringLiteral("--to"))));
        return kCommandFailed;
    }
    return RunDayTableCommand(arguments, session, connection);
}

} // namespace

int RunCommand(const CommandArguments& arguments, const Session& session, DatabaseConnection& connection)
{
    // A warning of the data layer means a statement failed or a value could not be read: whatever the
    // command printed is not the whole answer.
    const FaultCountingFeedback feedback;
    // Stays kCommandFailed if RunNamedCommand throws.
    int code = kCommandFailed;
    try {
        code = RunNamedCommand(arguments, session, connection);
    } catch (const SilentAbort&) {
        return kCommandFailed; // said by the query layer, once
    }
    // Only kCommandDone is turned into a failure by counted faults; any other code passes through
    // unchanged.
    return code == kCommandDone && feedback.faults() > 0 ? kCommandFailed : code;
}
