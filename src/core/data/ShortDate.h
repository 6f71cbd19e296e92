#pragma once

#include <QDate>
#include <QString>

// The suite's short date format, day.month.year ("24.12.2015"). Reading also takes one-digit days and
// months and two-digit years (as 20yy); anything else gives an invalid date.
QDate DateFromShortText(const QString& text);
QString ShortDateText(const QDate& date);
