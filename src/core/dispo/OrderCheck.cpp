/*
 * Checks whether the positions of a stored order, or lines not yet booked, can be delivered from
 * stock, and reports short pieces, what competes for them and where more could come from.
 * CheckOrder reads the order's positions, while CheckLines builds positions from lines, each with
 * a row of its own. Both pass through Prepare for the options and the shared MovementContext, then
 * through CheckPositions. CheckPositions marks refused articles and groups dated positions by
 * branch. Per group it loads one article batch and summarizes each position's day table, then
 * names the competing movements by their heads and can add piece sources. ErrorWatch is the
 * thread's feedback for the whole run, so any reported error turns the result into no answer with
 * its positions cleared.
 */
#include "core/dispo/OrderCheck.h"

#include "core/app/CentralOptions.h"
#include "core/data/DatabaseConnection.h"
#include "core/data/FetchAhead.h"
#include "core/data/MsgBox.h"
#include "core/data/Query.h"
#include "core/data/SilentAbort.h"
#include "core/data/SqlLiterals.h"
#include "core/dispo/BuildDispo.h"
#include "core/dispo/DayRules.h"
#include "core/dispo/ShortageScan.h"
#include "core/dispo/StoredKeys.h"
#include "core/dispo/TDM.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <map>

namespace {

struct Text
{
    // Gives tr() in the OrderCheck context, used for the text of UnknownOrderMessage.
    Q_DECLARE_TR_FUNCTIONS(OrderCheck)
};

// The order's own fields of a position.
struct OrderPosition
{
    // Filled by ReadOrderPositions or CheckLines, then by Summarize, NameCompeting and AddSources,
    // and finally moved into the result.
    CheckedPosition checked;
    // A position that is not dated joins no group, so its figures stay as they were read, with
    // zero days.
    bool dated = false; // both dates, the start not after the end
    // A line not yet booked: its row joins the movements read for its article, as the database would
    // return it once the line were written.
    std::optional<PositionRow> lineRow;
};

// Shows everything as the feedback in force would, and notes whether an error was shown: a failed
// statement of the batch loading is reported and skipped there, which makes the check no answer.
class ErrorWatch : public UserFeedback
{
public:
    // The outer feedback is held by reference and must outlive the watch; CheckOrder and
    // CheckLines pass the feedback in force before their scope installs the watch.
    explicit ErrorWatch(UserFeedback& outer) : m_outer(outer) {}

    MsgButton showMessage(MsgKind kind, const QString& text, MsgButtons buttons) override
    {
        // The flag only goes from false to true: a later message of another kind never clears an
        // error already shown.
        m_errorShown = m_errorShown || kind == MsgKind::Error;
        return m_outer.showMessage(kind, text, buttons);
    }
    void beep() override { m_outer.beep(); }
    void setBusy(bool busy) override { m_outer.setBusy(busy); }
    void setProgress(int percent) override { m_outer.setProgress(percent); }
    void setStatusText(const QString& text) override { m_outer.setStatusText(text); }

    // CheckPositions asks this after the groups and again after the sources, since a reported
    // failure there does not fail the call itself.
    bool errorShown() const { return m_errorShown; }

private:
    UserFeedback& m_outer;
    bool m_errorShown = false;
};

// Starts from the built-in options and overlays what the qryOptions query reads; Prepare catches a
// SilentAbort from this read as a failed statement.
DispoOptions InstallationDispoOptions(DatabaseConnection& connection)
{
    Query query(&connection, QStringLiteral("qryOptions"));
    return ReadInstallationOptions(query, BuiltInDispoOptions()).options;
}

QStringList OrderPositionStatement(int auftrNr)
{
    // ~MAUFPO is passed on as written; the order by POSNR, UNTPOSNR keeps the result's positions
    // in the order's own sequence.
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
    // `found` is kept apart from `positions` because skipped rows (chapters, text lines) still
    // prove that the order exists.
    found = false;
    try {
        if (!OpenQuerySQL(q, OrderPositionStatement(auftrNr)))
            return false;
        // Each column index is looked up once, before the loop, instead of once for every row.
        const auto column = [&q](const char* name) { return FieldColumn(q, QLatin1String(name)); };
        const int posNr = column("POSNR"), untPosNr = column("UNTPOSNR"), artNr = column("ARTNR"),
                  lfdNr = column("LFDNR"), branch = column("FILIALE"), status = column("STATUSNR"),
                  datVon = column("DATVON"), zeitVon = column("ZEITVON"), datBis = column("DATBIS"),
                  zeitBis = column("ZEITBIS"), menge = column("AUFTRMENGE");
        for (q.first(); !q.eof(); q.next()) {
            // Set before the skip, so an order of only chapter or text lines is found yet has no
            // position to check.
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
            positions.push_back(std::move(p));
        }
        // The query is closed on both paths, the normal one and the SilentAbort one.
        CloseQuery(&q);
        return true;
    } catch (const SilentAbort&) {
        CloseQuery(&q);
        return false; // reported by the query layer
    }
}

// Finds the movement row that is this position itself: same order, position and sub-position. With
// transports on, a transport row can share that key but is not the position. For lines not yet
// booked, order number 0 meets the row made by LineRow.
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

CompetingKind KindOfPosition(const PositionRow& row)
{
    // A special status (SONDERSTATUS 1) wins over every position status; the statuses 1, 2, 3, 4
    // and 6 follow StatusCodes, and 5 or any other gives Other.
    if (row.SONDERSTATUS == 1)
        return CompetingKind::Special;
    switch (row.STATUSNR) {
    case 1:
        return CompetingKind::Issued;
    case 2:
        return CompetingKind::Order;
    case 3:
        return CompetingKind::Offer;
    case 4:
        return CompetingKind::Internal;
    case 6:
        return CompetingKind::Closed;
    default:
        return CompetingKind::Other;
    }
}

// What else takes pieces on day `d`, walked by the day rules as the day table walks its rows. Arrivals
// add pieces and purchases and production change no Dispo: none of them competes.
std::vector<CompetingMovement> CompetingOnDay(const DispoMovements& m, const DispoRequest& request,
                                              const QDate& d, const PositionRow* own)
{
    std::vector<CompetingMovement> list;
    // Where `d` lies against the requested period is worked out once, for every row.
    const DayPosition position = PositionOfDay(d, request.from, request.to);
    for (const PositionRow& row : m.positions) {
        // The position's own row is compared by address, so it never competes with itself.
        if (&row == own)
            continue;
        const bool transport = request.transports && row.isTransport();
        const RowSpan span = CountedSpanOfRow(row, request);
        if (!CountsOnDay(position, span, d, request.timeFromMs, request.timeToMs))
            continue;
        CompetingMovement c;
        c.posNr = row.POSNR;
        if (transport) {
            const TransportFacts facts = MakeTransportFacts(row, request.branch);
            // A transport that is not counted on `d`, or that arrives, brings pieces rather than
            // taking them, so it is skipped.
            const TransportCount count = TransportExclusions(facts, span.DB, d);
            if (!count.counts || count.arrival)
                continue;
            // The item of a transport carries quantity 0; its pieces come from the transport facts
            // instead.
            c.item = PositionItem(row, span, 0.0, true);
            c.kind = CompetingKind::Transport;
            c.transportKind = row.KENNZ3 - 1000;
            c.pieces = facts.quantity;
        } else {
            // The quantity the position still occupies, judged as of today.
            const double q = OccupyingQuantity(row, request.today);
            c.item = PositionItem(row, span, q, false);
            c.kind = KindOfPosition(row);
            c.number = row.AUFTRNR;
            c.untPosNr = row.UNTPOSNR;
            c.pieces = q;
        }
        list.push_back(std::move(c));
    }
    for (const RepairRow& row : m.repairs) {
        const QDate end = RepairEnd(row, request.today);
        // A repair competes from its entry date through RepairEnd, both days included, and always
        // takes one piece.
        if (row.ERFDAT <= d && d <= end) {
            CompetingMovement c;
            c.item = RepairItem(row, end, request);
            c.kind = CompetingKind::Workshop;
            c.number = row.REPNR;
            c.pieces = 1;
            list.push_back(std::move(c));
        }
    }
    return list;
}

// The figures of one position from its article's day table.
void Summarize(CheckedPosition& p, const std::vector<TATDispo>& days, const DispoMovements& movements,
               const DispoRequest& request, const PositionRow* own)
{
    // With no own row (for example, a status that is not shown), the span stays empty and countsOn
    // is false on every day.
    const RowSpan span = own ? SpanOfRow(*own, request, own->AKTAUSGMENGE, own->BISHRUECKMENGE) : RowSpan{};
    const auto countsOn = [&](const QDate& d) {
        return own && CountsOnDay(PositionOfDay(d, request.from, request.to), span, d, request.timeFromMs,
                                  request.timeToMs);
    };
    p.days = static_cast<int>(days.size());
    // `counted` ends true only when there are days and the position counts on each of them.
    p.counted = !days.empty();
    size_t worst = 0;
    for (size_t k = 0; k < days.size(); ++k) {
        const bool counts = countsOn(days[k].Datum);
        p.counted = p.counted && counts;
        // On a day the position counts, the day's Dispo has already taken its pieces; on other
        // days its quantity is taken here. Example: Dispo 5, quantity 8, not counted, gives free
        // −3.
        const double free = counts ? days[k].Dispo : days[k].Dispo - p.quantity;
        // A figure that is no number is never taken for free.
        const bool isShort = !(free >= 0);
        // Counts every short day but keeps the date of the first one only.
        if (isShort && p.shortDays++ == 0)
            p.firstShortDay = days[k].Datum;
        // The first day seeds the minimum. A NaN lowest is never replaced, a NaN free replaces any
        // number, and otherwise only a strictly lower value wins, so a tie keeps the earlier day.
        // Example: 2, −1, −1 gives the second day.
        if (k == 0 || (!std::isnan(p.lowestFree) && (std::isnan(free) || free < p.lowestFree))) {
            p.lowestFree = free;
            worst = k;
        }
    }
    // Without days there is no worst day, so missing and competing keep their defaults.
    if (days.empty())
        return;
    p.worstDay = days[worst].Datum;
    // Without a number nothing is free: all of the quantity is missing (NaN when that is no number).
    p.missing = std::isnan(p.lowestFree) ? p.quantity : std::max(0.0, std::min(p.quantity, -p.lowestFree));
    // The competitors are listed for the worst day only.
    p.competing = CompetingOnDay(movements, request, p.worstDay, own);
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
        if (!positions[i].dated || p.refused)
            continue;
        // Without multi-warehouse every position falls into the group with an empty branch, which
        // the statements read as all branches.
        const QString branch = base.bMultiLager ? p.branch : QString();
        auto [it, added] = groups.try_emplace(branch);
        Group& g = it->second;
        // The first position of a branch seeds the group's copy of the base context.
        if (added) {
            g.context = base;
            g.context.branch = branch;
            g.context.from = p.from;
            g.context.to = p.to;
            g.context.overdueBefore = p.from;
        }
        g.positions.push_back(i);
        // Example: positions from day 3 to 5 and from day 8 to 10 give a period from 3 to 10 and
        // overdueBefore 8, the latest start.
        g.context.from = std::min(g.context.from, p.from);
        g.context.to = std::max(g.context.to, p.to);
        g.context.overdueBefore = std::max(g.context.overdueBefore, p.from);
        // Each article is read once per group, however many positions use it.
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
    // One batch load covers all articles of the group; its only failure here is a lost server.
    if (!LoadArticleBatch(dm, group.context, articles))
        return GroupOutcome::ServerGone;
    QHash<QString, size_t> byArtNr;
    for (size_t i = 0; i < articles.size(); ++i)
        byArtNr.insert(articles[i].artNr, i);
    // The statement reads a position of an order only with its status among those shown.
    const QList<int> statuses = StatusCodes(group.context.options);
    for (const size_t index : group.positions) {
        const OrderPosition& p = positions[index];
        // A line not yet booked joins its article's movements only when the position statement
        // would have read it; an empty status list lets it through.
        if (p.lineRow && (statuses.isEmpty() || statuses.contains(p.lineRow->STATUSNR)))
            articles[byArtNr.value(p.checked.artNr)].movements.positions.push_back(*p.lineRow);
    }
    for (const size_t index : group.positions) {
        CheckedPosition& p = positions[index].checked;
        const BatchArticle& article = articles[byArtNr.value(p.artNr)];
        // Without stock no days are computed, so the position keeps zero days.
        if (!article.stock)
            continue; // reported: without the stock the single computation has no days either
        // Each position gets its own context, narrowed to its one article and period; the cleared
        // overdueBefore makes the period start apply.
        MovementContext c = group.context;
        c.articles.clear();
        c.artNr = p.artNr;
        c.from = p.from;
        c.to = p.to;
        c.overdueBefore = QDate();
        // MovementsOfPeriod cuts the group's batch movements down to this position's context.
        const DispoMovements movements = MovementsOfPeriod(article.movements, c);
        const DispoRequest request = EngineRequest(c, today, 0, kPeriodEndTimeMs);
        const DispoDays days = engine.computeDays(request, movements, *article.stock);
        Summarize(p, days.days, movements, request, OwnRow(movements, request, auftrNr, p));
    }
    return GroupOutcome::Checked;
}

// The articles the day table refuses, found by its own lookup (the numbers whose literal stands for
// another text are refused without asking). A failed statement has been reported: false.
bool MarkRefused(DatabaseConnection& connection, std::vector<OrderPosition>& positions)
{
    // Only numbers whose literal keeps the article number are asked, each once; any other number
    // is never added to `known` and so ends refused.
    QStringList asked;
    std::vector<QStringList> statements;
    for (const OrderPosition& p : positions) {
        const QString& artNr = p.checked.artNr;
        if (LiteralKeepsArticleNumber(artNr) && !asked.contains(artNr)) {
            asked << artNr;
            statements.push_back(StoredKeyStatements(artNr, QString()).front());
        }
    }
    QSet<QString> known;
    try {
        // All lookup statements are handed to FetchAhead first, then read one by one while it
        // lives.
        const FetchAhead ahead(&connection, statements);
        for (const QString& artNr : asked) {
            if (StoredArticleNumber(connection, artNr))
                known.insert(artNr);
        }
    } catch (const SilentAbort&) {
        return false;
    }
    // Every position gets its flag here, dated or not.
    for (OrderPosition& p : positions)
        p.checked.refused = !known.contains(p.checked.artNr);
    return true;
}

QString InList(const QList<int>& numbers)
{
    // Example: {3, 7} gives " IN (3,7)".
    QStringList texts;
    for (const int n : numbers)
        texts << IntToSqlText(n);
    return QStringLiteral(" IN (") + texts.join(QLatin1Char(',')) + QLatin1Char(')');
}

QStringList OrderHeadStatement(const QString& in)
{
    return {QStringLiteral("SELECT AUFTRNR, ADRKURZNAME, VERANSTNAME, VERANSTORT FROM ~MAUFKO"),
            QStringLiteral("WHERE AUFTRNR") + in};
}

QStringList RepairHeadStatement(const QString& in)
{
    return {QStringLiteral("SELECT REPNR, KUNDKURZNAME, FEHLERKURZ, REPORT FROM ~REPAUF"),
            QStringLiteral("WHERE REPNR") + in};
}

QStringList TransportHeadStatement(const QString& in)
{
    return {QStringLiteral("SELECT ID, AUFTRNR FROM ~TRANSKO"), QStringLiteral("WHERE ID") + in};
}

struct Head
{
    // For orders and repairs this is the key itself; for transports it is the AUFTRNR of the
    // transport head.
    int number = 0;
    QString customer;
    QString event;
    QString venue;
};

constexpr qsizetype kNumbersPerStatement = 500;

std::vector<QStringList> HeadStatements(QStringList (*statement)(const QString&), QList<int> numbers)
{
    // The numbers arrive by value, so sorting and dropping duplicates leaves the caller's list
    // untouched.
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    std::vector<QStringList> list;
    // An empty list gives no statement, so InList never builds "IN ()". Example: 1200 distinct
    // numbers give statements of 500, 500 and 200.
    for (qsizetype i = 0; i < numbers.size(); i += kNumbersPerStatement)
        list.push_back(statement(InList(numbers.mid(i, kNumbersPerStatement))));
    return list;
}

// Throws SilentAbort when a statement failed (reported) or the server is gone.
void ReadHeads(DatabaseConnection& connection, const std::vector<QStringList>& statements, bool withNames,
               QHash<int, Head>& heads)
{
    // One query object serves every statement and is closed after each one, before a failure is
    // turned into SilentAbort.
    Query q(&connection, QStringLiteral("qryKoepfe"));
    for (const QStringList& statement : statements) {
        const bool read = OpenQuerySQL(q, statement, [&] {
            Head head;
            if (withNames) {
                head.number = FieldInt(q, 0);
                head.customer = FieldStr(q, 1);
                head.event = FieldStr(q, 2);
                head.venue = FieldStr(q, 3);
            } else {
                head.number = FieldInt(q, 1);
            }
            // Heads are keyed by the first column (AUFTRNR, REPNR or ID); a key read twice keeps
            // the later head.
            heads.insert(FieldInt(q, 0), head);
        });
        CloseQuery(&q);
        if (!read)
            throw SilentAbort();
    }
}

// Names the competing movements by their heads: customer and event of orders and workshop orders, the
// order number of transports. False when a statement failed (reported).
bool NameCompeting(DatabaseConnection& connection, std::vector<OrderPosition>& positions)
{
    // Transports are collected by item.iTClass_AuftrNr, which is then looked up as the ID of the
    // transport head.
    QList<int> orders, repairs, transports;
    for (const OrderPosition& p : positions) {
        for (const CompetingMovement& c : p.checked.competing) {
            if (c.kind == CompetingKind::Transport)
                transports << c.item.iTClass_AuftrNr;
            else if (c.kind == CompetingKind::Workshop)
                repairs << c.number;
            else
                orders << c.number;
        }
    }
    const std::vector<QStringList> orderStatements = HeadStatements(OrderHeadStatement, orders);
    const std::vector<QStringList> repairStatements = HeadStatements(RepairHeadStatement, repairs);
    const std::vector<QStringList> transportStatements = HeadStatements(TransportHeadStatement, transports);
    // All statements go to FetchAhead together, then are read in the same order: orders, repairs,
    // transports.
    std::vector<QStringList> all = orderStatements;
    all.insert(all.end(), repairStatements.begin(), repairStatements.end());
    all.insert(all.end(), transportStatements.begin(), transportStatements.end());
    QHash<int, Head> orderHeads, repairHeads, transportHeads;
    try {
        const FetchAhead ahead(&connection, all);
        ReadHeads(connection, orderStatements, true, orderHeads);
        ReadHeads(connection, repairStatements, true, repairHeads);
        ReadHeads(connection, transportStatements, false, transportHeads);
    } catch (const SilentAbort&) {
        return false;
    }
    for (OrderPosition& p : positions) {
        for (CompetingMovement& c : p.checked.competing) {
            if (c.kind == CompetingKind::Transport) {
                // A transport with no head found gets number 0, from the default Head.
                c.number = transportHeads.value(c.item.iTClass_AuftrNr).number;
                continue;
            }
            // A missing head leaves the customer, event and venue empty.
            const Head head = (c.kind == CompetingKind::Workshop ? repairHeads : orderHeads).value(c.number);
            c.customer = head.customer;
            c.event = head.event;
            c.venue = head.venue;
        }
    }
    return true;
}

// Only the positions are cleared; the options and the order number stay, so a failed check never
// carries part of its figures.
OrderCheckResult NoAnswer(OrderCheckResult result, OrderCheckOutcome outcome)
{
    result.outcome = outcome;
    result.positions.clear();
    return result;
}

} // namespace

OrderVerdict OrderCheckResult::verdict() const
{
    // An outcome other than Checked decides before any position is looked at.
    if (outcome != OrderCheckOutcome::Checked)
        return OrderVerdict::NotFullyChecked;
    const auto any = [this](auto test) { return std::any_of(positions.begin(), positions.end(), test); };
    // Missing pieces anywhere outweigh refused positions: the order is then not deliverable even
    // if some of it went unchecked.
    if (any([](const CheckedPosition& p) { return p.missesPieces(); }))
        return OrderVerdict::NotDeliverable;
    if (any([](const CheckedPosition& p) { return p.refused; }))
        return OrderVerdict::NotFullyChecked;
    return OrderVerdict::Deliverable;
}

bool OrderCheckResult::covered() const
{
    return verdict() == OrderVerdict::Deliverable;
}

namespace {

struct CheckRun
{
    // Carried through the whole check and moved out at its end.
    OrderCheckResult result;
    // Copied by every group in GroupByBranch.
    MovementContext base;
};

// The options and the context shared by every position; an outcome when there is nothing to check.
std::optional<OrderCheckOutcome> Prepare(DatabaseConnection& connection, const OrderCheckRequest& request,
                                         CheckRun& run)
{
    try {
        // Options passed with the request take precedence over the installation's own.
        run.result.options = request.options ? *request.options : InstallationDispoOptions(connection);
    } catch (const SilentAbort&) {
        return OrderCheckOutcome::StatementFailed; // reported by the query layer
    }
    MovementContext& base = run.base;
    base.options = run.result.options;
    base.mietVerkauf = run.result.options.isOn(DispoOption::MietVerkauf);
    base.bMultiLager = request.bMultiLager;
    base.bDispoCheckOhneVergangene = request.bDispoCheckOhneVergangene;
    base.sRepaZeitVon = request.sRepaZeitVon;
    base.sRepaZeitBis = request.sRepaZeitBis;
    // AnyKindSelected reads the finished base, so it comes after every field is set.
    if (!AnyKindSelected(base))
        return OrderCheckOutcome::NoKindSelected;
    return std::nullopt;
}

// The branch codes of the positions as the branch table spells them, so that the user's branch list
// (read from that table) names the same branch by the same text. A code the table lacks stays as it is.
bool BranchesAsStored(DatabaseConnection& connection, const std::vector<OrderPosition>& positions,
                      QHash<QString, QString>& stored)
{
    QStringList codes;
    std::vector<QStringList> statements;
    for (const OrderPosition& p : positions) {
        const QString& branch = p.checked.branch;
        // Only positions that miss pieces and have a branch are asked about, each code once.
        if (p.checked.missesPieces() && !branch.isEmpty() && !codes.contains(branch)) {
            codes << branch;
            // The branch part of the stored-key statements is the last one, while MarkRefused
            // takes the first, for the article.
            statements.push_back(StoredKeyStatements(QString(), branch).back());
        }
    }
    try {
        const FetchAhead ahead(&connection, statements);
        for (const QString& code : codes)
            stored.insert(code, StoredBranchCode(connection, code).value_or(code));
    } catch (const SilentAbort&) {
        return false;
    }
    return true;
}

bool AddSources(DatabaseConnection& connection, const CheckRun& run, const OrderCheckRequest& request,
                std::vector<OrderPosition>& positions)
{
    QHash<QString, QString> stored;
    // Branch codes are looked up only with multi-warehouse; otherwise `stored` stays empty and
    // each position's own code is used.
    if (run.base.bMultiLager && !BranchesAsStored(connection, positions, stored))
        return false;
    std::vector<SourceAsk> asks;
    std::vector<size_t> asked;
    for (size_t i = 0; i < positions.size(); ++i) {
        const CheckedPosition& p = positions[i].checked;
        // Sources are sought only for positions that are short and have days.
        if (!p.missesPieces() || p.days == 0)
            continue;
        asks.push_back({p.artNr, stored.value(p.branch, p.branch), p.from, p.to, p.firstShortDay, p.missing});
        asked.push_back(i);
    }
    // A copy, so that the lines not yet booked can be added without touching the request;
    // CheckPositions calls this only when request.sources is set.
    SourcesRequest sourcesRequest = *request.sources;
    for (const OrderPosition& p : positions) {
        // The source search sees the lines not yet booked as rows, just as the day tables did.
        if (p.lineRow)
            sourcesRequest.notBooked.emplace_back(p.checked.artNr, *p.lineRow);
    }
    std::vector<PieceSources> sources;
    if (FindSources(connection, run.base, request.today, sourcesRequest, asks, sources) !=
        SourcesOutcome::Found)
        return false;
    // The sources are matched to their positions by index, in the order of `asks`.
    for (size_t k = 0; k < asked.size(); ++k)
        positions[asked[k]].checked.sources = std::move(sources[k]);
    return true;
}

// Checks the positions read or made for `auftrNr` (0 for lines not yet booked).
OrderCheckResult CheckPositions(DatabaseConnection& connection, CheckRun&& run,
                                const OrderCheckRequest& request, std::vector<OrderPosition>& positions,
                                ErrorWatch& watch)
{
    OrderCheckResult& result = run.result;
    // A lost connection is told apart from a failed statement at the moment of failure.
    const auto failed = [&] {
        return NoAnswer(std::move(result), connection.isConnected() ? OrderCheckOutcome::StatementFailed
                                                                    : OrderCheckOutcome::ServerGone);
    };
    // Runs first, because GroupByBranch skips refused positions.
    if (!MarkRefused(connection, positions))
        return failed();

    TDM dm(&connection);
    const std::unique_ptr<DispoEngine> engine = MakeProductionEngine();
    // The std::map walks the branches in key order.
    for (const auto& [branch, group] : GroupByBranch(positions, run.base)) {
        if (CheckGroup(dm, *engine, group, result.auftrNr, request.today, positions) ==
            GroupOutcome::ServerGone)
            return NoAnswer(std::move(result), OrderCheckOutcome::ServerGone);
    }
    // A failure of the batch loading is only reported, so the watch decides; naming comes after
    // all groups, as the competitors are known only then.
    if (watch.errorShown() || !NameCompeting(connection, positions))
        return failed();
    if (request.sources && (!AddSources(connection, run, request, positions) || watch.errorShown()))
        return failed();
    // Every position goes into the result, refused and undated ones included, in the order read.
    for (OrderPosition& p : positions)
        result.positions.push_back(std::move(p.checked));
    return std::move(result);
}

PositionRow LineRow(const CheckLine& line)
{
    PositionRow row;
    // Order number 0 matches CheckLines' result, so OwnRow finds this row for its line.
    row.AUFTRNR = 0;
    row.POSNR = line.line;
    row.UNTPOSNR = 0;
    row.LFDNR = line.lfdNr;
    row.AUFTRMENGE = line.quantity;
    row.STATUSNR = kFirmOrderStatus;
    row.FILIALE = line.branch;
    row.DATVON = line.from;
    row.DATBIS = line.to;
    row.ZEITVON = line.timeFrom;
    row.ZEITBIS = line.timeTo;
    row.KENNZMIETEVERKAUF = 1; // rental, as every statement reads it
    return row;
}

} // namespace

OrderCheckResult CheckOrder(DatabaseConnection& connection, int auftrNr, const OrderCheckRequest& request)
{
    CheckRun run;
    run.result.auftrNr = auftrNr;
    // The watch wraps the feedback in force and is installed for this thread for the whole call,
    // so every message of the check passes through it.
    ErrorWatch watch(Feedback());
    const ThreadFeedbackScope scope(&watch);
    const auto failed = [&] {
        return NoAnswer(std::move(run.result), connection.isConnected() ? OrderCheckOutcome::StatementFailed
                                                                        : OrderCheckOutcome::ServerGone);
    };
    // A failed statement is told apart from a lost server by failed(); any other stop, such as
    // NoKindSelected, is returned as it is.
    if (const std::optional<OrderCheckOutcome> stop = Prepare(connection, request, run))
        return *stop == OrderCheckOutcome::StatementFailed ? failed()
                                                           : NoAnswer(std::move(run.result), *stop);

    std::vector<OrderPosition> positions;
    bool found = false;
    if (!ReadOrderPositions(connection, auftrNr, positions, found))
        return failed();
    if (!found)
        return NoAnswer(std::move(run.result), OrderCheckOutcome::UnknownOrder);
    return CheckPositions(connection, std::move(run), request, positions, watch);
}

OrderCheckResult CheckLines(DatabaseConnection& connection, const std::vector<CheckLine>& lines,
                            const OrderCheckRequest& request)
{
    CheckRun run;
    run.result.auftrNr = 0;
    ErrorWatch watch(Feedback());
    const ThreadFeedbackScope scope(&watch);
    // The same mapping as in CheckOrder, written out: a failed statement on a lost connection
    // becomes ServerGone.
    if (const std::optional<OrderCheckOutcome> stop = Prepare(connection, request, run))
        return NoAnswer(std::move(run.result),
                        *stop == OrderCheckOutcome::StatementFailed && !connection.isConnected()
                            ? OrderCheckOutcome::ServerGone
                            : *stop);
    std::vector<OrderPosition> positions;
    for (const CheckLine& line : lines) {
        OrderPosition p;
        CheckedPosition& c = p.checked;
        c.line = line.line;
        // The line number stands in as the position number too, matching the POSNR that LineRow
        // gives its row.
        c.posNr = line.line;
        c.artNr = line.artNr;
        c.lfdNr = line.lfdNr;
        c.branch = line.branch;
        c.from = line.from;
        c.to = line.to;
        c.timeFrom = line.timeFrom;
        c.timeTo = line.timeTo;
        c.statusNr = kFirmOrderStatus;
        c.quantity = line.quantity;
        p.dated = c.from.isValid() && c.to.isValid() && c.from <= c.to;
        p.lineRow = LineRow(line);
        positions.push_back(std::move(p));
    }
    return CheckPositions(connection, std::move(run), request, positions, watch);
}

QString UnknownOrderMessage(int auftrNr)
{
    // The order number takes the place of [S] through FormatMsgText.
    return FormatMsgText(Text::tr("Der Auftrag [S] wurde nicht gefunden."), {QString::number(auftrNr)});
}
