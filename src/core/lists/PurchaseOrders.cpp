/*
 * Builds and opens the purchase list for an article and turns its purchase kind code into text.
 * The statement starts from the purchase positions and left-joins the purchase head, the order
 * position and the order head. A purchase with no linked order position therefore still appears,
 * with empty order columns.
 */
#include "core/lists/PurchaseOrders.h"

#include "core/data/Query.h"
#include "core/data/SqlLiterals.h"
#include "core/lists/PageQueryStep.h"

#include <QCoreApplication>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(PurchaseOrders)
};

} // namespace

QStringList PurchaseOrdersStatement(const QString& artNr)
{
    return {
        QStringLiteral("select BESTKO.BESTNR, BESTKO.ADRKURZNAME, BESTKO.LIEFERSOLLDAT, BESTPO.AUFTRMENGE, "
                       "BESTPO.BISHLIEFERMENGE, BESTPO.KENNZMIETEKAUF,"),
        QStringLiteral(
            "MAUFPO.AUFTRNR, MAUFPO.POSNR, MAUFPO.UNTPOSNR, MAUFKO.ADRKURZNAME, MAUFKO.VERANSTNAME, "
            "MAUFKO.DATUMVON, MAUFKO.DATUMBIS"),
        QStringLiteral("from ~BESTPO BESTPO"),
        QStringLiteral("left outer join ~BESTKO BESTKO on BESTKO.BESTNR=BESTPO.BESTNR"),
        QStringLiteral("left outer join ~MAUFPO MAUFPO on MAUFPO.ID_STRING=BESTPO.AUFTRPOS_ID_STRING"),
        QStringLiteral("left outer join ~MAUFKO MAUFKO on MAUFKO.AUFTRNR=MAUFPO.AUFTRNR"),
        QStringLiteral("where BESTPO.ARTNR=") + SqlStringLiteral(artNr),
        QStringLiteral("and BESTPO.AUFTRMENGE > BESTPO.BISHLIEFERMENGE and BESTPO.STATUSNR = 2"),
        QStringLiteral("ORDER BY BESTPO.BESTNR"),
    };
}

bool LoadPurchaseOrders(Query& qryBestPo, const QString& artNr)
{
    // The error box and the false result both come from RunPageQueryStep.
    return RunPageQueryStep([&] { OpenQuerySQL(qryBestPo, PurchaseOrdersStatement(artNr)); });
}

QString PurchaseKindText(int kennzMieteKauf)
{
    switch (kennzMieteKauf) {
    case 1:
        return Text::tr("Einkauf");
    case 2:
        return Text::tr("Anmietung");
    case 3:
        return Text::tr("Personal");
    default:
        // E.g. code 0 shows as "0" and code 4 as "4".
        return QString::number(kennzMieteKauf);
    }
}
