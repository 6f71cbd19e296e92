/*
 * Adds up the quantity tags of bars selected while the sum switch is on, counting each key only
 * once through a comma-separated key list; switching off resets the sum and the list.
 */
#include "core/lists/TimelineSum.h"

#include <QStringList>

bool TimelineSum::counts(const QString& key) const
{
    // Keys are matched whole, so "1" is not found inside "11".
    return sAuftrGrafikRechnenSumme_Ids.split(QLatin1Char(','), Qt::SkipEmptyParts).contains(key);
}

void TimelineSum::itemSelected(const QString& key, int quantityTag, bool rechnenOn)
{
    if (!rechnenOn || counts(key))
        return;
    bool isNumber = false;
    // Wider than the tags, so that large quantities add up instead of overflowing.
    const qlonglong sum = label.toLongLong(&isNumber);
    label = QString::number((isNumber ? sum : 0) + quantityTag);
    sAuftrGrafikRechnenSumme_Ids += key + QLatin1Char(',');
}

void TimelineSum::rechnenClicked(bool rechnenOn)
{
    if (rechnenOn)
        return;
    label = QStringLiteral("0");
    sAuftrGrafikRechnenSumme_Ids.clear();
}
