#pragma once

#include <QDate>
#include <QString>
#include <vector>

// The article's movements as the day computation reads them: loaded once per computation from the
// result sets into plain rows, with dates already read (an unreadable date was reported and replaced
// when loading; NULL reads as the zero date 30.12.1899, as the suite's modules read it).

inline const QDate kZeroDate(1899, 12, 30);

// A row of the position set: an order position, or a transport position in the same columns.
struct PositionRow
{
    int AUFTRNR = 0; // transport rows: TRANSKO_ID
    int POSNR = 0;
    int UNTPOSNR = 0; // transport rows: BEARBEITUNGS_STATUS_NR
    int LFDNR = 0;
    double AUFTRMENGE = 0; // transport rows: MENGE
    double FREMDMENGE = 0;
    double TransferMenge = 0;
    double RESERVEMENGE = 0;
    int STATUSNR = 0;
    QString FILIALE;
    QDate DATVON;
    QString ZEITVON; // "hh:nn" as stored, read loosely
    QString ZEITBIS;
    QDate DATBIS;
    double AKTAUSGMENGE = 0;
    double AUSGFREMDMENGE = 0;
    double BISHRUECKMENGE = 0;
    int PRIO = 0;
    int SONDERSTATUS = 0;
    int KENNZMIETEVERKAUF = 0;
    int KENNZ3 = 0;         // 1001..1004: transport row kinds
    double FAKTOR = 0;      // transport rows: LIEFERMENGE
    double BER_EINHEIT = 0; // transport rows: AKTAUSGMENGE_EMPFANG
    QString PRODMI;         // transport rows: ERST_TRANSP_FILIALE
    QString BEREINHEIT;     // transport rows: ZWEIT_TRANSP_FILIALE

    bool isTransport() const { return KENNZ3 >= 1001 && KENNZ3 <= 1004; }
};

struct RepairRow
{
    int REPNR = 0;
    int STATUSNR = 0;
    int LFDNR = 0;
    QDate ERFDAT;
    QDate FERTIGSOLLDAT;
    QDate FERTIGISTDAT; // invalid while the order is open
};

struct PurchaseRow
{
    int BESTNR = 0;
    int POSNR = 0;
    int UNTPOSNR = 0;
    int STATUSNR = 0;
    QString ID_STRING;
    double AUFTRMENGE = 0;
    double BISHLIEFERMENGE = 0;
    QDate LIEFERSOLLDAT;
    // Planned start of an open production order made from this purchase position (the first one the
    // database returns); invalid when there is none. A production without a start reads as the zero date.
    QDate productionStart;
};

struct ProductionRow
{
    int AUFTRNR = 0;
    int STATUSNR = 0;
    QDate BEGINNSOLLDAT;
    QDate FERTIGSOLLDAT;
    double VERP_EINHEIT = 0;
    double MENGESOLL = 0;
    double MENGEFERTIG = 0;
};

struct DispoMovements
{
    std::vector<PositionRow> positions;
    std::vector<RepairRow> repairs;
    std::vector<PurchaseRow> purchases;     // read only with the purchase sum row on
    std::vector<ProductionRow> productions; // read only with the production sum row on
};
