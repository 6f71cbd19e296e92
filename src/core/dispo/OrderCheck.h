#pragma once

#include "core/app/DispoOptions.h"
#include "core/dispo/DayTable.h"
#include "core/dispo/PieceSources.h"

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
    // With it, each position that misses pieces gets the other branches' pieces and what is left to hire.
    std::optional<SourcesRequest> sources;
};

// What else takes pieces of the article on a position's worst day, in the words a planner searches by.
enum class CompetingKind
{
    Offer,     // status 3
    Order,     // status 2
    Internal,  // status 4
    Issued,    // status 1
    Closed,    // status 6 (loaded only when closed orders are shown)
    Special,   // special status: booked apart from its status
    Other,     // a position of any other status
    Workshop,  // a workshop order of an individual piece
    Transport, // a transport position that takes pieces from the branch
};

struct CompetingMovement
{
    TATAuftr item; // the day table's item, as the day table holds it
    CompetingKind kind = CompetingKind::Order;
    int transportKind = 0; // TRANSPORT_ART 1..4 of a transport
    // The number planners search by: the order number, the workshop order number, a transport's order
    // number (TRANSKO.AUFTRNR, as the transports page shows it; 0 when its head is missing).
    int number = 0;
    int posNr = 0; // chapter and position of an order position; the position of a transport
    int untPosNr = 0;
    double pieces = 0; // what it takes from the day's free figure
    QString customer;  // customer, event and venue as the order list shows them (a workshop order's
    QString event;     // fault text and place of repair), empty where there are none
    QString venue;
};

struct CheckedPosition
{
    int posNr = 0;
    int untPosNr = 0;
    QString artNr; // as stored
    int lfdNr = 0;
    QString branch; // as stored; the table is that branch's only in multi-warehouse installations
    QDate from;     // each invalid when the position has no such date
    QDate to;
    QString timeFrom; // ZEITVON and ZEITBIS as stored
    QString timeTo;
    int statusNr = 0;
    double quantity = 0; // the ordered quantity (AUFTRMENGE)
    // The day table refuses the article ("Der Artikel … wurde nicht gefunden."): no figures, since they
    // would be those of no article (or of another one).
    bool refused = false;
    // The day table already holds this position on its days (its kind, status, rental kind and dates are
    // among those the options load, and it counts on the days by the day rules). Otherwise the position
    // is checked with its quantity taken from Dispo.
    bool counted = false;
    // Days checked: the position's period. None for a refused position, and for one without both dates
    // or with its end before its start: that one occupies nothing, so it is covered.
    int days = 0;
    double lowestFree = 0; // the lowest free figure "as if booked" (NaN counts as the lowest)
    QDate worstDay;        // the first day with that figure
    QDate firstShortDay;   // the first day below 0; invalid when there is none
    int shortDays = 0;     // days below 0 (or no number)
    double missing = 0;    // the pieces missing on the worst day, the ordered quantity at most
    std::vector<CompetingMovement> competing; // what else takes pieces of the article on the worst day
    int line = 0; // the line's number in a check of lines; 0 for an order's position
    // Where the missing pieces can come from: only when asked for, and only for a position that misses
    // pieces over a period.
    std::optional<PieceSources> sources;

    // Pieces are missing (a quantity that is no number counts as missing). A day below 0 alone is no
    // shortage of the position: one of 0 pieces misses nothing on an overbooked article.
    bool missesPieces() const { return !refused && !(missing <= 0); }
    bool covered() const { return !refused && !missesPieces(); }
};

enum class OrderCheckOutcome
{
    Checked,         // every position with an article was checked
    UnknownOrder,    // no position carries the order number
    NoKindSelected,  // none of offers, orders, internal, active orders and rental sale: nothing checked
    StatementFailed, // a statement failed (reported): the figures are no answer
    ServerGone,      // the connection to the server was lost (reported once): no answer
};

enum class OrderVerdict
{
    Deliverable,     // every position checked and none misses pieces
    NotDeliverable,  // a position misses pieces
    NotFullyChecked, // none misses pieces, but the day table refuses the article of a position
};

struct OrderCheckResult
{
    OrderCheckOutcome outcome = OrderCheckOutcome::Checked;
    int auftrNr = 0;
    DispoOptions options;                   // the options the positions were checked with
    std::vector<CheckedPosition> positions; // by POSNR and UNTPOSNR; empty unless checked

    // Only for a checked order; anything else is no answer (NotFullyChecked).
    OrderVerdict verdict() const;
    // The verdict is "deliverable".
    bool covered() const;
};

// Positions of chapters from 9000 up (packing and freight) and positions without an article are not
// checked, as the day table never reads them.
OrderCheckResult CheckOrder(DatabaseConnection& connection, int auftrNr, const OrderCheckRequest& request);

// A line of a request not yet booked: checked as a position of one order with the status of a firm order
// (2, "Auftrag"), so that lines of the same article add up where they overlap, as the order would.
struct CheckLine
{
    int line = 0;  // its number in the request, from 1
    QString artNr; // as the database spells it
    int lfdNr = 0;
    QString branch; // as the database spells it (the table is that branch's only in multi-warehouse
                    // installations)
    QDate from;
    QDate to;
    QString timeFrom; // "hh:nn", empty for the whole day
    QString timeTo;
    double quantity = 0;
};

inline constexpr int kFirmOrderStatus = 2;

// The lines as positions of an order that is not in the database: nothing is written, the lines' rows
// join the movements read for their articles. The result's positions are the lines, in their order,
// POSNR being the line's number; a refused article is marked as in the order check.
OrderCheckResult CheckLines(DatabaseConnection& connection, const std::vector<CheckLine>& lines,
                            const OrderCheckRequest& request);

// "Der Auftrag 4711 wurde nicht gefunden."
QString UnknownOrderMessage(int auftrNr);
