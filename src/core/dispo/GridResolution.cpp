#include "core/dispo/GridResolution.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kMinBlockHeight = 5;
// The adjustment around the estimate needs a step or two; the bound only guards against surprises.
constexpr int kMaxAdjustSteps = 64;

// Halves go to the even neighbour.
double RoundHalfEven(double value)
{
    return std::nearbyint(value);
}

// barRowHeight div blocks; more blocks than pixel rows give 0.
int BlockHeight(int barRowHeight, double blocks)
{
    if (blocks > barRowHeight)
        return 0;
    return static_cast<int>(barRowHeight / static_cast<long long>(blocks));
}

// The next and previous whole piece counts; beyond 2^53 a double has no room for +1, so the neighbour
// is the next representable value.
double NextPieces(double pieces)
{
    return std::max(pieces + 1, std::nextafter(pieces, HUGE_VAL));
}

double PreviousPieces(double pieces)
{
    return std::min(pieces - 1, std::nextafter(pieces, 0.0));
}

} // namespace

// Stepping the piece count one by one takes billions of steps for a large stock. The number of blocks
// only falls as the piece count grows, and the search ends at the first count whose blocks are at most
// barRowHeight div 5 (then they are 5 pixels high, or there is no block at all), so that count is found
// from its estimate and checked against its neighbours.
GridResolution ComputeResolution(double scaleReference, int barRowHeight, GridResolution previous)
{
    if (!(scaleReference > 0) || !std::isfinite(scaleReference))
        return previous;
    if (barRowHeight <= 0)
        return {1, 0};

    const double maxBlocks = barRowHeight / kMinBlockHeight;
    const auto blocksAt = [&](double pieces) { return RoundHalfEven(scaleReference / pieces); };
    const auto ends = [&](double pieces) { return blocksAt(pieces) <= maxBlocks; };

    double pieces = std::max(1.0, std::floor(scaleReference / (maxBlocks + 0.5)));
    for (int step = 0; step < kMaxAdjustSteps && !ends(pieces); ++step)
        pieces = NextPieces(pieces);
    for (int step = 0; step < kMaxAdjustSteps && pieces > 1 && ends(PreviousPieces(pieces)); ++step)
        pieces = std::max(1.0, PreviousPieces(pieces));

    const double blocks = blocksAt(pieces);
    if (blocks >= 1)
        return {pieces, BlockHeight(barRowHeight, blocks)};
    // No whole block: the block height stays that of the count tried before.
    if (pieces <= 1)
        return {pieces, previous.iHoeheProBlock};
    return {pieces, BlockHeight(barRowHeight, blocksAt(PreviousPieces(pieces)))};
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

double DispoFigure(const TATDispo& day)
{
    return day.Dispo + day.MengeGefertigtSoll;
}

QString DispoFigureText(const TATDispo& day)
{
    return WholeNumberText(DispoFigure(day));
}

QStringList FigureTextForms(double value)
{
    const double whole = std::trunc(value);
    QStringList forms{WholeNumberText(value)};
    if (!std::isfinite(whole)) {
        forms << (whole < 0 ? QStringLiteral("-…") : QStringLiteral("…"));
        return forms;
    }
    const char* const kUnits[] = {"k", "M", "G", "T", "P", "E"};
    double unit = 1;
    for (const char* suffix : kUnits) {
        unit *= 1000;
        if (std::abs(whole) < unit)
            break;
        forms << WholeNumberText(std::floor(whole / unit)) + QLatin1String(suffix);
    }
    if (std::abs(whole) >= 1e21) {
        const int exponent = static_cast<int>(std::floor(std::log10(std::abs(whole))));
        const double mantissa = std::floor(whole / std::pow(10.0, exponent));
        forms << WholeNumberText(mantissa) + QLatin1Char('e') + QString::number(exponent);
    }
    forms << (whole < 0 ? QStringLiteral("-…") : QStringLiteral("…"));
    return forms;
}

QString ResolutionLabel(double piecesPerBlock)
{
    // Hundreds of digits would push the figures out of the window.
    const QString pieces = std::abs(piecesPerBlock) < 1e15 ? WholeNumberText(piecesPerBlock)
                                                           : QString::number(piecesPerBlock, 'g', 3);
    // "1 article per block", "2 articles per block".
    const int count = piecesPerBlock == 1.0 ? 1 : 2;
    return QCoreApplication::translate("GridResolution", "%1 Artikel pro Block", nullptr, count).arg(pieces);
}
