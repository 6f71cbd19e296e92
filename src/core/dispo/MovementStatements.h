#pragma once

#include "core/app/DispoOptions.h"

#include <QDate>
#include <QList>
#include <QStringList>

// What the movement statements of one computation depend on.
struct MovementContext
{
    QString artNr;
    // When not empty, the position, repair, purchase and production statements read all of these
    // articles at once and tag each row with the index of the article it was read for (RequestKeyColumn);
    // artNr is not used by them.
    QStringList articles;
    int lfdNr = 0;
    QDate from;
    QDate to;
    QString branch;           // "" or "*" means all branches
    bool mietVerkauf = false; // the rental-sale option
    DispoOptions options;
    bool bMultiLager = false;
    bool bDispoCheckOhneVergangene = false;
    // Issued positions that ended before this day are read as well; the period start when not set. A
    // loader that reads several periods at once sets their latest start.
    QDate overdueBefore;
    QString sRepaZeitVon = QStringLiteral("00:00:00");
    QString sRepaZeitBis = QStringLiteral("23:59:00");
};

// In a statement for several keys at once, the column that holds the index of the requested key a row was
// read for. The database matches each row with each key in the comparison "column = <literal of the key>"
// of the statement for that key alone, so a row comes once for every key whose own statement returns it.
inline constexpr char RequestKeyColumn[] = "REQUEST_KEY";
// The derived table (alias REQUESTED) that numbers `count` keys from 0, for "FROM <it> CROSS JOIN <table>":
// SQLite takes the left side of a CROSS JOIN as the outer loop, so each key is looked up in the table's
// index. Nested in groups of 500, SQLite's most terms of one compound SELECT.
QString RequestedKeysTable(qsizetype count);
// The condition on the key column: "= CASE REQUESTED.REQUEST_KEY WHEN 0 THEN <literal> ... END". A CASE
// of literals keeps the column's own comparison on every database (MariaDB would compare with a derived
// table's column in that column's collation, or refuse the mix).
QString IsRequestedKey(const QStringList& keys);

// The position statuses shown, in the order 1,2,3,4,6 (may be none), and joined with "," for a statement.
QList<int> StatusCodes(const DispoOptions& options);
QString StatusList(const DispoOptions& options);
QString RentalSaleCondition(bool mietVerkauf);
// Positions and repairs are filtered by branch only in multi-warehouse installations with a real branch.
bool HasBranchFilter(const MovementContext& c);

QStringList PositionStatement(const MovementContext& c);   // qryDAuftr, with the transport part when on
QStringList RepairStatement(const MovementContext& c);     // qryDRepar
QStringList PurchaseStatement(const MovementContext& c);   // qryBestPo
QStringList ProductionStatement(const MovementContext& c); // qryFerAgKop
QStringList OrderListStatement(const MovementContext& c);  // SQLAuftr
// The planned start of the open production orders made from the article's (or articles') open purchase
// positions, in one statement for all of them, with the key of the purchase position (BESTNR, POSNR,
// UNTPOSNR) each belongs to: the database matches them.
QStringList PurchaseProductionStatement(const MovementContext& c);
