/*
 * Prints the shortage list for the command line. RunShortagesCommand builds the scan request, runs
 * ShortArticles, and has WriteList print the result as json, csv or a text table. The
 * FaultCountingFeedback lives across both the scan and the printing. A fault the query layer
 * reported during the scan therefore marks the list incomplete, but the list is still printed
 * first. An output problem is reported ahead of a read fault, and either one gives exit code 1.
 */
#include "core/commands/ShortagesCommand.h"

#include "core/app/DispoOptions.h"
#include "core/app/Session.h"
#include "core/commands/CommandArguments.h"
#include "core/commands/CommandDispoOptions.h"
#include "core/commands/CommandFeedback.h"
#include "core/commands/CommandOutput.h"
#include "core/commands/CommandText.h"
#include "core/commands/ScanRequestArguments.h"
#include "core/data/Query.h"
#include "core/data/ShortDate.h"
#include "core/data/SilentAbort.h"
#include "core/data/SqlLiterals.h"
#include "core/dispo/ArticleStock.h"
#include "core/dispo/ShortageScan.h"
#include "core/dispo/StoredKeys.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>
#include <cstdio>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ShortagesCommand)
};

// Returns false at the first Print that fails. Any format other than json and csv gets the text
// table.
bool WriteList(const QString& format, const ShortageScanRequest& request,
               const std::vector<ArticleShortage>& list)
{
    const MovementContext& c = request.context;
    const QString group = request.group.join(QLatin1Char('/'));
    bool ok = true;
    if (format == QLatin1String("json")) {
        ok = Print(QStringLiteral(
                       "{\n  \"from\": \"%1\",\n  \"to\": \"%2\",\n  \"today\": \"%3\",\n  \"branch\": %4,\n"
                       "  \"group\": %5,\n  \"articles\": [")
                       .arg(c.from.toString(Qt::ISODate), c.to.toString(Qt::ISODate),
                            request.today.toString(Qt::ISODate), JsonString(c.branch), JsonString(group)));
        // ok is part of the loop condition, so no further row is attempted after a failed write.
        for (size_t i = 0; i < list.size() && ok; ++i) {
            const ArticleShortage& s = list[i];
            ok = Print(QStringLiteral("%1\n    {\"article\": %2, \"type\": %3, \"firstShortDay\": \"%4\", "
                                      "\"shortDays\": %5, \"lowestDispo\": %6}")
                           .arg(i == 0 ? QString() : QStringLiteral(","), JsonString(s.artNr),
                                JsonString(s.typeText), s.firstShortDay.toString(Qt::ISODate),
                                QString::number(s.shortDays), JsonNumber(s.lowestDispo)));
        }
        // An empty list closes the array on the same line, which gives "articles": [].
        return ok && Print(list.empty() ? QStringLiteral("]\n}\n") : QStringLiteral("\n  ]\n}\n"));
    }
    if (format == QLatin1String("csv")) {
        ok = Print(QStringLiteral("ARTNR;TYP;firstShortDay;shortDays;lowestDispo\n"));
        for (size_t i = 0; i < list.size() && ok; ++i) {
            const ArticleShortage& s = list[i];
            ok =
                Print(QStringLiteral("%1;%2;%3;%4;%5\n")
                          .arg(CsvField(s.artNr), CsvField(s.typeText), s.firstShortDay.toString(Qt::ISODate),
                               QString::number(s.shortDays), NumberText(s.lowestDispo)));
        }
        return ok;
    }
    // The header states the article count before the list. The branch and the group appear only
    // when they are set.
    ok = Print(Text::tr("Fehlmengen vom %1 bis %2%3%4: %5 Artikel\n")
                   .arg(ShortDateText(c.from), ShortDateText(c.to),
                        c.branch.isEmpty() ? QString() : Text::tr(", Filiale %1").arg(c.branch),
                        group.isEmpty() ? QString() : Text::tr(", Gruppe %1").arg(group),
                        QString::number(list.size())));
    // Only the first two headings are padded here; the three figure columns are padded in each
    // row, to 14, 8 and 10 characters.
    ok = ok && Print(QStringLiteral("%1 %2 %3 %4 %5\n")
                         .arg(Text::tr("Art.Nr.").leftJustified(20), Text::tr("Typ").leftJustified(40),
                              Text::tr("Erster Fehltag"), Text::tr("Fehltage"), Text::tr("Min. Dispo")));
    for (size_t i = 0; i < list.size() && ok; ++i) {
        const ArticleShortage& s = list[i];
        ok = Print(QStringLiteral("%1 %2 %3 %4 %5\n")
                       .arg(s.artNr.leftJustified(20), s.typeText.leftJustified(40),
                            ShortDateText(s.firstShortDay).leftJustified(14),
                            QString::number(s.shortDays).rightJustified(8),
                            NumberText(s.lowestDispo).rightJustified(10)));
    }
    return ok;
}

} // namespace

int RunShortagesCommand(const CommandArguments& arguments, const Session& session,
                        DatabaseConnection& connection)
{
    const std::optional<ShortageScanRequest> request =
        ScanRequestFromArguments(arguments, session, connection);
    if (!request)
        return 1;
    const FaultCountingFeedback feedback;
    std::vector<ArticleShortage> list;
    if (!ScanDone(ShortArticles(connection, *request, list)))
        return 1;
    // The list is refused both when a Print fails and when the stream is not complete after
    // printing.
    if (!WriteList(arguments.format, *request, list) || !OutputComplete(CommandOut())) {
        Fail(Text::tr("Die Liste konnte nicht vollständig ausgegeben werden."), FailKind::Incomplete);
        return 1;
    }
    // Checked after printing, so the possibly partial list is already on stdout when this refusal
    // follows.
    if (feedback.faults() > 0) {
        Fail(Text::tr(
                 "Die Fehlmengenliste ist unvollständig: beim Lesen der Daten ist ein Fehler aufgetreten."),
             FailKind::Incomplete);
        return 1;
    }
    return 0;
}
