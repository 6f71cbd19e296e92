#pragma once

#include "core/lists/ListColumns.h"

#include <QColor>
#include <QString>
#include <span>

// The article search's result columns in their order (title lines split by "~", widths in characters).
// Only these are shown; the other fields of ~MART stay in the rows for the colour rules.
std::span<const ListColumn> ArticleSearchColumns();

enum class ArticleColumnKind
{
    Text,
    Number,
    Check,      // 1 ticked, anything else an empty box
    Money,      // "0,.00"
    Calculated, // ARTIKELART2
};
ArticleColumnKind ArticleColumnKindOf(const QString& field);

// The stock columns a user who may not change the warehouse does not see in multi-warehouse installations.
std::span<const char* const> ArticleOwnStockColumns();

// What the colour rules read of a row.
struct ArticleRowFacts
{
    int artikelArt = 0;
    bool set = false; // EINHEIT is "SET"
    double bestandSoll = 0;
    double bestandAkt = 0;
    double bestandAktVerk = 0;
};

struct ArticleSessionFlags
{
    bool bMultiLager = false;
    bool bUserDarfLagerWechseln = true;
};

// A cell's look; an invalid colour keeps the list's own.
struct ArticleCellLook
{
    QColor background;
    QColor text;
    bool bold = false;
    bool calculatedFont = false; // "Courier New" 8 point bold italic
};

// The rules in their order, a later one overriding an earlier one. `ownBackground` is the background the
// list draws without a rule (the highlight when selected): the hidden stock figures take it as text colour.
ArticleCellLook ArticleCellColours(const ArticleRowFacts& row, const QString& field, bool selected,
                                   const ArticleSessionFlags& flags, const QColor& ownBackground,
                                   const QColor& buttonFace);
