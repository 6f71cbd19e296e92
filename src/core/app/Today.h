#pragma once

#include <QDate>

// The date the window shows and computes as today. Tests pin it, so that a run across midnight compares
// one day with itself; the program never does.
QDate Today();

// An invalid date unpins it: the clock again.
void PinToday(const QDate& day);
