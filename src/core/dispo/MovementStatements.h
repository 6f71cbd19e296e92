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
    // articles at once (the purchase statement then also names ARTNR); artNr is not used by them.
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
// The planned start of the open production orders made from the article's open purchase positions,
// in one statement for all of them.
QStringList PurchaseProductionStatement(const MovementContext& c);
