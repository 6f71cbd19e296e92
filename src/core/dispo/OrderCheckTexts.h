#pragma once

#include "core/dispo/OrderCheck.h"

// The order check's result in a planner's words, the same in the window, the tables and JSON.

// "Auftrag 4711: lieferbar" / "nicht lieferbar" / "nicht vollständig prüfbar"
QString OrderVerdictText(const OrderCheckResult& result);
// The same for lines not yet booked: "Anfrage: lieferbar" / …
QString LinesVerdictText(const OrderCheckResult& result);
// "deliverable", "notDeliverable", "notFullyChecked"
QString OrderVerdictKey(OrderVerdict verdict);

// The article names, as the colour legend names its bars ("Angebot", "Auftrag", …), and "Transport
// SendeAuftrag" … for transports.
QString CompetingKindName(const CompetingMovement& movement);
// The same as a fixed word for JSON and CSV: "offer", "order", "internal", "issued", "closed",
// "special", "other", "workshop", "transport".
QString CompetingKindKey(CompetingKind kind);

// The kind and the number planners search by: "Aktiv/Ausgegeben 10173/1.1", "Transport SendeAuftrag
// 70087", "Werkstatt 3049".
QString CompetingName(const CompetingMovement& movement);
// The number alone: "10173/1.1", "70087", "3049".
QString CompetingNumber(const CompetingMovement& movement);
// Event and venue: "Messe Bauen+Wohnen in Bremen"; empty when neither is known.
QString CompetingEvent(const CompetingMovement& movement);
// Customer, event and venue as the order timeline writes them ("Kunde: Veranstaltung in Ort"); empty
// when none is known.
QString CompetingParty(const CompetingMovement& movement);
// One line: name, pieces, period and party.
QString CompetingText(const CompetingMovement& movement);
