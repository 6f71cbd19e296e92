#include "core/app/DisplayFormat.h"

#include <QCoreApplication>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(DisplayFormat)
};

} // namespace

QString ShortDateFormat()
{
    //: Qt date format of the date fields, lists and messages
    return Text::tr("dd.MM.yyyy");
}

QString DayMonthFormat()
{
    //: Qt date format of a day without its year (grid heads, timeline)
    return Text::tr("dd.MM.");
}

QString DayOfMonthFormat()
{
    //: Qt date format of the day of the month alone (narrow grid columns)
    return Text::tr("d.");
}

QLocale DisplayLocale()
{
    //: Qt locale name whose digits, separators and day names are shown
    return QLocale(Text::tr("de_DE"));
}
