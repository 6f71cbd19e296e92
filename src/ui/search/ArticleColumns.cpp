/*
 * Holds the article search's column table and the rules that turn a field name into a display
 * kind, and a row's facts into a cell's colours. Field names are matched without regard to case
 * throughout, so upper- or mixed-case names from a result find the same column.
 * ArticleColumnKindOf and ArticleCellColours depend only on their arguments and the fixed tables:
 * the model asks the first how to format each cell, and the delegate asks the second each time it
 * paints one.
 */
#include "ui/search/ArticleColumns.h"

#include "core/app/UserRights.h"

#include <QCoreApplication>
#include <array>

namespace {

using K = ColumnKind;

// The order here is the order of the view's columns and the index the model and the stored layout
// use, so inserting an entry shifts every later column. The number is the width in characters.
// Entries with no kind take the ListColumn's default.
const std::array<ListColumn, 31> kColumns{{
    {"ARTNR", QT_TRANSLATE_NOOP("ListColumns", "Art.Nr."), 13},
    {"TYP", QT_TRANSLATE_NOOP("ListColumns", "Typ"), 21},
    {"BEZEICHNUNG", QT_TRANSLATE_NOOP("ListColumns", "Bezeichnung"), 39},
    {"BESTANDSOLL", QT_TRANSLATE_NOOP("ListColumns", "Ges.-~Best."), 8, K::Quantity},
    {"BESTANDAKT", QT_TRANSLATE_NOOP("ListColumns", "Akt.~Best."), 7, K::Quantity},
    {"BESTANDNICHTDISP", QT_TRANSLATE_NOOP("ListColumns", "Nicht~Disp."), 8, K::Quantity},
    {"LAGERARTIKEL", QT_TRANSLATE_NOOP("ListColumns", "Lager~artikel"), 6, K::Integer},
    {"EINZELARTIKEL", QT_TRANSLATE_NOOP("ListColumns", "Einzel-~Artikel"), 6, K::Integer},
    {"MIETPREISTAG", QT_TRANSLATE_NOOP("ListColumns", "Mietpreis~Tag"), 11, K::Quantity},
    {"VKPREIS1", QT_TRANSLATE_NOOP("ListColumns", "VK 1"), 10, K::Quantity},
    {"OBERGRUPPE", QT_TRANSLATE_NOOP("ListColumns", "Obergruppe"), 9},
    {"GRUPPE", QT_TRANSLATE_NOOP("ListColumns", "Gruppe"), 7},
    {"UNTGRUPPE", QT_TRANSLATE_NOOP("ListColumns", "Unt.Gruppe"), 10},
    {"EINHEIT", QT_TRANSLATE_NOOP("ListColumns", "Einheit"), 10},
    {"HERSTELLER", QT_TRANSLATE_NOOP("ListColumns", "Hersteller"), 20},
    {"KundArtNr", QT_TRANSLATE_NOOP("ListColumns", "Bestell.Nr."), 20},
    {"ARTIKELART", QT_TRANSLATE_NOOP("ListColumns", "Art.~art"), 7, K::Integer},
    {"DISPOARTIKEL", QT_TRANSLATE_NOOP("ListColumns", "Dispo.~Artikel"), 6, K::Integer},
    {"LAGERORT", QT_TRANSLATE_NOOP("ListColumns", "Lager~ort"), 14},
    {"MIETPREISWO", QT_TRANSLATE_NOOP("ListColumns", "Mietpreis~Wo"), 11, K::Quantity},
    {"MIETPREISMO", QT_TRANSLATE_NOOP("ListColumns", "Mietpreis~Mon."), 12, K::Quantity},
    {"ARTIKELART2", QT_TRANSLATE_NOOP("ListColumns", "Art"), 12},
    {"BESTANDAKTVERK", QT_TRANSLATE_NOOP("ListColumns", "Verk.~Bestand"), 8, K::Quantity},
    {"BESTANDMIN", QT_TRANSLATE_NOOP("ListColumns", "Mind.~Best."), 5, K::Quantity},
    {"BESTANDBEST", QT_TRANSLATE_NOOP("ListColumns", "Best.~best."), 5, K::Quantity},
    {"BESELLVORSCHLMENGE", QT_TRANSLATE_NOOP("ListColumns", "Best.vor.~menge"), 7, K::Quantity},
    {"FilBestGes", QT_TRANSLATE_NOOP("ListColumns", "Fil.~Ges."), 10, K::Quantity},
    {"FilBestNichtDisp", QT_TRANSLATE_NOOP("ListColumns", "Fil.~N.Disp"), 10, K::Quantity},
    {"FilBestGesAktMiete", QT_TRANSLATE_NOOP("ListColumns", "Fil.~Akt.Miete"), 10, K::Quantity},
    {"FilBestGesAktVerk", QT_TRANSLATE_NOOP("ListColumns", "Fil.~Akt.Verk"), 10, K::Quantity},
    {"SORTIERUNG", QT_TRANSLATE_NOOP("ListColumns", "Sortierung"), 20},
}};

// The four own-stock fields: IsOwnStock reads them for the colour rule, and ArticleOwnStockColumns
// hands them out for hiding the columns.
const std::array<const char*, 4> kOwnStock{"BESTANDSOLL", QT_TRANSLATE_NOOP("ListColumns", "BESTANDAKT"),
                                           "BESTANDAKTVERK", "BESTANDNICHTDISP"};

// True when field equals any of the names, ignoring case; an empty list gives false.
bool IsOneOf(const QString& field, std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        if (field.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool IsOwnStock(const QString& field)
{
    return IsOneOf(field, {kOwnStock[0], kOwnStock[1], kOwnStock[2], kOwnStock[3]});
}

bool Is(const QString& field, const char* name)
{
    return field.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

} // namespace

std::span<const ListColumn> ArticleSearchColumns()
{
    return kColumns;
}

std::span<const char* const> ArticleOwnStockColumns()
{
    return kOwnStock;
}

// The kinds are tried in a fixed order, so the Integer columns LAGERARTIKEL, EINZELARTIKEL and
// DISPOARTIKEL become Check and the four prices become Money before the table is read. After that
// a Text column stays Text and any other kind becomes Number, so BESTANDAKT (Quantity) gives
// Number. A field missing from the table falls back to Text.
ArticleColumnKind ArticleColumnKindOf(const QString& field)
{
    if (IsOneOf(field, {"LAGERARTIKEL", QT_TRANSLATE_NOOP("ListColumns", "EINZELARTIKEL"), "DISPOARTIKEL"}))
        return ArticleColumnKind::Check;
    if (IsOneOf(field,
                {"MIETPREISTAG", QT_TRANSLATE_NOOP("ListColumns", "VKPREIS1"), "MIETPREISWO", "MIETPREISMO"}))
        return ArticleColumnKind::Money;
    if (Is(field, "ARTIKELART2"))
        return ArticleColumnKind::Calculated;
    for (const ListColumn& column : kColumns) {
        if (Is(field, column.field))
            return column.kind == ColumnKind::Text ? ArticleColumnKind::Text : ArticleColumnKind::Number;
    }
    return ArticleColumnKind::Text;
}

// Each rule overwrites what an earlier one set, so the last rule that matches a cell decides its
// colour.
ArticleCellLook ArticleCellColours(const ArticleRowFacts& row, const QString& field, bool selected,
                                   const ArticleSessionFlags& flags, const QColor& ownBackground,
                                   const QColor& buttonFace)
{
    const QColor aqua(0x00, 0xFF, 0xFF);
    ArticleCellLook look;
    const auto set = [&look](const QColor& background, const QColor& text) {
        look.background = background;
        look.text = text;
    };
    // These background rules touch only unselected cells. Within them a set's white on blue
    // replaces the aqua of a type 2 row.
    if (!selected) {
        if (row.artikelArt == 2)
            set(aqua, Qt::black);
        if (IsOneOf(field, {"MIETPREISTAG_W", QT_TRANSLATE_NOOP("ListColumns", "MIETPREISWO_W"),
                            "MIETPREISMO_W", "VKPREIS1_W"}))
            set(QColor(0xB9, 0xFF, 0xB9), Qt::black);
        if (row.set)
            set(Qt::white, Qt::blue);
        if (Is(field, "ARTIKELART2")) {
            set(buttonFace, Qt::white);
            look.calculatedFont = true;
        }
    }
    // The warning colour: a selected cell gets a red background, an unselected one red text.
    const auto red = [&] {
        if (selected)
            look.background = Qt::red;
        else
            look.text = Qt::red;
    };
    // A type 1 article that is not a set is flagged when its target or its current stock is zero
    // or below.
    if (row.artikelArt == 1 && !row.set && (row.bestandSoll <= 0 || row.bestandAkt <= 0))
        red();
    // Example, an unselected type 2 row, field BESTANDAKT, bestandAkt 0: first aqua on black, then
    // red text, then light cyan for both background and text, so the figure blends into its cell.
    if (row.artikelArt == 2 && !row.set) {
        if (row.bestandAktVerk <= 0)
            red();
        if (Is(field, "BESTANDSOLL"))
            set(Qt::yellow, Qt::red);
        else if (Is(field, "BESTANDAKT")) {
            if (row.bestandAkt > 0)
                set(Qt::yellow, Qt::red);
            else
                set(QColor(0x80, 0xFF, 0xFF), QColor(0x80, 0xFF, 0xFF));
        } else if (Is(field, "BESTANDAKTVERK"))
            set(aqua, Qt::black);
    }
    // For a set, BESTANDAKTVERK is aqua on black whether or not the row is selected.
    if (row.set && Is(field, "BESTANDAKTVERK"))
        set(aqua, Qt::black);
    // In multi-warehouse installations the branch totals are bold and the own-stock figures grey
    // on unselected rows.
    if (!selected && flags.bMultiLager) {
        if (IsOneOf(field, {"FILBESTGES", QT_TRANSLATE_NOOP("ListColumns", "FILBESTNICHTDISP"),
                            "FILBESTGESAKTMIETE", "FILBESTGESAKTVERK"}))
            look.bold = true;
        if (IsOwnStock(field))
            look.text = QColor(0x40, 0x40, 0x40);
    }
    // A user who may not see own stock gets its text in the cell's background colour: the rule's
    // background if one was set, otherwise the list's own. The number is drawn but cannot be read.
    if (!SeesOwnStockColumns(flags.bMultiLager, flags.bUserDarfLagerWechseln) && IsOwnStock(field))
        look.text = look.background.isValid() ? look.background : ownBackground;
    return look;
}
