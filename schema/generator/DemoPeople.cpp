#include "DemoBuilder.h"
#include "DemoTexts.h"
#include "core/app/PasswordSchemes.h"

namespace {

struct DemoUser
{
    int id;
    const char* shortName;
    const char* password;       // Passwort, in the shift scheme
    const char* securePassword; // ID_STRING, in the hex scheme; empty: none
    const char* firstName;
    const char* lastName;
    const char* branch;
    const char* access;
    std::initializer_list<const char*> branches; // taluserfiliale
    int staffNumber;                             // 0: no PERS row
};

// DEMO/DEMO is the documented login. The others cover the remaining login and branch cases: a user
// limited to one branch without the warehouse right (its "lagerwechseln" has the wrong case), one
// without assigned branches and without a staff row, one without a hex password, and one whose
// stored password is too long to count.
const DemoUser kUsers[] = {
    {1,
     "DEMO",
     "DEMO",
     "DEMO",
     "Dana",
     "Demo",
     "ZENT",
     "Dispo;Artikel;LagerWechseln;Berichte",
     {"ZENT", "NORD", "SUED", "WEST"},
     1},
    {2, "MUELLER", "NORD1", "Nord1!", "Hans", "Müller", "NORD", "Dispo;Artikel;lagerwechseln", {"NORD"}, 2},
    {3, "SCHMIDT", "SUED2", "Sued2", "Petra", "Schmidt", "SUED", "Dispo;LagerWechseln", {}, 0},
    {4, "LAGER", "LAGER", "", "Lars", "Lager", "WEST", "Lager;Werkstatt", {"WEST", "ZENT"}, 4},
    {5, "ALT", nullptr, "", "Alfred", "Alt", "OST", "", {}, 5},
};

} // namespace

void DemoBuilder::addUsersAndStaff()
{
    for (const DemoUser& user : kUsers) {
        const QVariant password =
            user.password ? QVariant(EncodeShiftPassword(Text(user.password), kDefaultPasswordShift))
                          : QVariant(QString(25, QLatin1Char('x')));
        m_taluser.add({
            {"ID", user.id},
            {"KURZNAME", Text(user.shortName)},
            {"Passwort", password},
            {"ID_STRING", *user.securePassword
                              ? EncodeHexPassword(Text(user.securePassword), kDefaultPasswordMask)
                              : QStringLiteral("")},
            {"Vorname", Text(user.firstName)},
            {"Nachname", Text(user.lastName)},
            {"FILIALE", Text(user.branch)},
            {"Zugriff", Text(user.access)},
        });
        for (const char* branch : user.branches)
            m_taluserFiliale.add({{"TALUSER_ID", user.id}, {"FILIALE", Text(branch)}});
        if (user.staffNumber > 0) {
            const QString number = QString::number(user.staffNumber);
            m_pers.add({
                {"PERSNR", user.staffNumber},
                {"KURZZEICHEN", Text(user.shortName)},
                {"TELEFON", QStringLiteral("0421 555 100")},
                {"TELEFAX", QStringLiteral("0421 555 199")},
                {"MAIL",
                 Text(user.shortName).toLower() + QStringLiteral("@demo-veranstaltungstechnik.example")},
                {"DURCHWAHL", QStringLiteral("1") + number.rightJustified(2, QLatin1Char('0'))},
                {"MOBIL",
                 user.staffNumber % 2 ? QVariant(QStringLiteral("0170 555 01") + number) : QVariant()},
            });
        }
    }
    // Drivers.
    static const char* drivers[] = {"JK", "PW", "RB", "SO"};
    for (int i = 0; i < Count(drivers); ++i)
        m_pers.add({{"PERSNR", 20 + i},
                    {"KURZZEICHEN", Text(drivers[i])},
                    {"MOBIL", QStringLiteral("0170 555 02%1").arg(i)}});
}

void DemoBuilder::addVehicles()
{
    // A vehicle is named by a staff row of its own (Fahrzeuge.ID_ID = PERS.PERSNR).
    struct Vehicle
    {
        const char* plate;
        const char* name;
    };
    static const Vehicle vehicles[] = {{"HB-VM 101", "MAN TGL 12t"},
                                       {"HB-VM 102", "Sprinter 1"},
                                       {"HH-VM 201", "Sprinter Nord"},
                                       {"M-VM 301", "Crafter Süd"},
                                       {"K-VM 401", "LKW West 7,5t"}};
    for (int i = 0; i < Count(vehicles); ++i) {
        m_pers.add({{"PERSNR", 901 + i}, {"KURZZEICHEN", Text(vehicles[i].name)}});
        m_vehicles.add({{"ID", i + 1}, {"AmtlKennzch", Text(vehicles[i].plate)}, {"ID_ID", 901 + i}});
    }
}

void DemoBuilder::addParameters()
{
    struct Param
    {
        const char* name;
        const char* variant;
        const char* text;
    };
    // Display options are set centrally (PerParam); rows present switch an option on.
    static const Param params[] = {
        {"MultiLager", "1", nullptr},
        {"DispoDialog", "PerParam", nullptr},
        {"DispoDialog", "SummenBest", nullptr},
        {"DispoDialog", "SummenFert", nullptr},
        {"DispoDialog", "Transporte", nullptr},
        {"DispoDialog", "WerkInAuftTab", nullptr},
        {"ArtOberGruppen", "Sort", "SORTKENNZ"},
        {"ArtGruppen", "Sort", "SORTKENNZ"},
        {"ArtUntGruppen", "Sort", "UNTGRUPPE"},
        {"Waehrung", "Standard", "EUR"},
    };
    for (const Param& p : params)
        m_talparam.add({{"PARAMNAME", Text(p.name)},
                        {"PARAMVARIANTE", Text(p.variant)},
                        {"PARAMTEXT1", p.text ? QVariant(Text(p.text)) : QVariant()}});
}
