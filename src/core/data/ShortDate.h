#pragma once

#include <QDate>
#include <QString>

// The suite's short date format, day.month.year ("24.12.2015"). Reading also takes one-digit days and
// months and two-digit years (as 20yy); anything else gives an invalid date.
QDate DateFromShortText(const QString& text);
// The date as the chosen language writes it (the short format in German).
QString ShortDateText(const QDate& date);

// A stored time of day as a planner reads it: "08:00:00" (as workshop rows store their times) reads
// "08:00"; a text that is no time with seconds ("9", "8,30") stays as it is.
QString ShortTimeText(const QString& stored);

// What a planner types into a date field: the short format with '.', ',', '/' or '-' between the parts,
// day and month alone ("1.3.": of last, this and next year's 1 March the one nearest to `today`), or
// the digits only ("01032027", "010327"). Anything else, or a day the calendar does not have, gives an
// invalid date.
QDate DateFromTypedText(const QString& text, const QDate& today);
