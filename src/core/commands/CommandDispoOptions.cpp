/*
 * Turns a command's arguments into the display options and movement context that a computation
 * runs with. When --show was given, its keys alone decide every option. Otherwise the
 * installation's options are read through the query "qryOptions", with the built-in options handed
 * along. CommandMovementContext copies article, serial number and period as typed and joins them
 * with the session's settings.
 */
#include "core/commands/CommandDispoOptions.h"

#include "core/app/CentralOptions.h"
#include "core/app/Session.h"
#include "core/commands/CommandArguments.h"
#include "core/commands/CommandText.h"
#include "core/data/Query.h"

#include <QCoreApplication>

namespace {

// Each option in the table that has a central key is on exactly when show names that key in any
// letter case, and off otherwise. Abgeschl is then set by its own name, so it follows show
// whatever the loop gave it.
DispoOptions NamedOptions(const QStringList& show)
{
    DispoOptions options;
    for (const DispoOptionInfo& info : DispoOptionTable()) {
        if (info.centralKey)
            options.set(info.option, show.contains(QLatin1String(info.centralKey), Qt::CaseInsensitive));
    }
    options.set(DispoOption::Abgeschl, show.contains(QStringLiteral("Abgeschl"), Qt::CaseInsensitive));
    return options;
}

} // namespace

DispoOptions CommandDispoOptions(const CommandArguments& arguments, DatabaseConnection& connection)
{
    if (arguments.show)
        return NamedOptions(*arguments.show);
    Query query(&connection, QStringLiteral("qryOptions"));
    return ReadInstallationOptions(query, BuiltInDispoOptions()).options;
}

QString NoKindShownMessage()
{
    return QCoreApplication::translate("CommandDispoOptions",
                                       "Bei %1 ist keine Auftragsart angegeben (Angebote, "
                                       "Auftr, Intern, Aktiv oder MietVerkauf).")
        .arg(OptionName(QStringLiteral("--show")));
}

MovementContext CommandMovementContext(const CommandArguments& arguments, const Session& session,
                                       DatabaseConnection& connection)
{
    MovementContext context;
    context.artNr = arguments.article;
    context.lfdNr = arguments.lfdnr;
    context.from = arguments.from;
    context.to = arguments.to;
    // A single-warehouse session gets an empty branch, whatever --branch said.
    context.branch = session.bMultiLager ? arguments.branch : QString();
    context.options = CommandDispoOptions(arguments, connection);
    // Read from the options chosen on the line before, so this step must come after it.
    context.mietVerkauf = context.options.isOn(DispoOption::MietVerkauf);
    context.bMultiLager = session.bMultiLager;
    context.bDispoCheckOhneVergangene = session.bDispoCheckOhneVergangene;
    return context;
}
