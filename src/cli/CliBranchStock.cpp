#include "CliBranchStock.h"

#include "CliArguments.h"
#include "core/app/Session.h"
#include "core/data/Query.h"
#include "core/data/SilentAbort.h"
#include "core/data/SqlLiterals.h"
#include "core/reports/BranchStockPage.h"

#include <QDateTime>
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

} // namespace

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
    if (!arguments.pdf.isEmpty()) {
        Fail(QStringLiteral("Die PDF-Ausgabe ist noch nicht verfügbar."));
        return 1;
    }
    const BranchStockPageInput input{article->artNr, article->typ, session.bMultiLager,
                                     QDateTime::currentDateTime(), session.ini.strRptPath};
    // The page builder's messages (file, statements) went to stderr.
    return BuildBranchStockPage(&connection, input, arguments.html) ? 0 : 1;
}
