#pragma once

#include <QDate>
#include <QString>
#include <vector>

// Times of day inside the engine are milliseconds since midnight.
inline constexpr int kMsPerDay = 24 * 60 * 60 * 1000;
// The period end time 0.9993 of a day (23:58:59.520).
inline constexpr int kPeriodEndTimeMs = 86339520;
inline constexpr int kTime2359Ms = (23 * 60 + 59) * 60 * 1000;

enum class DayItemKind : unsigned char
{
    Position,
    Transport,
    Repair,
    Purchase,
    Production,
};

// One movement counted on one day. A long period holds hundreds of thousands of them: the fields are
// grouped so that an item takes 48 bytes.
struct TATAuftr
{
    DayItemKind kind = DayItemKind::Position;
    bool bTClass_Reparatur = false;
    bool bTClass_Bestellung = false;
    bool bTClass_Fertigung = false;
    int iTClass_fuer_Anzeige_SonderStatus = 0; // 1: a position with special status
    int iTClass_AuftrNr = 0; // order, workshop, purchase or production number; transport head id
    int iTClass_StatusNr = 0;
    QDate dTClass_DatumVon;
    QDate dTClass_DatumBis;
    int dTClass_ZeitVon = 0; // ms since midnight, rounded to the half hour
    int dTClass_ZeitBis = 0;
    double dbTClass_Verfuegbare_Gesammt_Menge = 0; // the occupying quantity

    bool operator==(const TATAuftr&) const = default;
};
static_assert(sizeof(TATAuftr) <= 48);

// One day of the day table.
struct TATDispo
{
    QDate Datum;
    double Menge = 0;
    double dbAuftr = 0;
    double MengeBestellt = 0;
    double MengeInFertigung = 0;
    double MengeGefertigtSoll = 0;
    double MengeAnzeigeFertigung = 0;
    double dbFremd = 0;
    double dbRueck = 0;
    double Dispo = 0;
    double Transport_TRANS_FILIALE = 0;
    double Transport_EMPFANGS_FILIALE = 0;
    double Transport_EMPFANGS_HEIMATFILIALE = 0;
    double Transport_FILIALE_ANKUNFT = 0;
    double AngebotNiedrig = 0;
    double AngebotNormal = 0;
    double AngebotHoch = 0;
    double AuftragNiedrig = 0;
    double AuftragNormal = 0;
    double AuftragHoch = 0;
    double InternNiedrig = 0;
    double InternNormal = 0;
    double InternHoch = 0;
    double AktivNiedrig = 0;
    double AktivNormal = 0;
    double AktivHoch = 0;
    double Sonderstatus = 0;
    double Repar = 0;
    double Transport = 0;
    int StatusCl = 0; // 0xBBGGRR
    std::vector<TATAuftr> Auftraege;

    bool operator==(const TATDispo&) const = default;
};

inline constexpr int kColorDispoNegative = 0xB7B7FF; // light red
inline constexpr int kColorDispoZero = 0x93FFFF;     // light yellow
inline constexpr int kColorDispoPositive = 0x8CFB86; // light green

// The article's stock as the computation and the bar chart use it.
struct StockFigures
{
    double disposable = 0;                 // f_MENGE_DISPONIERBARER_ARTIKEL_BESTANDSOLL
    double disposableAndNonDisposable = 0; // f_MENGE_DISPONIERBARER_UND_NICHT_DISPONIERBARER_ARTIKEL
    double groupWide = 0;                  // f_MENGE_DISPONIERBARER_ARTIKEL_BESTANDSOLL_KONZERN
};
