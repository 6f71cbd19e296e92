/*
 * Builds the branch stock list of one article as an HTML page, and supplies small helpers its grid
 * and list share. BuildBranchStockPage begins the page through the shared report file and writes
 * the article block and column heads. WriteBranches then walks every branch, and WriteBranch reads
 * each branch's stored figures, lists its open orders and repairs, and compares what it computed
 * with the stored current stock. One Query object is reused for all statements of a branch, so
 * each Run closes the last result before opening the next. Any failing statement drops the page.
 */
#include "core/reports/BranchStockPage.h"

#include "core/data/MsgBox.h"
#include "core/data/Query.h"
#include "core/data/ShortDate.h"
#include "core/data/SilentAbort.h"
#include "core/data/SqlLiterals.h"
#include "core/reports/HtmlReport.h"

#include <QCoreApplication>
#include <QDir>
#include <QScopeGuard>
#include <cmath>

namespace {

// Gives the file's free functions tr() under the BranchStockPage context.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(BranchStockPage)
};

const QString kLeft = QStringLiteral("left");
const QString kRight = QStringLiteral("right");
const QString kCenter = QStringLiteral("center");
const QString kTop = QStringLiteral("top");
const QString kSpace = QStringLiteral("&nbsp;");

// Database values become text of the page, never markup.
QString Escaped(const QString& value)
{
    return value.toHtmlEscaped();
}

// Runs the statement; false when it could not run (reported by the query layer) or was refused.
bool Run(Query& query, const QStringList& lines)
{
    CloseQuery(&query);
    query.sql() = lines;
    return OpenQuery(query, true) && query.isOpen();
}

struct BranchFigures
{
    double total = 0;   // G: BESTANDSOLL + BESTANDNICHTDISP of the branch's first row
    double current = 0; // A: BESTANDAKT of that row
};

// Reads only the branch's first row in storage-place order. A branch without rows keeps both
// figures at 0 and still counts as read.
bool ReadBranchFigures(Query& query, const QString& artNr, const QString& branch, BranchFigures& figures)
{
    if (!Run(query, {QStringLiteral("select * FROM ~MARTFILBESTAND"),
                     QStringLiteral("WHERE ARTNR=") + SqlStringLiteral(artNr) +
                         QStringLiteral(" and FILIALE=") + SqlStringLiteral(branch),
                     QStringLiteral("ORDER BY FILIALE,LAGERORT")}))
        return false;
    figures = {};
    if (!query.eof()) {
        figures.total = FieldFloat(query, QStringLiteral("BESTANDSOLL")) +
                        FieldFloat(query, QStringLiteral("BESTANDNICHTDISP"));
        figures.current = FieldFloat(query, QStringLiteral("BESTANDAKT"));
    }
    return true;
}

// Subtotal rows use the grey ZwiSumme style and list rows the small kleinnormal one; both align to
// the top.
void WriteSubtotalCell(const QString& text, const QString& align)
{
    WriteHtmlCell(text, align, QString(), QStringLiteral("ZwiSumme"), kTop);
}

void WriteListCell(const QString& text, const QString& align)
{
    WriteHtmlCell(text, align, QString(), QStringLiteral("kleinnormal"), kTop);
}

// Lowers `computed` by the whole issued quantity of each open order, returned pieces or not.
bool WriteOrders(Query& query, const BranchStockPageInput& input, const QString& branch, double& computed)
{
    QStringList lines{
        QStringLiteral(
            "select K.AUFTRNR,K.VERANSTNAME,K.ADRKURZNAME,P.DATVON,P.DATBIS,P.AUFTRMENGE,"
            "P.AKTAUSGMENGE,P.BISHRUECKMENGE,P.AKTAUSGMENGE-P.BISHRUECKMENGE AS REST from ~MAUFPO P"),
        QStringLiteral("left outer join ~MAUFKO K on P.AUFTRNR=K.AUFTRNR"),
        QStringLiteral("where P.ARTNR=") + SqlStringLiteral(input.artNr),
        QStringLiteral("and P.STATUSNR=1"),
    };
    // Without multi-warehouse the branch filter is left out, so every branch lists and subtracts
    // all open orders of the article.
    if (input.bMultiLager)
        lines << QStringLiteral("and P.FILIALE=") + SqlStringLiteral(branch);
    lines << QStringLiteral("order by K.AUFTRNR,P.DATVON");
    if (!Run(query, lines))
        return false;
    for (; !query.eof(); query.next()) {
        const double issued = FieldFloat(query, QStringLiteral("AKTAUSGMENGE"));
        // A quantity not yet stored counts as 0; the database's subtraction would make the rest NULL.
        const double rest = FieldValue(query, FieldColumn(query, QStringLiteral("REST"))).isNull()
                                ? issued - FieldFloat(query, QStringLiteral("BISHRUECKMENGE"))
                                : FieldFloat(query, QStringLiteral("REST"));
        WriteHtmlLine(QStringLiteral("<tr>"));
        WriteListCell(Escaped(FieldStr(query, QStringLiteral("AUFTRNR"))), kLeft);
        WriteListCell(Escaped(FieldStr(query, QStringLiteral("ADRKURZNAME"))), kLeft);
        WriteListCell(Escaped(FieldStr(query, QStringLiteral("VERANSTNAME"))) + kSpace, kLeft);
        WriteListCell(ListDateText(FieldDateTime(query, QStringLiteral("DATVON"))), kLeft);
        WriteListCell(ListDateText(FieldDateTime(query, QStringLiteral("DATBIS"))), kLeft);
        WriteListCell(RoundedQuantityText(FieldFloat(query, QStringLiteral("AUFTRMENGE"))), kRight);
        WriteListCell(RoundedQuantityText(issued), kRight);
        WriteListCell(RoundedQuantityText(FieldFloat(query, QStringLiteral("BISHRUECKMENGE"))), kRight);
        WriteListCell(RoundedQuantityText(rest), kRight);
        WriteHtmlLine(QStringLiteral("</tr>"));
        computed -= issued;
    }
    return true;
}

// Lowers `computed` by one piece for each open repair of the branch.
bool WriteRepairs(Query& query, const QString& artNr, const QString& branch, double& computed)
{
    if (!Run(query,
             {QStringLiteral("select REPNR,STATUSTEXT,REPKURZNAME,FEHLERKURZ,ERFDAT,FERTIGSOLLDAT from "
                             "~REPAUF"),
              QStringLiteral("where ARTNR=") + SqlStringLiteral(artNr), QStringLiteral("and STATUSNR=1"),
              QStringLiteral("and FILIALE=") + SqlStringLiteral(branch), QStringLiteral("order by REPNR")}))
        return false;
    for (; !query.eof(); query.next()) {
        WriteHtmlLine(QStringLiteral("<tr>"));
        WriteListCell(Text::tr("REPA %1").arg(Escaped(FieldStr(query, QStringLiteral("REPNR")))), kLeft);
        WriteListCell(Escaped(FieldStr(query, QStringLiteral("REPKURZNAME"))), kLeft);
        WriteListCell(Escaped(FieldStr(query, QStringLiteral("FEHLERKURZ"))) + kSpace, kLeft);
        WriteListCell(ListDateText(FieldDateTime(query, QStringLiteral("ERFDAT"))), kLeft);
        WriteListCell(ListDateText(FieldDateTime(query, QStringLiteral("FERTIGSOLLDAT"))), kLeft);
        // These fixed figures fill the ordered, issued, returned and rest columns: one piece out,
        // none back, one still out.
        for (const char* figure : {"1", "1", "0", "1"})
            WriteListCell(QLatin1String(figure), kRight);
        WriteHtmlLine(QStringLiteral("</tr>"));
        computed -= 1;
    }
    return true;
}

// Checks a branch's stock by starting from the total and subtracting each order's issued quantity
// and one piece per repair; the result should equal the stored current stock. Example: a total of
// 10, orders issuing 3 and 2, and one repair give 10 - 3 - 2 - 1 = 4. A stored current stock of 5
// then adds the yellow row with Diff. -1.
bool WriteBranch(Query& query, const BranchStockPageInput& input, const QString& branch)
{
    BranchFigures figures;
    if (!ReadBranchFigures(query, input.artNr, branch, figures))
        return false;
    double computed = figures.total;

    WriteHtmlLine(QStringLiteral("<tr>"));
    WriteSubtotalCell(Escaped(branch), kLeft);
    // The branch name, six blanks, the label and the total make nine cells, one under each of the
    // nine column heads.
    for (int i = 0; i < 6; ++i)
        WriteSubtotalCell(kSpace, kLeft);
    WriteSubtotalCell(Text::tr("GesBest."), kLeft);
    WriteSubtotalCell(RoundedQuantityText(figures.total), kRight);
    WriteHtmlLine(QStringLiteral("</tr>"));

    // Orders run before repairs because both lower `computed` and share the query. The stored
    // current figure is written only after both.
    if (!WriteOrders(query, input, branch, computed) || !WriteRepairs(query, input.artNr, branch, computed))
        return false;

    WriteHtmlLine(QStringLiteral("<tr>"));
    for (int i = 0; i < 7; ++i)
        WriteListCell(kSpace, kLeft);
    WriteSubtotalCell(Text::tr("Akt.Best.%1:").arg(Escaped(branch)), kLeft);
    WriteSubtotalCell(RoundedQuantityText(figures.current), kRight);
    WriteHtmlLine(QStringLiteral("</tr>"));

    // The figures are compared exactly, not as rounded text. The warning row's cells again add up
    // to nine.
    if (figures.current != computed) {
        const QString achtung = QStringLiteral("achtung");
        WriteHtmlLine(QStringLiteral("<tr>"));
        WriteHtmlCell(kSpace, kLeft, QString(), achtung, kTop);
        WriteHtmlCell(Text::tr("Differenz berechnet/gespeichert!"), kLeft, QString(), achtung, kTop);
        for (int i = 0; i < 5; ++i)
            WriteHtmlCell(kSpace, kLeft, QString(), achtung, kTop);
        WriteHtmlCell(Text::tr("Diff."), kLeft, QString(), achtung, kTop);
        WriteHtmlCell(RoundedQuantityText(computed - figures.current), kRight, QString(), achtung, kTop);
        WriteHtmlLine(QStringLiteral("</tr>"));
    }
    return true;
}

// Writes the article number and type into the inner head table and then closes that table.
void WriteArticleBlock(const BranchStockPageInput& input)
{
    const auto row = [](const QString& title, const QString& value) {
        WriteHtmlLine(QStringLiteral("<tr>"));
        WriteHtmlCell(title, kLeft, QStringLiteral("15%"), QStringLiteral("cell"), kCenter);
        WriteHtmlCell(Escaped(value), kLeft, QStringLiteral("85%"), QStringLiteral("cell"), kCenter);
        WriteHtmlLine(QStringLiteral("</tr>"));
    };
    row(Text::tr("Artikel-Nr.:"), input.artNr);
    row(Text::tr("Typ:"), input.typeText);
    WriteHtmlLine(QStringLiteral("</table>"));
    WriteHtmlLine(QStringLiteral("</td> <tr>"));
}

void WriteListHead()
{
    WriteHtmlLine(QStringLiteral("<tr> <td width=\"100%\" align=\"left\">"));
    WriteHtmlLine(QStringLiteral("<table align=\"left\" width=100% border=\"1\" bordercolorlight=\"#e1e1e1\" "
                                 "bordercolordark=\"#828282\">"));
    WriteHtmlLine(QStringLiteral("<thead>"));
    WriteHtmlLine(QStringLiteral("<tr>"));
    // The nine widths add up to 90%.
    const std::pair<const char*, const char*> headers[] = {
        {QT_TRANSLATE_NOOP("BranchStockPage", "AuftrNr."), "9%"},
        {QT_TRANSLATE_NOOP("BranchStockPage", "Kunde"), "14%"},
        {QT_TRANSLATE_NOOP("BranchStockPage", "VA-Name"), "14%"},
        {QT_TRANSLATE_NOOP("BranchStockPage", "Dat.von"), "8%"},
        {QT_TRANSLATE_NOOP("BranchStockPage", "Dat.bis"), "8%"},
        {QT_TRANSLATE_NOOP("BranchStockPage", "Auftr-Menge"), "10%"},
        {QT_TRANSLATE_NOOP("BranchStockPage", "Ausg"), "7%"},
        {QT_TRANSLATE_NOOP("BranchStockPage", "Zurück"), "8%"},
        {QT_TRANSLATE_NOOP("BranchStockPage", "Bestand/Rest"), "12%"},
    };
    // A title never breaks ("Bestand/" above "Rest" reads as two titles): a word joiner after its slash
    // or dash, and columns wide enough for the titles on a portrait page.
    for (const auto& [title, width] : headers) {
        // The titles above are only marked for translation; they are translated here under the
        // same BranchStockPage context.
        QString text = Text::tr(title);
        text.replace(QLatin1Char('/'), QStringLiteral("/&#8288;"));
        text.replace(QLatin1Char('-'), QStringLiteral("-&#8288;"));
        WriteHtmlCell(text, kCenter, QLatin1String(width), QStringLiteral("klein"), kCenter);
    }
    WriteHtmlLine(QStringLiteral("</tr>"));
    WriteHtmlLine(QStringLiteral("</thead>"));
}

// Branches are listed in name order by a query of their own, because the inner query is reopened
// for each branch's statements. The first branch that fails ends the walk.
bool WriteBranches(DatabaseConnection* connection, const BranchStockPageInput& input)
{
    Query branches(connection, QStringLiteral("qryFilialen"));
    Query query(connection, QStringLiteral("qryFilBestand"));
    if (!Run(branches, {QStringLiteral(" select F.FILIALE from ~FILIALEN F ORDER BY FILIALE")}))
        return false;
    for (; !branches.eof(); branches.next()) {
        if (!WriteBranch(query, input, FieldStr(branches, QStringLiteral("FILIALE"))))
            return false;
    }
    return true;
}

} // namespace

// Selects the same rows ReadBranchFigures reads for one branch, here for all branches of the
// article.
QStringList BranchStockGridStatement(const QString& artNr)
{
    return {QStringLiteral("select * FROM ~MARTFILBESTAND"),
            QStringLiteral("WHERE ARTNR=") + SqlStringLiteral(artNr),
            QStringLiteral("ORDER BY FILIALE,LAGERORT")};
}

// Example: 12 and 5 give 7. A NULL on either side, text that is no number, or an infinite or NaN
// difference each give 0.
double BranchStockDifference(const QVariant& bestandSoll, const QVariant& artikelBesitzerBestandSoll)
{
    if (bestandSoll.isNull() || artikelBesitzerBestandSoll.isNull())
        return 0;
    bool okSoll = false;
    bool okOwned = false;
    const double soll = bestandSoll.toDouble(&okSoll);
    const double owned = artikelBesitzerBestandSoll.toDouble(&okOwned);
    const double difference = soll - owned;
    return okSoll && okOwned && std::isfinite(difference) ? difference : 0;
}

QString BranchStockPageFile(const QString& userDir)
{
    return QDir(userDir).filePath(QStringLiteral("TempMArtFilBest.htm"));
}

bool BuildBranchStockPage(DatabaseConnection* connection, const BranchStockPageInput& input,
                          const QString& file)
{
    if (!BeginHtmlPage(file, true, input.reportFolder))
        return false;
    HtmlReportFile& report = HtmlReportFile::instance();
    // The guard discards the page on every early return, including a SilentAbort thrown by the
    // query layer. It is dismissed only after the closing tags, and close() then commits the page.
    auto dropped = qScopeGuard([&report] { report.discard(); });

    WriteHtmlLine(QStringLiteral("<h3>") + Text::tr("Filialbestandsliste") + QStringLiteral("</h3>"));
    WriteHtmlLine(
        QStringLiteral("<p>") +
        Text::tr("Stand: %1 %2")
            .arg(ShortDateText(input.now.date()), input.now.time().toString(QStringLiteral("HH:mm:ss"))) +
        QStringLiteral("</p>"));
    // An outer table holds one cell that first carries the article block's own table.
    // WriteArticleBlock closes that table, and WriteListHead opens the list's table in a new cell.
    WriteHtmlLine(QStringLiteral("<table align=\"left\" border=\"0\" width=\"100%\">"));
    WriteHtmlLine(QStringLiteral("<tr> <td width=\"100%\" align=\"left\">"));
    WriteHtmlLine(QStringLiteral("<table align=\"left\" border=\"0\" width=\"100%\">"));
    WriteArticleBlock(input);
    WriteListHead();
    try {
        if (!WriteBranches(connection, input))
            return false;
    } catch (const SilentAbort&) {
        return false; // reported by the query layer
    }
    WriteHtmlLine(QStringLiteral("</table>"));
    WriteHtmlLine(QStringLiteral("</td> </tr>"));
    WriteHtmlLine(QStringLiteral("</table>"));
    WriteHtmlLine(QStringLiteral("</body>"));
    WriteHtmlLine(QStringLiteral("</html>"));
    dropped.dismiss();
    // A failing close() has already dropped the page, so only the message is left to show.
    if (report.close())
        return true;
    // Which file and why, as the system said it.
    MsgBox(QStringLiteral("[S]"), {report.errorString()}, MsgKind::Error, mbOK);
    return false;
}

// Example: 2.5 gives 3 and -2.5 gives -3. -0.4 rounds to -0, which compares equal to 0 and is
// written as 0.
QString RoundedQuantityText(double value)
{
    // std::round takes halves away from zero, as the suite's number formats do.
    const double rounded = std::round(value);
    return QString::number(rounded == 0 ? 0.0 : rounded, 'f', 0);
}

// Example: a value at midnight gives only the short date. 14:05:30 on the same day appends "
// 14:05:30". An invalid value gives an empty cell.
QString ListDateText(const QDateTime& value)
{
    if (!value.isValid())
        return QString();
    const QString day = ShortDateText(value.date());
    return value.time() == QTime(0, 0)
               ? day
               : day + QLatin1Char(' ') + value.time().toString(QStringLiteral("HH:mm:ss"));
}
