#pragma once

#include <QString>

// "Rechnen" on the order timeline: the quantities of the bars the user selects, each bar counted once.
// The counted keys are kept as the suite keeps them, each followed by ",".
struct TimelineSum
{
    QString sAuftrGrafikRechnenSumme_Ids;
    QString label = QStringLiteral("0");

    // Whether `key` is one of the counted keys, as a whole ("2" is not in "12,").
    bool counts(const QString& key) const;
    // A bar was selected: with "Rechnen" on, its quantity tag is added once.
    void itemSelected(const QString& key, int quantityTag, bool rechnenOn);
    // "Rechnen" was clicked: switching it off clears the sum and the keys.
    void rechnenClicked(bool rechnenOn);
};
