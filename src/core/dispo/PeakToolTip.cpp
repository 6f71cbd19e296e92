#include "core/dispo/PeakToolTip.h"

#include "core/dispo/DayRules.h"
#include "core/lists/TimelineQuantity.h"

#include <QTime>

namespace {

QString KindName(DayItemKind kind)
{
    switch (kind) {
    case DayItemKind::Position:
        return QStringLiteral("Auftrag");
    case DayItemKind::Transport:
        return QStringLiteral("Transport");
    case DayItemKind::Repair:
        return QStringLiteral("Werkstatt");
    case DayItemKind::Purchase:
        return QStringLiteral("Bestellung");
    case DayItemKind::Production:
        return QStringLiteral("Fertigung");
    }
    return QString();
}

QString SlotText(int slot)
{
    const QTime start = QTime(0, 0).addSecs(slot * 30 * 60);
    const QTime end = slot == kSlotCount - 1 ? QTime(23, 59) : start.addSecs(30 * 60);
    return start.toString(QStringLiteral("HH:mm")) + QChar(0x2013) + end.toString(QStringLiteral("HH:mm"));
}

QString Pieces(double quantity)
{
    return FormatQuantity(quantity) + QStringLiteral(" Stück");
}

} // namespace

QString PeakToolTip(const TATDispo& day)
{
    int peakSlot = -1;
    double peak = 0;
    for (int j = 0; j < kSlotCount; ++j) {
        double sum = 0;
        for (const TATAuftr& item : day.Auftraege) {
            if (ActiveInSlot(item, day.Datum, j))
                sum += item.dbTClass_Verfuegbare_Gesammt_Menge;
        }
        if (sum > peak) {
            peak = sum;
            peakSlot = j;
        }
    }
    if (peakSlot < 0)
        return QString();

    QStringList lines{QStringLiteral("Spitze ") + SlotText(peakSlot) + QStringLiteral(" Uhr: ") +
                      Pieces(peak) + QStringLiteral(" belegt")};
    for (const TATAuftr& item : day.Auftraege) {
        if (item.dbTClass_Verfuegbare_Gesammt_Menge != 0 && ActiveInSlot(item, day.Datum, peakSlot))
            lines << KindName(item.kind) + QLatin1Char(' ') + QString::number(item.iTClass_AuftrNr) +
                         QStringLiteral(": ") + Pieces(item.dbTClass_Verfuegbare_Gesammt_Menge);
    }
    return lines.join(QLatin1Char('\n'));
}
