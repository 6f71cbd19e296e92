#include "core/app/DispoOptions.h"

namespace {

using enum DispoOption;
using enum DispoOptionGroup;

constexpr std::array<DispoOptionInfo, kDispoOptionCount> kTable{{
    {Angebote, "chkAngebote", "Angebote", Anzeigen, "Angebote", true, true},
    {Auftr, "chkAuftr", "Aufträge", Anzeigen, "Auftr", true, true},
    {Intern, "chkIntern", "Interne Auftr.", Anzeigen, "Intern", true, true},
    {Aktiv, "chkAktiv", "Aktive Auftr.", Anzeigen, "Aktiv", true, true},
    {MietVerkauf, "chkMietVerkauf", "Mietverkaufs-Aufträge", Anzeigen, "MietVerkauf", true, true},
    {Abgeschl, "chkAbgeschl", "Abgeschlossene Aufträge", Anzeigen, nullptr, false, false},
    {Transporte, "chkTransporteInDerDatenbankVorhanden", "Transportaufträge MultiLager", Anzeigen,
     "Transporte", true, true},
    {LinieNichtDisponierbare, "chkLinieNichtDisponierbare", "Linie für nicht disponierbare Artikel", Anzeigen,
     "LinieNiDispon", false, true},
    {SummenBestellungen, "chkSummenBestellungen", "Bestellungen", Summenzeilen, "SummenBest", true, true},
    {SummenFertigung, "chkSummenFertigung", "Fertigung", Summenzeilen, "SummenFert", false, true},
    {WerkstattInAuftragstabelle, "chkWerkstattInAuftragstabelle", "Werkstatt-Aufträge anzeigen",
     Tagesanzeiger, "WerkInAuftTab", true, true},
    {WerkstattOhneVorAuftr, "chkWerkstattOhneVorAuftr", "Werkstatt-Aufträge ohne Vor-Aufträge", Tagesanzeiger,
     "WerkOhneVorAuf", true, true},
}};

} // namespace

const std::array<DispoOptionInfo, kDispoOptionCount>& DispoOptionTable()
{
    return kTable;
}

const DispoOptionInfo& DispoOptionInfoOf(DispoOption option)
{
    return kTable[static_cast<size_t>(option)];
}

DispoOptions CentralDispoOptions(DispoOptions current, const ParamFlagReader& paramFlag)
{
    for (const DispoOptionInfo& info : kTable) {
        if (info.centralKey)
            current.set(info.option, paramFlag(QString::fromLatin1(info.centralKey), info.centralDefault));
    }
    return current;
}

DispoOptions RememberedDispoOptions(const DispoOptions& stored)
{
    DispoOptions result;
    for (const DispoOptionInfo& info : kTable) {
        if (info.remembered)
            result.set(info.option, stored.isOn(info.option));
    }
    return result;
}
