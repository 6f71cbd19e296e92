#include "core/lists/ListColumns.h"

namespace {

constexpr ListColumn kOrderList[] = {
    {"AUFTRNR", "Auftr.Nr", 10, ColumnKind::Integer},
    {"STATUSTEXT", "Status", 5},
    {"ARTNR", "Art.Nr.", 14},
    {"DATVON", "Datum von", 12, ColumnKind::Date},
    {"ZEITVON", "Zeit von", 6},
    {"DATBIS", "Datum bis", 13, ColumnKind::Date},
    {"ZEITBIS", "Zeit bis", 6},
    {"AUFTRMENGE", "Auftr.~menge", 5, ColumnKind::Quantity},
    {"FREMDMENGE", "Fremd-~menge", 6, ColumnKind::Quantity},
    {"RESERVEMENGE", "Resrve-~menge", 6, ColumnKind::Quantity},
    {"AKTAUSGMENGE", "Akt.~ausgeg-", 6, ColumnKind::Quantity},
    {"AUSGFREMDMENGE", "Ausg.~fremd", 6, ColumnKind::Quantity},
    {"BISHRUECKMENGE", "Bish.~zurück", 5, ColumnKind::Quantity},
    {"KUNDE", "Kunde", 33},
    {"VERANSTORT", "VA-Ort", 18},
    {"VERANSTNAME", "VA-Name", 19},
    {"POSNR", "Kap.", 3, ColumnKind::Integer},
    {"UNTPOSNR", "Pos.", 4, ColumnKind::Integer},
    {"FERTIGISTDAT", "Fertig am", 18, ColumnKind::Date},
    {"HERKUNFT", "Herkunft", 6, ColumnKind::Integer},
    {"PRIO", "Prio", 6, ColumnKind::Integer},
    {"SONDERSTATUS", "Sond.St.", 8, ColumnKind::Integer},
    {"VERSANDART", "Versand", 32},
    {"KENNZMIETEVERKAUF", "M/V", 5, ColumnKind::Integer},
    {"PrimeAuftrag", "P", 3, ColumnKind::Integer},
    {"STATUSNR", "Sts.~Nr.", 3, ColumnKind::Integer},
    {"MIAuftrag", "MI", 2, ColumnKind::Integer},
    {"FILIALE", "Fil", 5},
};

// Left column of the table first, then the right one.
constexpr ListColumn kDayList[] = {
    {"AUFTRNR", "Auftr.~Nr.", 10, ColumnKind::Integer},
    {"POSNR", "Kap.", 3, ColumnKind::Integer},
    {"UNTPOSNR", "Pos.", 3, ColumnKind::Integer},
    {"STATUSTEXT", "Stst", 4},
    {"DATVON", "Dat.von", 8, ColumnKind::Date},
    {"DATBIS", "Dat.bis", 9, ColumnKind::Date},
    {"ADRKURZNAME", "Kunde", 14},
    {"ADRESSE", "Adresse", 6},
    {"AUFTRMENGE", "Auftr.~menge", 5, ColumnKind::Quantity},
    {"VERANSTNAME", "VA-Name", 16},
    {"AKTAUSGMENGE", "Ausg.~Menge", 6, ColumnKind::Quantity},
    {"BISHRUECKMENGE", "Zurück", 5, ColumnKind::Quantity},
    {"FREMDMENGE", "Fremd-~menge", 5, ColumnKind::Quantity},
    {"AUSGFREMDMENGE", "Ausg.~Fremd", 5, ColumnKind::Quantity},
    {"BISHRUECKFREMDMENGE", "Zurück~Fremd", 5, ColumnKind::Quantity},
    {"ALTERNATIV", "Altern.", 5, ColumnKind::Integer},
    {"ANSPRPARTNER", "Anspr.~Pers.", 8},
    {"BEARBEITER", "Bearb.", 11},
    {"VERANSTORT", "VA-Ort", 20},
    {"VERSANDART", "Versand", 10},
    {"BESTNR", "Best.Nr.", 8, ColumnKind::Integer},
    {"BESTPOSNR", "Best.~Kap.", 4, ColumnKind::Integer},
    {"BESTUNTPOSNR", "Best.~Pos.", 4, ColumnKind::Integer},
    {"ZEITVON", "Zeit~von", 5},
    {"ZEITBIS", "Zeit~bis", 5},
    {"FILIALE", "Filiale~Pos.", 5},
    {"FILIALE_1", "Filiale~Auftr.", 5},
    {"KENNZMIETEVERKAUF", "M/V", 10, ColumnKind::Integer},
    {"ORT", "Ort", 10},
    {"PACKLISTMENGE", "Ko.menge", 10, ColumnKind::Quantity},
    {"PRO_LEITER_KURZZEICHEN", "Pro.~leiter", 20},
    {"RESERVEMENGE", "Rsrve-~menge", 10, ColumnKind::Quantity},
    {"STATUSTEXT_1", "Sats.~Auftr", 4},
    {"TECH_LEITER_KURZZEICHEN", "Tech.~Leiter", 20},
    {"VERANSTVONDAT", "VA von", 10, ColumnKind::Date},
    {"VERANSTBISDAT", "VA bis", 9, ColumnKind::Date},
    {"VERANSTVONZEIT", "VA von~Zeit", 5},
    {"VERANSTBISZEIT", "VA bis~zeit", 5},
    {"VERANSTRAUM", "Stand/~Halle", 8},
    {"TransferMenge", "Transf.-~Menge", 6, ColumnKind::Quantity},
};

constexpr ListColumn kWorkshopList[] = {
    {"STATUSTEXT", "Status", 5},
    {"BEARBEITUNGSSTATUS", "Bearb.Status", 20, ColumnKind::WorkshopState},
    {"ERFDAT", "Datum von", 10, ColumnKind::Date},
    {"FERTIGSOLLDAT", "Fertig~Soll-Dat.", 10, ColumnKind::Date},
    {"LfdNr", "LfdNr.", 5, ColumnKind::Integer},
    {"INVENTARNR", "Inv.Nr.", 15},
    {"SerienNr", "Serien-Nr.", 11},
    {"FEHLERBESCHR", "Fehler-Beschreibung", 53},
    {"BEMERKUNG", "Bemerkung", 26},
    {"BEMERKUNGWERK", "Werkst.Bemerkung", 20},
    {"KundKurzname", "Kunde", 13},
    {"RepKurzname", "Rep.Kurzname", 17},
    {"RepOrt", "Rep.Ort", 13},
    {"IntExtKennz", "Int./~Ext.", 3},
    {"RepNr", "Rep.Nr", 5, ColumnKind::Integer},
    {"Hersteller", "Hersteller", 16},
    {"LiefAnschrAdrNr", "LiefAnschr", 12, ColumnKind::Integer},
};

} // namespace

std::span<const ListColumn> OrderListColumns()
{
    return kOrderList;
}

std::span<const ListColumn> DayListColumns()
{
    return kDayList;
}

std::span<const ListColumn> WorkshopListColumns()
{
    return kWorkshopList;
}

namespace {

constexpr ListColumn kTransportList[] = {
    {"Berechnet_Trasport_Art", "Transport-Art", 30},
    {"AUFTRNR", "AuftrNr", 10, ColumnKind::Integer},
    {"VON_FILIALE", "Von Filiale", 9},
    {"AN_FILIALE", "An Filiale", 9},
    {"BEARBEITUNGS_STATUS_TEXT", "Auftrag Status", 11},
    {"DATVON", "Datum von", 14, ColumnKind::Date},
    {"ZEITVON", "Zeit von", 7},
    {"DATBIS", "Datum bis", 13, ColumnKind::Date},
    {"ZEITBIS", "Zeit bis", 7},
    {"STATUSTEXT", "Auftrag Status Info", 23},
    {"POSNR", "PosNr.", 7, ColumnKind::Integer},
    {"ARTNR", "Art.Nr.", 13},
    {"BEARBEITUNGS_STATUS_TEXT_1", "Position Status", 6},
    {"MENGE", "Menge", 6, ColumnKind::Quantity},
    {"LIEFERMENGE", "Ausg. Menge", 11, ColumnKind::Quantity},
    {"STATUSTEXT_1", "Position Status Info", 27},
    {"ERST_TRANSP_FILIALE", "Erst-Trans-Filiale", 16},
    {"ZWEIT_TRANSP_FILIALE", "Zweit-Transp.-Filiale", 18},
    {"ZUTRANSPAUFTRNR", "Haupt-TransportNr.", 16, ColumnKind::Integer},
    {"BEARBEITUNGS_STATUS_NR", "BEARBEITUNGS_STATUS_NR", 10, ColumnKind::Integer},
    {"BEARBEITUNGS_STATUS_NR_1", "BEARBEITUNGS_STATUS_NR_1", 10, ColumnKind::Integer},
};

} // namespace

std::span<const ListColumn> TransportListColumns()
{
    return kTransportList;
}

namespace {

// Order columns as text: a purchase without an order position shows them empty, not as 0.
constexpr ListColumn kPurchaseList[] = {
    {"BESTNR", "Best.Nr.", 11, ColumnKind::Integer},
    {"ADRKURZNAME", "Lieferant", 27},
    {"LIEFERSOLLDAT", "Lieferdatum", 11, ColumnKind::Date},
    {"AUFTRMENGE", "Bestellte~Menge", 7, ColumnKind::Quantity},
    {"BISHLIEFERMENGE", "Bisher~geliefert", 7, ColumnKind::Quantity},
    {"KENNZMIETEKAUF", "Bestell-Art", 12, ColumnKind::Integer},
    {"AUFTRNR", "Zu Auftr.Nr.", 10},
    {"ADRKURZNAME_1", "Kunde", 21},
    {"VERANSTNAME", "VA-Name", 31},
    {"POSNR", "Kap.", 5},
    {"UNTPOSNR", "Pos.", 4},
    {"DATUMVON", "Dispo von", 10, ColumnKind::Date},
    {"DATUMBIS", "Dispo bis", 11, ColumnKind::Date},
};

constexpr ListColumn kProductionList[] = {
    {"AUFTRNR", "Fert.Auftr.~Nr.", 11, ColumnKind::Integer},
    {"BEGINNSOLLDAT", "Soll-Beginn~Datum", 14, ColumnKind::Date},
    {"BEGINNSOLLZEIT", "Soll-Begin~Uhrzeit", 8},
    {"FERTIGSOLLDAT", "Fertig-Soll-~Datum", 13, ColumnKind::Date},
    {"FERTIGSOLLZEIT", "Fertig-Soll-~Zeit", 9},
    {"VERP_EINHEIT", "Verp.~einheit", 5, ColumnKind::Quantity},
    {"MENGESOLL", "Soll-~Menge", 7, ColumnKind::Quantity},
    {"MENGEFERTIG", "Fertig-~Menge", 8, ColumnKind::Quantity},
    {"CHARGENNR", "CH-Nummer", 30},
};

// Left column of the table first, then the right one. Satzart and AuftrNr as text: a trip without stops
// has no record kind, depot stops have no order.
constexpr ListColumn kVehicleTripList[] = {
    {"Satzart", "Art", 3},
    {"KURZZEICHEN", "Fzg.-~Name", 15},
    {"AmtlKennzch", "Amtl.~Kennzch", 15},
    {"ZielDatum", "Datum", 9, ColumnKind::Date},
    {"ZielZeit", "Zeit", 5},
    {"ZielAdresse", "Adresse", 17},
    {"ZielPLZ", "PLZ", 9},
    {"ZielStr", "Str", 10},
    {"ZielLand", "Land", 8},
    {"ZielOrt", "Ort", 10},
    {"ZusatzText", "Text", 18},
    {"AUFTRMENGE", "Auftr.~Menge", 6, ColumnKind::Quantity},
    {"AktZuladung", "Hin~to", 5, ColumnKind::Quantity},
    {"AktVolumen", "Hin~m³", 5, ColumnKind::Quantity},
    {"AktZuladung_B", "Zurück~to", 5, ColumnKind::Quantity},
    {"AktVolumen_B", "Zurück~m³", 5, ColumnKind::Quantity},
    {"AuftrNr", "Auftr.Nr.", 12},
    {"DATVON", "Dat.~von", 7, ColumnKind::Date},
    {"ZEITVON", "Zeit~von", 5},
    {"DATBIS", "Dat.~bis", 7, ColumnKind::Date},
    {"ZEITBIS", "Zeit~bis", 5},
    {"FREMDMENGE", "Fremd", 5, ColumnKind::Quantity},
    {"RESERVEMENGE", "Reserve", 6, ColumnKind::Quantity},
    {"AKTAUSGMENGE", "Akt.~ausg.", 4, ColumnKind::Quantity},
    {"BISHRUECKMENGE", "Bish.~zurück", 6, ColumnKind::Quantity},
    {"BearbeitungsStatus", "Bearb.~Status", 10, ColumnKind::Integer},
    {"DatumZeitVon", "Fahrauftr.~von", 9},
    {"DatumZeitBis", "Fahrauftr.~bis", 11},
    {"ZielText", "Ziel~Text", 29},
    {"Bemerkung", "", 26},
    {"FahrauftragNr", "Fahrauftr.~Nr", 7, ColumnKind::Integer},
    {"Sortierung", "Sort", 3, ColumnKind::Integer},
};

} // namespace

std::span<const ListColumn> PurchaseOrderColumns()
{
    return kPurchaseList;
}

std::span<const ListColumn> ProductionOrderColumns()
{
    return kProductionList;
}

std::span<const ListColumn> VehicleTripColumns()
{
    return kVehicleTripList;
}
