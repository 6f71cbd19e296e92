#pragma once

#include <QString>
#include <QStringList>

class Query;

// The page "Bestellungen": the article's open purchase positions (status 2, less delivered than
// ordered), each with the customer order position it was bought for where the two are linked
// (BESTPO.AUFTRPOS_ID_STRING = MAUFPO.ID_STRING).

// The statement of `qryBestPo`, one line per item, ordered by purchase order number.
QStringList PurchaseOrdersStatement(const QString& artNr);

// Opens qryBestPo for the article. A database error is reported ("Abfragefehler:") and gives false; the
// query is then closed.
bool LoadPurchaseOrders(Query& qryBestPo, const QString& artNr);

// KENNZMIETEKAUF as the list shows it: 1 "Einkauf", 2 "Anmietung", 3 "Personal"; other codes as the
// number.
QString PurchaseKindText(int kennzMieteKauf);
