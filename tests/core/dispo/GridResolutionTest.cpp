#include "core/dispo/GridResolution.h"

#include "support/QtPrinters.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

// Found by argument-dependent lookup, so it lives beside GridResolution in the global namespace.
static void PrintTo(const GridResolution& r, std::ostream* os)
{
    *os << '{' << r.fAnzahlArtikelProBlock << ", " << r.iHoeheProBlock << '}';
}

namespace {

TEST(ComputeResolution, SmallestPiecesPerBlockWithBlocksOfFivePixels)
{
    const GridResolution previous{7, 9};
    struct Case
    {
        double scale;
        int barRow;
        GridResolution expected;
    };
    const Case cases[] = {
        {30, 100, {2, 6}},                        // 1 per block: 100 div 30 = 3; 2 per block: 100 div 15 = 6
        {20, 100, {1, 5}},                        // 100 div 20 = 5 is enough
        {10, 300, {1, 30}},     {5, 20, {2, 10}}, // 5 / 2 = 2.5 goes to 2 blocks: 20 div 2 = 10
        {7, 20, {2, 5}},                          // 3.5 goes to 4 blocks: 20 div 4 = 5
        {3, 4, {6, 4}},         // never 5 pixels: 3 / 6 = 0.5 goes to no block, the height stays at 4
        {0.3, 100, {1, 9}},     // no whole block at 1 piece: the block height stays as it was
        {1e6, 100, {48781, 5}}, // 1e6 / 48780 = 20.5002 still gives 21 blocks of 4 pixels
        {30, 0, {1, 0}},        {30, -12, {1, 0}}, {0, 100, previous}, {-4, 100, previous},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ComputeResolution(c.scale, c.barRow, previous), c.expected) << c.scale << " / " << c.barRow;
}

// The search as it reads: one more piece per block until a block is 5 pixels high or no block is left.
GridResolution StepByStepResolution(double scale, int barRow, GridResolution previous)
{
    if (!(scale > 0))
        return previous;
    if (barRow <= 0)
        return {1, 0};
    GridResolution r{0, previous.iHoeheProBlock};
    for (;;) {
        r.fAnzahlArtikelProBlock += 1;
        const double n = std::nearbyint(scale / r.fAnzahlArtikelProBlock);
        if (n < 1)
            return r;
        r.iHoeheProBlock = static_cast<int>(barRow / static_cast<long long>(n));
        if (r.iHoeheProBlock >= 5)
            return r;
    }
}

TEST(ComputeResolution, SameAsTheStepByStepSearch)
{
    const GridResolution previous{3, 11};
    const double scales[] = {0.1, 0.5, 0.7, 1, 1.5, 2.5, 3, 4.5, 7, 29.5, 30, 99.5, 250, 1000, 12345.6, 1e5};
    for (double scale : scales) {
        for (int barRow = 1; barRow <= 420; barRow += 7)
            ASSERT_EQ(ComputeResolution(scale, barRow, previous),
                      StepByStepResolution(scale, barRow, previous))
                << scale << " / " << barRow;
    }
}

// A stock of 1e13 took seconds per layout, 9e17 never ended: the same stop rule, found at once.
TEST(ComputeResolution, HugeAndUnreadableScaleReferences)
{
    const GridResolution previous{7, 9};
    const int barRow = 400; // at most 80 blocks of 5 pixels
    for (double scale : {1e13, 1e15, 9e17, 1e300, std::numeric_limits<double>::max()}) {
        const GridResolution r = ComputeResolution(scale, barRow, previous);
        const double pieces = r.fAnzahlArtikelProBlock;
        EXPECT_GE(r.iHoeheProBlock, 5) << scale;
        EXPECT_LE(std::nearbyint(scale / pieces), 80) << scale;
        // One whole piece fewer; beyond 2^53 the next smaller double.
        const double fewer = std::min(pieces - 1, std::nextafter(pieces, 0.0));
        EXPECT_GT(std::nearbyint(scale / fewer), 80) << scale;
    }
    for (double scale : {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
        EXPECT_EQ(ComputeResolution(scale, barRow, previous), previous) << scale;
    EXPECT_EQ(ResolutionLabel(1.25e20), QStringLiteral("1.25e+20 Artikel pro Block"));
}

TEST(BlockCount, AtLeastOneBlockHalvesToEven)
{
    const std::tuple<double, double, int> cases[] = {
        {0.4, 1, 1}, {3, 2, 2}, {5, 2, 2},  {7, 2, 4}, {1, 2, 1},
        {10, 1, 10}, {0, 1, 0}, {-3, 1, 0}, {2, 0, 1},
    };
    for (const auto& [quantity, pieces, blocks] : cases)
        EXPECT_EQ(BlockCount(quantity, pieces), blocks) << quantity << " at " << pieces;
}

TEST(DispoGridRows, SumRowsFollowRowSeven)
{
    using enum RowKind;
    struct Case
    {
        bool purchase;
        bool production;
        int count;
        RowKind row8;
        RowKind row9;
    };
    const Case cases[] = {
        {false, false, 8, Other, Other},
        {true, false, 9, PurchaseSum, Other},
        {false, true, 9, ProductionSum, Other},
        {true, true, 10, PurchaseSum, ProductionSum},
    };
    const RowKind fixedRows[] = {Month, Week, Weekday, DayOfMonth, Availability, Bars, InUse, Outside};
    for (const Case& c : cases) {
        EXPECT_EQ(DispoGridRowCount(c.purchase, c.production), c.count);
        for (int row = 0; row < 8; ++row)
            EXPECT_EQ(DispoGridRowKind(row, c.purchase, c.production), fixedRows[row]);
        EXPECT_EQ(DispoGridRowKind(8, c.purchase, c.production), c.row8) << c.purchase << c.production;
        EXPECT_EQ(DispoGridRowKind(9, c.purchase, c.production), c.row9) << c.purchase << c.production;
        EXPECT_EQ(DispoGridRowKind(10, c.purchase, c.production), Other);
    }
}

TEST(DispoFigureText, WholePartOfAvailabilityPlusProduction)
{
    const std::tuple<double, double, const char*> cases[] = {
        {-1, 3, "2"}, {-2.7, 0, "-2"}, {4.9, 0, "4"}, {-0.5, 0, "0"}, {1.5, 2.25, "3"}, {-5, 1, "-4"},
    };
    for (const auto& [dispo, production, text] : cases) {
        TATDispo day;
        day.Dispo = dispo;
        day.MengeGefertigtSoll = production;
        EXPECT_EQ(DispoFigureText(day), QString::fromLatin1(text)) << dispo << " + " << production;
    }
}

TEST(FigureTextForms, ShorterFormsRoundDownAndKeepTheSign)
{
    const std::pair<double, QStringList> cases[] = {
        {-274, {"-274", "-…"}},
        {108.9, {"108", "…"}},
        {2999, {"2999", "2k", "…"}},
        {-1274, {"-1274", "-2k", "-…"}}, // a shortage is never shown smaller than it is
        {1234567, {"1234567", "1234k", "1M", "…"}},
        {-0.5, {"0", "…"}},
    };
    for (const auto& [value, forms] : cases)
        EXPECT_EQ(FigureTextForms(value), forms) << value;

    const QStringList huge = FigureTextForms(-1.5e300);
    EXPECT_TRUE(huge.contains(QStringLiteral("-2e300")));
    EXPECT_EQ(huge.last(), QStringLiteral("-…"));
    for (const QString& form : huge)
        EXPECT_TRUE(form.startsWith(QLatin1Char('-'))) << form.toStdString();
    EXPECT_EQ(FigureTextForms(-std::numeric_limits<double>::infinity()).last(), QStringLiteral("-…"));
}

TEST(ResolutionLabel, WholePiecesPerBlock)
{
    EXPECT_EQ(ResolutionLabel(2), QStringLiteral("2 Artikel pro Block"));
    EXPECT_EQ(ResolutionLabel(48781), QStringLiteral("48781 Artikel pro Block"));
}

} // namespace
