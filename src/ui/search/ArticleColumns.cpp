#include "ui/search/ArticleColumns.h"

#include <array>

namespace {

using K = ColumnKind;

const std::array<ListColumn, 31> kColumns{{
    {"ARTNR", "Art.Nr.", 13},
    {"TYP", "Typ", 21},
    {"BEZEICHNUNG", "Bezeichnung", 39},
    {"BESTANDSOLL", "Ges.-~Best.", 8, K::Quantity},
    {"BESTANDAKT", "Akt.~Best.", 7, K::Quantity},
    {"BESTANDNICHTDISP", "Nicht~Disp.", 8, K::Quantity},
    {"LAGERARTIKEL", "Lager~artikel", 6, K::Integer},
    {"EINZELARTIKEL", "Einzel-~Artikel", 6, K::Integer},
    {"MIETPREISTAG", "Mietpreis~Tag", 11, K::Quantity},
    {"VKPREIS1", "VK 1", 10, K::Quantity},
    {"OBERGRUPPE", "Obergruppe", 9},
    {"GRUPPE", "Gruppe", 7},
    {"UNTGRUPPE", "Unt.Gruppe", 10},
    {"EINHEIT", "Einheit", 10},
    {"HERSTELLER", "Hersteller", 20},
    {"KundArtNr", "Bestell.Nr.", 20},
    {"ARTIKELART", "Art.~art", 7, K::Integer},
    {"DISPOARTIKEL", "Dispo.~Artikel", 6, K::Integer},
    {"LAGERORT", "Lager~ort", 14},
    {"MIETPREISWO", "Mietpreis~Wo", 11, K::Quantity},
    {"MIETPREISMO", "Mietpreis~Mon.", 12, K::Quantity},
    {"ARTIKELART2", "Art", 12},
    {"BESTANDAKTVERK", "Verk.~Bestand", 8, K::Quantity},
    {"BESTANDMIN", "Mind.~Best.", 5, K::Quantity},
    {"BESTANDBEST", "Best.~best.", 5, K::Quantity},
    {"BESELLVORSCHLMENGE", "Best.vor.~menge", 7, K::Quantity},
    {"FilBestGes", "Fil.~Ges.", 10, K::Quantity},
    {"FilBestNichtDisp", "Fil.~N.Disp", 10, K::Quantity},
    {"FilBestGesAktMiete", "Fil.~Akt.Miete", 10, K::Quantity},
    {"FilBestGesAktVerk", "Fil.~Akt.Verk", 10, K::Quantity},
    {"SORTIERUNG", "Sortierung", 20},
}};

const std::array<const char*, 4> kOwnStock{"BESTANDSOLL", "BESTANDAKT", "BESTANDAKTVERK", "BESTANDNICHTDISP"};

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

ArticleColumnKind ArticleColumnKindOf(const QString& field)
{
    if (IsOneOf(field, {"LAGERARTIKEL", "EINZELARTIKEL", "DISPOARTIKEL"}))
        return ArticleColumnKind::Check;
    if (IsOneOf(field, {"MIETPREISTAG", "VKPREIS1", "MIETPREISWO", "MIETPREISMO"}))
        return ArticleColumnKind::Money;
    if (Is(field, "ARTIKELART2"))
        return ArticleColumnKind::Calculated;
    for (const ListColumn& column : kColumns) {
        if (Is(field, column.field))
            return column.kind == ColumnKind::Text ? ArticleColumnKind::Text : ArticleColumnKind::Number;
    }
    return ArticleColumnKind::Text;
}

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
    if (!selected) {
        if (row.artikelArt == 2)
            set(aqua, Qt::black);
        if (IsOneOf(field, {"MIETPREISTAG_W", "MIETPREISWO_W", "MIETPREISMO_W", "VKPREIS1_W"}))
            set(QColor(0xB9, 0xFF, 0xB9), Qt::black);
        if (row.set)
            set(Qt::white, Qt::blue);
        if (Is(field, "ARTIKELART2")) {
            set(buttonFace, Qt::white);
            look.calculatedFont = true;
        }
    }
    const auto red = [&] {
        if (selected)
            look.background = Qt::red;
        else
            look.text = Qt::red;
    };
    if (row.artikelArt == 1 && !row.set && (row.bestandSoll <= 0 || row.bestandAkt <= 0))
        red();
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
    if (row.set && Is(field, "BESTANDAKTVERK"))
        set(aqua, Qt::black);
    if (!selected && flags.bMultiLager) {
        if (IsOneOf(field, {"FILBESTGES", "FILBESTNICHTDISP", "FILBESTGESAKTMIETE", "FILBESTGESAKTVERK"}))
            look.bold = true;
        if (IsOwnStock(field))
            look.text = QColor(0x40, 0x40, 0x40);
    }
    if (flags.bMultiLager && !flags.bUserDarfLagerWechseln && IsOwnStock(field))
        look.text = look.background.isValid() ? look.background : ownBackground;
    return look;
}
