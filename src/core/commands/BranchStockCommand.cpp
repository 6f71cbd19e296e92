#include "core/commands/BranchStockCommand.h"

#include "core/app/SafeFileWrite.h"
#include "core/app/Session.h"
#include "core/commands/CommandArguments.h"
#include "core/commands/CommandOutput.h"
#include "core/commands/CommandText.h"
#include "core/data/Query.h"
#include "core/data/SilentAbort.h"
#include "core/data/SqlLiterals.h"
#include "core/reports/BranchStockPage.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(BranchStockCommand)
};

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
        throw SilentAbort(AbortKind::LostServer); // no connection: said so already
    std::optional<Article> found;
    for (; !query.eof() && (!found || found->artNr != artNr); query.next())
        found = Article{FieldStr(query, QStringLiteral("ARTNR")), FieldStr(query, QStringLiteral("TYP"))};
    CloseQuery(&query);
    return found;
}

QByteArray ReadWholeFile(const QString& file)
{
    QFile page(file);
    return page.open(QIODevice::ReadOnly) ? page.readAll() : QByteArray();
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

int RunBranchStockCommand(const CommandArguments& arguments, const Session& session,
                          DatabaseConnection& connection)
{
    if (!arguments.pdf.isEmpty() && !arguments.html.isEmpty()) {
        Fail(Text::tr("Bei branch-stock geht nur eine Ausgabe: --html <Datei> oder --pdf <Datei>."));
        return 1;
    }
    // Before any statement runs: a target that cannot take the list says so at once.
    {
        SafeFileWrite probe(arguments.pdf.isEmpty() ? arguments.html : arguments.pdf);
        if (!probe.begin()) {
            Fail(probe.errorString());
            return 1;
        }
    }
    std::optional<Article> article;
    try {
        article = FindArticle(connection, arguments.article);
    } catch (const SilentAbort&) {
        return 1;
    }
    if (!article) {
        const QString shown = arguments.article.size() > 60 ? arguments.article.left(60) + QStringLiteral("…")
                                                            : arguments.article;
        Fail(Text::tr("Der Artikel \"%1\" wurde nicht gefunden.").arg(shown), FailKind::NotFound);
        return 1;
    }
    if (!arguments.pdf.isEmpty() && !Printer()) {
        Fail(Text::tr("Die PDF-Ausgabe ist in diesem Programm nicht verfügbar."));
        return 1;
    }
    const BranchStockPageInput input{article->artNr, article->typ, session.bMultiLager,
                                     QDateTime::currentDateTime(), session.ini.strRptPath};
    // The page is built where the dialog builds it, a file of its own, and given the target's name only
    // whole; the PDF is printed from it, laid out as the print preview lays it out. The page builder's
    // messages (file, statements) went to stderr.
    const QTemporaryDir folder;
    const QString page = folder.filePath(QStringLiteral("TempMArtFilBest.htm"));
    if (!folder.isValid() || !BuildBranchStockPage(&connection, input, page))
        return 1;
    QString error;
    if (arguments.pdf.isEmpty() ? !WriteFileSafely(arguments.html, ReadWholeFile(page), error)
                                : !Printer()(page, arguments.pdf, session.ini.strUserFile, error)) {
        Fail(error, FailKind::Incomplete);
        return 1;
    }
    return 0;
}
