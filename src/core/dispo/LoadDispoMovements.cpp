/*
 * Reads the day computation's movement sets from the database into plain row structs: positions
 * with transports, repairs, purchases and production. Each set is opened on its own TDM query, and
 * a callback built by RowsInto or EachRow reads the current row while it is fetched. That callback
 * looks up the column indices once, at the first row. Positions and repairs go through OpenStep,
 * which reports a database error and lets loading continue. Purchases and production go through
 * OpenQuerySQL, so an abort leaves LoadDispoMovements there. Purchases then get their production
 * start from one more statement, run on QryHelp.
 */
#include "core/dispo/LoadDispoMovements.h"

#include "core/data/MsgBox.h"
#include "core/data/Query.h"
#include "core/data/ShortDate.h"
#include "core/data/SilentAbort.h"
#include "core/dispo/TDM.h"

#include <QCoreApplication>
#include <QHash>
#include <map>
#include <optional>
#include <tuple>

namespace {

// Gives AttachProductionStarts a tr() under the LoadDispoMovements context for its message text.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(LoadDispoMovements)
};

// Shows abort.message() in place of [S], two line feeds below the prefix. Used both by OpenStep
// and for aborts thrown by LoadOrderList's callback.
void ReportStepError(const char* prefix, const SilentAbort& abort)
{
    Feedback().beep();
    MsgBox(QString::fromUtf8(prefix) + QLatin1String("[LF][LF][S]"), {abort.message()}, MsgKind::Error);
}

// Runs one set's statement; a database error is reported (by the query layer and with `prefix`) and
// the loading goes on, unless the server is gone. False when the set could not be read to its end.
bool OpenStep(Query& query, const QStringList& lines, const char* prefix,
              const std::function<void()>& eachRow = {})
{
    // Closing first lets the same TDM query be reopened with a new statement on each load.
    CloseQuery(&query);
    query.sql() = lines;
    try {
        return OpenQuery(query, true, eachRow);
    } catch (const SilentAbort& abort) {
        // Every step after would only find the server gone again.
        if (abort.kind() == AbortKind::LostServer)
            throw;
        ReportStepError(prefix, abort);
        // The caller drops the rows read so far, since LoadDispoMovements keeps a set only on
        // true.
        return false;
    }
}

int Column(const Query& query, const char* field)
{
    return FieldColumn(query, QLatin1String(field));
}

// NULL reads as the zero date; a value that is no date gives nothing.
std::optional<QDate> ReadDate(const Query& query, int column)
{
    // NULL is treated as a readable date, so a NULL DATVON or DATBIS raises no message in
    // ReadPositionDate.
    if (FieldValue(query, column).isNull())
        return kZeroDate;
    const QDate date = FieldDay(query, column);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

// Returns the readable date. Otherwise it beeps, shows an error naming the row's AUFTRNR and the
// field's raw text, and returns `replacement`. The row itself is still kept.
QDate ReadPositionDate(const Query& query, int column, const char* message, const QDate& replacement)
{
    if (const std::optional<QDate> date = ReadDate(query, column))
        return *date;
    Feedback().beep();
    MsgBox(QString::fromUtf8(message) + FieldStr(query, QStringLiteral("AUFTRNR")) +
               QStringLiteral("![LF][LF]\"[S]\" ist kein gültiges Datum."),
           {FieldStr(query, column)}, MsgKind::Error);
    return replacement;
}

// For dates not worth a message: NULL and unreadable values both become kZeroDate.
QDate DateOrZero(const Query& q, int column)
{
    return ReadDate(q, column).value_or(kZeroDate);
}

// The columns of each set, looked up once per set rather than once per row and field.
struct PositionColumns
{
    // Built from the query at the first fetched row, so the statement's column names, not their
    // order, decide what is read; this is what lets the transport part of the UNION reuse position
    // names.
    explicit PositionColumns(const Query& q)
        : AUFTRNR(Column(q, "AUFTRNR")), POSNR(Column(q, "POSNR")), UNTPOSNR(Column(q, "UNTPOSNR")),
          LFDNR(Column(q, "LFDNR")), AUFTRMENGE(Column(q, "AUFTRMENGE")), FREMDMENGE(Column(q, "FREMDMENGE")),
          TransferMenge(Column(q, "TransferMenge")), RESERVEMENGE(Column(q, "RESERVEMENGE")),
          STATUSNR(Column(q, "STATUSNR")), FILIALE(Column(q, "FILIALE")), DATVON(Column(q, "DATVON")),
          ZEITVON(Column(q, "ZEITVON")), ZEITBIS(Column(q, "ZEITBIS")), DATBIS(Column(q, "DATBIS")),
          AKTAUSGMENGE(Column(q, "AKTAUSGMENGE")), AUSGFREMDMENGE(Column(q, "AUSGFREMDMENGE")),
          BISHRUECKMENGE(Column(q, "BISHRUECKMENGE")), PRIO(Column(q, "PRIO")),
          SONDERSTATUS(Column(q, "SONDERSTATUS")), KENNZMIETEVERKAUF(Column(q, "KENNZMIETEVERKAUF")),
          KENNZ3(Column(q, "KENNZ3")), FAKTOR(Column(q, "FAKTOR")), BER_EINHEIT(Column(q, "BER_EINHEIT")),
          PRODMI(Column(q, "PRODMI")), BEREINHEIT(Column(q, "BEREINHEIT"))
    {
    }
    int AUFTRNR, POSNR, UNTPOSNR, LFDNR, AUFTRMENGE, FREMDMENGE, TransferMenge, RESERVEMENGE, STATUSNR,
        FILIALE, DATVON, ZEITVON, ZEITBIS, DATBIS, AKTAUSGMENGE, AUSGFREMDMENGE, BISHRUECKMENGE, PRIO,
        SONDERSTATUS, KENNZMIETEVERKAUF, KENNZ3, FAKTOR, BER_EINHEIT, PRODMI, BEREINHEIT;
};

// DATBIS is read before DATVON, so a row with both dates unreadable shows the BIS message first.
PositionRow ReadPosition(const Query& q, const PositionColumns& c)
{
    PositionRow r;
    r.AUFTRNR = FieldInt(q, c.AUFTRNR);
    r.POSNR = FieldInt(q, c.POSNR);
    r.UNTPOSNR = FieldInt(q, c.UNTPOSNR);
    r.LFDNR = FieldInt(q, c.LFDNR);
    r.AUFTRMENGE = FieldFloat(q, c.AUFTRMENGE);
    r.FREMDMENGE = FieldFloat(q, c.FREMDMENGE);
    r.TransferMenge = FieldFloat(q, c.TransferMenge);
    r.RESERVEMENGE = FieldFloat(q, c.RESERVEMENGE);
    r.STATUSNR = FieldInt(q, c.STATUSNR);
    r.FILIALE = FieldStr(q, c.FILIALE);
    r.DATBIS = ReadPositionDate(q, c.DATBIS, "Falsches Datum BIS bei Auftrag ", QDate(2099, 12, 31));
    r.DATVON = ReadPositionDate(q, c.DATVON, "Falsches Datum VON bei Auftrag ", QDate(1990, 1, 1));
    r.ZEITVON = FieldStr(q, c.ZEITVON);
    r.ZEITBIS = FieldStr(q, c.ZEITBIS);
    r.AKTAUSGMENGE = FieldFloat(q, c.AKTAUSGMENGE);
    r.AUSGFREMDMENGE = FieldFloat(q, c.AUSGFREMDMENGE);
    r.BISHRUECKMENGE = FieldFloat(q, c.BISHRUECKMENGE);
    r.PRIO = FieldInt(q, c.PRIO);
    r.SONDERSTATUS = FieldInt(q, c.SONDERSTATUS);
    r.KENNZMIETEVERKAUF = FieldInt(q, c.KENNZMIETEVERKAUF);
    r.KENNZ3 = FieldInt(q, c.KENNZ3);
    r.FAKTOR = FieldFloat(q, c.FAKTOR);
    r.BER_EINHEIT = FieldFloat(q, c.BER_EINHEIT);
    r.PRODMI = FieldStr(q, c.PRODMI);
    r.BEREINHEIT = FieldStr(q, c.BEREINHEIT);
    return r;
}

struct RepairColumns
{
    explicit RepairColumns(const Query& q)
        : REPNR(Column(q, "REPNR")), STATUSNR(Column(q, "STATUSNR")), LFDNR(Column(q, "LFDNR")),
          ERFDAT(Column(q, "ERFDAT")), FERTIGSOLLDAT(Column(q, "FERTIGSOLLDAT")),
          FERTIGISTDAT(Column(q, "FERTIGISTDAT"))
    {
    }
    int REPNR, STATUSNR, LFDNR, ERFDAT, FERTIGSOLLDAT, FERTIGISTDAT;
};

// ERFDAT and FERTIGSOLLDAT fall back to kZeroDate without a message; FERTIGISTDAT is set only for
// a valid date after kZeroDate.
RepairRow ReadRepair(const Query& q, const RepairColumns& c)
{
    RepairRow r;
    r.REPNR = FieldInt(q, c.REPNR);
    r.STATUSNR = FieldInt(q, c.STATUSNR);
    r.LFDNR = FieldInt(q, c.LFDNR);
    r.ERFDAT = DateOrZero(q, c.ERFDAT);
    r.FERTIGSOLLDAT = DateOrZero(q, c.FERTIGSOLLDAT);
    // Stays invalid while open; the zero date means "no date" here too.
    if (const QDate done = FieldDay(q, c.FERTIGISTDAT); done.isValid() && done > kZeroDate)
        r.FERTIGISTDAT = done;
    return r;
}

// A purchase position: BESTNR, POSNR, UNTPOSNR.
using PurchaseKey = std::tuple<int, int, int>;

struct PurchaseColumns
{
    explicit PurchaseColumns(const Query& q)
        : BESTNR(Column(q, "BESTNR")), POSNR(Column(q, "POSNR")), UNTPOSNR(Column(q, "UNTPOSNR")),
          STATUSNR(Column(q, "STATUSNR")), ID_STRING(Column(q, "ID_STRING")),
          AUFTRMENGE(Column(q, "AUFTRMENGE")), BISHLIEFERMENGE(Column(q, "BISHLIEFERMENGE")),
          LIEFERSOLLDAT(Column(q, "LIEFERSOLLDAT"))
    {
    }
    int BESTNR, POSNR, UNTPOSNR, STATUSNR, ID_STRING, AUFTRMENGE, BISHLIEFERMENGE, LIEFERSOLLDAT;
};

// productionStart is not read here; AttachProductionStarts fills it after the whole set is
// fetched.
PurchaseRow ReadPurchase(const Query& q, const PurchaseColumns& c)
{
    PurchaseRow r;
    r.BESTNR = FieldInt(q, c.BESTNR);
    r.POSNR = FieldInt(q, c.POSNR);
    r.UNTPOSNR = FieldInt(q, c.UNTPOSNR);
    r.STATUSNR = FieldInt(q, c.STATUSNR);
    r.ID_STRING = FieldStr(q, c.ID_STRING);
    r.AUFTRMENGE = FieldFloat(q, c.AUFTRMENGE);
    r.BISHLIEFERMENGE = FieldFloat(q, c.BISHLIEFERMENGE);
    r.LIEFERSOLLDAT = DateOrZero(q, c.LIEFERSOLLDAT);
    return r;
}

struct ProductionColumns
{
    explicit ProductionColumns(const Query& q)
        : AUFTRNR(Column(q, "AUFTRNR")), STATUSNR(Column(q, "STATUSNR")),
          BEGINNSOLLDAT(Column(q, "BEGINNSOLLDAT")), FERTIGSOLLDAT(Column(q, "FERTIGSOLLDAT")),
          VERP_EINHEIT(Column(q, "VERP_EINHEIT")), MENGESOLL(Column(q, "MENGESOLL")),
          MENGEFERTIG(Column(q, "MENGEFERTIG"))
    {
    }
    int AUFTRNR, STATUSNR, BEGINNSOLLDAT, FERTIGSOLLDAT, VERP_EINHEIT, MENGESOLL, MENGEFERTIG;
};

// Both planned dates fall back to kZeroDate without a message.
ProductionRow ReadProduction(const Query& q, const ProductionColumns& c)
{
    ProductionRow r;
    r.AUFTRNR = FieldInt(q, c.AUFTRNR);
    r.STATUSNR = FieldInt(q, c.STATUSNR);
    r.BEGINNSOLLDAT = DateOrZero(q, c.BEGINNSOLLDAT);
    r.FERTIGSOLLDAT = DateOrZero(q, c.FERTIGSOLLDAT);
    r.VERP_EINHEIT = FieldFloat(q, c.VERP_EINHEIT);
    r.MENGESOLL = FieldFloat(q, c.MENGESOLL);
    r.MENGEFERTIG = FieldFloat(q, c.MENGEFERTIG);
    return r;
}

// Reads each row of a set, while it is fetched, into `rows`; the columns are looked up at the first row.
template <typename Row, typename Columns>
std::function<void()> RowsInto(const Query& query, std::vector<Row>& rows,
                               Row (*read)(const Query&, const Columns&))
{
    // Captures the query and the vector by reference, so both must outlive every call. The lambda
    // is mutable so the looked-up columns persist from one row to the next.
    return [&query, &rows, read, columns = std::optional<Columns>()]() mutable {
        if (!columns)
            columns.emplace(query);
        rows.push_back(read(query, *columns));
    };
}

} // namespace

// The first production start the database returns for each purchase position. The database matches
// production orders to purchase positions and names each position by its key, so nothing here has to
// know how it compares the ID_STRING texts.
void AttachProductionStarts(TDM& dm, const MovementContext& context, std::vector<PurchaseRow>& purchases)
{
    // With no purchases the extra statement is not sent at all.
    if (purchases.empty())
        return;
    // Keyed by the PurchaseKey tuple, which std::map orders lexicographically.
    std::map<PurchaseKey, QDate> starts;
    try {
        if (OpenQuerySQL(*dm.QryHelp, PurchaseProductionStatement(context))) {
            Query& q = *dm.QryHelp;
            const int bestNr = FieldColumn(q, QStringLiteral("BESTNR"));
            const int posNr = FieldColumn(q, QStringLiteral("POSNR"));
            const int untPosNr = FieldColumn(q, QStringLiteral("UNTPOSNR"));
            const int start = FieldColumn(q, QStringLiteral("BEGINNSOLLDAT"));
            for (q.first(); !q.eof(); q.next()) {
                const PurchaseKey key{FieldInt(q, bestNr), FieldInt(q, posNr), FieldInt(q, untPosNr)};
                // A position matched by several production orders keeps the start of the first row
                // returned. The statement has no ORDER BY, so the database decides which row that
                // is.
                if (!starts.contains(key))
                    starts.emplace(key, DateOrZero(q, start));
            }
        }
        // QryHelp is closed on both the normal and the error path.
        CloseQuery(dm.QryHelp);
    } catch (const SilentAbort& abort) {
        CloseQuery(dm.QryHelp);
        Feedback().beep();
        // The abort is reported here and not rethrown, so LoadDispoMovements goes on to the
        // production set.
        MsgBox(Text::tr("Bei der Bestell-Berechnung ist ein Fehler aufgetreten:[LF][LF][S]"),
               {abort.message()}, MsgKind::Error);
        // Without knowing which purchases production takes over, none is counted.
        purchases.clear();
        return;
    }
    // Purchases without a matching key keep the productionStart they were read with.
    for (PurchaseRow& purchase : purchases) {
        const auto found = starts.find({purchase.BESTNR, purchase.POSNR, purchase.UNTPOSNR});
        if (found != starts.end())
            purchase.productionStart = found->second;
    }
}

namespace {

// Like RowsInto, but hands each row to `take` as an rvalue instead of storing it. `take` is moved
// into the lambda; the query is still captured by reference.
template <typename Row, typename Columns>
std::function<void()> EachRow(const Query& query, std::function<void(Row&&)> take,
                              Row (*read)(const Query&, const Columns&))
{
    return [&query, take = std::move(take), read, columns = std::optional<Columns>()]() mutable {
        if (!columns)
            columns.emplace(query);
        take(read(query, *columns));
    };
}

} // namespace

// Each wrapper fixes the reader, so a batch loader gets the same columns and date handling as
// LoadDispoMovements.
std::function<void()> EachPositionRow(const Query& query, std::function<void(PositionRow&&)> take)
{
    return EachRow(query, std::move(take), ReadPosition);
}

std::function<void()> EachRepairRow(const Query& query, std::function<void(RepairRow&&)> take)
{
    return EachRow(query, std::move(take), ReadRepair);
}

std::function<void()> EachPurchaseRow(const Query& query, std::function<void(PurchaseRow&&)> take)
{
    return EachRow(query, std::move(take), ReadPurchase);
}

std::function<void()> EachProductionRow(const Query& query, std::function<void(ProductionRow&&)> take)
{
    return EachRow(query, std::move(take), ReadProduction);
}

// Listed in the order LoadDispoMovements sends them: positions, repairs, purchases with their
// production starts, then production.
std::vector<QStringList> MovementSetStatements(const MovementContext& c)
{
    std::vector<QStringList> statements{PositionStatement(c), RepairStatement(c)};
    if (c.options.isOn(DispoOption::SummenBestellungen)) {
        statements.push_back(PurchaseStatement(c));
        // Needed only when there are purchases; cheaper to read for nothing than to wait for.
        statements.push_back(PurchaseProductionStatement(c));
    }
    if (c.options.isOn(DispoOption::SummenFertigung))
        statements.push_back(ProductionStatement(c));
    return statements;
}

void LoadDispoMovements(TDM& dm, const MovementContext& c, DispoMovements& m)
{
    // Starts from empty sets, so a set that fails or is switched off leaves no rows from an
    // earlier call.
    m = {};
    std::vector<PositionRow> positions;
    // Rows land in the local vector while fetched. They become m.positions only when the set was
    // read to its end, so a set cut off partway gives no positions at all.
    if (OpenStep(*dm.qryDAuftr, PositionStatement(c),
                 "MAufPo-Abfragefehler:", RowsInto(*dm.qryDAuftr, positions, ReadPosition)))
        m.positions = std::move(positions);
    std::vector<RepairRow> repairs;
    if (OpenStep(*dm.qryDRepar, RepairStatement(c),
                 "Repa-Abfragefehler:", RowsInto(*dm.qryDRepar, repairs, ReadRepair)))
        m.repairs = std::move(repairs);
    // An error here is not caught: it ends the loading with the rows read so far.
    if (c.options.isOn(DispoOption::SummenBestellungen)) {
        std::vector<PurchaseRow> purchases;
        if (OpenQuerySQL(*dm.qryBestPo, PurchaseStatement(c),
                         RowsInto(*dm.qryBestPo, purchases, ReadPurchase))) {
            // Empties `purchases` after a database error, and m.purchases is then empty too.
            AttachProductionStarts(dm, c, purchases);
            m.purchases = std::move(purchases);
        }
    }
    if (c.options.isOn(DispoOption::SummenFertigung)) {
        std::vector<ProductionRow> productions;
        // Rows arrive ordered by FERTIGSOLLDAT, as ProductionStatement asks.
        if (OpenQuerySQL(*dm.qryFerAgKop, ProductionStatement(c),
                         RowsInto(*dm.qryFerAgKop, productions, ReadProduction)))
            m.productions = std::move(productions);
    }
}

void LoadOrderList(TDM& dm, const MovementContext& c, const std::function<void()>& afterOrderList)
{
    // OpenStep's result is not used; whether SQLAuftr is open decides if afterOrderList runs.
    OpenStep(*dm.SQLAuftr, OrderListStatement(c), "Anzeige-Abfragefehler:");
    if (dm.SQLAuftr->isOpen() && afterOrderList) {
        // An abort thrown by afterOrderList is reported with the same prefix and not passed on,
        // whatever its kind.
        try {
            afterOrderList();
        } catch (const SilentAbort& abort) {
            ReportStepError("Anzeige-Abfragefehler:", abort);
        }
    }
}
