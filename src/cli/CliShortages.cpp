/*
 * Runs the shortages command. It checks that --from and --to are present and in order, then fills
 * a ShortageScanRequest from the arguments and the session, replacing a named branch by its stored
 * spelling. ShortArticles lists the short articles, and WriteList prints them to stdout as JSON,
 * CSV or a German text table. Each refusal writes one line to stderr and returns 1. A
 * FaultCountingFeedback spans the scan and the output, and its count is checked last, so a list
 * read with errors is printed but marked by exit code 1.
 */
#include "CliShortages.h"

#include "CliArguments.h"
#include "CliDispoOptions.h"
#include "CliFeedback.h"
#include "CliOutput.h"
#include "core/app/DispoOptions.h"
#include "core/app/Session.h"
#include "core/data/Query.h"
#include "core/data/ShortDate.h"
#include "core/data/SilentAbort.h"
#include "core/data/SqlLiterals.h"
#include "core/dispo/ArticleStock.h"
#include "core/dispo/ShortageScan.h"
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

// Succeeds only when fwrite accepted all bytes of the UTF-8 encoding.
bool Print(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout) ==
           static_cast<size_t>(bytes.size());
}

// Escapes through QJsonDocument: a compact one-element array such as ["x"] is written, and its
// brackets are stripped.
QString JsonString(const QString& text)
{
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

// For example, -0.0 + 0.0 gives 0.0, so zero prints as "0"; NaN and the infinities never reach
// ShortestNumberText.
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
    return std::isfinite(value) ? NumberText(value) : QLatin1Char('"') + NumberText(value) + QLatin1Char('"');
}

// Only a field holding ';', '"' or a line feed is wrapped in quotes, with each inner quote
// doubled.
QString CsvField(const QString& text)
{
    if (!text.contains(QLatin1Char(';')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')))
        return text;
    return QLatin1Char('"') + QString(text).replace(QLatin1Char('"'), QLatin1String("\"\"")) +
           QLatin1Char('"');
}

// Picks the layout by format: json, csv, and the text table for anything else. Each branch stops
// writing at the first failed Print and returns false.
bool WriteList(const QString& format, const ShortageScanRequest& request,
               const std::vector<ArticleShortage>& list)
{
    const MovementContext& c = request.context;
    const QString group = request.group.join(QLatin1Char('/'));
    bool ok = true;
    if (format == QLatin1String("json")) {
        // The header carries the period, today, the branch and the groups joined with '/'.
        ok = Print(QStringLiteral(
                       "{\n  \"from\": \"%1\",\n  \"to\": \"%2\",\n  \"today\": \"%3\",\n  \"branch\": %4,\n"
                       "  \"group\": %5,\n  \"articles\": [")
                       .arg(c.from.toString(Qt::ISODate), c.to.toString(Qt::ISODate),
                            request.today.toString(Qt::ISODate), JsonString(c.branch), JsonString(group)));
        for (size_t i = 0; i < list.size() && ok; ++i) {
            const ArticleShortage& s = list[i];
            ok = Print(QStringLiteral("%1\n    {\"article\": %2, \"type\": %3, \"firstShortDay\": \"%4\", "
                                      "\"shortDays\": %5, \"lowestDispo\": %6}")
                           .arg(i == 0 ? QString() : QStringLiteral(","), JsonString(s.artNr),
                                JsonString(s.typeText), s.firstShortDay.toString(Qt::ISODate),
                                QString::number(s.shortDays), JsonNumber(s.lowestDispo)));
        }
        // An empty list closes as [] on the opening line; a non-empty one puts the bracket on its
        // own line.
        return ok && Print(list.empty() ? QStringLiteral("]\n}\n") : QStringLiteral("\n  ]\n}\n"));
    }
    if (format == QLatin1String("csv")) {
        // Infinite lowest values appear as bare inf or -inf in the CSV, not quoted as in the JSON.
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
    // The branch and group parts of the title are left out when they are empty.
    ok = Print(QStringLiteral("Fehlmengen vom %1 bis %2%3%4: %5 Artikel\n")
                   .arg(ShortDateText(c.from), ShortDateText(c.to),
                        c.branch.isEmpty() ? QString() : QStringLiteral(", Filiale ") + c.branch,
                        group.isEmpty() ? QString() : QStringLiteral(", Gruppe ") + group,
                        QString::number(list.size())));
    // The captions line up with the padded values below, as long as no value is wider than its
    // column.
    ok = ok && Print(QStringLiteral("%1 %2 %3 %4 %5\n")
                         .arg(QStringLiteral("Art.Nr.").leftJustified(20),
                              QStringLiteral("Typ").leftJustified(40), QStringLiteral("Erster Fehltag"),
                              QStringLiteral("Fehltage"), QStringLiteral("Min. Dispo")));
    for (size_t i = 0; i < list.size() && ok; ++i) {
        const ArticleShortage& s = list[i];
        // Padding never cuts a value: the article number, type and first day pad to 20, 40 and 14
        // characters, and the counts and figures right-align in 8 and 10.
        ok = Print(QStringLiteral("%1 %2 %3 %4 %5\n")
                       .arg(s.artNr.leftJustified(20), s.typeText.leftJustified(40),
                            ShortDateText(s.firstShortDay).leftJustified(14),
                            QString::number(s.shortDays).rightJustified(8),
                            NumberText(s.lowestDispo).rightJustified(10)));
    }
    return ok;
}

} // namespace

int RunShortagesCommand(const CliArguments& arguments, const Session& session, DatabaseConnection& connection)
{
    // An invalid date counts as missing.
    if (!arguments.from.isValid() || !arguments.to.isValid()) {
        Fail(QStringLiteral("--from und --to müssen angegeben werden."));
        return 1;
    }
    // Equal dates are accepted, giving a period of one day.
    if (arguments.from > arguments.to) {
        Fail(QStringLiteral("Der Zeitraum ist ungültig: --from liegt nach --to."));
        return 1;
    }
    ShortageScanRequest request;
    MovementContext& c = request.context;
    c.from = arguments.from;
    c.to = arguments.to;
    // A single-store installation ignores --branch and scans with an empty branch.
    c.branch = session.bMultiLager ? arguments.branch : QString();
    c.options = CliDispoOptions(arguments, connection);
    c.mietVerkauf = c.options.isOn(DispoOption::MietVerkauf);
    c.bMultiLager = session.bMultiLager;
    c.bDispoCheckOhneVergangene = session.bDispoCheckOhneVergangene;
    request.today = arguments.today;
    request.group = arguments.group;
    // "*" and an empty branch skip the lookup; any other code must exist in the database and takes
    // its stored spelling.
    if (!c.branch.isEmpty() && c.branch != QLatin1String("*")) {
        try {
            const std::optional<QString> stored = StoredBranchCode(connection, c.branch);
            if (!stored) {
                Fail(UnknownBranchMessage(c.branch));
                return 1;
            }
            c.branch = *stored;
        } catch (const SilentAbort&) {
            return 1; // the query layer's message went to stderr
        }
    }

    // Created before the scan and checked only after the output has been written.
    const FaultCountingFeedback feedback;
    std::vector<ArticleShortage> list;
    switch (ShortArticles(connection, request, list)) {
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
        return 1; // said above, or the query layer's message went to stderr
    }
    // Exit code 1 when a Print failed or OutputComplete reports that stdout did not take
    // everything.
    if (!WriteList(arguments.format, request, list) || !OutputComplete(stdout)) {
        Fail(QStringLiteral("Die Liste konnte nicht vollständig ausgegeben werden."));
        return 1;
    }
    // The list has already been printed; a fault counted while reading makes only the exit code
    // signal that it is incomplete.
    if (feedback.faults() > 0) {
        Fail(QStringLiteral(
            "Die Fehlmengenliste ist unvollständig: beim Lesen der Daten ist ein Fehler aufgetreten."));
        return 1;
    }
    return 0;
}
