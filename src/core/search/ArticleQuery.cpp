/*
 * Builds the SQL text of the article search and the field lists it offers. BuildArticleQuery
 * checks the search text's length and maps the sort column onto a known ~MART column. It then adds
 * one WHERE/AND condition after another (search text, article kind, type, status, stock and
 * groups) and finally the ORDER BY. kArticleColumns gives each accepted column its search type,
 * and the intelli fields limit which names may enter the text-search condition. BuildHistoryQuery
 * and ArtikelArt2 are small helpers for the same article list.
 */
#include "core/search/ArticleQuery.h"

#include "core/data/SqlLiterals.h"

#include <QCoreApplication>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ArticleQuery)
};

using T = SearchFieldType;

struct ArticleColumn
{
    const char* name;
    SearchFieldType type;
};

// Every column of ~MART the suite defines; the search and the sort accept nothing else.
constexpr ArticleColumn kArticleColumns[] = {
    {"ARTNR", T::String},
    {"TYP", T::String},
    {"BEZEICHNUNG", T::String},
    {"BESTANDSOLL", T::Float},
    {"BESTANDNICHTDISP", T::Float},
    {"BESTANDAKT", T::Float},
    {"BESTANDAKTVERK", T::Float},
    {"BESTANDMIN", T::Float},
    {"BESTANDBEST", T::Float},
    {"BESELLVORSCHLMENGE", T::Float},
    {"LAGERARTIKEL", T::SmallInt},
    {"EINZELARTIKEL", T::SmallInt},
    {"DISPOARTIKEL", T::SmallInt},
    {"WERKSTATTARTIKEL", T::SmallInt},
    {"INVENTARARTIKEL", T::SmallInt},
    {"INAKTIV", T::SmallInt},
    {"ARTIKELART", T::SmallInt},
    {"OBERGRUPPE", T::String},
    {"GRUPPE", T::String},
    {"UNTGRUPPE", T::String},
    {"EINHEIT", T::String},
    {"HERSTELLER", T::String},
    {"KUNDARTNR", T::String},
    {"LAGERORT", T::String},
    {"MIETPREISTAG", T::Float},
    {"MIETPREISWO", T::Float},
    {"MIETPREISMO", T::Float},
    {"VKPREIS1", T::Float},
    {"SORTIERUNG", T::String},
    {"KENNZ1", T::String},
    {"KENNZ2", T::String},
    {"KENNZ3", T::String},
    {"KENNZ4", T::String},
    {"KENNZ5", T::String},
    {"URSPRLAND", T::String},
    {"NETTOGEWICHT", T::Float},
    {"BRUTTOGEWICHT", T::Float},
    {"ABMESSUNGEN", T::String},
    {"VOLUMEN", T::Float},
    {"STROMVERBRAUCH", T::Float},
    {"WERT", T::Float},
    {"LISTENPREIS", T::Float},
    {"VKPREIS2", T::Float},
    {"VKPREIS3", T::Float},
    {"VKPREIS4", T::Float},
    {"VKPREIS5", T::Float},
    {"VKPREIS6", T::Float},
    {"KOSTNR", T::String},
    {"WARENGRUPPE", T::String},
    {"DEKPREIS", T::Float},
    {"LEKPREIS", T::Float},
    {"EKPREIS", T::Float},
    {"FERT_SETKENNZCH", T::SmallInt},
};

// The labels are only marked for translation here. The field names carry the MART. prefix and are
// the only names KnownIntelliFields lets through.
constexpr ArticleIntelliField kIntelliFields[] = {
    {QT_TRANSLATE_NOOP("ArticleQuery", "Artikelnummer"), "MART.ARTNR"},
    {QT_TRANSLATE_NOOP("ArticleQuery", "Eigene Artikelnummer"), "MART.KUNDARTNR"},
    {QT_TRANSLATE_NOOP("ArticleQuery", "Obergruppe"), "MART.OBERGRUPPE"},
    {QT_TRANSLATE_NOOP("ArticleQuery", "Gruppe"), "MART.GRUPPE"},
    {QT_TRANSLATE_NOOP("ArticleQuery", "Untergruppe"), "MART.UNTGRUPPE"},
    {QT_TRANSLATE_NOOP("ArticleQuery", "Typ"), "MART.TYP"},
    {QT_TRANSLATE_NOOP("ArticleQuery", "Bezeichnung"), "MART.BEZEICHNUNG"},
    {QT_TRANSLATE_NOOP("ArticleQuery", "Hersteller"), "MART.HERSTELLER"},
};

// The constant branch columns of the result; sorting by one sorts by the group's stock.
const QStringList kBranchColumns{QStringLiteral("FILBESTGES"), QStringLiteral("FILBESTNICHTDISP"),
                                 QStringLiteral("FILBESTGESAKTMIETE"), QStringLiteral("FILBESTGESAKTVERK")};

// Stripped from sort names before lookup, and passed to the field search as the column prefix.
const QString kTablePrefix = QStringLiteral("MART.");

// Selects every ~MART column plus constant zero columns, so each result row carries the branch and
// _W columns, all 0 in the statement itself.
QStringList QueryHead()
{
    return {
        QStringLiteral("SELECT MART.*,"),
        QStringLiteral("0.0 as FILBESTGES,"),
        QStringLiteral("0.0 as FILBESTNICHTDISP,"),
        QStringLiteral("0.0 as FILBESTGESAKTMIETE,"),
        QStringLiteral("0.0 as FILBESTGESAKTVERK,"),
        QStringLiteral("0.00 as MIETPREISTAG_W, 0.00 as MIETPREISWO_W,"),
        QStringLiteral("0.00 as MIETPREISMO_W, 0.00 as VKPREIS1_W"),
    };
}

// Only the eight fields of the search may go into its condition: their names are put in unquoted.
QList<IntelliSearchField> KnownIntelliFields(const QList<IntelliSearchField>& fields)
{
    // Names match case-insensitively and are replaced by the table's spelling. Unknown names are
    // dropped, and the input's order and duplicates are kept.
    QList<IntelliSearchField> known;
    for (const IntelliSearchField& field : fields) {
        for (const ArticleIntelliField& k : kIntelliFields) {
            if (field.name.compare(QLatin1String(k.field), Qt::CaseInsensitive) == 0)
                known.append({QLatin1String(k.field), field.ticked});
        }
    }
    return known;
}

QString StockCondition(const ArticleSearchSettings& s)
{
    // Without multi-warehouse, or with no current branch, the article's own BESTANDSOLL decides.
    // In the subquery, an article with no rows for the branch gets a NULL sum, which is not > 0,
    // so the article drops out.
    if (!s.multiWarehouse || s.branch.isEmpty())
        return QStringLiteral(" MART.BESTANDSOLL > 0");
    // The current branch's stock over all its storage places.
    return QStringLiteral(" (SELECT SUM(MARTFILBESTAND.BESTANDSOLL) FROM ~MARTFILBESTAND MARTFILBESTAND "
                          "WHERE MARTFILBESTAND.ARTNR = MART.ARTNR AND MARTFILBESTAND.FILIALE = ") +
           SqlStringLiteral(s.branch) + QStringLiteral(") > 0");
}

QString GroupCondition(const char* column, const QString& text)
{
    return SqlUpper(QLatin1String(column)) + QStringLiteral(" =") + SqlStringLiteral(UpperAsDatabase(text));
}

} // namespace

std::span<const ArticleIntelliField> ArticleIntelliFields()
{
    return kIntelliFields;
}

// Returns all eight fields, each with the same ticked state.
QList<IntelliSearchField> ArticleIntelliSearchFields(bool ticked)
{
    QList<IntelliSearchField> fields;
    for (const ArticleIntelliField& field : kIntelliFields)
        fields.append({QLatin1String(field.field), ticked});
    return fields;
}

// Example: mart.filbestges becomes FILBESTGES, then BESTANDSOLL, and is found as Float.
// ARTIKELART2 becomes ARTIKELART. A name outside kArticleColumns gives nullopt.
std::optional<SearchField> ArticleSearchField(const QString& sortColumn)
{
    QString name = sortColumn.toUpper();
    if (name.startsWith(kTablePrefix))
        name.remove(0, kTablePrefix.size());
    if (kBranchColumns.contains(name))
        name = QStringLiteral("BESTANDSOLL");
    else if (name == QLatin1String("ARTIKELART2"))
        name = QStringLiteral("ARTIKELART");
    for (const ArticleColumn& column : kArticleColumns) {
        if (name == QLatin1String(column.name))
            return SearchField{name, column.type};
    }
    return std::nullopt;
}

ArticleQuery BuildArticleQuery(const ArticleSearchSettings& s)
{
    ArticleQuery q;
    q.sortColumn = s.sortColumn;
    // Checked before anything else: a text that is too short returns no lines and keeps the sort
    // column as given.
    if (s.searchText.size() < s.minLength) {
        q.outcome = ArticleQueryOutcome::TooShort;
        return q;
    }
    QStringList lines = QueryHead();
    lines << QStringLiteral("FROM ~MART MART");

    QString sort = s.sortColumn;
    // Branch columns are replaced here too, so the ORDER BY names BESTANDSOLL and not a constant
    // column.
    if (kBranchColumns.contains(sort.toUpper()))
        sort = QStringLiteral("BESTANDSOLL");
    std::optional<SearchField> field;
    if (!sort.isEmpty()) {
        field = ArticleSearchField(sort);
        if (!field) {
            q.note = Text::tr("Die Sortierspalte \"%1\" ist keine Spalte der Artikelliste; sortiert wird "
                              "nach ARTNR.")
                         .arg(sort.left(60));
            sort = QStringLiteral("ARTNR");
            field = ArticleSearchField(sort);
        } else if (!sort.toUpper().endsWith(field->name)) {
            sort = field->name; // ARTIKELART2 sorts by ARTIKELART
        }
    }

    bool first = true;
    // The first condition added gets WHERE and every later one AND, in whatever order the branches
    // below add them.
    const auto prefix = [&first] {
        const QString text = first ? QStringLiteral("WHERE ") : QStringLiteral(" AND ");
        first = false;
        return text;
    };
    const auto add = [&](const QString& condition) { lines << prefix() + condition; };

    if (!s.searchText.isEmpty()) {
        if (s.intelliSearch) {
            const IntelliSearchClause clause =
                BuildIntelliSearchClause(KnownIntelliFields(s.intelliFields), s.searchText);
            // With no known ticked field no condition can be built. The query stays empty, and the
            // outcome tells the caller why.
            if (clause.fieldCount == 0) {
                q.outcome = ArticleQueryOutcome::NoTickedField;
                q.sortColumn = sort;
                return q;
            }
            add(clause.condition);
        } else {
            // The plain search looks in the sort column, so sorting by TYP also searches TYP;
            // without a sort it searches ARTNR.
            const SearchField searched = field.value_or(SearchField{QStringLiteral("ARTNR"), T::String});
            lines << BuildFieldSearchClause(searched, s.searchText, prefix(), false, kTablePrefix,
                                            s.separators);
        }
        // A search with no sort column is sorted by article number.
        if (sort.isEmpty())
            sort = QStringLiteral("MART.ARTNR");
    }

    switch (s.kind) {
    case ArticleKind::Lager:
        add(QStringLiteral(" ( (WERKSTATTARTIKEL=0 OR WERKSTATTARTIKEL IS NULL) AND (INVENTARARTIKEL=0 OR "
                           "INVENTARARTIKEL IS NULL) )"));
        break;
    case ArticleKind::Werkstatt:
        add(QStringLiteral(" (WERKSTATTARTIKEL=1)"));
        break;
    case ArticleKind::Inventar:
        add(QStringLiteral(" (INVENTARARTIKEL=1)"));
        break;
    case ArticleKind::Alle:
        break;
    }
    // Only indexes 1 to 4 filter by type; 0 or any other value adds no condition.
    if (s.typeIndex >= 1 && s.typeIndex <= 4)
        add(QStringLiteral(" ARTIKELART=") + IntToSqlText(s.typeIndex));
    if (s.statusIndex == 1)
        add(QStringLiteral("(INAKTIV=0 or INAKTIV is null) "));
    else if (s.statusIndex == 2)
        add(QStringLiteral("INAKTIV=1"));
    if (s.onlyWithStock)
        add(StockCondition(s));
    if (s.useGroupSelection) {
        if (!s.topGroup.isEmpty() && s.topGroup != QLatin1String("*"))
            add(GroupCondition("OBERGRUPPE", s.topGroup));
        if (!s.group.isEmpty())
            add(GroupCondition("GRUPPE", s.group));
        if (!s.subGroup.isEmpty())
            add(GroupCondition("UNTGRUPPE", s.subGroup));
    }
    // An article without the flag is active, as "Nur aktive" has it.
    if (s.statusIndex != 2)
        add(QStringLiteral(" (INAKTIV <> 1 OR INAKTIV IS NULL)"));
    // With no search text and no sort column, the statement has no ORDER BY.
    if (!sort.isEmpty()) {
        const QString upper = sort.toUpper();
        lines << (upper.contains(kTablePrefix) ? QStringLiteral("ORDER BY ") + upper
                                               : QStringLiteral("ORDER BY MART.") + upper);
    }
    q.lines = lines;
    q.sortColumn = sort;
    return q;
}

// The entry must equal TYP exactly. WHERE and the condition go on two separate lines of the
// statement.
QStringList BuildHistoryQuery(const QString& entry)
{
    return QueryHead() << QStringLiteral("FROM ~MART MART WHERE ")
                       << QStringLiteral("TYP=") + SqlStringLiteral(entry);
}

// Type 1 is split by the single-article flag. Types outside 1 to 4 give an empty text.
QString ArtikelArt2(int artikelArt, int einzelArtikel)
{
    switch (artikelArt) {
    case 1:
        return einzelArtikel == 1 ? QStringLiteral("ME") : QStringLiteral("MM");
    case 2:
        return QStringLiteral("VM");
    case 3:
        return QStringLiteral("DI");
    case 4:
        return QStringLiteral("AZ");
    default:
        return QString();
    }
}
