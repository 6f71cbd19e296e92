#pragma once

#include <QString>
#include <array>
#include <bitset>
#include <functional>

// The check boxes of the options panel: which movements the engine loads and which sum lines and
// day-view rows appear.
enum class DispoOption
{
    Angebote,
    Auftr,
    Intern,
    Aktiv,
    MietVerkauf,
    Abgeschl,
    Transporte,
    LinieNichtDisponierbare,
    SummenBestellungen,
    SummenFertigung,
    WerkstattInAuftragstabelle,
    WerkstattOhneVorAuftr,
};
inline constexpr int kDispoOptionCount = 12;

enum class DispoOptionGroup
{
    Anzeigen,
    Summenzeilen,
    Tagesanzeiger,
};

struct DispoOptionInfo
{
    DispoOption option;
    const char* controlName;
    const char* caption; // UTF-8
    DispoOptionGroup group;
    const char* centralKey; // nullptr: never set centrally
    bool centralDefault;
    bool remembered;
};

const std::array<DispoOptionInfo, kDispoOptionCount>& DispoOptionTable();
const DispoOptionInfo& DispoOptionInfoOf(DispoOption option);

class DispoOptions
{
public:
    bool isOn(DispoOption option) const { return m_on.test(static_cast<size_t>(option)); }
    void set(DispoOption option, bool on) { m_on.set(static_cast<size_t>(option), on); }
    bool operator==(const DispoOptions&) const = default;

private:
    std::bitset<kDispoOptionCount> m_on; // all off on a first run
};

// Reads a program parameter flag: on when the row exists, else the given default.
using ParamFlagReader = std::function<bool(const QString& variant, bool defaultValue)>;

// Sets every centrally controlled option from the program parameters ("DispoDialog", key);
// the option without a central key keeps its value.
DispoOptions CentralDispoOptions(DispoOptions current, const ParamFlagReader& paramFlag);

// The options as they start: remembered ones as stored, the others off.
DispoOptions RememberedDispoOptions(const DispoOptions& stored);
