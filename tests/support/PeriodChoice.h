#pragma once

#include <QComboBox>
#include <QWidget>
#include <gtest/gtest.h>

// Chooses an entry of the period list `cbBereich` as the user does: the list shows it and tells its
// choice, also when the entry was shown already.
inline void ChoosePeriod(const QWidget& window, int index)
{
    auto* box = window.findChild<QComboBox*>(QStringLiteral("cbBereich"));
    ASSERT_NE(box, nullptr);
    box->setCurrentIndex(index);
    emit box->activated(index);
}

// The entry the period list shows; -1 for none.
inline int ChosenPeriod(const QWidget& window)
{
    const auto* box = window.findChild<QComboBox*>(QStringLiteral("cbBereich"));
    return box ? box->currentIndex() : -2;
}
