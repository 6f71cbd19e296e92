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
