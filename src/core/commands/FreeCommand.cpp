/*
 * Runs the free command: it turns the arguments into a scan request, lets FreeArticles fill the
 * article list, and prints that list as JSON, CSV or a plain table. Each writer prints piece by
 * piece through Print and stops at the first write that fails. RunFreeCommand then also checks
 * OutputComplete on the command output. A FaultCountingFeedback lives across both the scan and the
 * writing, so a data-layer fault in either one turns an already printed list into exit code 1.
 */
#include "core/commands/FreeCommand.h"

#include "core/app/DispoOptions.h"
#include "core/app/Session.h"
#include "core/commands/CommandArguments.h"
#include "core/commands/CommandDispoOptions.h"
#include "core/commands/CommandFeedback.h"
#include "core/commands/CommandOutput.h"
#include "core/commands/CommandText.h"
#include "core/commands/ScanRequestArguments.h"
#include "core/data/ShortDate.h"
#include "core/data/SilentAbort.h"
#include "core/dispo/ArticleStock.h"
#include "core/dispo/FreeArticles.h"
#include "core/dispo/StoredKeys.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>
#include <cstdio>

namespace {

// Gives tr() the FreeCommand translation context for the texts below.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(FreeCommand)
};

// Writes the period, today, branch, group and min, then one object per article; every object but
// the first is prefixed with a comma.
bool WriteJson(const ShortageScanRequest& request, int min, const std::vector<FreeArticle>& list)
{
    const MovementContext& c = request.context;
    bool ok = Print(QStringLiteral("{\n  \"from\": \"%1\",\n  \"to\": \"%2\",\n  \"today\": \"%3\",\n  "
                                   "\"branch\": %4,\n  \"group\": %5,\n  \"min\": %6,\n  \"articles\": [")
                        .arg(c.from.toString(Qt::ISODate), c.to.toString(Qt::ISODate),
                             request.today.toString(Qt::ISODate), JsonString(c.branch),
                             JsonString(request.group.join(QLatin1Char('/'))), QString::number(min)));
    // The `&& ok` stops the loop at the first failed Print, so nothing more is written after a
    // broken output.
    for (size_t i = 0; i < list.size() && ok; ++i) {
        const FreeArticle& a = list[i];
        ok = Print(QStringLiteral("%1\n    {\"article\": %2, \"type\": %3, \"lowestDispo\": %4, "
                                  "\"lowestDay\": \"%5\"}")
                       .arg(i == 0 ? QString() : QStringLiteral(","), JsonString(a.artNr),
                            JsonString(a.typeText), JsonNumber(a.lowestDispo),
                            a.lowestDay.toString(Qt::ISODate)));
    }
    // An empty list closes as `"articles": []` on one line; otherwise the bracket goes on its own
    // indented line after the last object.
    return ok && Print(list.empty() ? QStringLiteral("]\n}\n") : QStringLiteral("\n  ]\n}\n"));
}

// One header row, then one semicolon-separated row per article; text goes through CsvField and the
// Dispo figure through NumberText.
bool WriteCsv(const std::vector<FreeArticle>& list)
{
    bool ok = Print(QStringLiteral("ARTNR;TYP;lowestDispo;lowestDay\n"));
    for (size_t i = 0; i < list.size() && ok; ++i) {
        const FreeArticle& a = list[i];
        ok = Print(QStringLiteral("%1;%2;%3;%4\n")
                       .arg(CsvField(a.artNr), CsvField(a.typeText), NumberText(a.lowestDispo),
                            a.lowestDay.toString(Qt::ISODate)));
    }
    return ok;
}

// The title names the branch and the group only when they are non-empty; for example, group
// {"A","B"} adds ", Gruppe A/B". leftJustified pads to 20 and 40 but never cuts, so a longer
// article number or type pushes the later columns right.
bool WriteTable(const ShortageScanRequest& request, int min, const std::vector<FreeArticle>& list)
{
    const MovementContext& c = request.context;
    const QString group = request.group.join(QLatin1Char('/'));
    bool ok = Print(Text::tr("Freie Artikel vom %1 bis %2%3%4, mindestens %5 frei: %6 Artikel\n")
                        .arg(ShortDateText(c.from), ShortDateText(c.to),
                             c.branch.isEmpty() ? QString() : Text::tr(", Filiale %1").arg(c.branch),
                             group.isEmpty() ? QString() : Text::tr(", Gruppe %1").arg(group),
                             QString::number(min), QString::number(list.size())));
    ok = ok && Print(QStringLiteral("%1 %2 %3 %4\n")
                         .arg(Text::tr("Art.Nr.").leftJustified(20), Text::tr("Typ").leftJustified(40),
                              Text::tr("Min. Dispo"), Text::tr("Tag")));
    for (size_t i = 0; i < list.size() && ok; ++i) {
        const FreeArticle& a = list[i];
        ok = Print(QStringLiteral("%1 %2 %3 %4\n")
                       .arg(a.artNr.leftJustified(20), a.typeText.leftJustified(40),
                            NumberText(a.lowestDispo).rightJustified(10), ShortDateText(a.lowestDay)));
    }
    return ok;
}

// Any format other than "json" or "csv", including an unknown one, falls through to the table.
bool WriteList(const QString& format, const ShortageScanRequest& request, int min,
               const std::vector<FreeArticle>& list)
{
    if (format == QLatin1String("json"))
        return WriteJson(request, min, list);
    if (format == QLatin1String("csv"))
        return WriteCsv(list);
    return WriteTable(request, min, list);
}

} // namespace

int RunFreeCommand(const CommandArguments& arguments, const Session& session, DatabaseConnection& connection)
{
    const std::optional<ShortageScanRequest> request =
        ScanRequestFromArguments(arguments, session, connection);
    // Without a request there is nothing to scan, and the command ends with 1.
    if (!request)
        return 1;
    // Created before the scan, so faults raised while reading and while printing are both counted.
    const FaultCountingFeedback feedback;
    std::vector<FreeArticle> list;
    if (!ScanDone(FreeArticles(connection, *request, arguments.min, list)))
        return 1;
    // A failed Print and an output that OutputComplete rejects lead to the same "incomplete"
    // failure; the `||` skips the completeness check when writing already failed.
    if (!WriteList(arguments.format, *request, arguments.min, list) || !OutputComplete(CommandOut())) {
        Fail(Text::tr("Die Liste konnte nicht vollständig ausgegeben werden."), FailKind::Incomplete);
        return 1;
    }
    // Reached only after the whole list was printed: the output stands, but the exit code marks it
    // as incomplete.
    if (feedback.faults() > 0) {
        Fail(Text::tr("Die Liste der freien Artikel ist unvollständig: beim Lesen der Daten ist ein "
                      "Fehler aufgetreten."),
             FailKind::Incomplete);
        return 1;
    }
    return 0;
}
