#pragma once

#include "core/search/SearchClauses.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <span>

// The article search's query over ~MART: the dialog's settings in, the statement lines out.

// The article kinds of the "Optionen" choices.
enum class ArticleKind
{
    Lager,     // "Lager-Artikel" (the default)
    Werkstatt, // "Werkstatt-Artikel"
    Inventar,  // "Inventar-Artikel"
    Alle,      // "Alle"
};

// The eight fields of the multi-field search, in their order, with the texts the dialog shows.
struct ArticleIntelliField
{
    const char* text;  // "Artikelnummer", …
    const char* field; // "MART.ARTNR", …
};
std::span<const ArticleIntelliField> ArticleIntelliFields();
// The eight fields as the multi-field search takes them, all ticked or all unticked.
QList<IntelliSearchField> ArticleIntelliSearchFields(bool ticked);

struct ArticleSearchSettings
{
    QString searchText;                           // EditSearch
    int minLength = 1;                            // editSQLAbStelle
    QString sortColumn = QStringLiteral("ArtNr"); // labOrderBy; the single-field search applies to it
    bool intelliSearch = false;                   // chkIntelliSuche
    QList<IntelliSearchField> intelliFields = ArticleIntelliSearchFields(false);
    ArticleKind kind = ArticleKind::Lager;
    int typeIndex = 0;             // 0 "Alle", 1..4 the ARTIKELART filtered for
    int statusIndex = 0;           // 0 "Alle", 1 "Nur aktive", 2 "Nur inaktive"
    bool onlyWithStock = false;    // chkNurMitBestand
    bool multiWarehouse = false;   // bMultiLager
    QString branch;                // the current branch of a multi-warehouse installation
    bool useGroupSelection = true; // chkBaumAuswahlVerwenden
    QString topGroup;              // labOberGruppe; "*" or empty: not restricted
    QString group;                 // labGruppe
    QString subGroup;              // labUntGruppe
    NumberSeparators separators;
};

enum class ArticleQueryOutcome
{
    Run,           // run `lines`
    TooShort,      // the search text is shorter than the minimum length: nothing happens
    NoTickedField, // the multi-field search has no field: its message was shown, the list is empty
};

struct ArticleQuery
{
    ArticleQueryOutcome outcome = ArticleQueryOutcome::Run;
    QStringList lines;  // for OpenQuery; "~" marks the table
    QString sortColumn; // the sort column after the adjustments, for the label
    QString note;       // why a sort column was not taken (German); empty otherwise

    bool mayRun() const { return outcome == ArticleQueryOutcome::Run; }
};

// The dialog's statement: the select of ~MART with the branch columns, the search condition, the kind,
// type, status, stock and group conditions, the inactive ones left out unless asked for, the order.
// Group texts go in as literals; a sort column that names no column of the result is replaced by "ARTNR"
// (with a note). An article without the inactive flag counts as active.
ArticleQuery BuildArticleQuery(const ArticleSearchSettings& settings);

// The column a sort column searches and sorts by: the branch columns stand for BESTANDSOLL, the
// calculated ARTIKELART2 for ARTIKELART, an optional "MART." is ignored. Nothing for a name that is no
// column of ~MART.
std::optional<SearchField> ArticleSearchField(const QString& sortColumn);

// The history entry's query: every article of that type (TYP).
QStringList BuildHistoryQuery(const QString& entry);

// The calculated column ARTIKELART2 ("Art").
QString ArtikelArt2(int artikelArt, int einzelArtikel);
