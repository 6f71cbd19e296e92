#include "core/dispo/LoadDispoMovements.h"

#include "core/data/MsgBox.h"
#include "core/data/Query.h"
#include "core/data/ShortDate.h"
#include "core/data/SilentAbort.h"
#include "core/dispo/TDM.h"

#include <QHash>

namespace {

void ReportStepError(const char* prefix, const SilentAbort& abort)
{
    Feedback().beep();
    MsgBox(QString::fromUtf8(prefix) + QLatin1String("[LF][LF][S]"), {abort.message()}, MsgKind::Error);
}

// Runs one set's statement; a database error is reported (by the query layer and with `prefix`) and
// the loading goes on.
void OpenStep(Query& query, const QStringList& lines, const char* prefix)
{
    CloseQuery(&query);
    query.sql() = lines;
    try {
        OpenQuery(query, true);
    } catch (const SilentAbort& abort) {
        ReportStepError(prefix, abort);
    }
}

// NULL reads as the zero date; a value that is no date gives nothing.
std::optional<QDate> ReadDate(const Query& query, const QString& field)
{
    const QVariant value = query.value(query.fieldIndex(field));
    if (value.isNull())
        return kZeroDate;
    const QDateTime dateTime = FieldDateTime(query, field);
    if (!dateTime.isValid())
        return std::nullopt;
    return dateTime.date();
}

QDate ReadPositionDate(const Query& query, const char* field, const char* message, const QDate& replacement)
{
    if (const std::optional<QDate> date = ReadDate(query, QLatin1String(field)))
        return *date;
    Feedback().beep();
    MsgBox(QString::fromUtf8(message) + FieldStr(query, QStringLiteral("AUFTRNR")) +
               QStringLiteral("![LF][LF]\"[S]\" ist kein gültiges Datum."),
           {FieldStr(query, QLatin1String(field))}, MsgKind::Error);
    return replacement;
}

PositionRow ReadPosition(const Query& q)
{
    PositionRow r;
    r.AUFTRNR = FieldInt(q, QStringLiteral("AUFTRNR"));
    r.POSNR = FieldInt(q, QStringLiteral("POSNR"));
    r.UNTPOSNR = FieldInt(q, QStringLiteral("UNTPOSNR"));
    r.LFDNR = FieldInt(q, QStringLiteral("LFDNR"));
    r.AUFTRMENGE = FieldFloat(q, QStringLiteral("AUFTRMENGE"));
    r.FREMDMENGE = FieldFloat(q, QStringLiteral("FREMDMENGE"));
    r.TransferMenge = FieldFloat(q, QStringLiteral("TransferMenge"));
    r.RESERVEMENGE = FieldFloat(q, QStringLiteral("RESERVEMENGE"));
    r.STATUSNR = FieldInt(q, QStringLiteral("STATUSNR"));
    r.FILIALE = FieldStr(q, QStringLiteral("FILIALE"));
    r.DATBIS = ReadPositionDate(q, "DATBIS", "Falsches Datum BIS bei Auftrag ", QDate(2099, 12, 31));
    r.DATVON = ReadPositionDate(q, "DATVON", "Falsches Datum VON bei Auftrag ", QDate(1990, 1, 1));
    r.ZEITVON = FieldStr(q, QStringLiteral("ZEITVON"));
    r.ZEITBIS = FieldStr(q, QStringLiteral("ZEITBIS"));
    r.AKTAUSGMENGE = FieldFloat(q, QStringLiteral("AKTAUSGMENGE"));
    r.AUSGFREMDMENGE = FieldFloat(q, QStringLiteral("AUSGFREMDMENGE"));
    r.BISHRUECKMENGE = FieldFloat(q, QStringLiteral("BISHRUECKMENGE"));
    r.PRIO = FieldInt(q, QStringLiteral("PRIO"));
    r.SONDERSTATUS = FieldInt(q, QStringLiteral("SONDERSTATUS"));
    r.KENNZMIETEVERKAUF = FieldInt(q, QStringLiteral("KENNZMIETEVERKAUF"));
    r.KENNZ3 = FieldInt(q, QStringLiteral("KENNZ3"));
    r.FAKTOR = FieldFloat(q, QStringLiteral("FAKTOR"));
    r.BER_EINHEIT = FieldFloat(q, QStringLiteral("BER_EINHEIT"));
    r.PRODMI = FieldStr(q, QStringLiteral("PRODMI"));
    r.BEREINHEIT = FieldStr(q, QStringLiteral("BEREINHEIT"));
    return r;
}

QDate DateOrZero(const Query& q, const char* field)
{
    return ReadDate(q, QLatin1String(field)).value_or(kZeroDate);
}

RepairRow ReadRepair(const Query& q)
{
    RepairRow r;
    r.REPNR = FieldInt(q, QStringLiteral("REPNR"));
    r.STATUSNR = FieldInt(q, QStringLiteral("STATUSNR"));
    r.LFDNR = FieldInt(q, QStringLiteral("LFDNR"));
    r.ERFDAT = DateOrZero(q, "ERFDAT");
    r.FERTIGSOLLDAT = DateOrZero(q, "FERTIGSOLLDAT");
    FieldDate(q, QStringLiteral("FERTIGISTDAT"), r.FERTIGISTDAT); // stays invalid while open
    return r;
}

PurchaseRow ReadPurchase(const Query& q)
{
    PurchaseRow r;
    r.BESTNR = FieldInt(q, QStringLiteral("BESTNR"));
    r.STATUSNR = FieldInt(q, QStringLiteral("STATUSNR"));
    r.ID_STRING = FieldStr(q, QStringLiteral("ID_STRING"));
    r.AUFTRMENGE = FieldFloat(q, QStringLiteral("AUFTRMENGE"));
    r.BISHLIEFERMENGE = FieldFloat(q, QStringLiteral("BISHLIEFERMENGE"));
    r.LIEFERSOLLDAT = DateOrZero(q, "LIEFERSOLLDAT");
    return r;
}

ProductionRow ReadProduction(const Query& q)
{
    ProductionRow r;
    r.AUFTRNR = FieldInt(q, QStringLiteral("AUFTRNR"));
    r.STATUSNR = FieldInt(q, QStringLiteral("STATUSNR"));
    r.BEGINNSOLLDAT = DateOrZero(q, "BEGINNSOLLDAT");
    r.FERTIGSOLLDAT = DateOrZero(q, "FERTIGSOLLDAT");
    r.VERP_EINHEIT = FieldFloat(q, QStringLiteral("VERP_EINHEIT"));
    r.MENGESOLL = FieldFloat(q, QStringLiteral("MENGESOLL"));
    r.MENGEFERTIG = FieldFloat(q, QStringLiteral("MENGEFERTIG"));
    return r;
}

template <typename Row, typename Reader> std::vector<Row> ReadAll(Query& query, Reader read)
{
    std::vector<Row> rows;
    if (!query.isOpen())
        return rows;
    rows.reserve(static_cast<size_t>(query.recordCount()));
    for (query.first(); !query.eof(); query.next())
        rows.push_back(read(query));
    query.first();
    return rows;
}

// The first production start the database returns for each purchase position.
void AttachProductionStarts(TDM& dm, const MovementContext& context, std::vector<PurchaseRow>& purchases)
{
    if (purchases.empty())
        return;
    QHash<QString, QDate> starts;
    try {
        if (OpenQuerySQL(*dm.QryHelp, PurchaseProductionStatement(context))) {
            for (dm.QryHelp->first(); !dm.QryHelp->eof(); dm.QryHelp->next()) {
                const QString id = FieldStr(*dm.QryHelp, QStringLiteral("BESTPO_ID_STRING"));
                if (!starts.contains(id))
                    starts.insert(id, DateOrZero(*dm.QryHelp, "BEGINNSOLLDAT"));
            }
        }
        CloseQuery(dm.QryHelp);
    } catch (const SilentAbort& abort) {
        CloseQuery(dm.QryHelp);
        Feedback().beep();
        MsgBox(QStringLiteral("Bei der Bestell-Berechnung ist ein Fehler aufgetreten:[LF][LF][S]"),
               {abort.message()}, MsgKind::Error);
        // Without knowing which purchases production takes over, none is counted.
        purchases.clear();
        return;
    }
    for (PurchaseRow& purchase : purchases)
        purchase.productionStart = starts.value(purchase.ID_STRING);
}

} // namespace

void LoadDispoMovements(TDM& dm, const MovementContext& c, const std::function<void()>& afterOrderList)
{
    OpenStep(*dm.qryDAuftr, PositionStatement(c), "MAufPo-Abfragefehler:");
    OpenStep(*dm.qryDRepar, RepairStatement(c), "Repa-Abfragefehler:");
    if (c.options.isOn(DispoOption::SummenBestellungen))
        OpenQuerySQL(*dm.qryBestPo, PurchaseStatement(c));
    if (c.options.isOn(DispoOption::SummenFertigung))
        OpenQuerySQL(*dm.qryFerAgKop, ProductionStatement(c));
    OpenStep(*dm.SQLAuftr, OrderListStatement(c), "Anzeige-Abfragefehler:");
    if (dm.SQLAuftr->isOpen() && afterOrderList) {
        try {
            afterOrderList();
        } catch (const SilentAbort& abort) {
            ReportStepError("Anzeige-Abfragefehler:", abort);
        }
    }
}

DispoMovements ReadDispoMovements(TDM& dm, const MovementContext& c)
{
    DispoMovements m;
    m.positions = ReadAll<PositionRow>(*dm.qryDAuftr, ReadPosition);
    m.repairs = ReadAll<RepairRow>(*dm.qryDRepar, ReadRepair);
    if (c.options.isOn(DispoOption::SummenBestellungen)) {
        m.purchases = ReadAll<PurchaseRow>(*dm.qryBestPo, ReadPurchase);
        AttachProductionStarts(dm, c, m.purchases);
    }
    if (c.options.isOn(DispoOption::SummenFertigung))
        m.productions = ReadAll<ProductionRow>(*dm.qryFerAgKop, ReadProduction);
    return m;
}
