/*
 * A table-driven check of ArticleCellColours. From a row's article kind, set flag and three stock
 * figures, plus the field, the selection and the session flags, it works out a cell's background,
 * its text colour and its bold and calculated-font marks. The cases show later rules overriding
 * earlier ones. For example, a set row gets white on blue in place of a sale article's aqua.
 */
#include "ui/search/ArticleColumns.h"

#include <QColor>
#include <gtest/gtest.h>

namespace {

const QColor kOwn(0x11, 0x22, 0x33);    // the list's own background (or highlight)
const QColor kButton(0xF0, 0xF0, 0xF0); // button face
const QColor kAqua(0x00, 0xFF, 0xFF);
// An invalid QColor, expected wherever the function leaves that colour unset.
const QColor kNone;

// The defaults of 5 make every stock figure positive, so each case sets only the figure it drives
// to zero or below, such as the current stock of -1 for the selected rental row.
ArticleRowFacts Row(int artikelArt, bool set = false, double soll = 5, double akt = 5, double verk = 5)
{
    return {artikelArt, set, soll, akt, verk};
}

TEST(ArticleCellColoursTest, RulesApplyInTheirOrder)
{
    struct Case
    {
        const char* what;
        ArticleRowFacts row;
        const char* field;
        bool selected;
        ArticleSessionFlags flags;
        QColor background;
        QColor text;
        bool bold = false;
        bool calculatedFont = false;
    };
    // Default flags describe a single-warehouse session. multi sets both flags, while multiNoRight
    // sets only the first; the case names read that as multi-warehouse without the warehouse
    // right.
    const ArticleSessionFlags single;
    const ArticleSessionFlags multi{true, true};
    const ArticleSessionFlags multiNoRight{true, false};
    // Without the warehouse right, the own stock fields get a text colour equal to the background
    // they end up with. A plain row's BESTANDSOLL takes kOwn on the unset background, and a sale
    // row's takes yellow on yellow. A sale row's BESTANDAKT without stock likewise matches text to
    // background at 0x80FFFF.
    const Case cases[] = {
        {"plain row", Row(0), "TYP", false, single, kNone, kNone},
        {"sale article", Row(2), "TYP", false, single, kAqua, Qt::black},
        {"price column", Row(0), "MIETPREISWO_W", false, single, QColor(0xB9, 0xFF, 0xB9), Qt::black},
        {"SET over sale article", Row(2, true), "TYP", false, single, Qt::white, Qt::blue},
        {"calculated column", Row(0), "ARTIKELART2", false, single, kButton, Qt::white, false, true},
        {"rental without stock", Row(1, false, 0), "TYP", false, single, kNone, Qt::red},
        {"rental without current stock, selected", Row(1, false, 5, -1), "TYP", true, single, Qt::red, kNone},
        {"rental SET without stock stays", Row(1, true, 0, 0), "TYP", false, single, Qt::white, Qt::blue},
        {"sale without stock for sale", Row(2, false, 5, 5, 0), "TYP", false, single, kAqua, Qt::red},
        {"sale: BESTANDSOLL", Row(2), "BESTANDSOLL", false, single, Qt::yellow, Qt::red},
        {"sale: BESTANDAKT with stock", Row(2), "BESTANDAKT", false, single, Qt::yellow, Qt::red},
        {"sale: BESTANDAKT without stock vanishes", Row(2, false, 5, 0), "BESTANDAKT", false, single,
         QColor(0x80, 0xFF, 0xFF), QColor(0x80, 0xFF, 0xFF)},
        {"sale: BESTANDAKTVERK", Row(2, false, 5, 5, 0), "BESTANDAKTVERK", true, single, kAqua, Qt::black},
        {"SET: BESTANDAKTVERK", Row(0, true), "BESTANDAKTVERK", false, single, kAqua, Qt::black},
        {"multi-warehouse: branch column bold", Row(0), "FILBESTGES", false, multi, kNone, kNone, true},
        {"multi-warehouse: own stock grey", Row(0), "BESTANDNICHTDISP", false, multi, kNone,
         QColor(0x40, 0x40, 0x40)},
        {"multi-warehouse selected: no grey", Row(0), "BESTANDNICHTDISP", true, multi, kNone, kNone},
        {"no warehouse right: own stock takes the list's background", Row(0), "BESTANDSOLL", false,
         multiNoRight, kNone, kOwn},
        {"no warehouse right: own stock takes the cell's background", Row(2), "BESTANDSOLL", false,
         multiNoRight, Qt::yellow, Qt::yellow},
        {"no warehouse right, selected", Row(0), "BESTANDAKTVERK", true, multiNoRight, kNone, kOwn},
        {"no warehouse right: branch columns readable", Row(0), "FILBESTGES", false, multiNoRight, kNone,
         kNone, true},
    };
    // Each part of the look is compared on its own, and the message names the case, so a failure
    // shows which rule and which part went wrong.
    for (const Case& c : cases) {
        const ArticleCellLook look =
            ArticleCellColours(c.row, QLatin1String(c.field), c.selected, c.flags, kOwn, kButton);
        EXPECT_EQ(look.background, c.background) << c.what;
        EXPECT_EQ(look.text, c.text) << c.what;
        EXPECT_EQ(look.bold, c.bold) << c.what;
        EXPECT_EQ(look.calculatedFont, c.calculatedFont) << c.what;
    }
}

} // namespace
