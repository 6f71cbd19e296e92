#pragma once

#include <QLocale>
#include <QString>

// How dates and numbers read in the chosen language. The forms are texts of the language file, so a
// translation brings its own and a thread answering in another language (the web service) gets its own.

// "dd.MM.yyyy" in German.
QString ShortDateFormat();
// Day and month without the year, "dd.MM." in German.
QString DayMonthFormat();
// The day of the month alone, "d." in German.
QString DayOfMonthFormat();
// The language's locale: digits, separators and day names; German without a translation.
QLocale DisplayLocale();
