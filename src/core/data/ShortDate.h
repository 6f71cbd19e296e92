#pragma once

#include <QDate>
#include <QString>

// The suite's short date format, day.month.year ("24.12.2015"). Reading also takes one-digit days and
// months and two-digit years (as 20yy); anything else gives an invalid date.
QDate DateFromShortText(const QString& text);
// The date as the chosen language writes it (the short format in German).
QString ShortDateText(const QDate& date);

// What a planner types into a date field: the short format with '.', ',', '/' or '-' between the parts,
// day and month alone ("1.3.": of last, this and next year's 1 March the one nearest to `today`), or
// the digits only ("01032027", "010327"). Anything else, or a day the calendar does not have, gives an
// invalid date.
QDate DateFromTypedText(const QString& text, const QDate& today);
