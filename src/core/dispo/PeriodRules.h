#pragma once

#include <QDate>
#include <QString>

// The period choice of the date bar and the rules that keep the period end in step with it.

// Days of period choice `index` ("Eine Woche" … "18 Monate"); 31 when none is chosen.
int GetPeriodDays(int index);
inline constexpr int kSixWeeksChoice = 3;

// The end that follows from the start and the choice, as long as the period does not end before it
// starts; otherwise `end` unchanged.
QDate PeriodEndForChoice(const QDate& start, const QDate& end, int choice);

// The longest period computed: 100 years. Every day of the day table stays in memory, and an open end
// such as 31.12.9999 would ask for millions of them.
inline constexpr qint64 kMaxPeriodDays = 36525;

// Empty when the period from `start` to `end` has at most kMaxPeriodDays days, else the one-line
// message that refuses it.
QString PeriodTooLongMessage(const QDate& start, const QDate& end);

// The question asked when the period ends before it starts.
QString PeriodExtensionQuestion(const QDate& start, const QDate& end);

// "Heute!": the period starts today and keeps its length in whole days.
struct Period
{
    QDate from;
    QDate to;
};
Period TodayPeriod(const QDate& from, const QDate& to, const QDate& today);
