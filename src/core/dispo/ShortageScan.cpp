#include "core/dispo/ShortageScan.h"

#include "core/data/DatabaseConnection.h"
#include "core/data/FetchAhead.h"
#include "core/data/MsgBox.h"
#include "core/data/Query.h"
#include "core/data/SilentAbort.h"
#include "core/data/SqlLiterals.h"
#include "core/dispo/BuildDispo.h"
#include "core/dispo/LoadDispoMovements.h"
#include "core/dispo/TDM.h"
#include "core/search/SearchClauses.h"

#include <QCoreApplication>
#include <algorithm>
#include <optional>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ShortageScan)
};

struct ListedArticle
{
    QString artNr;
    QString typeText;
};

bool HasRealBranch(const QString& branch)
{
    return !branch.isEmpty() && branch != QLatin1String("*");
}

// Active articles (also those without the flag), with the article search's group conditions.
QStringList ArticleListStatement(const QStringList& group)
{
    QStringList s{QStringLiteral("SELECT ARTNR, TYP FROM ~MART"),
                  QStringLiteral("WHERE (INAKTIV <> 1 OR INAKTIV IS NULL)")};
    const char* const columns[] = {"OBERGRUPPE", "GRUPPE", "UNTGRUPPE"};
    for (qsizetype level = 0; level < std::min<qsizetype>(group.size(), 3); ++level) {
        const QString& text = group[level];
        if (text.isEmpty() || (level == 0 && text == QLatin1String("*")))
            continue;
        s << QStringLiteral("AND ") + SqlUpper(QLatin1String(columns[level])) + QStringLiteral(" =") +
                 SqlStringLiteral(UpperAsDatabase(text));
    }
    s << QStringLiteral("ORDER BY ARTNR");
    return s;
}

// The stock statement of the single computation for all articles of the batch, each row tagged with the
// article it was read for.
QStringList StockStatement(const MovementContext& c)
{
    const QString from =
        QStringLiteral(" FROM ") + RequestedKeysTable(c.articles.size()) + QStringLiteral(" CROSS JOIN ");
    const QString select = QStringLiteral("SELECT REQUESTED.") + QLatin1String(RequestKeyColumn) +
                           QStringLiteral(", BESTANDSOLL AS MENGE,BESTANDNICHTDISP");
    const QString is = QStringLiteral(" WHERE ARTNR ") + IsRequestedKey(c.articles);
    if (c.bMultiLager && HasRealBranch(c.branch))
        return {select + from + QStringLiteral("~MARTFILBESTAND") + is + QStringLiteral(" and FILIALE=") +
                SqlStringLiteral(c.branch)};
    return {select + from + QStringLiteral("~MART") + is};
}

// One batch: its articles and what was read for each. Which article a row belongs to the database has
// said in the row (RequestKeyColumn).
class Batch
{
public:
    explicit Batch(std::vector<ListedArticle> articles) : m_articles(std::move(articles))
    {
        m_movements.resize(m_articles.size());
        m_stock.resize(m_articles.size());
    }

    const std::vector<ListedArticle>& articles() const { return m_articles; }
    DispoMovements& movements(size_t i) { return m_movements[i]; }
    std::optional<double>& stock(size_t i) { return m_stock[i]; }
    // The article of a row's requested key; none for a key the batch did not ask for.
    std::optional<size_t> owner(int requestKey) const
    {
        if (requestKey < 0 || static_cast<size_t>(requestKey) >= m_articles.size())
            return std::nullopt;
        return static_cast<size_t>(requestKey);
    }

    template <typename Row, typename Member> void add(int requestKey, Row&& row, Member member)
    {
        if (const std::optional<size_t> i = owner(requestKey))
            (m_movements[*i].*member).push_back(std::forward<Row>(row));
    }

    template <typename Member> void clear(Member member)
    {
        for (DispoMovements& m : m_movements)
            (m.*member).clear();
    }

private:
    std::vector<ListedArticle> m_articles;
    std::vector<DispoMovements> m_movements;
    std::vector<std::optional<double>> m_stock; // the disposable stock; nothing when it was not read
};

// A lost server ends the whole scan: the query layer has said so once, and every later statement would
// wait for the server again only to say the same.
struct ServerGone
{
};

void EndScanIfServerGone(const Query& query)
{
    if (!query.connection()->isConnected())
        throw ServerGone{};
}

void ReportStepError(const char* prefix, const SilentAbort& abort)
{
    Feedback().beep();
    MsgBox(QString::fromUtf8(prefix) + QLatin1String("[LF][LF][S]"), {abort.message()}, MsgKind::Error);
}

// As the single computation's loading: a database error is reported with the step's prefix and the
// set's rows are dropped.
bool OpenStep(Query& query, const QStringList& lines, const char* prefix,
              const std::function<void()>& eachRow)
{
    CloseQuery(&query);
    query.sql() = lines;
    try {
        if (OpenQuery(query, true, eachRow))
            return true;
    } catch (const SilentAbort& abort) {
        EndScanIfServerGone(query);
        ReportStepError(prefix, abort);
        return false;
    }
    EndScanIfServerGone(query);
    return false;
}

// The requested key of the current row; the column is looked up at the first row.
class RequestKeyReader
{
public:
    explicit RequestKeyReader(const Query& query) : m_query(query) {}
    int operator()()
    {
        if (m_column < 0)
            m_column = FieldColumn(m_query, QLatin1String(RequestKeyColumn));
        return FieldInt(m_query, m_column);
    }

private:
    const Query& m_query;
    int m_column = -1;
};

// The eachRow function that hands each row to the article the database tagged it with.
template <typename Row>
std::function<void()> Split(const Query& query, Batch& batch, std::vector<Row> DispoMovements::*member,
                            std::function<void()> (*each)(const Query&, std::function<void(Row&&)>))
{
    return each(query, [&batch, member, key = RequestKeyReader(query)](Row&& row) mutable {
        batch.add(key(), std::move(row), member);
    });
}

void ReadStock(Query& query, const MovementContext& c, Batch& batch)
{
    query.sql() = StockStatement(c);
    std::vector<bool> read(batch.articles().size(), false);
    try {
        RequestKeyReader key(query);
        int menge = -1;
        if (!OpenQuery(query, true, [&] {
                if (menge < 0)
                    menge = FieldColumn(query, QStringLiteral("MENGE"));
                // The single computation takes the first row the database returns.
                const std::optional<size_t> i = batch.owner(key());
                if (i && !read[*i]) {
                    batch.stock(*i) = FieldFloat(query, menge);
                    read[*i] = true;
                }
            })) {
            EndScanIfServerGone(query);
            return;
        }
    } catch (const SilentAbort& abort) {
        EndScanIfServerGone(query);
        Feedback().beep();
        MsgBox(Text::tr("Artikel Bestand (SOLL) - Abfragefehler:[LF][LF][S]"), {abort.message()},
               MsgKind::Error);
        return;
    }
    // No stock row reads as no stock, as for a single article.
    for (size_t i = 0; i < read.size(); ++i) {
        if (!read[i])
            batch.stock(i) = 0.0;
    }
}

// Purchases and production, each when its sum row is on. As in the single loading, an error from here
// on ends the loading with the rows read so far.
void ReadSupplies(TDM& dm, const MovementContext& c, Batch& batch)
{
    try {
        if (c.options.isOn(DispoOption::SummenBestellungen)) {
            std::vector<PurchaseRow> purchases;
            std::vector<int> owners;
            Query& q = *dm.qryBestPo;
            RequestKeyReader key(q);
            const bool read =
                OpenQuerySQL(q, PurchaseStatement(c), EachPurchaseRow(q, [&](PurchaseRow&& row) {
                                 owners.push_back(key());
                                 purchases.push_back(std::move(row));
                             }));
            if (read) {
                AttachProductionStarts(dm, c, purchases);
                for (size_t i = 0; i < purchases.size(); ++i)
                    batch.add(owners[i], std::move(purchases[i]), &DispoMovements::purchases);
            }
        }
        if (c.options.isOn(DispoOption::SummenFertigung)) {
            std::vector<std::pair<int, ProductionRow>> productions;
            Query& q = *dm.qryFerAgKop;
            RequestKeyReader key(q);
            if (OpenQuerySQL(q, ProductionStatement(c), EachProductionRow(q, [&](ProductionRow&& row) {
                                 productions.emplace_back(key(), std::move(row));
                             }))) {
                for (auto& [owner, row] : productions)
                    batch.add(owner, std::move(row), &DispoMovements::productions);
            }
        }
    } catch (const SilentAbort&) {
        // Reported where it happened.
    }
}

void LoadBatch(TDM& dm, const MovementContext& c, Batch& batch)
{
    std::vector<QStringList> statements{StockStatement(c)};
    for (QStringList& statement : MovementSetStatements(c))
        statements.push_back(std::move(statement));
    const FetchAhead ahead(dm.connection(), statements);
    ReadStock(*dm.QryHelp, c, batch);
    if (!OpenStep(*dm.qryDAuftr, PositionStatement(c), "MAufPo-Abfragefehler:",
                  Split(*dm.qryDAuftr, batch, &DispoMovements::positions, EachPositionRow)))
        batch.clear(&DispoMovements::positions);
    if (!OpenStep(*dm.qryDRepar, RepairStatement(c), "Repa-Abfragefehler:",
                  Split(*dm.qryDRepar, batch, &DispoMovements::repairs, EachRepairRow)))
        batch.clear(&DispoMovements::repairs);
    ReadSupplies(dm, c, batch);
    EndScanIfServerGone(*dm.qryBestPo);
}

bool ReadArticleList(DatabaseConnection& connection, const QStringList& group,
                     std::vector<ListedArticle>& list)
{
    Query query(&connection, QStringLiteral("qryMArt"));
    query.sql() = ArticleListStatement(group);
    try {
        int artNr = -1;
        int typ = -1;
        return OpenQuery(query, true, [&] {
            if (artNr < 0) {
                artNr = FieldColumn(query, QStringLiteral("ARTNR"));
                typ = FieldColumn(query, QStringLiteral("TYP"));
            }
            list.push_back({FieldStr(query, artNr), FieldStr(query, typ)});
        });
    } catch (const SilentAbort&) {
        return false; // reported by the query layer
    }
}

// A date the loading read from NULL: the database's comparisons with it are never true.
bool Known(const QDate& date)
{
    return date.isValid() && date != kZeroDate;
}

} // namespace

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

bool LoadArticleBatch(TDM& dm, const MovementContext& context, std::vector<BatchArticle>& articles)
{
    std::vector<ListedArticle> listed;
    for (const QString& artNr : context.articles)
        listed.push_back({artNr, QString()});
    Batch batch(std::move(listed));
    try {
        LoadBatch(dm, context, batch);
    } catch (const ServerGone&) {
        return false;
    }
    articles.clear();
    for (size_t i = 0; i < batch.articles().size(); ++i)
        articles.push_back({batch.articles()[i].artNr, std::move(batch.movements(i)), batch.stock(i)});
    return true;
}

bool LoadArticleSupplies(TDM& dm, const MovementContext& context, std::vector<BatchArticle>& articles)
{
    MovementContext c = context;
    c.options.set(DispoOption::SummenBestellungen, true);
    c.options.set(DispoOption::SummenFertigung, true);
    std::vector<ListedArticle> listed;
    for (const QString& artNr : c.articles)
        listed.push_back({artNr, QString()});
    Batch batch(std::move(listed));
    try {
        const FetchAhead ahead(dm.connection(), {PurchaseStatement(c), ProductionStatement(c)});
        ReadSupplies(dm, c, batch);
        EndScanIfServerGone(*dm.qryBestPo);
    } catch (const ServerGone&) {
        return false;
    }
    articles.clear();
    for (size_t i = 0; i < batch.articles().size(); ++i)
        articles.push_back({batch.articles()[i].artNr, std::move(batch.movements(i)), std::nullopt});
    return true;
}

ArticleShortage SummarizeDays(const QString& artNr, const QString& typeText,
                              const std::vector<TATDispo>& days)
{
    ArticleShortage s{artNr, typeText, {}, 0, 0};
    for (size_t k = 0; k < days.size(); ++k) {
        const TATDispo& day = days[k];
        if (k == 0 || day.Dispo < s.lowestDispo)
            s.lowestDispo = day.Dispo;
        if (day.Dispo < 0) {
            if (s.shortDays++ == 0) {
                s.firstShortDay = day.Datum;
                s.firstShortMissing = -day.Dispo;
            }
        }
    }
    return s;
}

ScanOutcome ScanShortages(DatabaseConnection& connection, const ShortageScanRequest& request,
                          const ScannedArticle& eachArticle)
{
    const MovementContext& base = request.context;
    if (base.from > base.to)
        return ScanOutcome::PeriodInvalid;
    if (!AnyKindSelected(base))
        return ScanOutcome::NoKindSelected;

    // Two short texts per article: the movements and day tables are what needs bounding.
    std::vector<ListedArticle> list;
    if (!ReadArticleList(connection, request.group, list))
        return ScanOutcome::ArticleListFailed;

    TDM dm(&connection);
    const std::unique_ptr<DispoEngine> engine = MakeProductionEngine();
    const size_t minBatches = static_cast<size_t>(std::max(1, request.minBatches));
    const size_t batchSize = std::max<size_t>(1, std::min(static_cast<size_t>(std::max(1, request.batchSize)),
                                                          (list.size() + minBatches - 1) / minBatches));
    const auto cancelled = [&] {
        if (!request.isCancelled || !request.isCancelled())
            return false;
        Feedback().setStatusText(QString());
        Feedback().setProgress(0);
        return true;
    };
    // Per article, but no more than a thousand steps however long the list: each one crosses threads.
    size_t reported = 0;
    const auto reportDone = [&](size_t done) {
        if (done != list.size() && done * 1000 / list.size() == reported * 1000 / list.size())
            return;
        reported = done;
        Feedback().setStatusText(Text::tr("Fehlmengen: %1 von %2 Artikeln").arg(done).arg(list.size()));
        Feedback().setProgress(std::max(1, static_cast<int>(done * 100 / list.size())));
    };
    Feedback().setProgress(1);
    for (size_t start = 0; start < list.size(); start += batchSize) {
        if (cancelled())
            return ScanOutcome::Cancelled;
        const size_t end = std::min(list.size(), start + batchSize);
        Batch batch(std::vector<ListedArticle>(list.begin() + static_cast<qsizetype>(start),
                                               list.begin() + static_cast<qsizetype>(end)));
        MovementContext c = base;
        c.lfdNr = 0;
        c.articles.clear();
        for (const ListedArticle& article : batch.articles())
            c.articles << article.artNr;
        Feedback().setStatusText(Text::tr("Fehlmengen: %1 von %2 Artikeln").arg(start).arg(list.size()));
        try {
            LoadBatch(dm, c, batch);
        } catch (const ServerGone&) {
            Feedback().setStatusText(QString());
            Feedback().setProgress(0);
            return ScanOutcome::ServerGone;
        }
        c.articles.clear();
        for (size_t i = 0; i < batch.articles().size(); ++i) {
            if (cancelled())
                return ScanOutcome::Cancelled;
            const ListedArticle& article = batch.articles()[i];
            DispoDays days;
            // Without the stock the single computation leaves the table empty.
            if (batch.stock(i)) {
                c.artNr = article.artNr;
                days = engine->computeDays(EngineRequest(c, request.today, 0, kPeriodEndTimeMs),
                                           batch.movements(i), *batch.stock(i));
            }
            batch.movements(i) = {};
            eachArticle(SummarizeDays(article.artNr, article.typeText, days.days), days);
            reportDone(start + i + 1);
        }
    }
    Feedback().setStatusText(QString());
    Feedback().setProgress(0);
    return ScanOutcome::Done;
}

ScanOutcome ShortArticles(DatabaseConnection& connection, const ShortageScanRequest& request,
                          std::vector<ArticleShortage>& shortArticles)
{
    shortArticles.clear();
    const ScanOutcome outcome =
        ScanShortages(connection, request, [&](const ArticleShortage& s, const DispoDays&) {
            if (s.isShort())
                shortArticles.push_back(s);
        });
    if (outcome != ScanOutcome::Done)
        shortArticles.clear();
    // Stable: articles short from the same day keep the database's ARTNR order.
    std::stable_sort(
        shortArticles.begin(), shortArticles.end(),
        [](const ArticleShortage& a, const ArticleShortage& b) { return a.firstShortDay < b.firstShortDay; });
    return outcome;
}
