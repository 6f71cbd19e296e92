#pragma once

#include "core/dispo/DayTable.h"

#include <QString>
#include <QStringList>

// The bar chart's scale: how many pieces one block stands for and how high a block is drawn.
struct GridResolution
{
    double fAnzahlArtikelProBlock = 0;
    int iHoeheProBlock = 0;

    bool operator==(const GridResolution&) const = default;
};

// The pieces per block for which one block is at least 5 pixels high when the scale reference fills the
// bar row. A scale reference of 0 or less keeps `previous`.
GridResolution ComputeResolution(double scaleReference, int barRowHeight, GridResolution previous);

// Rows of the day grid: 8, plus one per sum row that is switched on.
int DispoGridRowCount(bool purchaseSums, bool productionSums);

enum class RowKind
{
    Month,
    Week,
    Weekday,
    DayOfMonth,
    Availability,
    Bars,
    InUse,
    Outside,
    PurchaseSum,
    ProductionSum,
    Other,
};

inline constexpr int kDispoHeaderRows = 4;
inline constexpr int kDispoBarRow = 5;

// The sum rows follow row 7, purchases first; rows beyond the grid are Other.
RowKind DispoGridRowKind(int row, bool purchaseSums, bool productionSums);

// Blocks drawn for a quantity: none for 0 or less, else at least one (halves round to the even
// neighbour). One block while no resolution is set.
int BlockCount(double quantity, double piecesPerBlock);

// A quantity's whole-number part, cut toward zero.
QString WholeNumberText(double value);
// The availability figure: Dispo plus the pieces expected from production.
double DispoFigure(const TATDispo& day);
QString DispoFigureText(const TATDispo& day);
// A figure's texts from the full whole-number text to ever shorter ones for narrow cells: thousands as
// "k", "M", "G", "T", "P", "E", then a power of ten ("-2e21"), last the sign and "…". A short form is
// rounded down, so it never shows more pieces than there are (-1274 gives "-2k"), and is offered only
// from its unit up; every form keeps the sign.
QStringList FigureTextForms(double value);
QString ResolutionLabel(double piecesPerBlock);
