#include "core/dispo/GridResolution.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMinBlockHeight = 5;

// Halves go to the even neighbour.
double RoundHalfEven(double value)
{
    return std::nearbyint(value);
}

int BlockHeight(int barRowHeight, double blocks)
{
    return static_cast<int>(barRowHeight / static_cast<long long>(blocks));
}

} // namespace

GridResolution ComputeResolution(double scaleReference, int barRowHeight, GridResolution previous)
{
    if (!(scaleReference > 0))
        return previous;
    if (barRowHeight <= 0)
        return {1, 0};

    // Skip the piece counts whose blocks are surely too low, so a large stock does not cost millions
    // of steps; the block height before the first tried count is then that of its predecessor.
    const double maxBlocks = barRowHeight / kMinBlockHeight;
    double pieces = std::max(0.0, std::floor(scaleReference / (maxBlocks + 1)) - 1);
    int height = previous.iHoeheProBlock;
    if (pieces > 0) {
        const double blocks = RoundHalfEven(scaleReference / pieces);
        if (blocks >= 1)
            height = BlockHeight(barRowHeight, blocks);
    }
    for (;;) {
        pieces += 1;
        const double blocks = RoundHalfEven(scaleReference / pieces);
        if (blocks < 1)
            break;
        height = BlockHeight(barRowHeight, blocks);
        if (height >= kMinBlockHeight)
            break;
    }
    return {pieces, height};
}

int DispoGridRowCount(bool purchaseSums, bool productionSums)
{
    return 8 + (purchaseSums ? 1 : 0) + (productionSums ? 1 : 0);
}

RowKind DispoGridRowKind(int row, bool purchaseSums, bool productionSums)
{
    constexpr RowKind kFixed[] = {RowKind::Month,        RowKind::Week, RowKind::Weekday, RowKind::DayOfMonth,
                                  RowKind::Availability, RowKind::Bars, RowKind::InUse,   RowKind::Outside};
    if (row < 0)
        return RowKind::Other;
    if (row < 8)
        return kFixed[row];
    int next = 8;
    if (purchaseSums && row == next++)
        return RowKind::PurchaseSum;
    if (productionSums && row == next)
        return RowKind::ProductionSum;
    return RowKind::Other;
}

int BlockCount(double quantity, double piecesPerBlock)
{
    if (!(quantity > 0))
        return 0;
    if (!(piecesPerBlock > 0))
        return 1;
    const double n = RoundHalfEven(quantity / piecesPerBlock);
    return static_cast<int>(std::clamp(n, 1.0, 1.0e9));
}

QString WholeNumberText(double value)
{
    const double whole = std::trunc(value);
    if (std::abs(whole) < 9.0e18)
        return QString::number(static_cast<qlonglong>(whole));
    return QString::number(whole, 'f', 0);
}

QString DispoFigureText(const TATDispo& day)
{
    return WholeNumberText(day.Dispo + day.MengeGefertigtSoll);
}

QString ResolutionLabel(double piecesPerBlock)
{
    return WholeNumberText(piecesPerBlock) + QStringLiteral(" Artikel pro Block");
}
