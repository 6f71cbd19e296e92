/*
 * Builds the demo article catalogue and its stock from the fixed kSubGroups table. addBranches
 * registers the branch rows. addCatalogue walks kSubGroups in order, writing top group, group and
 * sub group rows, and expands each sub group's models and variants into DemoArticle records with
 * randomised flags and per-branch BranchStock, which it hands to addArticle. writeStock reads
 * m_articles afterwards, so it depends on the articles added before it runs. It writes one branch
 * stock row per storage place and one article row carrying the summed stock and the prices derived
 * from the day price. StoragePlace turns a running number into a place name.
 */
#include "DemoBuilder.h"
#include "DemoData.h"
#include "DemoTexts.h"

#include <cmath>
#include <initializer_list>
#include <string_view>

namespace {

// One sub group of the catalogue and the recipe for its articles: every model, or every model and
// variant pair, becomes one article whose number, maker, price, weight and stock are derived from
// these fields.
struct SubGroupDef
{
    const char* top;
    const char* group;
    const char* sub;
    const char* prefix;
    // In this file kind 1 marks disposable rental goods (DISPOARTIKEL), kind 2 consumables whose
    // whole stock is for sale, and kinds 3 and 4 service rows, to which the table gives no stock;
    // kinds up to 2 become LAGERARTIKEL.
    int kind; // ARTIKELART
    const char* unit;
    // Copied to the article as EINZELARTIKEL; only individual articles can draw the workshop flag.
    bool individual;
    // The central branch draws between stockLow and stockHigh, other branches between half of
    // each, rounded down by integer division; a stockHigh of 0 gives the article no branch stock
    // at all.
    int stockLow; // per branch, rental or sale stock
    int stockHigh;
    // Base day rental price; each article raises it by 0 to 75 percent in steps of 25 by its
    // position, and all prices in the article row are multiples of the result.
    double dayPrice;
    // Written as WARENGRUPPE; "LICHT" also gives articles a power draw, and the text's length sets
    // the cost centre number KOSTNR.
    const char* goodsGroup;
    // Makers are rotated over the articles by position with the index taken modulo the list size,
    // so the list must not be empty.
    std::initializer_list<const char*> makers;
    std::initializer_list<const char*> models;
    // Otherwise each model is paired with each variant, model text first, separated by a space.
    std::initializer_list<const char*> variants; // empty: the models alone
};

// Top groups in their sort order. "Sonderanfertigungen" is longer than the 15 characters an
// article's group can hold, as happens in the suite: it has groups but no articles.
const char* const kTopGroups[] = {"Beschallung", "Licht",          "Bühne",
                                  "Video",       "Kabel",          "Mobiliar",
                                  "Verbrauch",   "Dienstleistung", "Sonderanfertigungen"};

// The first model of the first sub group is the showcase article.
// clang-format off
const SubGroupDef kSubGroups[] = {
    {"Beschallung", "Lautsprecher", "Topteile", "LS", 1, "Stk", true, 4, 16, 25, "AUDIO", {"Klangwerk", "AudioNord"},
     {"KW-12 Topteil", "KW-8 Topteil", "KW-15 Topteil", "AN 10.2 Topteil", "AN 12.3 Topteil", "KW-5 Kompakt"}, {}},
    {"Beschallung", "Lautsprecher", "Subwoofer", "SUB", 1, "Stk", true, 2, 10, 35, "AUDIO", {"Klangwerk", "AudioNord"},
     {"KW-18 Sub", "KW-21 Sub", "AN 2x15 Sub", "KW-12 Sub"}, {}},
    {"Beschallung", "Lautsprecher", "Monitore", "MON", 1, "Stk", true, 4, 12, 20, "AUDIO", {"Klangwerk", "AudioNord"},
     {"KW-12 Monitor", "KW-15 Monitor", "AN M8 Monitor", "Sidefill AN 3000"}, {}},
    {"Beschallung", "Lautsprecher", "Line-Array", "LA", 1, "Stk", true, 4, 16, 45, "AUDIO", {"Klangwerk"},
     {"KW-L10 Line-Array", "KW-L12 Line-Array", "AN LA-8 Line-Array", "Flugrahmen KW-L10", "Flugrahmen KW-L12"}, {}},
    {"Beschallung", "Mischpulte", "Digital", "MPD", 1, "Stk", true, 1, 4, 120, "AUDIO", {"Tonhaus"},
     {"DX-32 Digitalpult", "DX-48 Digitalpult", "DX-16 Kompaktpult", "Stagebox SB-32", "Stagebox SB-16"}, {}},
    {"Beschallung", "Mischpulte", "Analog", "MPA", 1, "Stk", false, 2, 8, 30, "AUDIO", {"Tonhaus"},
     {"Analogpult 8 Kanal", "Analogpult 16 Kanal", "Analogpult 24 Kanal", "DJ-Mixer 4 Kanal"}, {}},
    {"Beschallung", "Verstärker", "Endstufen", "ENDST", 1, "Stk", true, 2, 10, 40, "AUDIO", {"Klangwerk", "Tonhaus"},
     {"PA 2x1300 Endstufe", "PA 4x2000 Endstufe", "Amp-Rack 4 HE", "Amp-Rack 8 HE"}, {}},
    {"Beschallung", "Verstärker", "Controller", "DSP", 1, "Stk", true, 1, 4, 25, "AUDIO", {"Tonhaus"},
     {"DSP 4in8", "DSP 2in6", "Netzwerk-Controller"}, {}},
    {"Beschallung", "Mikrofone", "Funkmikrofone", "FM", 1, "Stk", true, 4, 16, 30, "AUDIO", {"Sennwerk"},
     {"Handsender", "Taschensender", "Empfänger Einzel", "Empfänger Doppel", "Antennensplitter"}, {}},
    {"Beschallung", "Mikrofone", "Kabelmikrofone", "MIC", 1, "Stk", false, 6, 24, 8, "AUDIO", {"Sennwerk", "Tonhaus"},
     {"Gesangsmikrofon", "Instrumentenmikrofon", "Kondensatormikrofon", "Grenzflächenmikrofon",
      "Schwanenhalsmikrofon", "Bassdrum-Mikrofon"}, {}},
    {"Beschallung", "Mikrofone", "Headsets", "HS", 1, "Stk", false, 4, 12, 12, "AUDIO", {"Sennwerk"},
     {"Headset hautfarben", "Headset schwarz", "Lavalier-Mikrofon"}, {}},
    {"Beschallung", "Sets", "PA-Sets", "SET", 1, "SET", false, 1, 4, 150, "AUDIO", {"Demo"},
     {"PA-Set klein", "PA-Set mittel", "PA-Set groß", "Funk-Set 4-fach", "Monitor-Set"}, {}},
    {"Beschallung", "Zubehör", "Stative", "STA", 1, "Stk", false, 10, 40, 3, "AUDIO", {"Standfest"},
     {"Boxenstativ", "Mikrofonstativ Galgen", "Mikrofonstativ Tisch", "Distanzstange", "Notenständer"}, {}},
    {"Beschallung", "Zubehör", "DI-Boxen", "DI", 1, "Stk", false, 6, 20, 4, "AUDIO", {"Tonhaus"},
     {"DI-Box passiv", "DI-Box aktiv", "DI-Box stereo"}, {}},
    {"Beschallung", "Zubehör", "Intercom", "IC", 1, "Stk", true, 2, 8, 15, "AUDIO", {"Tonhaus"},
     {"Intercom Beltpack", "Intercom Hauptstation", "Intercom Headset"}, {}},

    {"Licht", "Scheinwerfer", "Moving Heads", "MH", 1, "Stk", true, 4, 16, 45, "LICHT", {"Lumenta", "Lichtblick"},
     {"Spot 350", "Spot 700", "Wash 19x15", "Beam 230", "Profile 1000"}, {}},
    {"Licht", "Scheinwerfer", "PAR", "PAR", 1, "Stk", false, 10, 40, 8, "LICHT", {"Lumenta"},
     {"LED PAR 7x10 RGBW", "LED PAR 12x12 RGBWA", "LED PAR 18x3 UV", "PAR 64 Halogen", "Akku-PAR 6x12"}, {"schwarz", "weiß"}},
    {"Licht", "Scheinwerfer", "Profiler", "PRF", 1, "Stk", true, 2, 10, 30, "LICHT", {"Lichtblick"},
     {"Profiler 750 W 25-50°", "Profiler LED 300", "Verfolger 1200"}, {}},
    {"Licht", "Scheinwerfer", "Fluter", "FL", 1, "Stk", false, 6, 24, 10, "LICHT", {"Lumenta"},
     {"LED-Fluter 200 W", "Stufenlinse 1 kW", "Fluter 500 W", "Blinder 2x650 W", "Strobe LED"}, {}},
    {"Licht", "Lichtsteuerung", "Lichtpulte", "LP", 1, "Stk", true, 1, 4, 90, "LICHT", {"Lichtblick"},
     {"Lichtpult Kompakt", "Lichtpult Groß", "DMX-Interface USB", "Playback-Wing"}, {}},
    {"Licht", "Lichtsteuerung", "Dimmer", "DIM", 1, "Stk", false, 2, 8, 15, "LICHT", {"Lumenta"},
     {"Dimmerpack 6x2,3 kW", "Dimmerpack 12x2,3 kW", "Schaltpack 6-fach", "DMX-Splitter 6-fach"}, {}},
    {"Licht", "Effekte", "Nebel", "NB", 1, "Stk", false, 2, 8, 25, "LICHT", {"Nebelwerk"},
     {"Nebelmaschine 1500 W", "Nebelmaschine 3000 W", "Bodennebel", "Nebelfluid 5 l"}, {}},
    {"Licht", "Effekte", "Hazer", "HZ", 1, "Stk", false, 2, 6, 30, "LICHT", {"Nebelwerk"},
     {"Hazer 600 W", "Hazer 1500 W", "Ventilator DMX"}, {}},
    {"Licht", "Zubehör", "Stative", "LST", 1, "Stk", false, 6, 20, 4, "LICHT", {"Standfest"},
     {"Lichtstativ 3 m", "Lichtstativ 4 m Wind-up", "Stativ-Querträger 1,2 m"}, {}},
    {"Licht", "Zubehör", "Filter", "FIL", 2, "Bogen", false, 10, 50, 0, "LICHT", {"Lumenta"},
     {"Farbfilter 106 rot", "Farbfilter 132 blau", "Farbfilter 139 grün", "Farbfilter 101 gelb",
      "Farbfilter 201 CTB", "Farbfilter 204 CTO"}, {}},

    {"Bühne", "Traversen", "3-Punkt", "TR3", 1, "Stk", false, 10, 60, 6, "BUEHNE", {"Traversa"},
     {"Traverse 3-Punkt 290"}, {"0,5 m", "1,0 m", "1,5 m", "2,0 m", "2,5 m", "3,0 m", "4,0 m", "Ecke 90°", "T-Stück"}},
    {"Bühne", "Traversen", "4-Punkt", "TR4", 1, "Stk", false, 8, 40, 8, "BUEHNE", {"Traversa"},
     {"Traverse 4-Punkt 290"}, {"0,5 m", "1,0 m", "2,0 m", "3,0 m", "4,0 m", "Ecke 90°", "Würfel"}},
    {"Bühne", "Traversen", "Zubehör", "TRZ", 1, "Stk", false, 20, 100, 2, "BUEHNE", {"Traversa"},
     {"Traversenklemme", "Halbschelle", "Verbinder-Set", "Bodenplatte 80 cm", "Kurbelstativ 5 m", "Safety 1 m"}, {}},
    {"Bühne", "Bühnenelemente", "Podeste", "POD", 1, "Stk", false, 20, 80, 15, "BUEHNE", {"Podia"},
     {"Bühnenpodest 2x1 m", "Bühnenpodest 1x1 m", "Bühnenpodest 2x0,5 m", "Podest Outdoor 2x1 m"}, {}},
    {"Bühne", "Bühnenelemente", "Füße", "PF", 1, "Stk", false, 40, 200, 1, "BUEHNE", {"Podia"},
     {"Podestfuß"}, {"20 cm", "40 cm", "60 cm", "80 cm", "100 cm", "teleskop 60-100 cm"}},
    {"Bühne", "Bühnenelemente", "Treppen", "TRP", 1, "Stk", false, 4, 16, 8, "BUEHNE", {"Podia"},
     {"Treppe 2 Stufen", "Treppe 3 Stufen", "Treppe 4 Stufen", "Geländer 2 m", "Bühnenschürze 2 m"}, {}},
    {"Bühne", "Rigging", "Kettenzüge", "KZ", 1, "Stk", true, 4, 16, 35, "BUEHNE", {"Hebewerk"},
     {"Kettenzug 500 kg", "Kettenzug 1000 kg", "Kettenzug 250 kg D8+", "Motorsteuerung 8-fach"}, {}},
    {"Bühne", "Rigging", "Anschlagmittel", "ANM", 1, "Stk", false, 20, 80, 2, "BUEHNE", {"Hebewerk"},
     {"Rundschlinge 1 t 1 m", "Rundschlinge 1 t 2 m", "Stahlseil 2 m", "Stahlseil 5 m", "Schäkel 3,25 t",
      "Schäkel 4,75 t"}, {}},
    {"Bühne", "Dekoration", "Vorhänge", "VOR", 1, "Stk", false, 4, 20, 20, "BUEHNE", {"Stoffwerk"},
     {"Molton schwarz 3x6 m", "Molton schwarz 4x8 m", "Sternenvorhang 6x4 m", "Fadenvorhang silber"}, {}},
    {"Bühne", "Dekoration", "Pflanzen", "PFL", 1, "Stk", false, 4, 20, 12, "BUEHNE", {"Grünwerk"},
     {"Kunstpalme 2 m", "Buchsbaumkugel", "Ficus 1,8 m"}, {}},

    {"Video", "Projektoren", "Beamer", "BEA", 1, "Stk", true, 1, 6, 120, "VIDEO", {"Videon"},
     {"Beamer 6000 ANSI", "Beamer 12000 ANSI", "Beamer 20000 ANSI", "Kurzdistanzobjektiv"}, {}},
    {"Video", "Projektoren", "Leinwände", "LW", 1, "Stk", false, 2, 8, 40, "VIDEO", {"Videon"},
     {"Rahmenleinwand 3x2 m", "Rahmenleinwand 4x3 m", "Rahmenleinwand 6x3,4 m", "Rahmenleinwand 8x4,5 m",
      "Stativleinwand 2 m"}, {}},
    {"Video", "LED-Wände", "Innen", "LED", 1, "Stk", false, 20, 120, 25, "VIDEO", {"Videon"},
     {"LED-Modul P2,9 50x50", "LED-Modul P3,9 50x100", "LED-Prozessor", "LED-Hängeschiene 1 m"}, {}},
    {"Video", "LED-Wände", "Außen", "LEDA", 1, "Stk", false, 20, 80, 30, "VIDEO", {"Videon"},
     {"LED-Modul P4,8 Outdoor", "LED-Bodenstütze"}, {}},
    {"Video", "Bildschirme", "TV", "TV", 1, "Stk", true, 2, 8, 60, "VIDEO", {"Videon"},
     {"TV 55 Zoll", "TV 65 Zoll", "TV 75 Zoll", "Standfuß TV", "Touch-Display 55 Zoll"}, {}},
    {"Video", "Zubehör", "Medienzuspieler", "MZ", 1, "Stk", true, 1, 6, 50, "VIDEO", {"Videon"},
     {"Medienserver", "Videomischer 4 Kanal", "Videomischer 8 Kanal", "Kamera HD", "Kamerastativ",
      "HDMI-Kabel 10 m", "SDI-Kabel 50 m", "Bildsignal-Wandler"}, {}},

    {"Kabel", "Stromkabel", "Schuko", "SK", 1, "Stk", false, 30, 150, 1, "KABEL", {"Kabelwerk Süd"},
     {"Schukoverlängerung 1,5 m", "Schukoverlängerung 3 m", "Schukoverlängerung 5 m",
      "Schukoverlängerung 10 m", "Schukoverlängerung 25 m", "Steckdosenleiste 6-fach"}, {}},
    {"Kabel", "Stromkabel", "CEE 16A", "CEE16", 1, "Stk", false, 10, 60, 3, "KABEL", {"Kabelwerk Süd"},
     {"CEE 16A Kabel 5x2,5"}, {"5 m", "10 m", "25 m", "50 m"}},
    {"Kabel", "Stromkabel", "CEE 32A", "CEE32", 1, "Stk", false, 6, 30, 5, "KABEL", {"Kabelwerk Süd"},
     {"CEE 32A Kabel 5x6"}, {"5 m", "10 m", "25 m", "50 m"}},
    {"Kabel", "Signalkabel", "XLR", "XLR", 1, "Stk", false, 40, 200, 1, "KABEL", {"Kabelwerk Süd"},
     {"XLR Mikrofonkabel"}, {"1 m", "3 m", "5 m", "10 m", "20 m", "30 m"}},
    {"Kabel", "Signalkabel", "DMX", "DMX", 1, "Stk", false, 30, 120, 1, "KABEL", {"Kabelwerk Süd"},
     {"DMX-Kabel 3-pol 1 m", "DMX-Kabel 3-pol 3 m", "DMX-Kabel 3-pol 5 m", "DMX-Kabel 3-pol 10 m",
      "DMX-Kabel 3-pol 20 m", "DMX-Kabel 5-pol 10 m"}, {}},
    {"Kabel", "Signalkabel", "Netzwerk", "CAT", 1, "Stk", false, 20, 80, 2, "KABEL", {"Kabelwerk Süd"},
     {"CAT6 Kabel 1 m", "CAT6 Kabel 5 m", "CAT6 Kabel 20 m", "CAT6 Kabel 50 m", "Netzwerk-Switch 8-Port",
      "Glasfaser-Trommel 100 m"}, {}},
    {"Kabel", "Verteiler", "Stromverteiler", "SV", 1, "Stk", true, 2, 10, 25, "KABEL", {"Kabelwerk Süd"},
     {"Stromverteiler 63A", "Stromverteiler 32A", "Stromverteiler 16A", "Unterverteiler 6x Schuko"}, {}},
    {"Kabel", "Verteiler", "Multicore", "MC", 1, "Stk", false, 2, 6, 20, "KABEL", {"Kabelwerk Süd"},
     {"Multicore 24/8 30 m", "Multicore 16/4 20 m", "Multicore 32/8 50 m"}, {}},
    {"Kabel", "Adapter", "Adapter", "AD", 1, "Stk", false, 10, 60, 1, "KABEL", {"Kabelwerk Süd"},
     {"Adapter CEE16 auf Schuko", "Adapter CEE32 auf CEE16", "Adapter XLR m/f", "Adapter Klinke auf XLR",
      "Speakon-Kabel 10 m", "Speakon-Kabel 20 m", "Adapter Speakon NL4/NL8"}, {}},

    {"Mobiliar", "Tische", "Stehtische", "ST", 1, "Stk", false, 20, 120, 6, "MOBILIAR", {"Eventmöbel"},
     {"Stehtisch 80 cm", "Stehtisch 70 cm", "Husse weiß für Stehtisch", "Husse schwarz für Stehtisch"}, {}},
    {"Mobiliar", "Tische", "Bankgarnituren", "BG", 1, "Stk", false, 20, 100, 8, "MOBILIAR", {"Eventmöbel"},
     {"Bierzeltgarnitur 220 cm", "Bierzeltgarnitur 250 cm", "Klapptisch 180x80"}, {}},
    {"Mobiliar", "Stühle", "Stapelstühle", "STU", 1, "Stk", false, 40, 300, 3, "MOBILIAR", {"Eventmöbel"},
     {"Stapelstuhl schwarz", "Stapelstuhl weiß", "Barhocker chrom", "Loungesessel"}, {}},
    {"Mobiliar", "Theken", "Theken", "THE", 1, "Stk", false, 2, 10, 45, "MOBILIAR", {"Eventmöbel"},
     {"Theke LED 2 m", "Theke Holz 2 m", "Kühltheke"}, {}},
    {"Mobiliar", "Zelte", "Pavillons", "ZLT", 1, "Stk", false, 4, 20, 40, "MOBILIAR", {"Zeltbau Nord"},
     {"Faltpavillon 3x3 m", "Faltpavillon 3x6 m", "Zeltseitenwand 3 m", "Zeltgewicht 20 kg"}, {}},

    {"Verbrauch", "Klebeband", "Gaffa", "GAF", 2, "Rolle", false, 20, 200, 0, "VERBRAUCH", {"Klebewerk"},
     {"Gaffa-Band schwarz 50 mm", "Gaffa-Band weiß 50 mm", "Gaffa-Band silber 50 mm", "Markierungsband 19 mm"}, {}},
    {"Verbrauch", "Batterien", "Mignon", "BAT", 2, "Pack", false, 20, 100, 0, "VERBRAUCH", {"Voltwerk"},
     {"Batterie AA 4er", "Batterie AAA 4er", "Batterie 9V Block", "Akku AA 4er"}, {}},

    {"Dienstleistung", "Personal", "Techniker", "PERS", 4, "Std", false, 0, 0, 45, "DIENST", {"Demo"},
     {"Veranstaltungstechniker", "Meister Veranstaltungstechnik", "Bühnenhelfer", "Rigger"}, {}},
    {"Dienstleistung", "Personal", "Fahrer", "FAHR", 4, "Std", false, 0, 0, 35, "DIENST", {"Demo"},
     {"Fahrer LKW", "Fahrer Sprinter"}, {}},
    {"Dienstleistung", "Transport", "Lieferung", "LIEF", 3, "Pausch", false, 0, 0, 80, "DIENST", {"Demo"},
     {"Anlieferung bis 50 km", "Anlieferung bis 100 km", "Kilometerpauschale"}, {}},
};
// clang-format on

QString StoragePlace(const QString& branch, int number)
{
    // Rack cycles from 1 to 24 and level from 1 to 4 over the running number, so neighbouring
    // numbers land on different racks and levels.
    const int rack = number % 24 + 1;
    const int level = number % 4 + 1;
    // The central branch uses halls and two-digit racks: number 5 gives rack 6, level 2 and hall
    // 3, that is "Halle 3 / R06-2".
    if (branch == QLatin1String("ZENT"))
        return QStringLiteral("Halle %1 / R%2-%3")
            .arg(number % 3 + 1)
            .arg(rack, 2, 10, QLatin1Char('0'))
            .arg(level);
    // Other branches use their first letter, a row letter from A to F and the rack: number 5 at
    // "NORD" gives "Lager N / F6".
    return QStringLiteral("Lager %1 / %2%3").arg(branch.left(1)).arg(QChar(u'A' + number % 6)).arg(rack);
}

} // namespace

// Adds six branch rows; only "OST" gets STATUSNR 1, all others 0.
void DemoBuilder::addBranches()
{
    // "TRANS" (goods on the road) and the closed branch "OST" are never offered for selection.
    for (const auto& [branch, status] : {std::pair{"ZENT", 0}, std::pair{"NORD", 0}, std::pair{"SUED", 0},
                                         std::pair{"WEST", 0}, std::pair{"TRANS", 0}, std::pair{"OST", 1}})
        m_filialen.add({{"FILIALE", Text(branch)}, {"STATUSNR", status}});
}

// Writes the group tree with sort keys in steps of 10 and builds every article of kSubGroups; a
// group row is only written when group or top group differs from the previous entry, so the table
// must list each group's sub groups next to each other.
void DemoBuilder::addCatalogue()
{
    int topSort = 0;
    // Top groups get SORTKENNZ 10, 20 and on up to 90 in table order, "Sonderanfertigungen"
    // included.
    for (const char* top : kTopGroups)
        m_artgrupp.add({{"GRUPPENBEZ", Text(top)}, {"SORTKENNZ", topSort += 10}});

    // Key of the last group row written, group and top group joined; it starts empty, so the first
    // table entry always writes a group row.
    QString lastGroup;
    int groupSort = 0;
    int subSort = 0;
    // Runs over all articles and branches, so each branch stock gets its own place number.
    int placeNumber = 0;
    for (const SubGroupDef& def : kSubGroups) {
        const QString top = Text(def.top);
        const QString group = Text(def.group);
        // The top group belongs to the key because "Zubehör" recurs under several top groups:
        // Licht/Zubehör following Licht/Effekte writes a new group row, as does Video/Zubehör.
        if (group + top != lastGroup) {
            m_agruppen.add({{"OBERGRUPPE", top}, {"GRUPPE", group}, {"SORTKENNZ", groupSort += 10}});
            lastGroup = group + top;
        }
        // The suite matches sub groups to groups by upper-cased text; one group is stored that way.
        const QString subGroupKey = group == QLatin1String("Mischpulte") ? group.toUpper() : group;
        m_agrupp2.add({{"OBERGRUPPE", top},
                       {"GRUPPE", subGroupKey},
                       {"UNTGRUPPE", Text(def.sub)},
                       {"SORTKENNZ", subSort += 10}});

        // Expands models and variants in order: the 3-Punkt sub group has one model and nine
        // variants, giving nine names such as "Traverse 3-Punkt 290 0,5 m".
        std::vector<QString> names;
        for (const char* model : def.models) {
            if (def.variants.size() == 0)
                names.push_back(Text(model));
            for (const char* variant : def.variants)
                names.push_back(Text(model) + QLatin1Char(' ') + Text(variant));
        }
        // Numbers restart at 1000 in each sub group and grow by one per article, so the article
        // number is prefix plus position, e.g. "LS-1000"; the position also drives maker, unit
        // spelling, price, weight, power and origin below.
        int number = 1000;
        for (const QString& name : names) {
            DemoArticle a;
            a.artnr = QStringLiteral("%1-%2").arg(Text(def.prefix)).arg(number);
            a.top = top;
            a.group = group;
            a.sub = Text(def.sub);
            a.kind = def.kind;
            a.unit = Text(def.unit);
            // Odd-numbered set articles are stored as "Set" rather than "SET", so both spellings
            // occur in the data: "PA-Set mittel" at 1001 gets "Set".
            if (a.unit == QLatin1String("SET") && number % 2 == 1)
                a.unit = QStringLiteral("Set"); // set articles are recognised in any case
            // Compared upper-cased, so both spellings count as set and later fill KENNZ2 and
            // FERT_SETKENNZCH.
            a.set = a.unit.toUpper() == QLatin1String("SET");
            a.individual = def.individual;
            // Round robin over the makers: with two makers, 1000 takes the first and 1001 the
            // second.
            a.maker = Text(def.makers.begin()[(number - 1000) % static_cast<int>(def.makers.size())]);
            // TYP keeps at most the first 40 characters of the name, while the description keeps
            // it whole.
            a.typ = name.left(40);
            a.text = QStringLiteral("%1 von %2, %3 / %4").arg(name, a.maker, group, a.sub);
            a.goodsGroup = Text(def.goodsGroup);
            // The price rises by a quarter per step of a four-article cycle: base 25 at number
            // 1002 gives 25 × 1.5 = 37.5.
            a.dayPrice = def.dayPrice * (1.0 + 0.25 * ((number - 1000) % 4));
            // Weight between 0.5 and 40.4 from the number alone: 1000 × 37 mod 400 = 200, giving
            // 20.5.
            a.weight = 0.5 + ((number * 37) % 400) / 10.0;
            // Only lighting articles draw power, from 50 to 350; number 1000 mod 7 = 6 gives 350.
            a.power = def.goodsGroup == std::string_view("LICHT") ? 50.0 * ((number % 7) + 1) : 0.0;
            // Origin cycles with the number: 1000 mod 3 = 1 gives China.
            a.origin = number % 3 == 0   ? QStringLiteral("Deutschland")
                       : number % 3 == 1 ? QStringLiteral("China")
                                         : QStringLiteral("Italien");
            // Only individual articles can be workshop articles, with a 30 percent chance.
            a.workshop = a.individual && m_random.percent(30);
            a.inventory = m_random.percent(15);
            // The three weighted outcomes become INAKTIV 0, INAKTIV 1 or an empty value.
            const int activity = m_random.weighted({88, 6, 6});
            a.inactive = activity == 0 ? QVariant(0) : activity == 1 ? QVariant(1) : QVariant();
            a.marker1 = m_random.percent(10) ? QVariant(QStringLiteral("NEU")) : QVariant();

            // Piece numbers run on across the article's branches: each branch starts at
            // firstPiece, and the next starts after its s.pieces() pieces.
            int piece = 1;
            for (const QString& branch : kStockBranches) {
                // Articles with stockHigh 0 get no stock rows; writeStock then leaves their stock
                // totals and LAGERORT null.
                if (def.stockHigh == 0)
                    break;
                const bool central = branch == QLatin1String("ZENT");
                // A branch named "ZENT" is never skipped; any other is kept with a 65 percent
                // chance.
                if (!central && !m_random.percent(65))
                    continue;
                BranchStock s;
                s.branch = branch;
                // With stockLow 4 and stockHigh 16, "ZENT" draws between 4 and 16 and other
                // branches between 2 and 8.
                const int amount = central ? m_random.between(def.stockLow, def.stockHigh)
                                           : m_random.between(def.stockLow / 2, def.stockHigh / 2);
                // Consumables put their whole amount into sale stock and leave disposable stock at
                // its default; other articles rent out the amount and sometimes add one or two
                // non-disposable pieces or one to three pieces for sale.
                if (def.kind == 2) {
                    s.forSale = amount;
                } else {
                    s.disposable = amount;
                    s.nonDisposable = m_random.percent(12) ? m_random.between(1, 2) : 0;
                    s.forSale = m_random.percent(5) ? m_random.between(1, 3) : 0;
                }
                // Owned stock matches disposable stock, except in one case out of ten, where it is
                // off by one or two.
                s.owned = s.disposable;
                if (m_random.percent(10))
                    s.owned += m_random.pick({-2, -1, 1, 2});
                // Every branch stock takes its first place from the shared running number.
                s.places.append(StoragePlace(branch, placeNumber++));
                // Larger stocks sometimes get a second place holding a quarter, rounded down:
                // disposable 18 puts 4 there and leaves 14 for the first place in writeStock.
                if (s.disposable >= 10 && m_random.percent(12)) {
                    s.places.append(QStringLiteral("Zusatzlager %1").arg(branch));
                    s.extraPlace = std::floor(s.disposable / 4);
                }
                s.firstPiece = piece;
                piece += s.pieces();
                a.stock.push_back(s);
            }
            // The finished article, stock included, is handed on; its fields are not read here
            // afterwards.
            addArticle(std::move(a));
            ++number;
        }
    }
    // A group whose only sub group row has no name: the tree shows it as a leaf.
    m_agruppen.add({{"OBERGRUPPE", QStringLiteral("Sonderanfertigungen")},
                    {"GRUPPE", QStringLiteral("Kundenbauten")},
                    {"SORTKENNZ", groupSort + 10}});
    // The sub group row has an empty name and SORTKENNZ 10, while the group row above takes the
    // key after the last group written without advancing groupSort.
    m_agrupp2.add({{"OBERGRUPPE", QStringLiteral("Sonderanfertigungen")},
                   {"GRUPPE", QStringLiteral("Kundenbauten")},
                   {"UNTGRUPPE", QStringLiteral("")},
                   {"SORTKENNZ", 10}});
}

// Writes the branch stock and article tables from m_articles: each branch stock yields one row per
// storage place, and the article row carries the summed stock and the prices.
void DemoBuilder::writeStock()
{
    // Row ids for the branch stock table start at 1 on every call and count on across all
    // articles.
    int id = 1;
    for (const DemoArticle& a : m_articles) {
        double disposable = 0;
        double nonDisposable = 0;
        double current = 0;
        double forSale = 0;
        // Articles without branch stock get null stock totals and no storage place.
        const bool stocked = !a.stock.empty();
        for (const BranchStock& s : a.stock) {
            // The first place holds the branch's issued and repaired pieces: the branch stock list
            // reads only the first row of a branch.
            for (qsizetype place = 0; place < s.places.size(); ++place) {
                const bool first = place == 0;
                // The branch's disposable stock is split over its places: an extra place holds
                // extraPlace and the first the rest, so the rows still add up to s.disposable.
                const double placeDisposable = first ? s.disposable - s.extraPlace : s.extraPlace;
                const double placeNonDisposable = first ? s.nonDisposable : 0;
                // Issued and workshop pieces come off the first place only: 14 disposable with 1
                // non-disposable and 3 issued shows 12 there, while the extra place shows its 4.
                const double placeCurrent =
                    placeDisposable + placeNonDisposable - (first ? s.issuedOut + s.inWorkshop : 0);
                m_martFilBestand.add({
                    {"ID", id++},
                    {"ARTNR", a.artnr},
                    {"FILIALE", s.branch},
                    {"LAGERORT", s.places[place]},
                    {"BESTANDSOLL", placeDisposable},
                    {"BESTANDNICHTDISP", placeNonDisposable},
                    {"BESTANDAKT", placeCurrent},
                    {"BESTANDAKTVERK", first ? s.forSale : 0.0},
                    {"ARTIKEL_BESITZER_BESTANDSOLL", first ? s.owned - s.extraPlace : s.extraPlace},
                    {"BESTANDMIN", first && a.kind == 2 ? QVariant(10.0) : QVariant()},
                    {"BESTANDBEST", 0.0},
                    {"BESELLVORSCHLMENGE",
                     first && a.kind == 2 && s.forSale < 30 ? QVariant(50.0) : QVariant()},
                });
                // The article's current stock sums these place values, issued and workshop pieces
                // already taken off.
                current += placeCurrent;
            }
            // The other totals are summed per branch rather than per place, since the places only
            // split the branch amount.
            disposable += s.disposable;
            nonDisposable += s.nonDisposable;
            forSale += s.forSale;
        }
        // Every price in the article row is derived from this day price.
        const double price = a.dayPrice;
        // Rounds to cents: 37.456 becomes 37.46.
        const auto money = [](double value) { return qRound(value * 100) / 100.0; };
        const QVariant stockValue = stocked ? QVariant(disposable) : QVariant();
        // With a day price of 25, the week costs 75, the month 200, the value is 750 and the list
        // price 875; consumables sell at 4.9 plus a tenth of their weight. KUNDARTNR drops the
        // hyphen ("LS-1000" becomes "B-LS1000"), KOSTNR is 4 followed by a hundred times the goods
        // group's length ("AUDIO" gives 4500), and weight 20.5 gives "40 x 41 x 38 cm".
        m_mart.add({
            {"ARTNR", a.artnr},
            {"TYP", a.typ},
            {"BEZEICHNUNG", a.text},
            {"BESTANDSOLL", stockValue},
            {"BESTANDNICHTDISP", stocked ? QVariant(nonDisposable) : QVariant()},
            {"BESTANDAKT", stocked ? QVariant(current) : QVariant()},
            {"BESTANDAKTVERK", stocked ? QVariant(forSale) : QVariant()},
            {"BESTANDMIN", a.kind == 2 ? QVariant(40.0) : QVariant()},
            {"BESTANDBEST", 0.0},
            {"BESELLVORSCHLMENGE", a.kind == 2 && forSale < 100 ? QVariant(100.0) : QVariant()},
            {"LAGERARTIKEL", a.kind <= 2 ? 1 : 0},
            {"EINZELARTIKEL", a.individual ? 1 : 0},
            {"DISPOARTIKEL", a.kind == 1 ? 1 : 0},
            {"WERKSTATTARTIKEL", a.workshop ? 1 : 0},
            {"INVENTARARTIKEL", a.inventory ? 1 : 0},
            {"INAKTIV", a.inactive},
            {"ARTIKELART", a.kind},
            {"OBERGRUPPE", a.top},
            {"GRUPPE", a.group},
            {"UNTGRUPPE", a.sub},
            {"EINHEIT", a.unit},
            {"HERSTELLER", a.maker},
            {"KUNDARTNR", QStringLiteral("B-") + QString(a.artnr).remove(QLatin1Char('-'))},
            {"LAGERORT", a.stock.empty() ? QVariant() : QVariant(a.stock.front().places.front())},
            {"MIETPREISTAG", money(price)},
            {"MIETPREISWO", money(price * 3)},
            {"MIETPREISMO", money(price * 8)},
            {"VKPREIS1", money(a.kind == 2 ? 4.9 + a.weight / 10 : price * 20)},
            {"SORTIERUNG", a.artnr},
            {"KENNZ1", a.marker1},
            {"KENNZ2", a.set ? QVariant(QStringLiteral("SET")) : QVariant()},
            {"KENNZ3", QVariant()},
            {"KENNZ4", QVariant()},
            {"KENNZ5", QVariant()},
            {"URSPRLAND", a.origin},
            {"NETTOGEWICHT", a.weight},
            {"BRUTTOGEWICHT", money(a.weight * 1.15)},
            {"ABMESSUNGEN", QStringLiteral("%1 x %2 x %3 cm")
                                .arg(20 + static_cast<int>(a.weight) % 60)
                                .arg(30 + static_cast<int>(a.weight * 3) % 50)
                                .arg(15 + static_cast<int>(a.weight * 7) % 40)},
            {"VOLUMEN", money(a.weight / 200)},
            {"STROMVERBRAUCH", a.power},
            {"WERT", money(price * 30)},
            {"LISTENPREIS", money(price * 35)},
            {"VKPREIS2", money(price * 18)},
            {"VKPREIS3", money(price * 16)},
            {"VKPREIS4", QVariant()},
            {"VKPREIS5", QVariant()},
            {"VKPREIS6", QVariant()},
            {"KOSTNR", QStringLiteral("4%1").arg(a.goodsGroup.size() * 100)},
            {"WARENGRUPPE", a.goodsGroup},
            {"DEKPREIS", money(price * 11.5)},
            {"LEKPREIS", money(price * 12.5)},
            {"EKPREIS", money(price * 12)},
            {"FERT_SETKENNZCH", a.set ? 1 : 0},
        });
    }
}
