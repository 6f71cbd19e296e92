#include "core/dispo/OrderCheck.h"

#include "core/app/CentralOptions.h"
#include "core/data/DatabaseConnection.h"
#include "core/data/MsgBox.h"
#include "core/data/Query.h"
#include "core/data/SilentAbort.h"
#include "core/data/SqlLiterals.h"
#include "core/dispo/BuildDispo.h"
#include "core/dispo/DayRules.h"
#include "core/dispo/ShortageScan.h"
#include "core/dispo/TDM.h"

#include <QCoreApplication>
#include <QHash>
#include <algorithm>
#include <cmath>
#include <map>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(OrderCheck)
};

// The order's own fields of a position.
struct OrderPosition
{
    CheckedPosition checked;
    bool dated = false; // both dates, the start not after the end
};

// Shows everything as the feedback in force would, and notes whether an error was shown: a failed
// statement of the batch loading is reported and skipped there, which makes the check no answer.
class ErrorWatch : public UserFeedback
{
public:
    explicit ErrorWatch(UserFeedback& outer) : m_outer(outer) {}

    MsgButton showMessage(MsgKind kind, const QString& text, MsgButtons buttons) override
    {
        m_errorShown = m_errorShown || kind == MsgKind::Error;
        return m_outer.showMessage(kind, text, buttons);
    }
    void beep() override { m_outer.beep(); }
    void setBusy(bool busy) override { m_outer.setBusy(busy); }
    void setProgress(int percent) override { m_outer.setProgress(percent); }
    void setStatusText(const QString& text) override { m_outer.setStatusText(text); }

    bool errorShown() const { return m_errorShown; }

private:
    UserFeedback& m_outer;
    bool m_errorShown = false;
};

DispoOptions InstallationDispoOptions(DatabaseConnection& connection)
{
    Query query(&connection, QStringLiteral("qryOptions"));
    return ReadInstallationOptions(query, BuiltInDispoOptions()).options;
}

QStringList OrderPositionStatement(int auftrNr)
{
    return {
        QStringLiteral("SELECT POSNR, UNTPOSNR, ARTNR, LFDNR, FILIALE, STATUSNR, DATVON, ZEITVON, DATBIS, "
                       "ZEITBIS, AUFTRMENGE"),
        QStringLiteral("FROM ~MAUFPO"), QStringLiteral("WHERE AUFTRNR = ") + IntToSqlText(auftrNr),
        QStringLiteral("ORDER BY POSNR, UNTPOSNR")};
}

// False when the statement failed (reported). `found` tells whether the order has any position at all.
bool ReadOrderPositions(DatabaseConnection& connection, int auftrNr, std::vector<OrderPosition>& positions,
                        bool& found)
{
    Query q(&connection, QStringLiteral("qryAuftrPos"));
    found = false;
    try {
        if (!OpenQuerySQL(q, OrderPositionStatement(auftrNr)))
            return false;
        const auto column = [&q](const char* name) { return FieldColumn(q, QLatin1String(name)); };
        const int posNr = column("POSNR"), untPosNr = column("UNTPOSNR"), artNr = column("ARTNR"),
                  lfdNr = column("LFDNR"), branch = column("FILIALE"), status = column("STATUSNR"),
                  datVon = column("DATVON"), zeitVon = column("ZEITVON"), datBis = column("DATBIS"),
                  zeitBis = column("ZEITBIS"), menge = column("AUFTRMENGE");
        for (q.first(); !q.eof(); q.next()) {
            found = true;
            OrderPosition p;
            CheckedPosition& c = p.checked;
            c.posNr = FieldInt(q, posNr);
            c.untPosNr = FieldInt(q, untPosNr);
            c.artNr = FieldStr(q, artNr);
            // Packing and freight chapters and text lines never reach a day table.
            if (c.posNr >= 9000 || c.artNr.isEmpty())
                continue;
            c.lfdNr = FieldInt(q, lfdNr);
            c.branch = FieldStr(q, branch);
            c.statusNr = FieldInt(q, status);
            c.from = FieldDay(q, datVon);
            c.to = FieldDay(q, datBis);
            c.timeFrom = FieldStr(q, zeitVon);
            c.timeTo = FieldStr(q, zeitBis);
            c.quantity = FieldFloat(q, menge);
            p.dated = c.from.isValid() && c.to.isValid() && c.from <= c.to;
            if (!c.from.isValid() || !c.to.isValid())
                c.from = c.to = QDate();
            positions.push_back(std::move(p));
        }
        CloseQuery(&q);
        return true;
    } catch (const SilentAbort&) {
        CloseQuery(&q);
        return false; // reported by the query layer
    }
}

// A date the loading read from NULL: the database's comparisons with it are never true.
bool Known(const QDate& date)
{
    return date.isValid() && date != kZeroDate;
}

// The rows of a batch read for several periods that the statements of one period `c` would have read:
// their conditions on dates and statuses, applied in memory (dates compared by their day, as the suite
// stores them).
DispoMovements MovementsOfPeriod(const DispoMovements& all, const MovementContext& c)
{
    const QList<int> statuses = StatusCodes(c.options);
    const bool transports = c.options.isOn(DispoOption::Transporte);
    const auto overlaps = [&c](const QDate& from, const QDate& to) {
        return Known(from) && Known(to) && from <= c.to && to >= c.from;
    };
    DispoMovements m;
    for (const PositionRow& row : all.positions) {
        bool keep = false;
        if (transports && row.isTransport())
            keep = overlaps(row.DATVON, row.DATBIS);
        else
            keep =
                (!c.bDispoCheckOhneVergangene && Known(row.DATBIS) && row.DATBIS < c.from &&
                 row.STATUSNR == 1) ||
                (overlaps(row.DATVON, row.DATBIS) && (statuses.isEmpty() || statuses.contains(row.STATUSNR)));
        if (keep)
            m.positions.push_back(row);
    }
    for (const RepairRow& row : all.repairs) {
        if (Known(row.ERFDAT) && row.ERFDAT <= c.to)
            m.repairs.push_back(row);
    }
    m.purchases = all.purchases;
    m.productions = all.productions;
    return m;
}

const PositionRow* OwnRow(const DispoMovements& m, const DispoRequest& request, int auftrNr,
                          const CheckedPosition& p)
{
    for (const PositionRow& row : m.positions) {
        if (row.AUFTRNR == auftrNr && row.POSNR == p.posNr && row.UNTPOSNR == p.untPosNr &&
            !(request.transports && row.isTransport()))
            return &row;
    }
    return nullptr;
}

bool Occupies(const TATAuftr& item)
{
    return item.kind == DayItemKind::Position || item.kind == DayItemKind::Transport ||
           item.kind == DayItemKind::Repair;
}

// The figures of one position from its article's day table.
void Summarize(CheckedPosition& p, const std::vector<TATDispo>& days, const DispoRequest& request,
               const PositionRow* own)
{
    const RowSpan span = own ? SpanOfRow(*own, request, own->AKTAUSGMENGE, own->BISHRUECKMENGE) : RowSpan{};
    const auto countsOn = [&](const QDate& d) {
        return own && CountsOnDay(PositionOfDay(d, request.from, request.to), span, d, request.timeFromMs,
                                  request.timeToMs);
    };
    p.days = static_cast<int>(days.size());
    p.counted = !days.empty();
    size_t worst = 0;
    for (size_t k = 0; k < days.size(); ++k) {
        const bool counts = countsOn(days[k].Datum);
        p.counted = p.counted && counts;
        const double free = counts ? days[k].Dispo : days[k].Dispo - p.quantity;
        // A figure that is no number is never taken for free.
        const bool isShort = !(free >= 0);
        if (isShort && p.shortDays++ == 0)
            p.firstShortDay = days[k].Datum;
        if (k == 0 || (!std::isnan(p.lowestFree) && (std::isnan(free) || free < p.lowestFree))) {
            p.lowestFree = free;
            worst = k;
        }
    }
    if (days.empty())
        return;
    p.worstDay = days[worst].Datum;
    const double lacking = std::isnan(p.lowestFree) ? p.quantity : -p.lowestFree;
    p.missing = std::max(0.0, std::min(p.quantity, lacking));
    std::vector<TATAuftr> items = days[worst].Auftraege;
    if (countsOn(p.worstDay)) {
        const TATAuftr mine = PositionItem(*own, span, OccupyingQuantity(*own, request.today), false);
        const auto it = std::find(items.begin(), items.end(), mine);
        if (it != items.end())
            items.erase(it);
    }
    for (TATAuftr& item : items) {
        if (Occupies(item))
            p.competing.push_back(std::move(item));
    }
}

struct Group
{
    std::vector<size_t> positions; // indexes into the order's positions
    MovementContext context;       // the union of their periods
};

// Positions of one branch share their statements; without multi-warehouse there is one branch.
std::map<QString, Group> GroupByBranch(const std::vector<OrderPosition>& positions,
                                       const MovementContext& base)
{
    std::map<QString, Group> groups;
    for (size_t i = 0; i < positions.size(); ++i) {
        const CheckedPosition& p = positions[i].checked;
        if (!positions[i].dated)
            continue;
        const QString branch = base.bMultiLager ? p.branch : QString();
        auto [it, added] = groups.try_emplace(branch);
        Group& g = it->second;
        if (added) {
            g.context = base;
            g.context.branch = branch;
            g.context.from = p.from;
            g.context.to = p.to;
            g.context.overdueBefore = p.from;
        }
        g.positions.push_back(i);
        g.context.from = std::min(g.context.from, p.from);
        g.context.to = std::max(g.context.to, p.to);
        g.context.overdueBefore = std::max(g.context.overdueBefore, p.from);
        if (!g.context.articles.contains(p.artNr))
            g.context.articles << p.artNr;
    }
    return groups;
}

enum class GroupOutcome
{
    Checked,
    ServerGone,
};

GroupOutcome CheckGroup(TDM& dm, const DispoEngine& engine, const Group& group, int auftrNr,
                        const QDate& today, std::vector<OrderPosition>& positions)
{
    std::vector<BatchArticle> articles;
    if (!LoadArticleBatch(dm, group.context, articles))
        return GroupOutcome::ServerGone;
    QHash<QString, size_t> byArtNr;
    for (size_t i = 0; i < articles.size(); ++i)
        byArtNr.insert(articles[i].artNr, i);
    for (const size_t index : group.positions) {
        CheckedPosition& p = positions[index].checked;
        const BatchArticle& article = articles[byArtNr.value(p.artNr)];
        if (!article.stock)
            continue; // reported: without the stock the single computation has no days either
        MovementContext c = group.context;
        c.articles.clear();
        c.artNr = p.artNr;
        c.from = p.from;
        c.to = p.to;
        c.overdueBefore = QDate();
        const DispoMovements movements = MovementsOfPeriod(article.movements, c);
        const DispoRequest request = EngineRequest(c, today, 0, kPeriodEndTimeMs);
        const DispoDays days = engine.computeDays(request, movements, *article.stock);
        Summarize(p, days.days, request, OwnRow(movements, request, auftrNr, p));
    }
    return GroupOutcome::Checked;
}

OrderCheckResult NoAnswer(OrderCheckResult result, OrderCheckOutcome outcome)
{
    result.outcome = outcome;
    result.positions.clear();
    return result;
}

} // namespace

bool OrderCheckResult::covered() const
{
    return outcome == OrderCheckOutcome::Checked &&
           std::all_of(positions.begin(), positions.end(),
                       [](const CheckedPosition& p) { return p.covered(); });
}

OrderCheckResult CheckOrder(DatabaseConnection& connection, int auftrNr, const OrderCheckRequest& request)
{
    OrderCheckResult result;
    result.auftrNr = auftrNr;
    ErrorWatch watch(Feedback());
    const ThreadFeedbackScope scope(&watch);
    const auto failed = [&] {
        return NoAnswer(std::move(result), connection.isConnected() ? OrderCheckOutcome::StatementFailed
                                                                    : OrderCheckOutcome::ServerGone);
    };
    try {
        result.options = request.options ? *request.options : InstallationDispoOptions(connection);
    } catch (const SilentAbort&) {
        return failed(); // reported by the query layer
    }
    MovementContext base;
    base.options = result.options;
    base.mietVerkauf = result.options.isOn(DispoOption::MietVerkauf);
    base.bMultiLager = request.bMultiLager;
    base.bDispoCheckOhneVergangene = request.bDispoCheckOhneVergangene;
    base.sRepaZeitVon = request.sRepaZeitVon;
    base.sRepaZeitBis = request.sRepaZeitBis;
    if (!AnyKindSelected(base))
        return NoAnswer(std::move(result), OrderCheckOutcome::NoKindSelected);

    std::vector<OrderPosition> positions;
    bool found = false;
    if (!ReadOrderPositions(connection, auftrNr, positions, found))
        return failed();
    if (!found)
        return NoAnswer(std::move(result), OrderCheckOutcome::UnknownOrder);

    TDM dm(&connection);
    const std::unique_ptr<DispoEngine> engine = MakeProductionEngine();
    for (const auto& [branch, group] : GroupByBranch(positions, base)) {
        if (CheckGroup(dm, *engine, group, auftrNr, request.today, positions) == GroupOutcome::ServerGone)
            return NoAnswer(std::move(result), OrderCheckOutcome::ServerGone);
    }
    if (watch.errorShown())
        return failed();
    for (OrderPosition& p : positions)
        result.positions.push_back(std::move(p.checked));
    return result;
}

QString UnknownOrderMessage(int auftrNr)
{
    return FormatMsgText(Text::tr("Der Auftrag [S] wurde nicht gefunden."), {QString::number(auftrNr)});
}
