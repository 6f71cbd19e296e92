/*
 * Builds the SQL text, as lists of lines, for the day computation's sets and for the order list.
 * Each set can be built for one article (artNr) or for many at once (articles). In the batch form
 * the table is cross-joined with a numbered REQUESTED table, and a CASE maps each number to its
 * article. That number leads every row, so the loader can tell which requested article a row
 * answers. Status codes come from the options, and literals come from the SqlLiterals helpers.
 */
#include "core/dispo/MovementStatements.h"

#include "core/data/SqlLiterals.h"

#include <algorithm>

namespace {

// The single article as a quoted literal. Used by the single-article conditions, and always by
// OrderListStatement.
QString A(const MovementContext& c)
{
    return SqlStringLiteral(c.artNr);
}

// A batch is any non-empty `articles`; Is, IsOneOf, Tag and From then switch to their batch forms.
bool IsBatch(const MovementContext& c)
{
    return !c.articles.isEmpty();
}

// The article condition after the column: "= A", or for the articles read at once the requested key of
// the row (the statement then reads from RequestedKeysTable too).
QString Is(const MovementContext& c, const char* equals)
{
    // `equals` is dropped in the batch form, because IsRequestedKey begins with its own "= ".
    if (!IsBatch(c))
        return QLatin1String(equals) + A(c);
    return QLatin1Char(' ') + IsRequestedKey(c.articles);
}

// Only a filter: the articles read at once, as an IN-list.
QString IsOneOf(const MovementContext& c, const char* equals)
{
    // For articles {"A","B"} this gives " IN ('A','B')". Rows carry no requested key, so the
    // caller matches them by their own columns.
    if (!IsBatch(c))
        return QLatin1String(equals) + A(c);
    QStringList literals;
    literals.reserve(c.articles.size());
    for (const QString& article : c.articles)
        literals << SqlStringLiteral(article);
    return QStringLiteral(" IN (") + literals.join(QLatin1Char(',')) + QLatin1Char(')');
}

// The first column of a statement for the articles read at once: the row's requested key.
QString Tag(const MovementContext& c)
{
    // The trailing ", " lets the statement's fixed column list follow directly.
    return IsBatch(c) ? QStringLiteral("REQUESTED.") + QLatin1String(RequestKeyColumn) + QStringLiteral(", ")
                      : QString();
}

// The FROM line's tables: the suite table, behind the requested keys for the articles read at once.
QString From(const MovementContext& c, const char* table)
{
    // The cross join pairs each table row with every number 0 to n-1. Is's CASE condition keeps
    // only pairs whose number names the row's article. An article listed twice therefore returns
    // its rows twice, once per number.
    if (!IsBatch(c))
        return QLatin1String(table);
    return RequestedKeysTable(c.articles.size()) + QStringLiteral(" CROSS JOIN ") + QLatin1String(table);
}

QString F(const MovementContext& c)
{
    return SqlStringLiteral(c.branch);
}

// V and B are the period's first and last day. A row overlaps the period when DATVON <= B and
// DATBIS >= V.
QString V(const MovementContext& c)
{
    return SqlDateValueLiteral(c.from);
}

QString B(const MovementContext& c)
{
    return SqlDateValueLiteral(c.to);
}

QString L(const MovementContext& c)
{
    return IntToSqlText(c.lfdNr);
}

// The UNION matches columns by position, so each transport value is read under the position
// statement's name: TRANSKO_ID as AUFTRNR and BEARBEITUNGS_STATUS_NR as UNTPOSNR. MENGE becomes
// AUFTRMENGE, STATUSNR is 0, SONDERSTATUS is 1 and KENNZMIETEVERKAUF is 0. KENNZ3 is TRANSPORT_ART
// + 1000 (type 2 reads 1002) and LIEFERMENGE becomes FAKTOR. AKTAUSGMENGE_EMPFANG becomes
// BER_EINHEIT, and the two transport branches become PRODMI and BEREINHEIT. A column added to one
// SELECT must be added at the same place in the other.
void AddTransportPart(QStringList& s, const MovementContext& c)
{
    // Transports are always filtered by c.branch, as first or second transport branch, whether or
    // not HasBranchFilter holds. UNION also drops rows that are identical in both parts.
    s += QStringList{
        QStringLiteral("UNION"),
        QStringLiteral("SELECT ") + Tag(c) + QStringLiteral("TRANSKO_ID , POSNR, "),
        QStringLiteral("BEARBEITUNGS_STATUS_NR, "),
        QStringLiteral("ARTNR, 0, "),
        QStringLiteral("MENGE, "),
        QStringLiteral("0, 0, 0, "),
        IntToSqlText(0) + QStringLiteral(" ,"),
        QStringLiteral(" FILIALE,"),
        QStringLiteral("DATVON, ZEITVON, ZEITBIS, DATBIS, "),
        QStringLiteral("AKTAUSGMENGE, 0, "),
        QStringLiteral("0, "),
        QStringLiteral("0, 1, 0, "),
        QStringLiteral("TRANSPORT_ART + 1000, "),
        QStringLiteral("LIEFERMENGE, "),
        QStringLiteral("AKTAUSGMENGE_EMPFANG, "),
        QStringLiteral("ERST_TRANSP_FILIALE, "),
        QStringLiteral("ZWEIT_TRANSP_FILIALE "),
        QStringLiteral("FROM ") + From(c, "~TRANSPO"),
        QStringLiteral("WHERE "),
        QStringLiteral("      (ARTNR") + Is(c, " = ") + QLatin1Char(')'),
        QStringLiteral("AND   (BEARBEITUNGS_STATUS_NR IN (1,2,3,4) )"),
        QStringLiteral("AND ("),
        QStringLiteral("        (DATVON <= ") + B(c) + QLatin1Char(')'),
        QStringLiteral("      AND"),
        QStringLiteral("        (DATBIS >= ") + V(c) + QLatin1Char(')'),
        QStringLiteral("     )"),
        QStringLiteral("AND ("),
        QStringLiteral("        (ERST_TRANSP_FILIALE = ") + F(c) + QLatin1Char(')'),
        QStringLiteral("      OR "),
        QStringLiteral("        (ZWEIT_TRANSP_FILIALE = ") + F(c) + QLatin1Char(')'),
        QStringLiteral("     )"),
    };
}

} // namespace

// Codes come out in the fixed order 1, 2, 3, 4, 6, whatever options are set. For example, Auftr
// and Abgeschl on give {2, 6}.
QList<int> StatusCodes(const DispoOptions& o)
{
    QList<int> codes;
    const std::pair<int, DispoOption> order[] = {{1, DispoOption::Aktiv},
                                                 {2, DispoOption::Auftr},
                                                 {3, DispoOption::Angebote},
                                                 {4, DispoOption::Intern},
                                                 {6, DispoOption::Abgeschl}};
    for (const auto& [code, option] : order) {
        if (o.isOn(option))
            codes << code;
    }
    return codes;
}

// Empty when no kind is on. PositionStatement then leaves out the status test, and
// OrderListStatement lets the period alone decide.
QString StatusList(const DispoOptions& o)
{
    QStringList codes;
    for (const int code : StatusCodes(o))
        codes << QString::number(code);
    return codes.join(QLatin1Char(','));
}

// With mietVerkauf, rows with KENNZMIETEVERKAUF 3 are read along with those marked 1.
QString RentalSaleCondition(bool mietVerkauf)
{
    return mietVerkauf ? QStringLiteral("(KENNZMIETEVERKAUF=1 or KENNZMIETEVERKAUF=3)")
                       : QStringLiteral("KENNZMIETEVERKAUF=1");
}

// An empty branch or "*" reads every branch.
bool HasBranchFilter(const MovementContext& c)
{
    return c.bMultiLager && !c.branch.isEmpty() && c.branch != QLatin1String("*");
}

// The closing condition is (first part) OR (period part), since AND binds before OR. Without
// bDispoCheckOhneVergangene, the first part reads rows with STATUSNR 1 whose DATBIS lies before
// overdueBefore, or before the period start when overdueBefore is invalid, whatever the period.
// The period part needs an overlap, plus the chosen statuses when any are on.
QStringList PositionStatement(const MovementContext& c)
{
    const QString statuses = StatusList(c.options);
    QStringList s{QStringLiteral("SELECT ") + Tag(c) + QStringLiteral("AUFTRNR,POSNR, "),
                  QStringLiteral("UNTPOSNR, "),
                  QStringLiteral("ARTNR,LFDNR, "),
                  QStringLiteral("AUFTRMENGE, "),
                  QStringLiteral("FREMDMENGE,TransferMenge,RESERVEMENGE, STATUSNR, FILIALE, "),
                  QStringLiteral("DATVON,ZEITVON,ZEITBIS,DATBIS,AKTAUSGMENGE,AUSGFREMDMENGE, "),
                  QStringLiteral("BISHRUECKMENGE, "),
                  QStringLiteral("PRIO,SONDERSTATUS,KENNZMIETEVERKAUF, "),
                  QStringLiteral("KENNZ3, "),
                  QStringLiteral("FAKTOR, "),
                  QStringLiteral("BER_EINHEIT, "),
                  QStringLiteral("PRODMI, "),
                  QStringLiteral("BEREINHEIT"),
                  QStringLiteral("FROM ") + From(c, "~MAUFPO"),
                  QStringLiteral("WHERE (ARTNR") + Is(c, " = ") + QStringLiteral(" ) AND ") +
                      RentalSaleCondition(c.mietVerkauf) + QStringLiteral(" AND")};
    if (HasBranchFilter(c))
        s << QStringLiteral("FILIALE=") + F(c) + QStringLiteral(" AND ");
    s << QStringLiteral("POSNR < 9000 AND ");
    if (c.lfdNr > 0)
        s << QStringLiteral("(LFDNR = ") + L(c) + QStringLiteral(") AND");
    s << QStringLiteral("(");
    if (!c.bDispoCheckOhneVergangene)
        s << QStringLiteral("            (DATBIS < ") +
                 (c.overdueBefore.isValid() ? SqlDateValueLiteral(c.overdueBefore) : V(c)) +
                 QStringLiteral(") AND (STATUSNR = 1) ")
          << QStringLiteral("      OR ");
    s << QStringLiteral("           (")
      << QStringLiteral("             (DATVON <= ") + B(c) + QLatin1Char(')')
      << QStringLiteral("              AND ")
      << QStringLiteral("             (DATBIS >= ") + V(c) + QLatin1Char(')');
    if (!statuses.isEmpty())
        s << QStringLiteral("AND (STATUSNR IN (") + statuses + QStringLiteral("))");
    s << QStringLiteral("           )") << QStringLiteral(")");
    if (c.options.isOn(DispoOption::Transporte))
        AddTransportPart(s, c);
    return s;
}

// Repairs have no lower date bound. Every repair with STATUSNR below 3 and LFDNR above 0 entered
// on or before the period end is read, however old.
QStringList RepairStatement(const MovementContext& c)
{
    QStringList s{QStringLiteral("SELECT ") + Tag(c) +
                      QStringLiteral("REPNR, STATUSNR, ARTNR, LFDNR, ERFDAT, FERTIGSOLLDAT, FERTIGISTDAT"),
                  QStringLiteral("FROM ") + From(c, "~REPAUF"),
                  QStringLiteral("WHERE (ARTNR") + Is(c, " = ") + QStringLiteral(") AND"),
                  QStringLiteral("( STATUSNR < 3 ) AND")};
    if (c.lfdNr > 0)
        s << QStringLiteral("(LFDNR = ") + L(c) + QStringLiteral(") AND");
    s << QStringLiteral(" (LFDNR > 0 ) AND ") << QStringLiteral("( ERFDAT <= ") + B(c) + QLatin1Char(')');
    if (HasBranchFilter(c))
        s << QStringLiteral("AND FILIALE=") + F(c);
    return s;
}

// No date condition: every position of the article with KENNZMIETEKAUF 1 and STATUSNR 2 is read.
QStringList PurchaseStatement(const MovementContext& c)
{
    return {QStringLiteral("select ") + Tag(c) +
                QStringLiteral("BESTNR, POSNR, UNTPOSNR, STATUSNR, STATUSTEXT, ARTIKELART, ARTIKELHERKUNFT, "
                               "KENNZMIETEKAUF,ID_STRING,"),
            QStringLiteral("AUFTRMENGE, BISHLIEFERMENGE, LAGERBUCHMENGE,LIEFERSOLLDAT"),
            QStringLiteral("from ") + From(c, "~BESTPO BESTPO"),
            QStringLiteral("where ArtNr") + Is(c, "="),
            QStringLiteral("and KENNZMIETEKAUF=1"),
            QStringLiteral("and STATUSNR=2")};
}

// Matches the article against FERTIGARTNR, with the same FERTIGZUBEREICH and STATUSNR limits that
// PurchaseProductionStatement puts on F.
QStringList ProductionStatement(const MovementContext& c)
{
    return {QStringLiteral("select ") + Tag(c) +
                QStringLiteral("AUFTRNR, STATUSNR, BEGINNSOLLDAT, BEGINNSOLLZEIT, FERTIGSOLLDAT, "
                               "FERTIGSOLLZEIT,VERP_EINHEIT,"),
            QStringLiteral(
                "STLIARTNR, FERTIGARTNR, FERTIGZUBEREICH, MENGESOLL, MENGEFERTIG, CHARGENNR, EINZELARTIKEL, "
                "FERTIGUNGSART, LIEFERDATUM"),
            QStringLiteral("from ") + From(c, "~FERAGKOP"),
            QStringLiteral("where FERTIGARTNR") + Is(c, "="),
            QStringLiteral("and FERTIGZUBEREICH=2"),
            QStringLiteral("and STATUSNR < 5"),
            QStringLiteral("order by FERTIGSOLLDAT")};
}

// Always for the single article, even when `articles` is set. Repair rows fill the position
// columns with fixed values: PRIO 2, AUFTRMENGE and AKTAUSGMENGE 1, an empty FILIALE, a 40-blank
// VERSANDART, and HERKUNFT 1 where positions give 0. HERKUNFT lets the reader tell the two apart.
QStringList OrderListStatement(const MovementContext& c)
{
    const QString statuses = StatusList(c.options);
    // The first SELECT names its columns, so that the compound statement's ORDER BY resolves on every
    // database (SQLite matches it against the first SELECT, where AUFTRNR alone is ambiguous).
    QStringList s{
        QStringLiteral("SELECT PO.AUFTRNR AS AUFTRNR, PO.STATUSNR AS STATUSNR, PO.STATUSTEXT AS STATUSTEXT, "
                       "PO.KENNZMIETEVERKAUF AS KENNZMIETEVERKAUF, PO.FILIALE AS FILIALE,PO.ARTNR AS ARTNR, "
                       "PO.LFDNR AS LFDNR,PO.PRIO AS PRIO,PO.SONDERSTATUS AS SONDERSTATUS,"),
        QStringLiteral("PO.DATVON AS DATVON, PO.ZEITVON AS ZEITVON, PO.DATBIS AS DATBIS, "),
        QStringLiteral("NULL AS FERTIGISTDAT,"),
        QStringLiteral("PO.ZEITBIS AS ZEITBIS,"),
        QStringLiteral(
            "PO.AUFTRMENGE AS AUFTRMENGE, PO.FREMDMENGE AS FREMDMENGE, PO.TransferMenge AS TransferMenge, "
            "PO.RESERVEMENGE AS RESERVEMENGE, PO.AKTAUSGMENGE AS AKTAUSGMENGE, "
            "PO.AUSGFREMDMENGE AS AUSGFREMDMENGE, PO.BISHRUECKMENGE AS BISHRUECKMENGE,"),
        QStringLiteral(
            "KO.ADRKURZNAME AS KUNDE, KO.VERANSTORT AS VERANSTORT, KO.VERANSTNAME AS VERANSTNAME, "
            "KO.VERSANDART AS VERSANDART, PO.POSNR AS POSNR, PO.UNTPOSNR AS UNTPOSNR, 0 AS HERKUNFT,"),
        QStringLiteral("KO.PrimeAuftrag AS PrimeAuftrag, KO.MIAuftrag AS MIAuftrag"),
        QStringLiteral("FROM ~MAUFPO PO,~MAUFKO KO"),
        QStringLiteral("WHERE ( PO.ARTNR = ") + A(c) +
            QStringLiteral(" ) AND ( PO.STATUSNR IN (1,2,3,4)) AND ") + RentalSaleCondition(c.mietVerkauf) +
            QStringLiteral(" AND")};
    if (c.lfdNr > 0)
        s << QStringLiteral("(PO.LFDNR = ") + L(c) + QStringLiteral(") AND");
    // A position qualifies from its start up to the period end. It then needs either its end and a
    // chosen status, or STATUSNR 1 with AKTAUSGMENGE above 0 whatever its end.
    s << QStringLiteral("PO.POSNR < 9000 ") << QStringLiteral("AND (PO.DATVON <= ") + B(c) + QLatin1Char(')');
    // With no kind shown, "IN ()" would be refused by the database: the period alone decides then.
    if (statuses.isEmpty())
        s << QStringLiteral("AND ( (PO.DATBIS >= ") + V(c) + QStringLiteral(") ");
    else
        s << QStringLiteral("AND ( (PO.DATBIS >= ") + V(c) + QStringLiteral(" and PO.STATUSNR IN (") +
                 statuses + QStringLiteral(") )");
    s << QStringLiteral("  or ( PO.STATUSNR = 1  and AKTAUSGMENGE > 0)") << QStringLiteral(")")
      << QStringLiteral("AND (KO.AUFTRNR = PO.AUFTRNR )") << QStringLiteral("UNION")
      << QStringLiteral("SELECT REPNR, STATUSNR, STATUSTEXT, 1 as KENNZMIETEVERKAUF , ") +
             SqlStringLiteral(QString()) + QStringLiteral(",ARTNR, LFDNR,2,0,")
      << QStringLiteral("ERFDAT,") << SqlStringLiteral(c.sRepaZeitVon) + QLatin1Char(',')
      << QStringLiteral("FERTIGSOLLDAT, FERTIGISTDAT,") << SqlStringLiteral(c.sRepaZeitBis) + QLatin1Char(',')
      << QStringLiteral("1,                 0,               0,                0,                 1,         "
                        "     0,                0,")
      << QStringLiteral("KUNDKURZNAME AS KUNDE, REPORT as VERANSTORT, FEHLERKURZ as VERANSTNAME, ") +
             SqlQuoted(QString(40, QLatin1Char(' '))) + QStringLiteral(", 0, 0, 1 AS HERKUNFT,")
      << QStringLiteral("0 as PrimeAuftrag, 0 as MIAuftrag") << QStringLiteral("FROM ~REPAUF")
      << QStringLiteral("WHERE ( ARTNR = ") + A(c) + QStringLiteral(" )")
      << (c.options.isOn(DispoOption::WerkstattOhneVorAuftr) ? QStringLiteral(" AND ( STATUSNR=1 ) ")
                                                             : QStringLiteral(" AND ( STATUSNR < 3 ) "))
      << QStringLiteral(" AND");
    if (c.lfdNr > 0)
        s << QStringLiteral("( LFDNR = ") + L(c) + QStringLiteral(" ) AND");
    s << QStringLiteral(" (LFDNR > 0 ) AND ") << QStringLiteral("(ERFDAT <= ") + B(c) + QLatin1Char(')');
    // Placed after the UNION, the branch filter limits only the repair rows; the position part has
    // none.
    if (HasBranchFilter(c))
        s << QStringLiteral("AND FILIALE=") + F(c);
    // Sorts the whole compound result. DATVON and AUFTRNR are the first SELECT's names, which
    // repair rows fill with ERFDAT and REPNR.
    s << QStringLiteral("ORDER BY DATVON,AUFTRNR");
    return s;
}

// One statement serves all requested articles. It pairs each purchase position, under
// PurchaseStatement's filters, with each production order whose BESTPO_ID_STRING equals its
// ID_STRING. A position with several such orders gives several rows.
QStringList PurchaseProductionStatement(const MovementContext& c)
{
    return {
        QStringLiteral("select B.BESTNR, B.POSNR, B.UNTPOSNR, F.BEGINNSOLLDAT from ~BESTPO B, ~FERAGKOP F"),
        QStringLiteral("where B.ArtNr") + IsOneOf(c, "=") +
            QStringLiteral(" and B.KENNZMIETEKAUF=1 and B.STATUSNR=2"),
        QStringLiteral("and F.BESTPO_ID_STRING = B.ID_STRING and F.FERTIGZUBEREICH=2 and F.STATUSNR < 5")};
}

// Count 3 gives "(SELECT 0 AS RequestKeyColumn UNION ALL SELECT 1 UNION ALL SELECT 2) REQUESTED",
// and count 0 still gives the single row 0. Above 500, the numbers are split into nested groups,
// keeping each inner chain within SQLite's default limit of 500 terms per compound SELECT. For
// example, count 1200 gives G0 with 0–499, G1 with 500–999 and G2 with 1000–1199.
QString RequestedKeysTable(qsizetype count)
{
    constexpr qsizetype kMostTerms = 500;
    const auto numbers = [](qsizetype from, qsizetype to) {
        QString terms = QStringLiteral("SELECT ") + QString::number(from) + QStringLiteral(" AS ") +
                        QLatin1String(RequestKeyColumn);
        for (qsizetype k = from + 1; k < to; ++k)
            terms += QStringLiteral(" UNION ALL SELECT ") + QString::number(k);
        return terms;
    };
    if (count <= kMostTerms)
        return QLatin1Char('(') + numbers(0, std::max<qsizetype>(count, 1)) + QStringLiteral(") REQUESTED");
    QStringList groups;
    for (qsizetype from = 0; from < count; from += kMostTerms)
        groups << QStringLiteral("SELECT ") + QLatin1String(RequestKeyColumn) + QStringLiteral(" FROM (") +
                      numbers(from, std::min(count, from + kMostTerms)) + QStringLiteral(") G") +
                      QString::number(from / kMostTerms);
    return QLatin1Char('(') + groups.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(") REQUESTED");
}

// Keys {"A","B"} give "= CASE REQUESTED.RequestKeyColumn WHEN 0 THEN 'A' WHEN 1 THEN 'B' END". The
// numbers are those of RequestedKeysTable(keys.size()), so each number gets its article.
QString IsRequestedKey(const QStringList& keys)
{
    QString condition = QStringLiteral("= CASE REQUESTED.") + QLatin1String(RequestKeyColumn);
    for (qsizetype k = 0; k < keys.size(); ++k)
        condition += QStringLiteral(" WHEN ") + QString::number(k) + QStringLiteral(" THEN ") +
                     SqlStringLiteral(keys[k]);
    return condition + QStringLiteral(" END");
}
