/*
 * Tests the DispoOptions description table, how central parameters derive the option set, which
 * options are remembered, and the round trip of WindowState through its byte form. kOptions holds
 * the documented check boxes. The tests walk it to compare the table entry by entry, to check
 * which central keys are asked and with which defaults, and to check which options survive
 * remembering and serialization.
 */
#include "core/app/DispoOptions.h"

#include "core/app/WindowState.h"
#include "support/QtPrinters.h"

#include <QSet>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

using enum DispoOption;

struct OptionRow
{
    DispoOption option;
    const char* controlName;
    const char* caption;
    DispoOptionGroup group;
    // Abgeschl is the only row without a central key, so eleven of the twelve rows have one.
    const char* centralKey; // nullptr: none
    bool centralDefault;
    bool remembered;
};

// The options panel's check boxes as the suite documents them.
const OptionRow kOptions[] = {
    {Angebote, "chkAngebote", "Angebote", DispoOptionGroup::Anzeigen, "Angebote", true, true},
    {Auftr, "chkAuftr", "Aufträge", DispoOptionGroup::Anzeigen, "Auftr", true, true},
    {Intern, "chkIntern", "Interne Auftr.", DispoOptionGroup::Anzeigen, "Intern", true, true},
    {Aktiv, "chkAktiv", "Aktive Auftr.", DispoOptionGroup::Anzeigen, "Aktiv", true, true},
    {MietVerkauf, "chkMietVerkauf", "Mietverkaufs-Aufträge", DispoOptionGroup::Anzeigen, "MietVerkauf", true,
     true},
    {Abgeschl, "chkAbgeschl", "Abgeschlossene Aufträge", DispoOptionGroup::Anzeigen, nullptr, false, false},
    {Transporte, "chkTransporteInDerDatenbankVorhanden", "Transportaufträge MultiLager",
     DispoOptionGroup::Anzeigen, "Transporte", true, true},
    {LinieNichtDisponierbare, "chkLinieNichtDisponierbare", "Linie für nicht disponierbare Artikel",
     DispoOptionGroup::Anzeigen, "LinieNiDispon", false, true},
    {SummenBestellungen, "chkSummenBestellungen", "Bestellungen", DispoOptionGroup::Summenzeilen,
     "SummenBest", true, true},
    {SummenFertigung, "chkSummenFertigung", "Fertigung", DispoOptionGroup::Summenzeilen, "SummenFert", false,
     true},
    {WerkstattInAuftragstabelle, "chkWerkstattInAuftragstabelle", "Werkstatt-Aufträge anzeigen",
     DispoOptionGroup::Tagesanzeiger, "WerkInAuftTab", true, true},
    {WerkstattOhneVorAuftr, "chkWerkstattOhneVorAuftr", "Werkstatt-Aufträge ohne Vor-Aufträge",
     DispoOptionGroup::Tagesanzeiger, "WerkOhneVorAuf", true, true},
};

// Maps null to "(none)" so a missing text can be compared and printed without dereferencing it; a
// null on both sides compares equal.
std::string Text(const char* text)
{
    return text ? std::string(text) : std::string("(none)");
}

TEST(DispoOptions, TableHoldsTheDocumentedCheckBoxes)
{
    // Together with the loop, the equal size means the table holds these twelve options and no
    // others.
    ASSERT_EQ(DispoOptionTable().size(), std::size(kOptions));
    for (const OptionRow& row : kOptions) {
        const DispoOptionInfo& info = DispoOptionInfoOf(row.option);
        EXPECT_EQ(info.option, row.option) << row.controlName;
        EXPECT_EQ(Text(info.controlName), row.controlName);
        EXPECT_EQ(Text(info.caption), row.caption) << row.controlName;
        EXPECT_EQ(info.group, row.group) << row.controlName;
        EXPECT_EQ(Text(info.centralKey), Text(row.centralKey)) << row.controlName;
        EXPECT_EQ(info.centralDefault, row.centralDefault) << row.controlName;
        EXPECT_EQ(info.remembered, row.remembered) << row.controlName;
    }
}

TEST(DispoOptions, CentralParametersAskEachKeyWithItsDefault)
{
    std::map<std::string, bool> asked;
    // Records each key with the default it was asked with; a failed emplace means the key was
    // asked a second time. Returning the default makes every central option come out at its
    // default.
    const auto paramFlag = [&](const QString& key, bool def) {
        EXPECT_TRUE(asked.emplace(key.toStdString(), def).second) << "asked twice: " << key.toStdString();
        return def;
    };
    // Runs with Abgeschl both off and on to show that its value is carried over, not fixed by the
    // derivation.
    for (const bool closedOrders : {false, true}) {
        asked.clear();
        DispoOptions current;
        current.set(Abgeschl, closedOrders); // no central key: stays as the user ticked it
        const DispoOptions central = CentralDispoOptions(current, paramFlag);
        std::map<std::string, bool> expectedAsked;
        for (const OptionRow& row : kOptions) {
            if (row.centralKey)
                expectedAsked.emplace(row.centralKey, row.centralDefault);
            const bool expected = row.centralKey ? row.centralDefault : closedOrders;
            EXPECT_EQ(central.isOn(row.option), expected)
                << row.controlName << ", closed orders " << closedOrders;
        }
        // Both maps must hold the same eleven keys, so no key is missed and no extra key is asked.
        EXPECT_EQ(asked, expectedAsked);
    }
}

TEST(DispoOptions, CentralParametersSetElevenOptionsAndLeaveClosedOrders)
{
    const QSet<QString> rows{QStringLiteral("SummenFert"), QStringLiteral("LinieNiDispon")};
    // SummenFert and LinieNiDispon are the only central rows whose default is off. With both
    // present and every other key falling back to its default, all eleven come out on.
    const auto paramFlag = [&](const QString& key, bool def) { return rows.contains(key) || def; };

    DispoOptions current;
    current.set(Abgeschl, true); // ticked by hand; no central key
    const DispoOptions central = CentralDispoOptions(current, paramFlag);
    // With both rows that default to off present, every option is on.
    for (const OptionRow& row : kOptions)
        EXPECT_TRUE(central.isOn(row.option)) << row.controlName;
}

TEST(DispoOptions, ClosedOrdersAreNeverRemembered)
{
    DispoOptions all;
    // Switches on every option in the table, Abgeschl included.
    for (const DispoOptionInfo& info : DispoOptionTable())
        all.set(info.option, true);
    // Only rows marked remembered stay on, so Abgeschl alone comes back off.
    const DispoOptions restored = RememberedDispoOptions(all);
    for (const OptionRow& row : kOptions)
        EXPECT_EQ(restored.isOn(row.option), row.remembered) << row.controlName;

    WindowState state;
    state.options = all;
    // Serialization must drop Abgeschl the same way, leaving exactly the remembered set.
    const std::optional<WindowState> back = DeserializeWindowState(SerializeWindowState(state));
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->options.isOn(DispoOption::Abgeschl));
    EXPECT_EQ(back->options, restored);
}

TEST(WindowState, RoundTripAndDamagedValues)
{
    WindowState state;
    state.geometry = QRect(10, 20, 1300, 800);
    state.windowState = 2;
    state.dayViewTopHeight = 230;
    state.periodChoice = 4;
    state.options.set(DispoOption::Transporte, true);
    const QByteArray bytes = SerializeWindowState(state);
    // Every field set above must survive the round trip.
    EXPECT_EQ(DeserializeWindowState(bytes), state);

    EXPECT_FALSE(DeserializeWindowState(QByteArray()));
    EXPECT_FALSE(DeserializeWindowState(QByteArray("not a state")));
    // Cutting 3 bytes off a valid state must be rejected just like empty or foreign bytes, not
    // read as a partial state.
    EXPECT_FALSE(DeserializeWindowState(bytes.left(bytes.size() - 3)));
}

} // namespace
