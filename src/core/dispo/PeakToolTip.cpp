/*
 * Builds the tooltips of day-table cells: the busiest half hour of a day with the movements active
 * in it, a readable name for each movement, and a row's full figure. PeakToolTip sums each
 * movement's quantity per slot through ActiveInSlot, picks the peak slot, then lists that slot's
 * movements by DayItemName. DayFigureToolTip stands apart and reads only the day's stored sums.
 */
#include "core/dispo/PeakToolTip.h"

#include "core/data/ShortDate.h"
#include "core/dispo/DayRules.h"
#include "core/lists/TimelineQuantity.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTime>
#include <cmath>

namespace {

// Gives the free functions tr() under the translation context "PeakToolTip".
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(PeakToolTip)
};

// Order positions by their status (offer, order, internal order, issued); the rest by their kind.
QString PositionName(const TATAuftr& item)
{
    QString name;
    QStringList notes;
    // Statuses 1, 3, 4 and 6 choose the wording; any other status reads as a plain order. Notes
    // gather in brackets, e.g. status 1 with special status gives "Auftrag 4711 (ausgegeben,
    // Sonderstatus)".
    switch (item.iTClass_StatusNr) {
    case 1:
        name = Text::tr("Auftrag %1");
        notes << Text::tr("ausgegeben");
        break;
    case 3:
        name = Text::tr("Angebot %1");
        break;
    case 4:
        name = Text::tr("Intern. Auftrag %1");
        break;
    case 6:
        name = Text::tr("Auftrag %1");
        notes << Text::tr("abgeschlossen");
        break;
    default:
        name = Text::tr("Auftrag %1");
        break;
    }
    if (item.iTClass_fuer_Anzeige_SonderStatus == 1)
        notes << Text::tr("Sonderstatus");
    name = name.arg(item.iTClass_AuftrNr);
    return notes.isEmpty() ? name : Text::tr("%1 (%2)").arg(name, notes.join(QStringLiteral(", ")));
}

} // namespace

QString DayItemName(const TATAuftr& item)
{
    const QString number = QString::number(item.iTClass_AuftrNr);
    switch (item.kind) {
    case DayItemKind::Position:
        return PositionName(item);
    case DayItemKind::Transport:
        return Text::tr("Transport %1").arg(number);
    case DayItemKind::Repair:
        return Text::tr("Werkstatt %1").arg(number);
    case DayItemKind::Purchase:
        return Text::tr("Bestellung %1").arg(number);
    case DayItemKind::Production:
        return Text::tr("Fertigung %1").arg(number);
    }
    // Reached only for a kind outside the switch; then the bare number is shown.
    return number;
}

namespace {

QString SlotText(int slot)
{
    // Each slot is half an hour from midnight, e.g. slot 23 gives 11:30–12:00; the last slot ends
    // at 23:59 rather than at the next day's 00:00.
    const QTime start = QTime(0, 0).addSecs(slot * 30 * 60);
    const QTime end = slot == kSlotCount - 1 ? QTime(23, 59) : start.addSecs(30 * 60);
    return start.toString(QStringLiteral("HH:mm")) + QChar(0x2013) + end.toString(QStringLiteral("HH:mm"));
}

// "1 piece", "2 pieces"; a part of a piece counts as several.
QString Pieces(double quantity)
{
    // Only exactly 1 or -1 takes the singular; 0.5 or 2 take the plural through tr()'s count
    // argument.
    const bool one = std::abs(quantity) == 1.0;
    return Text::tr("%1 Stück", nullptr, one ? 1 : 2).arg(FormatQuantity(quantity));
}

} // namespace

QString PeakToolTip(const TATDispo& day)
{
    int peakSlot = -1;
    double peak = 0;
    // Only a sum above 0 can become the peak, and the strict comparison keeps the earliest of
    // equally busy slots.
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
    // No slot above 0 pieces: the cell gets no tooltip.
    if (peakSlot < 0)
        return QString();

    QStringList lines{Text::tr("Spitze %1 Uhr: %2 belegt").arg(SlotText(peakSlot), Pieces(peak))};
    for (const TATAuftr& item : day.Auftraege) {
        // Movements of 0 pieces are left out even when active in the peak slot.
        if (item.dbTClass_Verfuegbare_Gesammt_Menge != 0 && ActiveInSlot(item, day.Datum, peakSlot))
            lines << DayItemName(item) + QStringLiteral(": ") +
                         Pieces(item.dbTClass_Verfuegbare_Gesammt_Menge);
    }
    return lines.join(QLatin1Char('\n'));
}

QString DayFigureToolTip(const TATDispo& day, RowKind row)
{
    // Every figure tooltip starts with the date on a line of its own.
    const QString date = ShortDateText(day.Datum) + QLatin1Char('\n');
    switch (row) {
    case RowKind::Availability: {
        QString text = date + Text::tr("Verfügbar: %1").arg(DispoFigureText(day));
        if (day.MengeGefertigtSoll > 0)
            text += QLatin1Char('\n') +
                    Text::tr("davon aus Fertigung erwartet: %1").arg(WholeNumberText(day.MengeGefertigtSoll));
        return text;
    }
    case RowKind::InUse:
        return date + Text::tr("Im Einsatz: %1").arg(WholeNumberText(day.Menge));
    case RowKind::Outside:
        // The outside figure shows whenever it is not 0, even below 0; purchase and production
        // sums show only above 0; other rows get no tooltip.
        return day.dbFremd != 0 ? date + Text::tr("Fremd: %1").arg(WholeNumberText(day.dbFremd)) : QString();
    case RowKind::PurchaseSum:
        return day.MengeBestellt > 0 ? date + Text::tr("Bestellt: %1").arg(WholeNumberText(day.MengeBestellt))
                                     : QString();
    case RowKind::ProductionSum:
        return day.MengeAnzeigeFertigung > 0
                   ? date + Text::tr("Fertigung: %1").arg(WholeNumberText(day.MengeAnzeigeFertigung))
                   : QString();
    default:
        return QString();
    }
}
