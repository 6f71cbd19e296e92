/*
 * Holds fixed tables of invented customers, events, rooms, shipping ways, clerks, suppliers,
 * device faults and time texts for the demo data, plus two helpers for using them. Each table is a
 * constexpr array of C strings or of small structs of C strings, so its size is known at compile
 * time. Count turns that size into an int for index arithmetic. Text turns an entry into a QString
 * and keeps an empty entry an empty text rather than a null one.
 */
#pragma once

#include <QString>
#include <iterator>

// Names and texts of the demo company's world. All of them are invented.

struct DemoAddress
{
    // The zip stays text so that a leading zero, as in 04177, survives.
    const char* name;
    const char* street;
    const char* zip;
    const char* town;
    const char* contact;
};

inline constexpr DemoAddress kCustomers[] = {
    {"Stadt Musterhausen", "Rathausplatz 1", "12345", "Musterhausen", "Frau Albers"},
    {"Messe Nord GmbH", "Messeallee 3", "28215", "Bremen", "Herr Janssen"},
    {"Eventagentur Blau", "Speicherstadt 7", "20457", "Hamburg", "Frau Okafor"},
    {"Autohaus Krüger", "Industriestraße 44", "30179", "Hannover", "Herr Krüger"},
    {"Kulturverein Lindenau", "Lindenauer Markt 2", "04177", "Leipzig", "Frau Weiß"},
    {"TSV Grünwald 1898", "Sportplatzweg 5", "82031", "Grünwald", "Herr Huber"},
    {"Hotel Seeblick", "Uferpromenade 10", "88709", "Meersburg", "Frau Brandt"},
    {"Gymnasium am Park", "Parkstraße 21", "50667", "Köln", "Herr Dr. Lenz"},
    {"Brauerei Hopfenstein", "Brauhausgasse 4", "95444", "Bayreuth", "Frau Maier"},
    {"Meier & Söhne KG", "Gewerbering 8", "70173", "Stuttgart", "Herr Meier"},
    {"Landesmuseum Nord", "Museumsinsel 1", "24103", "Kiel", "Frau Petersen"},
    {"Schützenverein Eichenau", "Am Schießstand 3", "82223", "Eichenau", "Herr Gruber"},
    {"Congress Centrum Süd", "Kongressplatz 2", "80331", "München", "Frau Sommer"},
    {"Rock am Deich e.V.", "Deichweg 99", "26506", "Norden", "Herr Ahrens"},
    {"Theater an der Weser", "Theaterstraße 6", "28195", "Bremen", "Frau Kowalski"},
    {"Sparkasse Westerland", "Bahnhofstraße 12", "25980", "Sylt", "Herr Nissen"},
};

inline constexpr const char* kEventNames[] = {
    "Stadtfest",           "Firmenjubiläum",  "Produktpräsentation",
    "Sommerfest",          "Abiball",         "Hochzeit Schneider",
    "Konzert im Park",     "Weihnachtsfeier", "Messe Bauen+Wohnen",
    "Jahresversammlung",   "Oktoberfest",     "Gala-Abend",
    "Tag der offenen Tür", "Open-Air-Kino",   "Fachkongress Logistik",
    "Schützenfest",
};

inline constexpr const char* kRooms[] = {"Halle 3",     "Saal A",    "Festzelt", "Foyer",
                                         "Freigelände", "Stand B12", "Aula"};

inline constexpr const char* kShippings[] = {"Abholung durch Kunde", "Lieferung LKW", "Lieferung Sprinter",
                                             "Spedition", "Kurier"};

// This table and kLeads both hold four entries; kLeads is written in upper-case ASCII only.
inline constexpr const char* kClerks[] = {"Dana Demo", "Hans Müller", "Petra Schmidt", "Lars Lager"};
inline constexpr const char* kLeads[] = {"DEMO", "MUELLER", "SCHMIDT", "LAGER"};

inline constexpr const char* kSuppliers[] = {"Klangwerk Vertrieb",  "Licht-Großhandel Süd",
                                             "Personaldienst Roth", "Vermietpartner Nord",
                                             "Kabelwerk Süd",       "Bühnenbau Traversa"};

struct DemoFault
{
    const char* shortText;
    const char* description;
};

// Each fault pairs a short text with a longer description; there are eight entries.
inline constexpr DemoFault kFaults[] = {
    {"Lüfter defekt", "Lüfter läuft nicht an, Gerät schaltet nach 10 Minuten wegen Übertemperatur ab."},
    {"Display flackert", "Display flackert und zeigt zeitweise nichts an; Flachbandkabel prüfen."},
    {"Kanal 3 ohne Signal", "Eingang Kanal 3 liefert kein Signal, Buchse vermutlich kalte Lötstelle."},
    {"Gehäuse beschädigt", "Transportschaden: Gehäuseecke gebrochen, Griffschale lose."},
    {"Lampe tauschen", "Betriebsstunden überschritten, Lampe und Filter tauschen, Stunden zurücksetzen."},
    {"DGUV V3 Prüfung", "Wiederkehrende Prüfung ortsveränderlicher Betriebsmittel fällig."},
    {"Stecker abgerissen", "Netzstecker abgerissen, Zugentlastung erneuern."},
    {"Motor brummt", "Motor brummt unter Last, Bremse schleift; UVV-Prüfung danach."},
};

// The times are written in mixed styles on purpose: colon, comma, dot, dash, space, hour only and
// empty. kMixedTimesFrom and kMixedTimesTo each hold nine entries.
inline constexpr const char* kMixedTimesFrom[] = {"08:00", "8,30",  "9",    "10:00", "14-00",
                                                  "",      "07:30", "7 30", "12.00"};
inline constexpr const char* kMixedTimesTo[] = {"18:00", "17.30", "16:30", "",     "22:00",
                                                "23:45", "24:00", "12:00", "20-00"};

// N is deduced from the array reference, so Count(kRooms) is 7 without a separate constant.
template <typename T, size_t N> constexpr int Count(const T (&)[N])
{
    return static_cast<int>(N);
}

// An empty text stays an empty text; only QVariant() means NULL.
inline QString Text(const char* text)
{
    // Only the first character is read. For "" this returns QStringLiteral(""), which is empty but
    // not null, so the value stays an empty text. The pointer must not be null.
    return *text ? QString::fromUtf8(text) : QStringLiteral("");
}
