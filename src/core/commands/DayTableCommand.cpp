#include "core/commands/DayTableCommand.h"

#include "core/app/Session.h"
#include "core/commands/CommandArguments.h"
#include "core/commands/CommandDispoOptions.h"
#include "core/commands/CommandFeedback.h"
#include "core/commands/CommandText.h"
#include "core/commands/DayTableOutput.h"
#include "core/commands/RunCommand.h"
#include "core/data/DatabaseConnection.h"
#include "core/data/FetchAhead.h"
#include "core/data/Query.h"
#include "core/data/SilentAbort.h"
#include "core/data/SqlLiterals.h"
#include "core/dispo/StoredKeys.h"
#include "core/dispo/TDM.h"
#include "core/reports/BranchList.h"

#include <QCoreApplication>
#include <QSet>
#include <algorithm>
#include <cstdio>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(DayTableCommand)
};

bool NamesBranch(const MovementContext& context)
{
    return !context.branch.isEmpty() && context.branch != QLatin1String("*");
}

struct Refusal
{
    QString message;
    FailKind kind = FailKind::NotFound;
};

// The computation reads an unknown article or branch as one without stock and movements: a table of
// zeros that a script would take for the truth. A known one is taken as the database spells it, since
// the transport rules compare branch codes exactly; a branch the user's list does not offer is refused as
// the window never offers it. Nothing when both are taken.
std::optional<Refusal> TakeArticleAndBranch(DatabaseConnection& connection, const Session& session,
                                            MovementContext& context)
{
    const std::optional<QString> article = StoredArticleNumber(connection, context.artNr);
    if (!article)
        return Refusal{UnknownArticleMessage(context.artNr)};
    context.artNr = *article;
    if (!NamesBranch(context))
        return std::nullopt;
    const std::optional<QString> branch = StoredBranchCode(connection, context.branch);
    if (!branch)
        return Refusal{UnknownBranchMessage(context.branch)};
    context.branch = *branch;
    Query query(&connection, QStringLiteral("qryFiliale"));
    if (!BranchOffered(query, BranchListInputOf(session), context.branch))
        return Refusal{BranchNotOfferedMessage(context.branch, session.strKurzname), FailKind::Forbidden};
    return std::nullopt;
}

// Everything the day table reads, for the article and branch as typed: the lookups and the computation.
std::vector<QStringList> DayTableStatements(const Session& session, const MovementContext& context)
{
    const QString branch = NamesBranch(context) ? context.branch : QString();
    std::vector<QStringList> statements = StoredKeyStatements(context.artNr, branch);
    for (QStringList& statement : BranchOfferedStatements(BranchListInputOf(session), branch))
        statements.push_back(std::move(statement));
    for (QStringList& statement : DispoStatements(context))
        statements.push_back(std::move(statement));
    return statements;
}

constexpr qsizetype kNumbersPerStatement = 500;

// Customer, event and venue of the orders and workshop orders on the table's days, one statement per 500
// numbers. False when a statement failed (reported).
bool ReadParties(DatabaseConnection& connection, const std::vector<TATDispo>& days, MovementParties& parties)
{
    QSet<int> orderSet, repairSet;
    for (const TATDispo& day : days) {
        for (const TATAuftr& item : day.Auftraege) {
            if (item.kind == DayItemKind::Position)
                orderSet.insert(item.iTClass_AuftrNr);
            else if (item.kind == DayItemKind::Repair)
                repairSet.insert(item.iTClass_AuftrNr);
        }
    }
    struct Heads
    {
        QList<int> numbers;
        QString select;
        QString key;
        QHash<int, MovementParty>* into;
    };
    Heads heads[] = {
        {orderSet.values(),
         QStringLiteral("SELECT AUFTRNR, ADRKURZNAME, VERANSTNAME, VERANSTORT FROM ~MAUFKO"),
         QStringLiteral("AUFTRNR"), &parties.orders},
        {repairSet.values(), QStringLiteral("SELECT REPNR, KUNDKURZNAME, FEHLERKURZ, REPORT FROM ~REPAUF"),
         QStringLiteral("REPNR"), &parties.repairs},
    };
    std::vector<std::pair<QStringList, QHash<int, MovementParty>*>> statements;
    for (Heads& h : heads) {
        std::sort(h.numbers.begin(), h.numbers.end());
        for (qsizetype i = 0; i < h.numbers.size(); i += kNumbersPerStatement) {
            QStringList in;
            for (const int n : h.numbers.mid(i, kNumbersPerStatement))
                in << IntToSqlText(n);
            statements.push_back(
                {{h.select, QStringLiteral("WHERE %1 IN (%2)").arg(h.key, in.join(QLatin1Char(',')))},
                 h.into});
        }
    }
    std::vector<QStringList> lines;
    for (const auto& statement : statements)
        lines.push_back(statement.first);
    try {
        const FetchAhead ahead(&connection, lines);
        Query q(&connection, QStringLiteral("qryKoepfe"));
        for (const auto& [statement, into] : statements) {
            const bool read = OpenQuerySQL(q, statement, [&q, into = into] {
                into->insert(FieldInt(q, 0), {FieldStr(q, 1), FieldStr(q, 2), FieldStr(q, 3)});
            });
            CloseQuery(&q);
            if (!read)
                return false;
        }
    } catch (const SilentAbort&) {
        return false;
    }
    return true;
}

} // namespace

int RunDayTableCommand(const CommandArguments& arguments, const Session& session,
                       DatabaseConnection& connection)
{
    MovementContext context = CommandMovementContext(arguments, session, connection);

    if (context.from > context.to) {
        Fail(Text::tr("Der Zeitraum ist ungültig: %1 liegt nach %2.")
                 .arg(OptionName(QStringLiteral("--from")), OptionName(QStringLiteral("--to"))));
        return kCommandFailed;
    }
    const FetchAhead ahead(&connection, DayTableStatements(session, context));
    try {
        if (const std::optional<Refusal> refusal = TakeArticleAndBranch(connection, session, context)) {
            Fail(refusal->message, refusal->kind);
            return kCommandFailed;
        }
    } catch (const SilentAbort&) {
        return kCommandFailed; // the query layer's message went to stderr
    }
    TDM dm(&connection);
    const std::unique_ptr<DispoEngine> engine = MakeProductionEngine();
    // The window goes on after a failed statement with what it could read; a script must not take such
    // a table for the truth.
    const FaultCountingFeedback feedback;
    BuildDispoResult result = BuildDispo(dm, *engine, context, arguments.today);
    if (result.outcome != BuildOutcome::Built)
        return kCommandFailed; // the hint that no kind is selected went to stderr
    // The output needs the days, and the purchase and production rows for the pieces they bring.
    result.movements.positions = std::vector<PositionRow>();
    result.movements.repairs = std::vector<RepairRow>();

    // A planner knows a movement by its customer and event: the JSON names them.
    MovementParties parties;
    const bool partiesRead =
        arguments.format != QLatin1String("json") || ReadParties(connection, result.FDispo, parties);
    // A table without the rows a failed statement would have given is not written at all.
    if (!partiesRead || feedback.faults() > 0) {
        if (connection.isConnected()) // a lost server was said in its own line
            Fail(Text::tr("Die Tabelle wird nicht ausgegeben, weil beim Lesen der Daten ein Fehler "
                          "aufgetreten ist."),
                 FailKind::Incomplete);
        return kCommandFailed;
    }
    const DayTableHeader header{context.artNr, context.lfdNr, context.branch,
                                context.from,  context.to,    arguments.today};
    if (!WriteDayTable(CommandOut(), arguments.format, header, result, parties)) {
        Fail(Text::tr("Die Tabelle konnte nicht vollständig ausgegeben werden."), FailKind::Incomplete);
        return kCommandFailed;
    }
    return kCommandDone;
}
