#include "core/commands/RunCommand.h"

#include "core/commands/BranchStockCommand.h"
#include "core/commands/CommandArguments.h"
#include "core/commands/CommandText.h"
#include "core/commands/DayTableCommand.h"
#include "core/commands/FreeCommand.h"
#include "core/commands/OrderCheckCommand.h"
#include "core/commands/SearchCommand.h"
#include "core/commands/ShortagesCommand.h"

#include <QCoreApplication>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(RunCommand)
};

} // namespace

int RunCommand(const CommandArguments& arguments, const Session& session, DatabaseConnection& connection)
{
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
        Fail(Text::tr("--article, --from und --to müssen angegeben werden."));
        return kCommandFailed;
    }
    return RunDayTableCommand(arguments, session, connection);
}
