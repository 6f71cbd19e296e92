#pragma once

#include "core/app/DispoOptions.h"
#include "core/dispo/DayTable.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

class DatabaseConnection;

// Whether an order (offer, order, internal or issued order) can be served: each of its positions is
// checked against its article's day table over the position's own period, for the position's branch in
// multi-warehouse installations, as if the position were booked. The positions share one statement per
// movement set and branch (read as the shortage scan reads a batch), split by article in memory; each
// position's day table is computed by the single-article rules.

struct OrderCheckRequest
{
    QDate today; // the current date of the whole computation
    bool bMultiLager = false;
    bool bDispoCheckOhneVergangene = false;
    // None: the options the installation uses (its central options when in force, else the built-in
    // defaults), as a front end without remembered choices starts.
    std::optional<DispoOptions> options;
    QString sRepaZeitVon = QStringLiteral("00:00:00");
    QString sRepaZeitBis = QStringLiteral("23:59:00");
};

struct CheckedPosition
{
    int posNr = 0;
    int untPosNr = 0;
    QString artNr; // as stored
    int lfdNr = 0;
    QString branch; // as stored; the table is that branch's only in multi-warehouse installations
    QDate from;     // invalid when the position has no date there
    QDate to;
    QString timeFrom; // ZEITVON and ZEITBIS as stored
    QString timeTo;
    int statusNr = 0;
    double quantity = 0; // the ordered quantity (AUFTRMENGE)
    // The day table already holds this position on its days (its kind, status, rental kind and dates are
    // among those the options load, and it counts on the days by the day rules). Otherwise the position
    // is checked with its quantity taken from Dispo.
    bool counted = false;
    // Days checked: the position's period. None for a position without both dates or with its end
    // before its start: it occupies nothing, so it is covered.
    int days = 0;
    double lowestFree = 0;           // the lowest free figure "as if booked" (NaN counts as the lowest)
    QDate worstDay;                  // the first day with that figure
    QDate firstShortDay;             // the first day below 0; invalid when there is none
    int shortDays = 0;               // days below 0 (or no number)
    double missing = 0;              // the pieces missing on the worst day, the ordered quantity at most
    std::vector<TATAuftr> competing; // the worst day's other movements that occupy the article

    bool covered() const { return shortDays == 0; }
};

enum class OrderCheckOutcome
{
    Checked,         // every position with an article was checked
    UnknownOrder,    // no position carries the order number
    NoKindSelected,  // none of offers, orders, internal, active orders and rental sale: nothing checked
    StatementFailed, // a statement failed (reported): the figures are no answer
    ServerGone,      // the connection to the server was lost (reported once): no answer
};

struct OrderCheckResult
{
    OrderCheckOutcome outcome = OrderCheckOutcome::Checked;
    int auftrNr = 0;
    DispoOptions options;                   // the options the positions were checked with
    std::vector<CheckedPosition> positions; // by POSNR and UNTPOSNR; empty unless checked

    // The verdict: every position covered (only for a checked order).
    bool covered() const;
};

// Positions of chapters from 9000 up (packing and freight) and positions without an article are not
// checked, as the day table never reads them.
OrderCheckResult CheckOrder(DatabaseConnection& connection, int auftrNr, const OrderCheckRequest& request);

// "Der Auftrag 4711 wurde nicht gefunden."
QString UnknownOrderMessage(int auftrNr);
