#include "core/dispo/PeakToolTip.h"

#include "core/dispo/DayRules.h"
#include "core/lists/TimelineQuantity.h"

#include <QTime>

namespace {

// Order positions by their status (offer, order, internal order, issued); the rest by their kind.
QString PositionName(const TATAuftr& item)
{
    QString name;
    QString note;
    switch (item.iTClass_StatusNr) {
    case 1:
        name = QStringLiteral("Auftrag");
        note = QStringLiteral("ausgegeben");
        break;
    case 3:
        name = QStringLiteral("Angebot");
        break;
    case 4:
        name = QStringLiteral("Intern. Auftrag");
        break;
    case 6:
        name = QStringLiteral("Auftrag");
        note = QStringLiteral("abgeschlossen");
        break;
    default:
        name = QStringLiteral("Auftrag");
        break;
    }
    if (item.iTClass_fuer_Anzeige_SonderStatus == 1)
        note = note.isEmpty() ? QStringLiteral("Sonderstatus") : note + QStringLiteral(", Sonderstatus");
    name += QLatin1Char(' ') + QString::number(item.iTClass_AuftrNr);
    return note.isEmpty() ? name : name + QStringLiteral(" (") + note + QLatin1Char(')');
}

} // namespace

QString DayItemName(const TATAuftr& item)
{
    const QString number = QLatin1Char(' ') + QString::number(item.iTClass_AuftrNr);
    switch (item.kind) {
    case DayItemKind::Position:
        return PositionName(item);
    case DayItemKind::Transport:
        return QStringLiteral("Transport") + number;
    case DayItemKind::Repair:
        return QStringLiteral("Werkstatt") + number;
    case DayItemKind::Purchase:
        return QStringLiteral("Bestellung") + number;
    case DayItemKind::Production:
        return QStringLiteral("Fertigung") + number;
    }
    return number.trimmed();
}

namespace {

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
            lines << DayItemName(item) + QStringLiteral(": ") + Pieces(item.dbTClass_Verfuegbare_Gesammt_Menge);
    }
    return lines.join(QLatin1Char('\n'));
}

QString DayFigureToolTip(const TATDispo& day, RowKind row)
{
    const QString date = day.Datum.toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char('\n');
    switch (row) {
    case RowKind::Availability: {
        QString text = date + QStringLiteral("Verfügbar: ") + DispoFigureText(day);
        if (day.MengeGefertigtSoll > 0)
            text +=
                QStringLiteral("\ndavon aus Fertigung erwartet: ") + WholeNumberText(day.MengeGefertigtSoll);
        return text;
    }
    case RowKind::InUse:
        return date + QStringLiteral("Im Einsatz: ") + WholeNumberText(day.Menge);
    case RowKind::Outside:
        return day.dbFremd != 0 ? date + QStringLiteral("Fremd: ") + WholeNumberText(day.dbFremd) : QString();
    case RowKind::PurchaseSum:
        return day.MengeBestellt > 0
                   ? date + QStringLiteral("Bestellt: ") + WholeNumberText(day.MengeBestellt)
                   : QString();
    case RowKind::ProductionSum:
        return day.MengeAnzeigeFertigung > 0
                   ? date + QStringLiteral("Fertigung: ") + WholeNumberText(day.MengeAnzeigeFertigung)
                   : QString();
    default:
        return QString();
    }
}
