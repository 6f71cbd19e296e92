/*
 * Holds one descriptive row per display option and derives option sets from it: the central values
 * read through a caller-given reader, and the remembered part of stored choices. Rows are found by
 * position, so the table's order must follow the DispoOption enum exactly.
 */
#include "core/app/DispoOptions.h"

#include <QCoreApplication>

namespace {

using enum DispoOption;
using enum DispoOptionGroup;

// Row fields in order: option, control name, caption, group, central key, central default,
// remembered. Abgeschl alone has no central key and is not remembered; LinieNichtDisponierbare and
// SummenFertigung default to off centrally.
constexpr std::array<DispoOptionInfo, kDispoOptionCount> kTable{{
    {Angebote, "chkAngebote", QT_TRANSLATE_NOOP("DispoOptions", "Angebote"), Anzeigen, "Angebote", true,
     true},
    {Auftr, "chkAuftr", QT_TRANSLATE_NOOP("DispoOptions", "Aufträge"), Anzeigen, "Auftr", true, true},
    {Intern, "chkIntern", QT_TRANSLATE_NOOP("DispoOptions", "Interne Auftr."), Anzeigen, "Intern", true,
     true},
    {Aktiv, "chkAktiv", QT_TRANSLATE_NOOP("DispoOptions", "Aktive Auftr."), Anzeigen, "Aktiv", true, true},
    {MietVerkauf, "chkMietVerkauf", QT_TRANSLATE_NOOP("DispoOptions", "Mietverkaufs-Aufträge"), Anzeigen,
     "MietVerkauf", true, true},
    {Abgeschl, "chkAbgeschl", QT_TRANSLATE_NOOP("DispoOptions", "Abgeschlossene Aufträge"), Anzeigen, nullptr,
     false, false},
    {Transporte, "chkTransporteInDerDatenbankVorhanden",
     QT_TRANSLATE_NOOP("DispoOptions", "Transportaufträge MultiLager"), Anzeigen, "Transporte", true, true},
    {LinieNichtDisponierbare, "chkLinieNichtDisponierbare",
     QT_TRANSLATE_NOOP("DispoOptions", "Linie für nicht disponierbare Artikel"), Anzeigen, "LinieNiDispon",
     false, true},
    {SummenBestellungen, "chkSummenBestellungen", QT_TRANSLATE_NOOP("DispoOptions", "Bestellungen"),
     Summenzeilen, "SummenBest", true, true},
    {SummenFertigung, "chkSummenFertigung", QT_TRANSLATE_NOOP("DispoOptions", "Fertigung"), Summenzeilen,
     "SummenFert", false, true},
    {WerkstattInAuftragstabelle, "chkWerkstattInAuftragstabelle",
     QT_TRANSLATE_NOOP("DispoOptions", "Werkstatt-Aufträge anzeigen"), Tagesanzeiger, "WerkInAuftTab", true,
     true},
    {WerkstattOhneVorAuftr, "chkWerkstattOhneVorAuftr",
     QT_TRANSLATE_NOOP("DispoOptions", "Werkstatt-Aufträge ohne Vor-Aufträge"), Tagesanzeiger,
     "WerkOhneVorAuf", true, true},
}};

} // namespace

const std::array<DispoOptionInfo, kDispoOptionCount>& DispoOptionTable()
{
    return kTable;
}

const DispoOptionInfo& DispoOptionInfoOf(DispoOption option)
{
    // Indexes by the enum's underlying value, which is why each row must sit at its enumerator's
    // position.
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
