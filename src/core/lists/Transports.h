#pragma once

#include "core/lists/ListCellColors.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

class Query;

// The transports of an article between branches: the list `qryAufBearbPos` of the transport positions
// that touch a period and a branch, and the chain of up to four transport orders (send, receive,
// return send, return receive) that a main transport number `ZUTRANSPAUFTRNR` links.

// The list `qryAufBearbPos`, one line per item. An empty branch matches positions whose first or
// second branch is the empty text.
QStringList TransportListStatement(const QString& artNr, const QString& branch, const QDate& dateFrom,
                                   const QDate& dateTo);

// "Transport-Art": the text of a transport kind (1 send … 4 return receive); empty for other kinds.
QString TransportArtText(int transportArt);

// The colours of a processing status (BEARBEITUNGS_STATUS_NR), 0xBBGGRR.
int GetTransportStatusColor(int code);
int GetTransportStatusFontColor(int code);

// What the list's colour rule reads of a row.
struct TransportListRowFacts
{
    int transportArt = 0;
    int orderStatusNr = 0;    // BEARBEITUNGS_STATUS_NR
    int positionStatusNr = 0; // BEARBEITUNGS_STATUS_NR_1
};

enum class TransportListColumnKind
{
    Plain,
    OrderStatusText,    // BEARBEITUNGS_STATUS_TEXT
    PositionStatusText, // BEARBEITUNGS_STATUS_TEXT_1
};

// The kind of a list column by its field, compared without regard to case.
TransportListColumnKind TransportListColumnKindOf(const QString& field);

CellColors TransportListCellColors(const TransportListRowFacts& row, TransportListColumnKind column,
                                   bool selectedRow);

// A transport order head as the chain reads it. An invalid date is the suite's zero date.
struct TransportOrderHead
{
    int auftrNr = 0;
    int zuAuftrNr = 0; // the matching receive order
    QString vonFiliale;
    QString anFiliale;
    QDate datumVon;
    QDate datumBis;
    QString zeitVon;
    QString zeitBis;
    QString versandArt;
    QString versandText;
    int statusNr = 0;
    QString statusText;
};

struct TransportStatus
{
    int code = 0;
    QString text;
};

// The rows of one chain. Without a send order the chain cannot be shown; without a return send order
// it ends at the receiving branch.
struct TransportChain
{
    int zuTranspAuftrNr = 0;
    std::optional<TransportOrderHead> send;
    TransportStatus receiveStatus;
    std::optional<TransportOrderHead> returnSend;
    TransportStatus returnReceiveStatus;
};

// The order of kind 1 (send) or 3 (return send) of a chain, and the status of an order by its number.
QStringList TransportChainOrderStatement(int zuTranspAuftrNr, int transportArt);
QStringList TransportOrderStatusStatement(int auftrNr);

// Reads the chain's rows with `query`; a database error is shown and ends the current user action.
TransportChain ReadTransportChain(Query& query, int zuTranspAuftrNr);

// Calendar days from `b` to `a`, negative when `a` lies before `b`; a missing date is day 0.
int TransportDays(const QDate& a, const QDate& b);

// One of the chain panel's four rows: send, receive, return send, return receive.
struct TransportChainRow
{
    QString number;
    QString branch;
    QString date;
    QString time;
    QString duration;
    QString last; // "Versandart:" or "Bemerkung:"
    int statusCode = 0;
    QString statusText = QStringLiteral("[]");
    bool statusTransparent = true;
    int statusBackground = 0;
    int statusTextColor = 0;
    int gradientEnd = 0; // where the row's background gradient ends
};

// The chain panel as shown; a default panel is the cleared one.
struct TransportChainPanel
{
    TransportChainPanel();

    int zuTranspAuftrNr = 0; // the chain shown, 0: none
    std::array<TransportChainRow, 4> rows;
    QString receiveDurationCaption; // "Dauer:" or "Kein Rücktransport !"
    bool receiveDurationVisible = true;
};

// The fixed texts of a panel row (0..3).
struct TransportChainRowLabels
{
    const char* number;
    const char* branch;
    const char* date;
    const char* duration;
    const char* unit;
    const char* last;
    const char* durationHint;
};
const TransportChainRowLabels& TransportChainLabels(int row);

// The panel for the chain's rows: cleared when the send order is missing.
TransportChainPanel ShowTransportChain(const TransportChain& chain);

// Marks row `transportArt` (1..4) of the panel shown again for the same chain.
void HighlightTransportChainRow(TransportChainPanel& panel, int transportArt);

// What showing the chain of a list row does to the panel: clears it for a row without main transport
// number, highlights the row's kind when the panel already shows that chain, otherwise reads the chain
// with `query` and fills the panel.
void ShowTransportChainOfRow(TransportChainPanel& panel, Query& query, int zuTranspAuftrNr, int transportArt);
