#pragma once

#include "ui/dispo/DispoGrid.h"

#include <QScrollBar>
#include <gtest/gtest.h>

// `days` columns fill the grid's width to the pixel, none wider than its share, without a scroll bar.
inline void ExpectDaysFillTheGrid(const DispoGrid& grid, int days)
{
    const int width = grid.viewport()->width();
    EXPECT_EQ(grid.horizontalScrollBar()->maximum(), 0); // nothing to scroll, so no scroll bar
    EXPECT_EQ(grid.leftColumn(), 0);
    ASSERT_TRUE(grid.cellRect(4, days - 1).isValid());
    EXPECT_EQ(grid.cellRect(4, days - 1).right(), width - 1);
    const int share = (width + 1) / days - 1;
    for (int column = 0; column < days; ++column) {
        const int columnWidth = grid.cellRect(4, column).width();
        EXPECT_TRUE(columnWidth == share || columnWidth == share + 1) << column << ": " << columnWidth;
    }
}
