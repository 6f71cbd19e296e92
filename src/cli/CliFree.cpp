/*
 * Runs the free-articles command. It checks the period and builds a ShortageScanRequest from the
 * arguments and the session, with the branch replaced by its stored spelling. FreeArticles then
 * fills a list of articles that keep at least --min free, and the list is printed to stdout as
 * JSON, CSV or a German text table. Every refusal is one line on stderr and exit code 1. A
 * FaultCountingFeedback is created before the scan, and its fault count is read only after
 * printing, so a list that was read with errors is still printed but the command ends with 1.
 */
#include "CliFree.h"

#include "CliArguments.h"
#include "CliDispoOptions.h"
#include "CliFeedback.h"
#include "CliOutput.h"
#include "core/app/DispoOptions.h"
#include "core/app/Session.h"
#include "core/data/ShortDate.h"
#include "core/data/SilentAbort.h"
#include "core/dispo/ArticleStock.h"
#include "core/dispo/FreeArticles.h"
#include "core/dispo/StoredKeys.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>
#include <cstdio>

namespace {

void Fail(const QString& message)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

// True only when fwrite took every byte of the UTF-8 text; an empty text writes nothing and counts
// as written.
bool Print(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout) ==
           static_cast<size_t>(bytes.size());
}

// Leaves the escaping to QJsonDocument: the text is written as a one-element compact array, for
// example ["a\"b"], and the first and last bytes are cut off, leaving "a\"b" with its quotes.
QString JsonString(const QString& text)
{
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

// NaN and the infinities get fixed words here, so ShortestNumberText only ever sees finite values.
QString NumberText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("nan");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    return ShortestNumberText(value + 0.0); // + 0.0: no "-0"
}

// JSON has no infinite numbers; as in the day table, a script can test for the strings.
QString JsonNumber(double value)
{
    // For example, 2.5 stays the bare number 2.5, while +infinity becomes the JSON string "inf".
    return std::isfinite(value) ? NumberText(value) : QLatin1Char('"') + NumberText(value) + QLatin1Char('"');
}

// A field is quoted only when it holds ';', '"' or a line feed; inner quotes are doubled, so a"b;c
// becomes "a""b;c".
QString CsvField(const QString& text)
{
    if (!text.contains(QLatin1Char(';')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')))
        return text;
    return QLatin1Char('"') + QString(text).replace(QLatin1Char('"'), QLatin1String("\"\"")) +
           QLatin1Char('"');
}

// Writes the document piece by piece rather than building one in memory. The header holds the
// period, today, the branch, the groups joined with '/' and the minimum. After that, each article
// is written as its own line, preceded by a comma except for the first.
bool WriteJson(const ShortageScanRequest& request, int min, const std::vector<FreeArticle>& list)
{
    const MovementContext& c = request.context;
    bool ok = Print(QStringLiteral("{\n  \"from\": \"%1\",\n  \"to\": \"%2\",\n  \"today\": \"%3\",\n  "
                                   "\"branch\": %4,\n  \"group\": %5,\n  \"min\": %6,\n  \"articles\": [")
                        .arg(c.from.toString(Qt::ISODate), c.to.toString(Qt::ISODate),
                             request.today.toString(Qt::ISODate), JsonString(c.branch),
                             JsonString(request.group.join(QLatin1Char('/'))), QString::number(min)));
    // The loop stops at the first failed write, so nothing more is sent to a stdout that has
    // already failed.
    for (size_t i = 0; i < list.size() && ok; ++i) {
        const FreeArticle& a = list[i];
        ok = Print(QStringLiteral("%1\n    {\"article\": %2, \"type\": %3, \"lowestDispo\": %4, "
                                  "\"lowestDay\": \"%5\"}")
                       .arg(i == 0 ? QString() : QStringLiteral(","), JsonString(a.artNr),
                            JsonString(a.typeText), JsonNumber(a.lowestDispo),
                            a.lowestDay.toString(Qt::ISODate)));
    }
    // An empty list closes as "articles": [] on the same line; otherwise the bracket gets its own
    // indented line.
    return ok && Print(list.empty() ? QStringLiteral("]\n}\n") : QStringLiteral("\n  ]\n}\n"));
}

// One header line, then one line per article. Infinite values appear unquoted as inf or -inf, and
// days are written as ISO dates.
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

// The title leaves out the branch and group parts when they are empty. leftJustified pads to 20
// and 40 characters but does not cut longer values, so a long article number or type pushes the
// later columns to the right.
bool WriteTable(const ShortageScanRequest& request, int min, const std::vector<FreeArticle>& list)
{
    const MovementContext& c = request.context;
    const QString group = request.group.join(QLatin1Char('/'));
    bool ok = Print(QStringLiteral("Freie Artikel vom %1 bis %2%3%4, mindestens %5 frei: %6 Artikel\n")
                        .arg(ShortDateText(c.from), ShortDateText(c.to),
                             c.branch.isEmpty() ? QString() : QStringLiteral(", Filiale ") + c.branch,
                             group.isEmpty() ? QString() : QStringLiteral(", Gruppe ") + group,
                             QString::number(min), QString::number(list.size())));
    ok = ok &&
         Print(QStringLiteral("%1 %2 %3 %4\n")
                   .arg(QStringLiteral("Art.Nr.").leftJustified(20), QStringLiteral("Typ").leftJustified(40),
                        QStringLiteral("Min. Dispo"), QStringLiteral("Tag")));
    for (size_t i = 0; i < list.size() && ok; ++i) {
        const FreeArticle& a = list[i];
        ok = Print(QStringLiteral("%1 %2 %3 %4\n")
                       .arg(a.artNr.leftJustified(20), a.typeText.leftJustified(40),
                            NumberText(a.lowestDispo).rightJustified(10), ShortDateText(a.lowestDay)));
    }
    return ok;
}

// Any format other than json or csv, an empty one included, gives the text table.
bool WriteList(const QString& format, const ShortageScanRequest& request, int min,
               const std::vector<FreeArticle>& list)
{
    if (format == QLatin1String("json"))
        return WriteJson(request, min, list);
    if (format == QLatin1String("csv"))
        return WriteCsv(list);
    return WriteTable(request, min, list);
}

// The request of the shortage list: the same period, branch, options and refusals.
std::optional<ShortageScanRequest> ScanRequest(const CliArguments& arguments, const Session& session,
                                               DatabaseConnection& connection)
{
    // Both ends of the period are required; an invalid date counts as missing.
    if (!arguments.from.isValid() || !arguments.to.isValid()) {
        Fail(QStringLiteral("--from und --to müssen angegeben werden."));
        return std::nullopt;
    }
    // Equal dates pass, so a one-day period is allowed.
    if (arguments.from > arguments.to) {
        Fail(QStringLiteral("Der Zeitraum ist ungültig: --from liegt nach --to."));
        return std::nullopt;
    }
    ShortageScanRequest request;
    MovementContext& c = request.context;
    c.from = arguments.from;
    c.to = arguments.to;
    // Without multiple stores, --branch is ignored and the scan runs with an empty branch.
    c.branch = session.bMultiLager ? arguments.branch : QString();
    // The MietVerkauf option is read out of the display options into its own flag of the context.
    c.options = CliDispoOptions(arguments, connection);
    c.mietVerkauf = c.options.isOn(DispoOption::MietVerkauf);
    c.bMultiLager = session.bMultiLager;
    c.bDispoCheckOhneVergangene = session.bDispoCheckOhneVergangene;
    request.today = arguments.today;
    request.group = arguments.group;
    // An empty branch and "*" go on unchanged without a database lookup. Any other code must exist
    // and is replaced by the spelling the database stores.
    if (c.branch.isEmpty() || c.branch == QLatin1String("*"))
        return request;
    try {
        const std::optional<QString> stored = StoredBranchCode(connection, c.branch);
        if (!stored) {
            Fail(UnknownBranchMessage(c.branch));
            return std::nullopt;
        }
        c.branch = *stored;
    } catch (const SilentAbort&) {
        return std::nullopt; // the query layer's message went to stderr
    }
    return request;
}

} // namespace

int RunFreeCommand(const CliArguments& arguments, const Session& session, DatabaseConnection& connection)
{
    // ScanRequest has already written its reason to stderr.
    const std::optional<ShortageScanRequest> request = ScanRequest(arguments, session, connection);
    if (!request)
        return 1;
    // Kept alive through the scan and the output; its count is checked only after the list has
    // been written.
    const FaultCountingFeedback feedback;
    std::vector<FreeArticle> list;
    switch (FreeArticles(connection, *request, arguments.min, list)) {
    case ScanOutcome::Done:
        break;
    case ScanOutcome::NoKindSelected:
        Fail(QStringLiteral("Bei --show ist keine Auftragsart angegeben (Angebote, Auftr, Intern, Aktiv oder "
                            "MietVerkauf)."));
        return 1;
    case ScanOutcome::PeriodInvalid:
    case ScanOutcome::ArticleListFailed:
    case ScanOutcome::ServerGone:
    case ScanOutcome::Cancelled: // never asked for here
        return 1;                // said above, or the query layer's message went to stderr
    }
    // A write error, or data that has not left the program, fails the command even after a
    // successful scan.
    if (!WriteList(arguments.format, *request, arguments.min, list) || !OutputComplete(stdout)) {
        Fail(QStringLiteral("Die Liste konnte nicht vollständig ausgegeben werden."));
        return 1;
    }
    // The list is already on stdout at this point; only the exit code marks it as incomplete.
    if (feedback.faults() > 0) {
        Fail(QStringLiteral("Die Liste der freien Artikel ist unvollständig: beim Lesen der Daten ist ein "
                            "Fehler aufgetreten."));
        return 1;
    }
    return 0;
}
