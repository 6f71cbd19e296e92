#include "CliBranchStock.h"

#include "CliArguments.h"
#include "core/app/Session.h"
#include "core/data/Query.h"
#include "core/data/SilentAbort.h"
#include "core/data/SqlLiterals.h"
#include "core/reports/BranchStockPage.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <cstdio>
#include <optional>

namespace {

void Fail(const QString& message)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

struct Article
{
    QString artNr; // as the database spells it
    QString typ;
};

// The article where the database's own comparison finds it (the suite's MySQL servers ignore case); an
// exact spelling wins. Throws SilentAbort when the statement failed (reported).
std::optional<Article> FindArticle(DatabaseConnection& connection, const QString& artNr)
{
    Query query(&connection, QStringLiteral("qryMArt"));
    if (!OpenQuerySQL(query,
                      {QStringLiteral("SELECT ARTNR,TYP FROM ~MART WHERE ARTNR=") + SqlStringLiteral(artNr)}))
        throw SilentAbort(); // no connection: said so already
    std::optional<Article> found;
    for (; !query.eof() && (!found || found->artNr != artNr); query.next())
        found = Article{FieldStr(query, QStringLiteral("ARTNR")), FieldStr(query, QStringLiteral("TYP"))};
    CloseQuery(&query);
    return found;
}

PdfPrinter& Printer()
{
    static PdfPrinter printer;
    return printer;
}

} // namespace

void SetPdfPrinter(PdfPrinter printer)
{
    Printer() = std::move(printer);
}

int RunBranchStockCommand(const CliArguments& arguments, const Session& session,
                          DatabaseConnection& connection)
{
    std::optional<Article> article;
    try {
        article = FindArticle(connection, arguments.article);
    } catch (const SilentAbort&) {
        return 1;
    }
    if (!article) {
        const QString shown = arguments.article.size() > 60 ? arguments.article.left(60) + QStringLiteral("…")
                                                            : arguments.article;
        Fail(QStringLiteral("Der Artikel \"%1\" wurde nicht gefunden.").arg(shown));
        return 1;
    }
    if (!arguments.pdf.isEmpty() && !Printer()) {
        Fail(QStringLiteral("Die PDF-Ausgabe ist in diesem Programm nicht verfügbar."));
        return 1;
    }
    const BranchStockPageInput input{article->artNr, article->typ, session.bMultiLager,
                                     QDateTime::currentDateTime(), session.ini.strRptPath};
    if (arguments.pdf.isEmpty()) {
        // The page builder's messages (file, statements) went to stderr.
        return BuildBranchStockPage(&connection, input, arguments.html) ? 0 : 1;
    }
    // The PDF is printed from the page the dialog would show, laid out as its print preview lays it out.
    const QTemporaryDir folder;
    const QString page = folder.filePath(QStringLiteral("TempMArtFilBest.htm"));
    if (!folder.isValid() || !BuildBranchStockPage(&connection, input, page))
        return 1;
    QString error;
    if (!Printer()(page, arguments.pdf, session.ini.strUserFile, error)) {
        Fail(error);
        return 1;
    }
    return 0;
}
