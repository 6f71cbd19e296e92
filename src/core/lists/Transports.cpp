/*
 * Builds the statement of an article's transport list and colours its cells, and reads and lays
 * out the chain of transport orders that one main transport number links. ReadTransportChain runs
 * its queries one after another on the same Query, closing it after each: the send order, that
 * order's receive status, then the return send order and its receive status. ShowTransportChain
 * turns the result into the four rows of a TransportChainPanel. ShowTransportChainOfRow combines
 * the two: it clears the panel, or only re-marks a row when the panel already shows the requested
 * chain, or reads and shows the chain afresh.
 */
#include "core/lists/Transports.h"

#include "core/data/Query.h"
#include "core/data/ShortDate.h"
#include "core/data/SqlLiterals.h"
#include "core/lists/PlannerColors.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

constexpr int kSendRowsColour = 0xD2FFFF;   // kinds 1 and 2
constexpr int kReturnRowsColour = 0xE1FFE1; // kinds 3 and 4
// Backgrounds of a selected list row: the first for kinds 1 and 2, the second for every other
// kind, including kinds outside 1..4.
constexpr int kSelectedSendColour = 0x00E1E1;
constexpr int kSelectedOtherColour = 0x408000;
// Ends of the chain panel's row gradients: rows 0 and 1 take the send value, rows 2 and 3 the
// return value, and the Marked pair replaces them for the highlighted row.
constexpr int kSendGradient = 0x8CFFFF;
constexpr int kReturnGradient = 0xC6FFC6;
constexpr int kSendGradientMarked = 0x00E8E8;
constexpr int kReturnGradientMarked = 0x71FF71;

// Decodes a source literal as UTF-8; used for the SQL fragments, which are not translated.
QString Text(const char* literal)
{
    return QString::fromUtf8(literal);
}

bool IsSendSide(int transportArt)
{
    return transportArt == 1 || transportArt == 2;
}

bool IsReturnSide(int transportArt)
{
    return transportArt == 3 || transportArt == 4;
}

// Panel rows 0 and 1 belong to the outbound transport and rows 2 and 3 to the return, so row 2,
// for example, gives kReturnGradient.
int BaseGradient(int row)
{
    return row < 2 ? kSendGradient : kReturnGradient;
}

// Keeps the TransportChainRow defaults (status "[]", transparent) and sets black status text and
// the unmarked gradient for the row's position.
TransportChainRow ClearedRow(int row)
{
    TransportChainRow r;
    r.statusTextColor = kColorBlack;
    r.gradientEnd = BaseGradient(row);
    return r;
}

// Wraps the text in brackets, so "Offen" becomes "[Offen]", and makes the status cell opaque in
// the colours of the code. A code that neither colour table lists, such as 0, shows gray with
// black text.
void SetStatus(TransportChainRow& row, int code, const QString& text)
{
    row.statusCode = code;
    row.statusText = QLatin1Char('[') + text + QLatin1Char(']');
    row.statusTransparent = false;
    row.statusBackground = GetTransportStatusColor(code);
    row.statusTextColor = GetTransportStatusFontColor(code);
}

// The sending side of an order: its number, sender, start and shipping.
void FillSending(TransportChainRow& row, int number, const TransportOrderHead& order)
{
    // The number is passed in instead of being read from the order: row 0 shows the main transport
    // number, and row 2 shows the return send order's own AUFTRNR.
    row.number = QString::number(number);
    row.branch = order.vonFiliale;
    row.date = ShortDateText(order.datumVon);
    row.time = order.zeitVon;
    row.last = order.versandArt;
    // Days from start to end: an order running from day 10 to day 12 shows "2".
    row.duration = QString::number(TransportDays(order.datumBis, order.datumVon));
    SetStatus(row, order.statusNr, order.statusText);
}

// The receiving side: the receive order's number and status, the receiver, the arrival and the remark.
void FillReceiving(TransportChainRow& row, const TransportOrderHead& order, const TransportStatus& status)
{
    // The receive row takes the receive order's number from the send order's ZUAUFTRNR. Its
    // duration is left to ShowTransportChain.
    row.number = QString::number(order.zuAuftrNr);
    row.branch = order.anFiliale;
    row.date = ShortDateText(order.datumBis);
    row.time = order.zeitBis;
    row.last = order.versandText;
    SetStatus(row, status.code, status.text);
}

// Uses the first row of the order of that kind under the main number and gives none when no row
// matches. The query is closed on both paths, so the caller can open the next statement on it.
std::optional<TransportOrderHead> ReadChainOrder(Query& query, int zuTranspAuftrNr, int transportArt)
{
    OpenQuerySQL(query, TransportChainOrderStatement(zuTranspAuftrNr, transportArt));
    if (query.eof()) {
        CloseQuery(&query);
        return std::nullopt;
    }
    TransportOrderHead order;
    order.auftrNr = FieldInt(query, QStringLiteral("AUFTRNR"));
    order.zuAuftrNr = FieldInt(query, QStringLiteral("ZUAUFTRNR"));
    order.vonFiliale = FieldStr(query, QStringLiteral("VON_FILIALE"));
    order.anFiliale = FieldStr(query, QStringLiteral("AN_FILIALE"));
    FieldDate(query, QStringLiteral("DATUMVON"), order.datumVon);
    FieldDate(query, QStringLiteral("DATUMBIS"), order.datumBis);
    order.zeitVon = FieldStr(query, QStringLiteral("ZEITVON"));
    order.zeitBis = FieldStr(query, QStringLiteral("ZEITBIS"));
    order.versandArt = FieldStr(query, QStringLiteral("VERSANDART"));
    order.versandText = FieldStr(query, QStringLiteral("VERSANDTEXT"));
    order.statusNr = FieldInt(query, QStringLiteral("BEARBEITUNGS_STATUS_NR"));
    order.statusText = FieldStr(query, QStringLiteral("BEARBEITUNGS_STATUS_TEXT"));
    CloseQuery(&query);
    return order;
}

// When no order has that number, code 0 and an empty text stay, which SetStatus shows as "[]" in
// the default colours.
TransportStatus ReadOrderStatus(Query& query, int auftrNr)
{
    OpenQuerySQL(query, TransportOrderStatusStatement(auftrNr));
    TransportStatus status;
    if (!query.eof()) {
        status.code = FieldInt(query, QStringLiteral("BEARBEITUNGS_STATUS_NR"));
        status.text = FieldStr(query, QStringLiteral("BEARBEITUNGS_STATUS_TEXT"));
    }
    CloseQuery(&query);
    return status;
}

} // namespace

// Positions of the article with status 1 to 4 whose period overlaps the range and whose first or
// second transport branch is `branch`. The overlap test is start no later than dateTo and end no
// earlier than dateFrom, so a position from day 5 to day 9 matches the range day 8 to day 20. The
// order head comes from a left join, so its columns are null for a position without a head.
QStringList TransportListStatement(const QString& artNr, const QString& branch, const QDate& dateFrom,
                                   const QDate& dateTo)
{
    const QString a = SqlStringLiteral(artNr);
    const QString f = SqlStringLiteral(branch);
    return {
        Text("SELECT TRANSPO.TRANSPORT_ART, TRANSKO.AUFTRNR, TRANSKO.VON_FILIALE,"),
        Text("TRANSKO.AN_FILIALE, TRANSKO.BEARBEITUNGS_STATUS_TEXT,"),
        Text("TRANSPO.DATVON, TRANSPO.DATBIS, TRANSPO.ZEITVON, TRANSPO.ZEITBIS,"),
        Text("TRANSKO.STATUSTEXT, TRANSPO.POSNR, TRANSPO.ARTNR, TRANSPO.BEARBEITUNGS_STATUS_TEXT,"),
        Text("TRANSPO.MENGE, TRANSPO.LIEFERMENGE, TRANSPO.STATUSTEXT, TRANSPO.ERST_TRANSP_FILIALE,"),
        Text("TRANSPO.ZWEIT_TRANSP_FILIALE, TRANSKO.ZUTRANSPAUFTRNR, "),
        Text("TRANSKO.BEARBEITUNGS_STATUS_NR, TRANSPO.BEARBEITUNGS_STATUS_NR "),
        Text("FROM ~transpo TRANSPO"),
        Text("LEFT OUTER JOIN ~transko TRANSKO ON TRANSPO.TRANSKO_ID = TRANSKO.ID"),
        Text("WHERE "),
        Text("      (TRANSPO.ARTNR = ") + a + Text(")"),
        Text("AND   (TRANSPO.BEARBEITUNGS_STATUS_NR IN (1,2,3,4) )"),
        Text("AND ("),
        Text("        (TRANSPO.DATVON <= ") + SqlDateValueLiteral(dateTo) + Text(")"),
        Text("      AND"),
        Text("        (TRANSPO.DATBIS >= ") + SqlDateValueLiteral(dateFrom) + Text(")"),
        Text("     )"),
        Text("AND ("),
        Text("        (TRANSPO.ERST_TRANSP_FILIALE = ") + f + Text(")"),
        Text("      OR "),
        Text("        (TRANSPO.ZWEIT_TRANSP_FILIALE = ") + f + Text(")"),
        Text("     )"),
    };
}

QString TransportArtText(int transportArt)
{
    switch (transportArt) {
    case 1:
        return QCoreApplication::translate("Transports", "Transport SendeAuftrag");
    case 2:
        return QCoreApplication::translate("Transports", "Transport EmpfangsAuftrag");
    case 3:
        return QCoreApplication::translate("Transports", "RückTransport SendeAuftrag");
    case 4:
        return QCoreApplication::translate("Transports", "RückTransport EmpfangsAuftrag");
    default:
        return QString();
    }
}

// Codes without a case, such as 0 or 5, get the gray default.
int GetTransportStatusColor(int code)
{
    switch (code) {
    case 1:
        return kColorYellow;
    case 2:
        return 0xA9ADFE;
    case 3:
        return kColorRed;
    case 4:
        return 0x5555FF;
    case 6:
        return 0xDDDDDD;
    default:
        return kColorGray;
    }
}

// This table does not run parallel to the background table: 6 shares code 1's font colour, and 8
// and 9 get white text on the gray default background.
int GetTransportStatusFontColor(int code)
{
    switch (code) {
    case 1:
    case 6:
        return 0xE10000;
    case 2:
    case 3:
    case 4:
    case 8:
    case 9:
        return kColorWhite;
    default:
        return kColorBlack;
    }
}

// The names are compared whole, so "BEARBEITUNGS_STATUS_TEXT_2" counts as Plain.
TransportListColumnKind TransportListColumnKindOf(const QString& field)
{
    if (field.compare(QLatin1String("BEARBEITUNGS_STATUS_TEXT"), Qt::CaseInsensitive) == 0)
        return TransportListColumnKind::OrderStatusText;
    if (field.compare(QLatin1String("BEARBEITUNGS_STATUS_TEXT_1"), Qt::CaseInsensitive) == 0)
        return TransportListColumnKind::PositionStatusText;
    return TransportListColumnKind::Plain;
}

CellColors TransportListCellColors(const TransportListRowFacts& row, TransportListColumnKind column,
                                   bool selectedRow)
{
    // Kinds outside 1..4 keep the window colour and stay not bold. On each side only the sending
    // kind (1 or 3) is bold.
    CellColors c{scWindow, kColorBlack, false};
    if (IsReturnSide(row.transportArt)) {
        c.background = kReturnRowsColour;
        c.bold = row.transportArt == 3;
    } else if (IsSendSide(row.transportArt)) {
        c.background = kSendRowsColour;
        c.bold = row.transportArt == 1;
    }
    // A selected row returns here, so its status columns lose their status colour there. The bold
    // flag set above is kept.
    if (selectedRow) {
        const bool send = IsSendSide(row.transportArt);
        c.background = send ? kSelectedSendColour : kSelectedOtherColour;
        c.text = send ? kColorBlack : kColorWhite;
        return c;
    }
    // In an unselected row only the two status columns differ from the row colour, each coloured
    // by its own status number; the text stays black.
    if (column == TransportListColumnKind::OrderStatusText)
        c.background = GetTransportStatusColor(row.orderStatusNr);
    else if (column == TransportListColumnKind::PositionStatusText)
        c.background = GetTransportStatusColor(row.positionStatusNr);
    return c;
}

// The statement can match several rows; ReadChainOrder uses only the first.
QStringList TransportChainOrderStatement(int zuTranspAuftrNr, int transportArt)
{
    return {
        Text("SELECT "),
        Text("AUFTRNR, ZUAUFTRNR, VON_FILIALE, AN_FILIALE, DATUMVON, DATUMBIS, "),
        Text("ZEITVON, ZEITBIS, VERSANDART, VERSANDTEXT, BEARBEITUNGS_STATUS_TEXT, BEARBEITUNGS_STATUS_NR "),
        Text("FROM ~TRANSKO "),
        Text("WHERE ZUTRANSPAUFTRNR = ") + IntToSqlText(zuTranspAuftrNr),
        Text("  AND TRANSPORT_ART = ") + IntToSqlText(transportArt),
    };
}

QStringList TransportOrderStatusStatement(int auftrNr)
{
    return {Text("SELECT BEARBEITUNGS_STATUS_TEXT, BEARBEITUNGS_STATUS_NR FROM ~TRANSKO "),
            Text("WHERE AUFTRNR = ") + IntToSqlText(auftrNr)};
}

TransportChain ReadTransportChain(Query& query, int zuTranspAuftrNr)
{
    TransportChain chain;
    chain.zuTranspAuftrNr = zuTranspAuftrNr;
    // A number below 1 returns an empty chain without querying, and ShowTransportChain then shows
    // a cleared panel.
    if (zuTranspAuftrNr < 1)
        return chain;
    chain.send = ReadChainOrder(query, zuTranspAuftrNr, 1);
    if (!chain.send)
        return chain;
    // The receive status is looked up through the send order's ZUAUFTRNR. A missing receive order
    // leaves code 0 and an empty text.
    chain.receiveStatus = ReadOrderStatus(query, chain.send->zuAuftrNr);
    // The return part is read only after a send order was found. Its receive status is read only
    // when a return send order exists.
    chain.returnSend = ReadChainOrder(query, zuTranspAuftrNr, 3);
    if (chain.returnSend)
        chain.returnReceiveStatus = ReadOrderStatus(query, chain.returnSend->zuAuftrNr);
    return chain;
}

int TransportDays(const QDate& a, const QDate& b)
{
    // An invalid date is replaced by this fixed zero date. Two invalid dates give 0, but a missing
    // end against a real start gives a large negative count.
    static const QDate zero(1899, 12, 30);
    return static_cast<int>((b.isValid() ? b : zero).daysTo(a.isValid() ? a : zero));
}

TransportChainPanel::TransportChainPanel()
    : receiveDurationCaption(QCoreApplication::translate("Transports", "Dauer:"))
{
    // Every row starts cleared, with the unmarked gradient of its own position.
    for (int i = 0; i < 4; ++i)
        rows[static_cast<size_t>(i)] = ClearedRow(i);
}

const TransportChainRowLabels& TransportChainLabels(int row)
{
    // The texts are only marked for translation in the "Transports" context (QT_TRANSLATE_NOOP)
    // and are returned as untranslated source strings.
    static const TransportChainRowLabels kLabels[] = {
        {QT_TRANSLATE_NOOP("Transports", "Transport Auftrag:"),
         QT_TRANSLATE_NOOP("Transports", "Von (Sender):"), QT_TRANSLATE_NOOP("Transports", "Ausg.-Datum:"),
         QT_TRANSLATE_NOOP("Transports", "Dauer:"), QT_TRANSLATE_NOOP("Transports", "Tag(e)"),
         QT_TRANSLATE_NOOP("Transports", "Versandart:"),
         QT_TRANSLATE_NOOP("Transports", "Dauer des Transport Sendeauftrags")},
        {QT_TRANSLATE_NOOP("Transports", "Transport Empf.:"),
         QT_TRANSLATE_NOOP("Transports", "Nach (Empfänger):"),
         QT_TRANSLATE_NOOP("Transports", "Ankunft Datum:"), QT_TRANSLATE_NOOP("Transports", "Dauer:"),
         QT_TRANSLATE_NOOP("Transports", "Tag(e)"), QT_TRANSLATE_NOOP("Transports", "Bemerkung:"),
         QT_TRANSLATE_NOOP("Transports", "Dauer des Transport Empfangsauftrags")},
        {QT_TRANSLATE_NOOP("Transports", "Rücktransport:"), QT_TRANSLATE_NOOP("Transports", "Von (Sender):"),
         QT_TRANSLATE_NOOP("Transports", "Ausg.-Datum:"), QT_TRANSLATE_NOOP("Transports", "Dauer:"),
         QT_TRANSLATE_NOOP("Transports", "Tag(e)"), QT_TRANSLATE_NOOP("Transports", "Versandart:"),
         QT_TRANSLATE_NOOP("Transports", "Dauer des Rücktransport Sendeauftrags")},
        {QT_TRANSLATE_NOOP("Transports", "Rücktransp. Empf.:"),
         QT_TRANSLATE_NOOP("Transports", "Nach (Empfänger):"),
         QT_TRANSLATE_NOOP("Transports", "Ankunft Datum:"), QT_TRANSLATE_NOOP("Transports", "Rückkehr nach:"),
         QT_TRANSLATE_NOOP("Transports", "Tagen"), QT_TRANSLATE_NOOP("Transports", "Bemerkung:"),
         QT_TRANSLATE_NOOP("Transports", "Gesammt Dauer des Transports (von Ausbuchen bis zum Rückkehr der "
                                         "Artikel in die Ausgangs-Filiale)")},
    };
    // Out-of-range rows are clamped: 7 gives the return receive texts and -1 the send texts.
    return kLabels[std::clamp(row, 0, 3)];
}

TransportChainPanel ShowTransportChain(const TransportChain& chain)
{
    TransportChainPanel panel;
    // The cleared panel keeps zuTranspAuftrNr 0, so a later ShowTransportChainOfRow for the same
    // number reads the chain again instead of only marking a row.
    if (chain.zuTranspAuftrNr < 1 || !chain.send)
        return panel;
    panel.zuTranspAuftrNr = chain.zuTranspAuftrNr;
    const TransportOrderHead& send = *chain.send;
    FillSending(panel.rows[0], chain.zuTranspAuftrNr, send);
    FillReceiving(panel.rows[1], send, chain.receiveStatus);
    // Without a return, only rows 0 and 1 are filled. Row 1 keeps an empty duration, and its
    // caption is replaced and hidden.
    if (!chain.returnSend) {
        panel.receiveDurationCaption = QCoreApplication::translate("Transports", "Kein Rücktransport !");
        panel.receiveDurationVisible = false;
        return panel;
    }
    const TransportOrderHead& back = *chain.returnSend;
    FillSending(panel.rows[2], back.auftrNr, back);
    FillReceiving(panel.rows[3], back, chain.returnReceiveStatus);
    // Worked example: send from day 1 to day 4 gives sending 3; the return leaving on day 10 gives
    // stay 6 (day 4 to day 10); its arrival on day 12 gives returning 2. Row 1 then shows 6 and
    // row 3 shows the total, 11.
    const int sending = TransportDays(send.datumBis, send.datumVon);
    const int stay = TransportDays(back.datumVon, send.datumBis);
    const int returning = TransportDays(back.datumBis, back.datumVon);
    panel.rows[1].duration = QString::number(stay);
    panel.rows[3].duration = QString::number(sending + stay + returning);
    return panel;
}

void HighlightTransportChainRow(TransportChainPanel& panel, int transportArt)
{
    // Row transportArt-1 gets its marked gradient and the font colour of its status, and every
    // other row is reset to its base gradient and black text, so at most one row is marked. A kind
    // outside 1..4 unmarks every row.
    for (int i = 0; i < 4; ++i) {
        TransportChainRow& row = panel.rows[static_cast<size_t>(i)];
        const bool marked = i == transportArt - 1;
        row.gradientEnd = !marked ? BaseGradient(i) : i < 2 ? kSendGradientMarked : kReturnGradientMarked;
        row.statusTextColor = marked ? GetTransportStatusFontColor(row.statusCode) : kColorBlack;
    }
}

void ShowTransportChainOfRow(TransportChainPanel& panel, Query& query, int zuTranspAuftrNr, int transportArt)
{
    if (zuTranspAuftrNr < 1) {
        panel = TransportChainPanel();
        return;
    }
    // When another row of the chain already shown is picked, the panel is only re-marked and the
    // database is not read again.
    if (panel.zuTranspAuftrNr == zuTranspAuftrNr) {
        HighlightTransportChainRow(panel, transportArt);
        return;
    }
    // A freshly read chain has no marked gradient. Its status texts keep their status font colours
    // until the first highlight turns the unmarked rows black.
    panel = ShowTransportChain(ReadTransportChain(query, zuTranspAuftrNr));
}
