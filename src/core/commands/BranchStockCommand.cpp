#include "core/commands/BranchStockCommand.h"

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
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>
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

// The PDF goes to a file beside the target and takes its name only when the printer finished it: a
// broken write (a full disk) keeps the old file. QPrinter does not report write errors, so the file must
// end as every finished PDF does.
// A link to a regular file is written through, as the HTML page is.
bool PrintPdfThenRename(const PdfPrinter& printer, const QString& page, const QString& pdf,
                        const QString& cfg, QString& error)
{
    error = Text::tr("Die PDF-Datei '%1' kann nicht geschrieben werden.").arg(pdf);
    const QFileInfo named(pdf);
    const QString target = named.isSymLink() ? named.canonicalFilePath() : pdf;
    QTemporaryFile written(QFileInfo(target).absolutePath() + QStringLiteral("/.vmdispo-XXXXXX.pdf"));
    if (!written.open())
        return false;
    written.close();
    if (!printer(page, written.fileName(), cfg, error))
        return false;
    if (!written.open())
        return false;
    const qint64 size = written.size();
    const bool whole = size > 0 && written.seek(std::max<qint64>(0, size - 32)) &&
                       written.readAll().trimmed().endsWith("%%EOF");
    written.close();
    // The temporary file is the owner's only; the list gets the old file's rights or the usual ones.
    const QFileInfo old(target);
    written.setPermissions(old.exists()
                               ? old.permissions()
                               : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    if (!whole || !ReplaceFile(written.fileName(), target))
        return false;
    written.setAutoRemove(false);
    return true;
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
    const QString refusal = TargetRefusal(arguments.pdf.isEmpty() ? arguments.html : arguments.pdf);
    if (!refusal.isEmpty()) {
        Fail(refusal);
        return 1;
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
    if (!PrintPdfThenRename(Printer(), page, arguments.pdf, session.ini.strUserFile, error)) {
        Fail(error, FailKind::Incomplete);
        return 1;
    }
    return 0;
}
