/*
 * Holds the column layouts of the movement lists as fixed tables and hands each one out through an
 * accessor. Every entry pairs a field name with a header label, a number and, where one is given,
 * a ColumnKind. Labels are wrapped in QT_TRANSLATE_NOOP under the context "ListColumns", which
 * only marks them for the translation tools and leaves the plain literal in the table. The
 * accessors return spans over namespace-scope constexpr arrays, so callers share one read-only
 * copy with static lifetime and see the entries in array order.
 */
#include "core/lists/ListColumns.h"

#include <QCoreApplication>

namespace {

// Besides what it displays, the order table has entries named like the fields OrderListRowFacts
// reads: HERKUNFT, STATUSNR, PRIO, MIAuftrag and DATBIS. It also has FERTIGISTDAT, the cell
// OrderListCellColors draws in its own background colour. Field names keep their mixed spelling
// exactly as written, for example PrimeAuftrag and MIAuftrag. An entry that leaves out the kind,
// such as STATUSTEXT or KUNDE, takes ListColumn's default.
constexpr ListColumn kOrderList[] = {
    {"AUFTRNR", QT_TRANSLATE_NOOP("ListColumns", "Auftr.Nr"), 10, ColumnKind::Integer},
    {"STATUSTEXT", QT_TRANSLATE_NOOP("ListColumns", "Status"), 5},
    {"ARTNR", QT_TRANSLATE_NOOP("ListColumns", "Art.Nr."), 14},
    {"DATVON", QT_TRANSLATE_NOOP("ListColumns", "Datum von"), 12, ColumnKind::Date},
    {"ZEITVON", QT_TRANSLATE_NOOP("ListColumns", "Zeit von"), 6, ColumnKind::Time},
    {"DATBIS", QT_TRANSLATE_NOOP("ListColumns", "Datum bis"), 13, ColumnKind::Date},
    {"ZEITBIS", QT_TRANSLATE_NOOP("ListColumns", "Zeit bis"), 6, ColumnKind::Time},
    {"AUFTRMENGE", QT_TRANSLATE_NOOP("ListColumns", "Auftr.~menge"), 5, ColumnKind::Quantity},
    {"FREMDMENGE", QT_TRANSLATE_NOOP("ListColumns", "Fremd-~menge"), 6, ColumnKind::Quantity},
    {"RESERVEMENGE", QT_TRANSLATE_NOOP("ListColumns", "Resrve-~menge"), 6, ColumnKind::Quantity},
    {"AKTAUSGMENGE", QT_TRANSLATE_NOOP("ListColumns", "Akt.~ausgeg-"), 6, ColumnKind::Quantity},
    {"AUSGFREMDMENGE", QT_TRANSLATE_NOOP("ListColumns", "Ausg.~fremd"), 6, ColumnKind::Quantity},
    {"BISHRUECKMENGE", QT_TRANSLATE_NOOP("ListColumns", "Bish.~zurück"), 5, ColumnKind::Quantity},
    {"KUNDE", QT_TRANSLATE_NOOP("ListColumns", "Kunde"), 33},
    {"VERANSTORT", QT_TRANSLATE_NOOP("ListColumns", "VA-Ort"), 18},
    {"VERANSTNAME", QT_TRANSLATE_NOOP("ListColumns", "VA-Name"), 19},
    {"POSNR", QT_TRANSLATE_NOOP("ListColumns", "Kap."), 3, ColumnKind::Integer},
    {"UNTPOSNR", QT_TRANSLATE_NOOP("ListColumns", "Pos."), 4, ColumnKind::Integer},
    {"FERTIGISTDAT", QT_TRANSLATE_NOOP("ListColumns", "Fertig am"), 18, ColumnKind::Date},
    {"HERKUNFT", QT_TRANSLATE_NOOP("ListColumns", "Herkunft"), 6, ColumnKind::Integer},
    {"PRIO", QT_TRANSLATE_NOOP("ListColumns", "Prio"), 6, ColumnKind::Integer},
    {"SONDERSTATUS", QT_TRANSLATE_NOOP("ListColumns", "Sond.St."), 8, ColumnKind::Integer},
    {"VERSANDART", QT_TRANSLATE_NOOP("ListColumns", "Versand"), 32},
    {"KENNZMIETEVERKAUF", QT_TRANSLATE_NOOP("ListColumns", "M/V"), 5, ColumnKind::Integer},
    {"PrimeAuftrag", QT_TRANSLATE_NOOP("ListColumns", "P"), 3, ColumnKind::Integer},
    {"STATUSNR", QT_TRANSLATE_NOOP("ListColumns", "Sts.~Nr."), 3, ColumnKind::Integer},
    {"MIAuftrag", QT_TRANSLATE_NOOP("ListColumns", "MI"), 2, ColumnKind::Integer},
    {"FILIALE", QT_TRANSLATE_NOOP("ListColumns", "Fil"), 5},
};

// Left column of the table first, then the right one.
constexpr ListColumn kDayList[] = {
    {"AUFTRNR", QT_TRANSLATE_NOOP("ListColumns", "Auftr.~Nr."), 10, ColumnKind::Integer},
    {"POSNR", QT_TRANSLATE_NOOP("ListColumns", "Kap."), 3, ColumnKind::Integer},
    {"UNTPOSNR", QT_TRANSLATE_NOOP("ListColumns", "Pos."), 3, ColumnKind::Integer},
    {"STATUSTEXT", QT_TRANSLATE_NOOP("ListColumns", "Stst"), 4},
    {"DATVON", QT_TRANSLATE_NOOP("ListColumns", "Dat.von"), 8, ColumnKind::Date},
    {"DATBIS", QT_TRANSLATE_NOOP("ListColumns", "Dat.bis"), 9, ColumnKind::Date},
    {"ADRKURZNAME", QT_TRANSLATE_NOOP("ListColumns", "Kunde"), 14},
    {"ADRESSE", QT_TRANSLATE_NOOP("ListColumns", "Adresse"), 6},
    {"AUFTRMENGE", QT_TRANSLATE_NOOP("ListColumns", "Auftr.~menge"), 5, ColumnKind::Quantity},
    {"VERANSTNAME", QT_TRANSLATE_NOOP("ListColumns", "VA-Name"), 16},
    {"AKTAUSGMENGE", QT_TRANSLATE_NOOP("ListColumns", "Ausg.~Menge"), 6, ColumnKind::Quantity},
    {"BISHRUECKMENGE", QT_TRANSLATE_NOOP("ListColumns", "Zurück"), 5, ColumnKind::Quantity},
    {"FREMDMENGE", QT_TRANSLATE_NOOP("ListColumns", "Fremd-~menge"), 5, ColumnKind::Quantity},
    {"AUSGFREMDMENGE", QT_TRANSLATE_NOOP("ListColumns", "Ausg.~Fremd"), 5, ColumnKind::Quantity},
    {"BISHRUECKFREMDMENGE", QT_TRANSLATE_NOOP("ListColumns", "Zurück~Fremd"), 5, ColumnKind::Quantity},
    {"ALTERNATIV", QT_TRANSLATE_NOOP("ListColumns", "Altern."), 5, ColumnKind::Integer},
    {"ANSPRPARTNER", QT_TRANSLATE_NOOP("ListColumns", "Anspr.~Pers."), 8},
    {"BEARBEITER", QT_TRANSLATE_NOOP("ListColumns", "Bearb."), 11},
    {"VERANSTORT", QT_TRANSLATE_NOOP("ListColumns", "VA-Ort"), 20},
    {"VERSANDART", QT_TRANSLATE_NOOP("ListColumns", "Versand"), 10},
    {"BESTNR", QT_TRANSLATE_NOOP("ListColumns", "Best.Nr."), 8, ColumnKind::Integer},
    {"BESTPOSNR", QT_TRANSLATE_NOOP("ListColumns", "Best.~Kap."), 4, ColumnKind::Integer},
    {"BESTUNTPOSNR", QT_TRANSLATE_NOOP("ListColumns", "Best.~Pos."), 4, ColumnKind::Integer},
    {"ZEITVON", QT_TRANSLATE_NOOP("ListColumns", "Zeit~von"), 5, ColumnKind::Time},
    {"ZEITBIS", QT_TRANSLATE_NOOP("ListColumns", "Zeit~bis"), 5, ColumnKind::Time},
    {"FILIALE", QT_TRANSLATE_NOOP("ListColumns", "Filiale~Pos."), 5},
    {"FILIALE_1", QT_TRANSLATE_NOOP("ListColumns", "Filiale~Auftr."), 5},
    {"KENNZMIETEVERKAUF", QT_TRANSLATE_NOOP("ListColumns", "M/V"), 10, ColumnKind::Integer},
    {"ORT", QT_TRANSLATE_NOOP("ListColumns", "Ort"), 10},
    {"PACKLISTMENGE", QT_TRANSLATE_NOOP("ListColumns", "Ko.menge"), 10, ColumnKind::Quantity},
    {"PRO_LEITER_KURZZEICHEN", QT_TRANSLATE_NOOP("ListColumns", "Pro.~leiter"), 20},
    {"RESERVEMENGE", QT_TRANSLATE_NOOP("ListColumns", "Rsrve-~menge"), 10, ColumnKind::Quantity},
    {"STATUSTEXT_1", QT_TRANSLATE_NOOP("ListColumns", "Sats.~Auftr"), 4},
    {"TECH_LEITER_KURZZEICHEN", QT_TRANSLATE_NOOP("ListColumns", "Tech.~Leiter"), 20},
    {"VERANSTVONDAT", QT_TRANSLATE_NOOP("ListColumns", "VA von"), 10, ColumnKind::Date},
    {"VERANSTBISDAT", QT_TRANSLATE_NOOP("ListColumns", "VA bis"), 9, ColumnKind::Date},
    {"VERANSTVONZEIT", QT_TRANSLATE_NOOP("ListColumns", "VA von~Zeit"), 5, ColumnKind::Time},
    {"VERANSTBISZEIT", QT_TRANSLATE_NOOP("ListColumns", "VA bis~zeit"), 5, ColumnKind::Time},
    {"VERANSTRAUM", QT_TRANSLATE_NOOP("ListColumns", "Stand/~Halle"), 8},
    {"TransferMenge", QT_TRANSLATE_NOOP("ListColumns", "Transf.-~Menge"), 6, ColumnKind::Quantity},
};

// BEARBEITUNGSSTATUS here is the only entry in all these tables that uses
// ColumnKind::WorkshopState. The table also holds FERTIGSOLLDAT, the planned finish that
// WorkshopListCellColors turns yellow once today lies after it. The numeric ids LfdNr, RepNr and
// LiefAnschrAdrNr are Integer, while INVENTARNR and SerienNr carry no kind.
constexpr ListColumn kWorkshopList[] = {
    {"STATUSTEXT", QT_TRANSLATE_NOOP("ListColumns", "Status"), 5},
    {"BEARBEITUNGSSTATUS", QT_TRANSLATE_NOOP("ListColumns", "Bearb.Status"), 20, ColumnKind::WorkshopState},
    {"ERFDAT", QT_TRANSLATE_NOOP("ListColumns", "Datum von"), 10, ColumnKind::Date},
    {"FERTIGSOLLDAT", QT_TRANSLATE_NOOP("ListColumns", "Fertig~Soll-Dat."), 10, ColumnKind::Date},
    {"LfdNr", QT_TRANSLATE_NOOP("ListColumns", "LfdNr."), 5, ColumnKind::Integer},
    {"INVENTARNR", QT_TRANSLATE_NOOP("ListColumns", "Inv.Nr."), 15},
    {"SerienNr", QT_TRANSLATE_NOOP("ListColumns", "Serien-Nr."), 11},
    {"FEHLERBESCHR", QT_TRANSLATE_NOOP("ListColumns", "Fehler-Beschreibung"), 53},
    {"BEMERKUNG", QT_TRANSLATE_NOOP("ListColumns", "Bemerkung"), 26},
    {"BEMERKUNGWERK", QT_TRANSLATE_NOOP("ListColumns", "Werkst.Bemerkung"), 20},
    {"KundKurzname", QT_TRANSLATE_NOOP("ListColumns", "Kunde"), 13},
    {"RepKurzname", QT_TRANSLATE_NOOP("ListColumns", "Rep.Kurzname"), 17},
    {"RepOrt", QT_TRANSLATE_NOOP("ListColumns", "Rep.Ort"), 13},
    {"IntExtKennz", QT_TRANSLATE_NOOP("ListColumns", "Int./~Ext."), 3},
    {"RepNr", QT_TRANSLATE_NOOP("ListColumns", "Rep.Nr"), 5, ColumnKind::Integer},
    {"Hersteller", QT_TRANSLATE_NOOP("ListColumns", "Hersteller"), 16},
    {"LiefAnschrAdrNr", QT_TRANSLATE_NOOP("ListColumns", "LiefAnschr"), 12, ColumnKind::Integer},
};

} // namespace

// The span's size comes from the array when it converts, so adding or removing an entry in
// kOrderList needs no change here. The span stays valid for the whole run because it points into
// static storage.
std::span<const ListColumn> OrderListColumns()
{
    return kOrderList;
}

// Returns the day table. AUFTRMENGE is the cell DayListCellColors sets bold, and DATBIS is the
// cell it turns yellow once today lies after that date. FILIALE and STATUSTEXT each appear a
// second time with a _1 suffix, and each copy has its own label.
std::span<const ListColumn> DayListColumns()
{
    return kDayList;
}

// Returns the workshop table as a read-only view; the const element type keeps callers from
// changing entries through it.
std::span<const ListColumn> WorkshopListColumns()
{
    return kWorkshopList;
}

namespace {

// Fields that share a base name come in pairs, the second carrying the suffix _1, and the labels
// tell them apart as order and position. For example, BEARBEITUNGS_STATUS_TEXT is labelled
// "Auftrag Status" and BEARBEITUNGS_STATUS_TEXT_1 "Position Status"; STATUSTEXT and STATUSTEXT_1
// follow the same pattern. The two status number entries reuse their field names as their labels.
constexpr ListColumn kTransportList[] = {
    {"Berechnet_Trasport_Art", QT_TRANSLATE_NOOP("ListColumns", "Transport-Art"), 30},
    {"AUFTRNR", QT_TRANSLATE_NOOP("ListColumns", "AuftrNr"), 10, ColumnKind::Integer},
    {"VON_FILIALE", QT_TRANSLATE_NOOP("ListColumns", "Von Filiale"), 9},
    {"AN_FILIALE", QT_TRANSLATE_NOOP("ListColumns", "An Filiale"), 9},
    {"BEARBEITUNGS_STATUS_TEXT", QT_TRANSLATE_NOOP("ListColumns", "Auftrag Status"), 11},
    {"DATVON", QT_TRANSLATE_NOOP("ListColumns", "Datum von"), 14, ColumnKind::Date},
    {"ZEITVON", QT_TRANSLATE_NOOP("ListColumns", "Zeit von"), 7, ColumnKind::Time},
    {"DATBIS", QT_TRANSLATE_NOOP("ListColumns", "Datum bis"), 13, ColumnKind::Date},
    {"ZEITBIS", QT_TRANSLATE_NOOP("ListColumns", "Zeit bis"), 7, ColumnKind::Time},
    {"STATUSTEXT", QT_TRANSLATE_NOOP("ListColumns", "Auftrag Status Info"), 23},
    {"POSNR", QT_TRANSLATE_NOOP("ListColumns", "PosNr."), 7, ColumnKind::Integer},
    {"ARTNR", QT_TRANSLATE_NOOP("ListColumns", "Art.Nr."), 13},
    {"BEARBEITUNGS_STATUS_TEXT_1", QT_TRANSLATE_NOOP("ListColumns", "Position Status"), 6},
    {"MENGE", QT_TRANSLATE_NOOP("ListColumns", "Menge"), 6, ColumnKind::Quantity},
    {"LIEFERMENGE", QT_TRANSLATE_NOOP("ListColumns", "Ausg. Menge"), 11, ColumnKind::Quantity},
    {"STATUSTEXT_1", QT_TRANSLATE_NOOP("ListColumns", "Position Status Info"), 27},
    {"ERST_TRANSP_FILIALE", QT_TRANSLATE_NOOP("ListColumns", "Erst-Trans-Filiale"), 16},
    {"ZWEIT_TRANSP_FILIALE", QT_TRANSLATE_NOOP("ListColumns", "Zweit-Transp.-Filiale"), 18},
    {"ZUTRANSPAUFTRNR", QT_TRANSLATE_NOOP("ListColumns", "Haupt-TransportNr."), 16, ColumnKind::Integer},
    {"BEARBEITUNGS_STATUS_NR", QT_TRANSLATE_NOOP("ListColumns", "BEARBEITUNGS_STATUS_NR"), 10,
     ColumnKind::Integer},
    {"BEARBEITUNGS_STATUS_NR_1", QT_TRANSLATE_NOOP("ListColumns", "BEARBEITUNGS_STATUS_NR_1"), 10,
     ColumnKind::Integer},
};

} // namespace

// The anonymous namespace blocks give kTransportList and the other tables internal linkage, so
// outside this file these accessors are the only way to reach them.
std::span<const ListColumn> TransportListColumns()
{
    return kTransportList;
}

namespace {

// Order columns as text: a purchase without an order position shows them empty, not as 0.
constexpr ListColumn kPurchaseList[] = {
    {"BESTNR", QT_TRANSLATE_NOOP("ListColumns", "Best.Nr."), 11, ColumnKind::Integer},
    {"ADRKURZNAME", QT_TRANSLATE_NOOP("ListColumns", "Lieferant"), 27},
    {"LIEFERSOLLDAT", QT_TRANSLATE_NOOP("ListColumns", "Lieferdatum"), 11, ColumnKind::Date},
    {"AUFTRMENGE", QT_TRANSLATE_NOOP("ListColumns", "Bestellte~Menge"), 7, ColumnKind::Quantity},
    {"BISHLIEFERMENGE", QT_TRANSLATE_NOOP("ListColumns", "Bisher~geliefert"), 7, ColumnKind::Quantity},
    {"KENNZMIETEKAUF", QT_TRANSLATE_NOOP("ListColumns", "Bestell-Art"), 12, ColumnKind::Integer},
    {"AUFTRNR", QT_TRANSLATE_NOOP("ListColumns", "Zu Auftr.Nr."), 10},
    {"ADRKURZNAME_1", QT_TRANSLATE_NOOP("ListColumns", "Kunde"), 21},
    {"VERANSTNAME", QT_TRANSLATE_NOOP("ListColumns", "VA-Name"), 31},
    {"POSNR", QT_TRANSLATE_NOOP("ListColumns", "Kap."), 5},
    {"UNTPOSNR", QT_TRANSLATE_NOOP("ListColumns", "Pos."), 4},
    {"DATUMVON", QT_TRANSLATE_NOOP("ListColumns", "Dispo von"), 10, ColumnKind::Date},
    {"DATUMBIS", QT_TRANSLATE_NOOP("ListColumns", "Dispo bis"), 11, ColumnKind::Date},
};

// Unlike the Time entries of the other tables, the start and finish times BEGINNSOLLZEIT and
// FERTIGSOLLZEIT carry no kind, so they fall to ListColumn's default, and so does CHARGENNR.
// VERP_EINHEIT, MENGESOLL and MENGEFERTIG are Quantity.
constexpr ListColumn kProductionList[] = {
    {"AUFTRNR", QT_TRANSLATE_NOOP("ListColumns", "Fert.Auftr.~Nr."), 11, ColumnKind::Integer},
    {"BEGINNSOLLDAT", QT_TRANSLATE_NOOP("ListColumns", "Soll-Beginn~Datum"), 14, ColumnKind::Date},
    {"BEGINNSOLLZEIT", QT_TRANSLATE_NOOP("ListColumns", "Soll-Begin~Uhrzeit"), 8},
    {"FERTIGSOLLDAT", QT_TRANSLATE_NOOP("ListColumns", "Fertig-Soll-~Datum"), 13, ColumnKind::Date},
    {"FERTIGSOLLZEIT", QT_TRANSLATE_NOOP("ListColumns", "Fertig-Soll-~Zeit"), 9},
    {"VERP_EINHEIT", QT_TRANSLATE_NOOP("ListColumns", "Verp.~einheit"), 5, ColumnKind::Quantity},
    {"MENGESOLL", QT_TRANSLATE_NOOP("ListColumns", "Soll-~Menge"), 7, ColumnKind::Quantity},
    {"MENGEFERTIG", QT_TRANSLATE_NOOP("ListColumns", "Fertig-~Menge"), 8, ColumnKind::Quantity},
    {"CHARGENNR", QT_TRANSLATE_NOOP("ListColumns", "CH-Nummer"), 30},
};

// Left column of the table first, then the right one. Satzart and AuftrNr as text: a trip without stops
// has no record kind, depot stops have no order.
constexpr ListColumn kVehicleTripList[] = {
    {"Satzart", QT_TRANSLATE_NOOP("ListColumns", "Art"), 3},
    {"KURZZEICHEN", QT_TRANSLATE_NOOP("ListColumns", "Fzg.-~Name"), 15},
    {"AmtlKennzch", QT_TRANSLATE_NOOP("ListColumns", "Amtl.~Kennzch"), 15},
    {"ZielDatum", QT_TRANSLATE_NOOP("ListColumns", "Datum"), 9, ColumnKind::Date},
    {"ZielZeit", QT_TRANSLATE_NOOP("ListColumns", "Zeit"), 5},
    {"ZielAdresse", QT_TRANSLATE_NOOP("ListColumns", "Adresse"), 17},
    {"ZielPLZ", QT_TRANSLATE_NOOP("ListColumns", "PLZ"), 9},
    {"ZielStr", QT_TRANSLATE_NOOP("ListColumns", "Str"), 10},
    {"ZielLand", QT_TRANSLATE_NOOP("ListColumns", "Land"), 8},
    {"ZielOrt", QT_TRANSLATE_NOOP("ListColumns", "Ort"), 10},
    {"ZusatzText", QT_TRANSLATE_NOOP("ListColumns", "Text"), 18},
    {"AUFTRMENGE", QT_TRANSLATE_NOOP("ListColumns", "Auftr.~Menge"), 6, ColumnKind::Quantity},
    {"AktZuladung", QT_TRANSLATE_NOOP("ListColumns", "Hin~to"), 5, ColumnKind::Quantity},
    {"AktVolumen", QT_TRANSLATE_NOOP("ListColumns", "Hin~m³"), 5, ColumnKind::Quantity},
    {"AktZuladung_B", QT_TRANSLATE_NOOP("ListColumns", "Zurück~to"), 5, ColumnKind::Quantity},
    {"AktVolumen_B", QT_TRANSLATE_NOOP("ListColumns", "Zurück~m³"), 5, ColumnKind::Quantity},
    {"AuftrNr", QT_TRANSLATE_NOOP("ListColumns", "Auftr.Nr."), 12},
    {"DATVON", QT_TRANSLATE_NOOP("ListColumns", "Dat.~von"), 7, ColumnKind::Date},
    {"ZEITVON", QT_TRANSLATE_NOOP("ListColumns", "Zeit~von"), 5, ColumnKind::Time},
    {"DATBIS", QT_TRANSLATE_NOOP("ListColumns", "Dat.~bis"), 7, ColumnKind::Date},
    {"ZEITBIS", QT_TRANSLATE_NOOP("ListColumns", "Zeit~bis"), 5, ColumnKind::Time},
    {"FREMDMENGE", QT_TRANSLATE_NOOP("ListColumns", "Fremd"), 5, ColumnKind::Quantity},
    {"RESERVEMENGE", QT_TRANSLATE_NOOP("ListColumns", "Reserve"), 6, ColumnKind::Quantity},
    {"AKTAUSGMENGE", QT_TRANSLATE_NOOP("ListColumns", "Akt.~ausg."), 4, ColumnKind::Quantity},
    {"BISHRUECKMENGE", QT_TRANSLATE_NOOP("ListColumns", "Bish.~zurück"), 6, ColumnKind::Quantity},
    {"BearbeitungsStatus", QT_TRANSLATE_NOOP("ListColumns", "Bearb.~Status"), 10, ColumnKind::Integer},
    {"DatumZeitVon", QT_TRANSLATE_NOOP("ListColumns", "Fahrauftr.~von"), 9},
    {"DatumZeitBis", QT_TRANSLATE_NOOP("ListColumns", "Fahrauftr.~bis"), 11},
    {"ZielText", QT_TRANSLATE_NOOP("ListColumns", "Ziel~Text"), 29},
    {"Bemerkung", QT_TRANSLATE_NOOP("ListColumns", ""), 26},
    {"FahrauftragNr", QT_TRANSLATE_NOOP("ListColumns", "Fahrauftr.~Nr"), 7, ColumnKind::Integer},
    {"Sortierung", QT_TRANSLATE_NOOP("ListColumns", "Sort"), 3, ColumnKind::Integer},
};

} // namespace

// In the purchase table, AUFTRNR, POSNR and UNTPOSNR carry no kind, while the order and day tables
// mark the same names as Integer. As the note on kPurchaseList says, this lets a purchase without
// an order position show them empty. BESTNR and KENNZMIETEKAUF stay Integer. ADRKURZNAME and
// ADRKURZNAME_1 hold the supplier and the customer under separate labels.
std::span<const ListColumn> PurchaseOrderColumns()
{
    return kPurchaseList;
}

// Each accessor returns its own array. A field name found in two tables, such as FERTIGSOLLDAT
// here and in the workshop table, can therefore get a different label, number and kind in each
// without touching the other.
std::span<const ListColumn> ProductionOrderColumns()
{
    return kProductionList;
}

// Returns the vehicle trip table. Besides Satzart and AuftrNr, the entries ZielZeit, DatumZeitVon
// and DatumZeitBis carry no kind, while ZEITVON and ZEITBIS are Time. AUFTRMENGE, the outward load
// and volume entries AktZuladung and AktVolumen, and their return forms ending in _B are Quantity.
// FahrauftragNr and Sortierung are Integer.
std::span<const ListColumn> VehicleTripColumns()
{
    return kVehicleTripList;
}
