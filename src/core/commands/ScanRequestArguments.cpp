/*
 * Turns the command's arguments into a shortage scan request, and turns a scan's outcome into done
 * or not done. ScanRequestFromArguments checks the period first. It then builds the movement
 * context, resolves the branch to the code the database stores, checks that this branch is offered
 * to the session's user, and checks that the group is known. Each refusal writes one line through
 * Fail and yields nothing. A SilentAbort from the query layer also yields nothing, since its
 * message has already gone out. ScanDone writes a line of its own only for NoKindSelected.
 */
#include "core/commands/ScanRequestArguments.h"

#include "core/app/Session.h"
#include "core/commands/CommandArguments.h"
#include "core/commands/CommandDispoOptions.h"
#include "core/commands/CommandText.h"
#include "core/data/Query.h"
#include "core/data/SilentAbort.h"
#include "core/dispo/StoredKeys.h"
#include "core/reports/BranchList.h"
#include "core/search/KnownGroup.h"

#include <QCoreApplication>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ScanRequestArguments)
};

} // namespace

std::optional<ShortageScanRequest> ScanRequestFromArguments(const CommandArguments& arguments,
                                                            const Session& session,
                                                            DatabaseConnection& connection)
{
    // A default-constructed or invalid date fails here, so both ends of the period must be given
    // as dates.
    if (!arguments.from.isValid() || !arguments.to.isValid()) {
        Fail(Text::tr("%1 und %2 müssen angegeben werden.")
                 .arg(OptionName(QStringLiteral("--from")), OptionName(QStringLiteral("--to"))));
        return std::nullopt;
    }
    // Equal dates pass and make a one-day period.
    if (arguments.from > arguments.to) {
        Fail(Text::tr("Der Zeitraum ist ungültig: %1 liegt nach %2.")
                 .arg(OptionName(QStringLiteral("--from")), OptionName(QStringLiteral("--to"))));
        return std::nullopt;
    }
    ShortageScanRequest request;
    // Without an article (scans refuse --article): the scan sets them batch by batch.
    request.context = CommandMovementContext(arguments, session, connection);
    MovementContext& c = request.context;
    request.today = arguments.today;
    request.group = arguments.group;
    try {
        // An empty branch or "*" skips both checks and goes into the request unchanged. Any other
        // code is replaced by the spelling StoredBranchCode returns, so the offer check and the
        // scan both compare the stored form.
        if (!c.branch.isEmpty() && c.branch != QLatin1String("*")) {
            const std::optional<QString> stored = StoredBranchCode(connection, c.branch);
            if (!stored) {
                Fail(UnknownBranchMessage(c.branch), FailKind::NotFound);
                return std::nullopt;
            }
            c.branch = *stored;
            Query query(&connection, QStringLiteral("qryFiliale"));
            if (!BranchOffered(query, BranchListInputOf(session), c.branch)) {
                Fail(BranchNotOfferedMessage(c.branch, session.strKurzname), FailKind::Forbidden);
                return std::nullopt;
            }
        }
        // A mistyped group would read as "nothing runs short" or "nothing is free".
        if (!KnownGroup(connection, request.group)) {
            Fail(UnknownGroupMessage(request.group), FailKind::NotFound);
            return std::nullopt;
        }
    } catch (const SilentAbort&) {
        return std::nullopt; // the query layer's message went to stderr
    }
    return request;
}

bool ScanDone(ScanOutcome outcome)
{
    switch (outcome) {
    case ScanOutcome::Done:
        return true;
    case ScanOutcome::NoKindSelected:
        Fail(NoKindShownMessage());
        return false;
    case ScanOutcome::PeriodInvalid:
    case ScanOutcome::ArticleListFailed:
    case ScanOutcome::ServerGone:
    case ScanOutcome::Cancelled: // never asked for here
        return false;            // said above, or the query layer's message went to stderr
    }
    // Reached only for a value outside the listed enumerators.
    return false;
}
