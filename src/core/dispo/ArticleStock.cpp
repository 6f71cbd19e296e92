/*
 * Reads an article's stock figures from the database: the starting stock for the day computation,
 * and the figures shown beside the grid as texts. The statements are built by small helpers, so
 * ReadStockForComputation and StockStatements produce the same statement texts in the same order
 * for the same arguments. ShowArticleFigures gathers all its statements first, hands them to a
 * FetchAhead, and then opens them one after another on the one query, filling an ArticleFigures.
 */
#include "core/dispo/ArticleStock.h"

#include "core/data/FetchAhead.h"
#include "core/data/MsgBox.h"
#include "core/data/Query.h"
#include "core/data/SilentAbort.h"
#include "core/data/SqlLiterals.h"

#include <QCoreApplication>
#include <QLocale>
#include <QScopeGuard>

namespace {

// Gives tr() the ArticleStock translation context for the error message below.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ArticleStock)
};

QString GroupStockStatement(const QString& a)
{
    // artNr arrives already quoted by SqlStringLiteral; the "~" marks the table name for
    // ApplyTablePrefix.
    return QStringLiteral("SELECT BESTANDSOLL AS MENGE,BESTANDNICHTDISP FROM ~MART WHERE ARTNR=") + a;
}

QString BranchStockStatement(const QString& a, const QString& branch)
{
    return QStringLiteral("SELECT BESTANDSOLL AS MENGE,BESTANDNICHTDISP FROM ~MARTFILBESTAND WHERE ARTNR=") +
           a + QStringLiteral(" and FILIALE=") + SqlStringLiteral(branch);
}

bool HasRealBranch(const QString& branch)
{
    // An empty branch and "*" both stand for no particular branch.
    return !branch.isEmpty() && branch != QLatin1String("*");
}

bool ReadsBranchStock(const QString& branch, bool multiWarehouse)
{
    // Branch stock is read only in multi-warehouse installations with a real branch; in every
    // other case the group statement is used.
    return multiWarehouse && HasRealBranch(branch);
}

} // namespace

QString ShortestNumberText(double value)
{
    // FloatingPointShortest as precision gives the fewest digits that read back to the same
    // double: 2.5 gives "2.5", and 3.0 gives "3".
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

std::optional<StockFigures> ReadStockForComputation(DatabaseConnection* connection, const QString& artNr,
                                                    int lfdNr, const QString& branch, bool multiWarehouse)
{
    StockFigures stock;
    // A nonzero lfdNr counts as one piece for both figures, without any query; groupWide is not
    // set here.
    if (lfdNr != 0) {
        stock.disposable = 1;
        stock.disposableAndNonDisposable = 1;
        return stock;
    }
    const QString a = SqlStringLiteral(artNr);
    const bool branchStock = ReadsBranchStock(branch, multiWarehouse);
    Query query(connection, QStringLiteral("qryBestand"));
    // The statement is chosen by the same rule StockStatements uses, so both lists agree.
    query.sql() = QStringList{branchStock ? BranchStockStatement(a, branch) : GroupStockStatement(a)};
    try {
        // A failed open that throws nothing still gives nothing.
        if (!OpenQuery(query, true))
            return std::nullopt;
        stock.disposable = FieldFloat(query, QStringLiteral("MENGE"));
        stock.disposableAndNonDisposable =
            FieldFloat(query, QStringLiteral("BESTANDNICHTDISP")) + stock.disposable;
        // Without a branch the group-wide figure is the one just read: the same statement is not sent
        // twice.
        if (multiWarehouse && !branchStock)
            stock.groupWide = stock.disposable;
        else if (multiWarehouse) {
            // With a branch, the group figure needs the second statement. If it cannot be opened,
            // groupWide keeps its default while the branch figures already read are still
            // returned.
            query.sql() = QStringList{GroupStockStatement(a)};
            if (OpenQuery(query, true))
                stock.groupWide = FieldFloat(query, QStringLiteral("MENGE"));
        }
    } catch (const SilentAbort& abort) {
        // A SilentAbort from either statement ends the read: beep, message, and nothing returned,
        // even when the first statement had succeeded.
        Feedback().beep();
        MsgBox(Text::tr("Artikel Bestand (SOLL) - Abfragefehler:[LF][LF][S]"), {abort.message()},
               MsgKind::Error);
        return std::nullopt;
    }
    return stock;
}

std::vector<QStringList> StockStatements(const QString& artNr, int lfdNr, const QString& branch,
                                         bool multiWarehouse)
{
    // This gives no statements for an individual piece, and one group statement without a branch.
    // Otherwise it gives the branch statement and then the group statement, the order in which
    // ReadStockForComputation opens them.
    if (lfdNr != 0)
        return {};
    const QString a = SqlStringLiteral(artNr);
    if (!ReadsBranchStock(branch, multiWarehouse))
        return {{GroupStockStatement(a)}};
    return {{BranchStockStatement(a, branch)}, {GroupStockStatement(a)}};
}

namespace {

// The statements of the figures, in the order they are read.
struct FiguresStatements
{
    QStringList head;
    QStringList groupWide; // multi-warehouse installations only
    QStringList workshop;
    QStringList issued;
    QStringList production; // with production sums only
};

FiguresStatements FiguresStatementsFor(const QString& artNr, const QString& sFiliale, bool multiWarehouse,
                                       bool productionSums)
{
    const QString a = SqlStringLiteral(artNr);
    FiguresStatements s;
    // With several warehouses, the branch row is joined to the article row so that TYP comes from
    // the article; otherwise the article row alone is read.
    s.head =
        multiWarehouse
            ? QStringList{QStringLiteral(
                              "SELECT MART.TYP, MARTFILBESTAND.BESTANDSOLL,MARTFILBESTAND.BESTANDAKT,"
                              "MARTFILBESTAND.BESTANDAKTVERK FROM ~MARTFILBESTAND"),
                          QStringLiteral("left outer join ~MART MART on MART.ARTNR=") + a,
                          QStringLiteral("WHERE MARTFILBESTAND.ARTNR=") + a +
                              QStringLiteral(" and MARTFILBESTAND.FILIALE=") + SqlStringLiteral(sFiliale)}
            : QStringList{
                  QStringLiteral("select TYP,BESTANDSOLL,BESTANDAKT,BESTANDAKTVERK from ~MART where ARTNR=") +
                  a};
    if (multiWarehouse)
        s.groupWide = {QStringLiteral("select BESTANDSOLL,BESTANDAKT from ~MART where ARTNR=") + a};
    // Each statement is a list of lines; the second line carries the status condition.
    s.workshop = {QStringLiteral("select count(*) as M from ~REPAUF where ARTNR=") + a,
                  QStringLiteral("and ( STATUSNR = 1 )")};
    s.issued = {QStringLiteral("select sum(AKTAUSGMENGE - BISHRUECKMENGE) as M from ~MAUFPO where ARTNR=") +
                    a,
                QStringLiteral("and STATUSNR = 1 and  KENNZMIETEVERKAUF < 3")};
    if (productionSums)
        s.production = {QStringLiteral("select sum( (MENGESOLL - MENGEFERTIG ) * VERP_EINHEIT ) as F from "
                                       "~FERAGKOP where FERTIGARTNR=") +
                        a + QStringLiteral(" and ( STATUSNR = 1 or STATUSNR = 2 )")};
    return s;
}

} // namespace

void ShowArticleFigures(Query& qry1, const QString& artNr, const QString& sFiliale, bool multiWarehouse,
                        bool productionSums, ArticleFigures& f)
{
    // The guard closes qry1 on every way out, including the early return and a thrown SilentAbort.
    const auto close = qScopeGuard([&qry1] { CloseQuery(&qry1); });
    const FiguresStatements s = FiguresStatementsFor(artNr, sFiliale, multiWarehouse, productionSums);
    std::vector<QStringList> all;
    // Statements left empty (groupWide without several warehouses, production without sums) stay
    // out of the list sent ahead, so its order matches the opens below.
    for (const QStringList& statement : {s.head, s.groupWide, s.workshop, s.issued, s.production})
        if (!statement.isEmpty())
            all.push_back(statement);
    const FetchAhead ahead(qry1.connection(), all);
    // An open that fails leaves its fields as they were, and the next statement is still tried.
    if (OpenQuerySQL(qry1, s.head)) {
        f.typeText = FieldStr(qry1, QStringLiteral("TYP"));
        f.gesBestand = FieldStr(qry1, QStringLiteral("BESTANDSOLL"));
        f.aktBestand = FieldStr(qry1, QStringLiteral("BESTANDAKT"));
        f.aktBestandVerk = FieldStr(qry1, QStringLiteral("BESTANDAKTVERK"));
    }
    if (multiWarehouse && OpenQuerySQL(qry1, s.groupWide)) {
        f.gesBestandKonzern = FieldStr(qry1, QStringLiteral("BESTANDSOLL"));
        f.aktBestandKonzern = FieldStr(qry1, QStringLiteral("BESTANDAKT"));
    }
    if (OpenQuerySQL(qry1, s.workshop))
        f.werkstattMenge = ShortestNumberText(FieldFloat(qry1, QStringLiteral("M")));
    if (OpenQuerySQL(qry1, s.issued))
        f.ausgMenge = ShortestNumberText(FieldFloat(qry1, QStringLiteral("M")));
    // Without production sums the figure is hidden, and fertigungsMenge keeps its old text.
    if (!productionSums) {
        f.productionVisible = false;
        return;
    }
    if (OpenQuerySQL(qry1, s.production)) {
        const double production = FieldFloat(qry1, QStringLiteral("F"));
        // A sum of 0 or less hides the figure and leaves the old text in place.
        f.productionVisible = production > 0;
        if (f.productionVisible)
            f.fertigungsMenge = ShortestNumberText(production);
    }
}
