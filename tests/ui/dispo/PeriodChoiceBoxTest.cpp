#include "ui/dispo/PeriodChoiceBox.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

// The ten periods in their order; an index without an entry clears the choice.
TEST(PeriodChoiceBox, TakesItsTenEntriesAndClearsForAnyOther)
{
    PeriodChoiceBox box;
    ASSERT_EQ(box.count(), 10);
    EXPECT_EQ(box.itemText(0), QStringLiteral("Eine Woche"));
    EXPECT_EQ(box.itemText(9), QStringLiteral("18 Monate"));
    EXPECT_EQ(box.choice(), -1);
    const std::pair<int, int> cases[] = {{0, 0}, {9, 9}, {4, 4}, {10, -1}, {6, 6}, {-1, -1}, {-7, -1}};
    for (const auto& [given, chosen] : cases) {
        box.setChoice(given);
        EXPECT_EQ(box.choice(), chosen) << given;
    }
}

// Choosing an entry in the list is a click, also on the one shown; setting it and turning the wheel
// over it are none.
TEST(PeriodChoiceBox, OnlyAChoiceInTheListCounts)
{
    PeriodChoiceBox box;
    box.show();
    QSignalSpy clicked(&box, &PeriodChoiceBox::choiceClicked);
    box.setChoice(3);
    EXPECT_EQ(clicked.count(), 0);
    emit box.activated(3);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.front().front().toInt(), 3);

    const QPoint centre = box.rect().center();
    for (const int delta : {-120, 120}) {
        QWheelEvent wheel(centre, box.mapToGlobal(centre), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&box, &wheel);
    }
    EXPECT_EQ(box.choice(), 3);
    EXPECT_EQ(clicked.count(), 1);
}

} // namespace
