/*
 * Turns an order check's verdict and its competing movements into German text for planners and
 * into fixed English keys for JSON and CSV. The verdict texts read OrderCheckResult::verdict().
 * The movement texts build on each other: CompetingKindName and CompetingNumber make
 * CompetingName, CompetingEvent feeds CompetingParty, and all of them end in the one-line
 * CompetingText.
 */
#include "core/dispo/OrderCheckTexts.h"

#include "core/data/ShortDate.h"
#include "core/lists/TimelineQuantity.h"
#include "core/lists/Transports.h"

#include <QCoreApplication>
#include <QTime>

namespace {

// Gives the free functions below tr() under the translation context "OrderCheck" without a
// QObject.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(OrderCheck)
};

} // namespace

QString OrderVerdictText(const OrderCheckResult& result)
{
    const QString order = QString::number(result.auftrNr);
    // NotFullyChecked leaves the switch by break, so it and any value outside the enum reach the
    // last return's wording.
    switch (result.verdict()) {
    case OrderVerdict::Deliverable:
        return Text::tr("Auftrag %1: lieferbar").arg(order);
    case OrderVerdict::NotDeliverable:
        return Text::tr("Auftrag %1: nicht lieferbar").arg(order);
    case OrderVerdict::NotFullyChecked:
        break;
    }
    return Text::tr("Auftrag %1: nicht vollständig prüfbar").arg(order);
}

QString LinesVerdictText(const OrderCheckResult& result)
{
    switch (result.verdict()) {
    case OrderVerdict::Deliverable:
        return Text::tr("Anfrage: lieferbar");
    case OrderVerdict::NotDeliverable:
        return Text::tr("Anfrage: nicht lieferbar");
    case OrderVerdict::NotFullyChecked:
        break;
    }
    return Text::tr("Anfrage: nicht vollständig prüfbar");
}

QString OrderVerdictKey(OrderVerdict verdict)
{
    // The keys are never translated, so JSON readers can match them; any value outside the enum
    // also gives "notFullyChecked".
    switch (verdict) {
    case OrderVerdict::Deliverable:
        return QStringLiteral("deliverable");
    case OrderVerdict::NotDeliverable:
        return QStringLiteral("notDeliverable");
    case OrderVerdict::NotFullyChecked:
        break;
    }
    return QStringLiteral("notFullyChecked");
}

QString CompetingKindName(const CompetingMovement& movement)
{
    // The first five names use the "LegendPanel" context, so they read exactly as the colour
    // legend translates them; Closed, Special and Other have words of their own here.
    switch (movement.kind) {
    case CompetingKind::Offer:
        return QCoreApplication::translate("LegendPanel", "Angebot");
    case CompetingKind::Order:
        return QCoreApplication::translate("LegendPanel", "Auftrag");
    case CompetingKind::Internal:
        return QCoreApplication::translate("LegendPanel", "Intern");
    case CompetingKind::Issued:
        return QCoreApplication::translate("LegendPanel", "Aktiv/Ausgegeben");
    case CompetingKind::Workshop:
        return QCoreApplication::translate("LegendPanel", "Werkstatt");
    case CompetingKind::Closed:
        return Text::tr("Abgeschlossen");
    case CompetingKind::Special:
        return Text::tr("Sonderstatus");
    case CompetingKind::Other:
        // Other names the item's own status number, e.g. a status 5 position reads "Status 5".
        return Text::tr("Status %1").arg(movement.item.iTClass_StatusNr);
    case CompetingKind::Transport:
        break;
    }
    // A transport is named by its TRANSPORT_ART text; an empty text falls back to "Transport".
    const QString text = TransportArtText(movement.transportKind);
    return text.isEmpty() ? Text::tr("Transport") : text;
}

QString CompetingNumber(const CompetingMovement& movement)
{
    const QString number = QString::number(movement.number);
    // Workshop orders and transports show their number alone, e.g. "3049"; order positions add
    // "/posNr.untPosNr", e.g. 10173 with 1 and 1 gives "10173/1.1".
    if (movement.kind == CompetingKind::Workshop || movement.kind == CompetingKind::Transport)
        return number;
    return number + QStringLiteral("/%1.%2").arg(movement.posNr).arg(movement.untPosNr);
}

QString CompetingName(const CompetingMovement& movement)
{
    return CompetingKindName(movement) + QLatin1Char(' ') + CompetingNumber(movement);
}

QString CompetingEvent(const CompetingMovement& movement)
{
    // Venue alone gives "in Bremen"; event alone gives the event; both give "Messe in Bremen".
    if (movement.venue.isEmpty())
        return movement.event;
    const QString in = Text::tr("in %1").arg(movement.venue);
    return movement.event.isEmpty() ? in : movement.event + QLatin1Char(' ') + in;
}

QString CompetingParty(const CompetingMovement& movement)
{
    const QString event = CompetingEvent(movement);
    // When either part is empty the other stands alone, so an empty customer never leaves a
    // leading ": ".
    if (movement.customer.isEmpty() || event.isEmpty())
        return movement.customer + event;
    return movement.customer + QStringLiteral(": ") + event;
}

QString CompetingText(const CompetingMovement& movement)
{
    const TATAuftr& item = movement.item;
    // Times are milliseconds since midnight added to 00:00, e.g. 41400000 gives "11:30", after the
    // date in its short form.
    const auto when = [](const QDate& day, int msecs) {
        return ShortDateText(day) + QLatin1Char(' ') +
               QTime(0, 0).addMSecs(msecs).toString(QStringLiteral("HH:mm"));
    };
    QString text = Text::tr("%1: %2 Stück, %3 – %4")
                       .arg(CompetingName(movement), FormatQuantity(movement.pieces),
                            when(item.dTClass_DatumVon, item.dTClass_ZeitVon),
                            when(item.dTClass_DatumBis, item.dTClass_ZeitBis));
    const QString party = CompetingParty(movement);
    // The party follows a comma only when it has text.
    return party.isEmpty() ? text : text + QStringLiteral(", ") + party;
}

QString CompetingKindKey(CompetingKind kind)
{
    // The same cases as CompetingKindName, as words that do not change with the language;
    // Transport and any value outside the enum give "transport".
    switch (kind) {
    case CompetingKind::Offer:
        return QStringLiteral("offer");
    case CompetingKind::Order:
        return QStringLiteral("order");
    case CompetingKind::Internal:
        return QStringLiteral("internal");
    case CompetingKind::Issued:
        return QStringLiteral("issued");
    case CompetingKind::Closed:
        return QStringLiteral("closed");
    case CompetingKind::Special:
        return QStringLiteral("special");
    case CompetingKind::Other:
        return QStringLiteral("other");
    case CompetingKind::Workshop:
        return QStringLiteral("workshop");
    case CompetingKind::Transport:
        break;
    }
    return QStringLiteral("transport");
}
