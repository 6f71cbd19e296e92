/*
 * Runs the order-check command: it fills an OrderCheckRequest from the arguments and the session,
 * lets CheckOrder compute each position's figures, turns the outcome into an exit code and prints
 * the result as JSON, CSV or a table. A figure that cannot be known is written as JSON null or an
 * empty CSV field. lowestFree is known only when the position has days; shortDays and missing are
 * known only when the position was not refused. Competing movements are written as objects built
 * on the day table's WriteJsonItem in JSON, and as extra rows under their position in CSV. With
 * --sources a sources request is built before the check, and each position's sources are appended.
 */
#include "core/commands/OrderCheckCommand.h"

#include "core/app/Session.h"
#include "core/commands/CommandArguments.h"
#include "core/commands/CommandDispoOptions.h"
#include "core/commands/CommandOutput.h"
#include "core/commands/CommandText.h"
#include "core/commands/DayTableOutput.h"
#include "core/commands/SourcesOutput.h"
#include "core/data/DatabaseConnection.h"
#include "core/data/Query.h"
#include "core/data/ShortDate.h"
#include "core/dispo/OrderCheckTexts.h"
#include "core/dispo/StoredKeys.h"
#include "core/reports/BranchList.h"

#include <QCoreApplication>
#include <QTime>

namespace {

// Gives tr() the OrderCheckCommand translation context.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(OrderCheckCommand)
};

QString JsonBool(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// As the day table's json writes an item's time, without the quotes.
QString ItemTimeText(const QDate& day, int msecs)
{
    // An invalid day gives an empty string. The time is the milliseconds added to midnight: for
    // example, 37800000 gives "10:30".
    return day.isValid() ? day.toString(Qt::ISODate) + QLatin1Char(' ') +
                               QTime(0, 0).addMSecs(msecs).toString(QStringLiteral("HH:mm"))
                         : QString();
}

// null stands for "not computed" so a reader can tell it apart from a real 0.
QString JsonFigure(bool known, double value)
{
    return known ? JsonNumber(value) : QStringLiteral("null");
}

// Same as JsonFigure for whole counts, such as a refused position's shortDays.
QString JsonCount(bool known, int value)
{
    return known ? QString::number(value) : QStringLiteral("null");
}

} // namespace

// The day table's item as its json has it, and what a planner knows the movement by.
QString CompetingJson(const std::vector<CompetingMovement>& list)
{
    QByteArray out = "[";
    for (size_t i = 0; i < list.size(); ++i) {
        const CompetingMovement& c = list[i];
        if (i > 0)
            out += ", ";
        // WriteJsonItem appends a complete object; chop(1) drops its last byte, the closing brace,
        // so the movement fields can be added and the object closed again below. This relies on
        // the item's text ending in "}" with nothing after it.
        WriteJsonItem(out, c.item);
        out.chop(1);
        // transportKind is a number only for a Transport movement and null for every other kind.
        out +=
            QStringLiteral(", \"movement\": \"%1\", \"transportKind\": %2, \"number\": %3, \"POSNR\": %4, "
                           "\"UNTPOSNR\": %5, \"pieces\": %6, \"customer\": %7, \"event\": %8, "
                           "\"venue\": %9}")
                .arg(CompetingKindKey(c.kind),
                     c.kind == CompetingKind::Transport ? QString::number(c.transportKind)
                                                        : QStringLiteral("null"),
                     QString::number(c.number), QString::number(c.posNr), QString::number(c.untPosNr),
                     JsonNumber(c.pieces), JsonString(c.customer), JsonString(c.event), JsonString(c.venue))
                .toUtf8();
    }
    // An empty list gives "[]".
    return QString::fromUtf8(out + ']');
}

namespace {

// Writes the order, today, the verdict and whether the order is deliverable, then one object per
// position. Each position object carries its competing movements and, with sources, a "sources"
// field.
bool WriteJson(const OrderCheckResult& result, const QDate& today, bool withSources)
{
    bool ok = Print(QStringLiteral("{\n  \"order\": %1,\n  \"today\": \"%2\",\n  \"verdict\": \"%3\",\n  "
                                   "\"deliverable\": %4,\n  \"positions\": [")
                        .arg(QString::number(result.auftrNr), today.toString(Qt::ISODate),
                             OrderVerdictKey(result.verdict()), JsonBool(result.covered())));
    for (size_t i = 0; i < result.positions.size() && ok; ++i) {
        const CheckedPosition& p = result.positions[i];
        // A refused position was never checked, so its shortDays and missing come out as null.
        const bool checked = !p.refused;
        // Without days there is no lowest free figure, so lowestFree is null.
        const bool days = p.days > 0;
        ok = Print(
            QStringLiteral("%1\n    {\"POSNR\": %2, \"UNTPOSNR\": %3, \"article\": %4, \"lfdnr\": %5, "
                           "\"branch\": %6, \"from\": %7, \"to\": %8, \"quantity\": %9, ")
                .arg(i == 0 ? QString() : QStringLiteral(","), QString::number(p.posNr),
                     QString::number(p.untPosNr), JsonString(p.artNr), QString::number(p.lfdNr),
                     JsonString(p.branch), JsonDate(p.from), JsonDate(p.to), JsonNumber(p.quantity)) +
            QStringLiteral("\"refused\": %1, \"short\": %2, \"counted\": %3, \"lowestFree\": %4, "
                           "\"worstDay\": %5, \"firstShortDay\": %6, \"shortDays\": %7, \"missing\": %8, "
                           "\"competing\": %9")
                .arg(JsonBool(p.refused), JsonBool(p.missesPieces()), JsonBool(p.counted),
                     JsonFigure(days, p.lowestFree), JsonDate(p.worstDay), JsonDate(p.firstShortDay),
                     JsonCount(checked, p.shortDays), JsonFigure(checked, p.missing),
                     CompetingJson(p.competing)) +
            (withSources ? QStringLiteral(", \"sources\": ") +
                               (p.sources ? SourcesJson(*p.sources) : QStringLiteral("null"))
                         : QString()) +
            QLatin1Char('}'));
    }
    // Closes the array as on one line for no positions, otherwise on its own indented line.
    return ok && Print(result.positions.empty() ? QStringLiteral("]\n}\n") : QStringLiteral("\n  ]\n}\n"));
}

// An empty field, not 0, when the figure is unknown.
QString CsvFigure(bool known, double value)
{
    return known ? NumberText(value) : QString();
}

// One line a position, each followed by a line per competing movement: that line repeats the
// position's key and leaves its figures empty.
bool WriteCsv(const OrderCheckResult& result, bool withSources)
{
    // The header has 27 columns: the 5-column key, 9 position figures, line and check, then 11
    // movement columns. Both kinds of row below fill exactly these 27 columns before any source
    // columns.
    bool ok =
        Print(QStringLiteral("POSNR;UNTPOSNR;ARTNR;LFDNR;FILIALE;from;to;quantity;counted;lowestFree;"
                             "worstDay;firstShortDay;shortDays;missing;line;check;movement;transportKind;"
                             "number;movementPOSNR;movementUNTPOSNR;movementFrom;movementTo;pieces;"
                             "customer;event;venue") +
              (withSources ? QLatin1Char(';') + kSourcesCsvHead.join(QLatin1Char(';')) : QString()) +
              QLatin1Char('\n'));
    for (size_t i = 0; i < result.positions.size() && ok; ++i) {
        const CheckedPosition& p = result.positions[i];
        const bool checked = !p.refused;
        const QStringList key{QString::number(p.posNr), QString::number(p.untPosNr), CsvField(p.artNr),
                              QString::number(p.lfdNr), CsvField(p.branch)};
        // Checked in order: refused beats short, short beats undated (no days), and covered is
        // what remains.
        const QString check = p.refused          ? QStringLiteral("refused")
                              : p.missesPieces() ? QStringLiteral("short")
                              : p.days == 0      ? QStringLiteral("undated")
                                                 : QStringLiteral("covered");
        QStringList line = key;
        line << p.from.toString(Qt::ISODate) << p.to.toString(Qt::ISODate) << NumberText(p.quantity)
             << (p.counted ? QStringLiteral("1") : QStringLiteral("0")) << CsvFigure(p.days > 0, p.lowestFree)
             << p.worstDay.toString(Qt::ISODate) << p.firstShortDay.toString(Qt::ISODate)
             << (checked ? QString::number(p.shortDays) : QString()) << CsvFigure(checked, p.missing)
             << QStringLiteral("position") << check;
        // Blanks for the 11 movement columns, which only competing rows fill.
        for (int k = 0; k < 11; ++k)
            line << QString();
        // A position without sources still gets four empty fields, so its row keeps the header's
        // column count.
        if (withSources)
            line << (p.sources ? SourcesCsvFields(*p.sources)
                               : QStringList{QString(), QString(), QString(), QString()});
        ok = Print(line.join(QLatin1Char(';')) + QLatin1Char('\n'));
        for (size_t k = 0; k < p.competing.size() && ok; ++k) {
            const CompetingMovement& c = p.competing[k];
            QStringList row = key;
            // Blanks for from through missing, the position's 9 figures.
            for (int f = 0; f < 9; ++f)
                row << QString();
            // "competing" goes into the line column, the check column stays empty, and the 11
            // movement columns follow.
            row << QStringLiteral("competing") << QString() << CompetingKindKey(c.kind)
                << (c.kind == CompetingKind::Transport ? QString::number(c.transportKind) : QString())
                << QString::number(c.number) << QString::number(c.posNr) << QString::number(c.untPosNr)
                << ItemTimeText(c.item.dTClass_DatumVon, c.item.dTClass_ZeitVon)
                << ItemTimeText(c.item.dTClass_DatumBis, c.item.dTClass_ZeitBis) << NumberText(c.pieces)
                << CsvField(c.customer) << CsvField(c.event) << CsvField(c.venue);
            if (withSources)
                row << QString() << QString() << QString() << QString();
            ok = Print(row.join(QLatin1Char(';')) + QLatin1Char('\n'));
        }
    }
    return ok;
}

// Takes no format flags: the verdict text, a header row, then one row per position. A position
// that misses pieces is followed by indented competing movements, and sources lines are printed
// wherever the position has them.
bool WriteTable(const OrderCheckResult& result)
{
    bool ok = Print(OrderVerdictText(result) + QLatin1Char('\n'));
    ok = ok && Print(QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9\n")
                         .arg(Text::tr("Pos.").leftJustified(9), Text::tr("Art.Nr.").leftJustified(20),
                              Text::tr("Filiale").leftJustified(7), Text::tr("Von").leftJustified(10),
                              Text::tr("Bis").leftJustified(10), Text::tr("Menge").rightJustified(8),
                              Text::tr("Min. frei").rightJustified(10),
                              Text::tr("Erster Fehltag").leftJustified(14), Text::tr("Fehlt")));
    for (size_t i = 0; i < result.positions.size() && ok; ++i) {
        const CheckedPosition& p = result.positions[i];
        // A refused position shows the unknown-article message in place of the three figure
        // columns.
        const QString figures =
            p.refused ? UnknownArticleMessage(p.artNr)
                      : QStringLiteral("%1 %2 %3")
                            .arg((p.days > 0 ? NumberText(p.lowestFree) : QString()).rightJustified(10),
                                 ShortDateText(p.firstShortDay).leftJustified(14), NumberText(p.missing));
        ok = Print(QStringLiteral("%1 %2 %3 %4 %5 %6 %7\n")
                       .arg(QStringLiteral("%1.%2").arg(p.posNr).arg(p.untPosNr).leftJustified(9),
                            p.artNr.leftJustified(20), p.branch.leftJustified(7),
                            ShortDateText(p.from).leftJustified(10), ShortDateText(p.to).leftJustified(10),
                            NumberText(p.quantity).rightJustified(8), figures));
        // Competing movements are listed only under a position that misses pieces; for the others
        // they are left out of the table.
        for (size_t k = 0; k < p.competing.size() && ok && p.missesPieces(); ++k) {
            const CompetingMovement& c = p.competing[k];
            ok = Print(QStringLiteral("          %1\n").arg(CompetingText(c)));
        }
        if (ok && p.sources)
            ok = Print(SourcesTableLines(*p.sources));
    }
    return ok;
}

// Anything other than "json" or "csv" prints the table, which uses neither today nor the sources
// flag.
bool WriteResult(const QString& format, const OrderCheckResult& result, const QDate& today, bool withSources)
{
    if (format == QLatin1String("json"))
        return WriteJson(result, today, withSources);
    if (format == QLatin1String("csv"))
        return WriteCsv(result, withSources);
    return WriteTable(result);
}

} // namespace

// The lead time comes from the arguments when given, otherwise from the INI's transportLeadDays.
// The branch list is read only in multi-warehouse mode and stays empty otherwise.
SourcesRequest CommandSourcesRequest(const CommandArguments& arguments, const Session& session,
                                     DatabaseConnection& connection)
{
    SourcesRequest request;
    request.leadDays = arguments.leadDays.value_or(session.ini.transportLeadDays);
    if (session.bMultiLager) {
        Query query(&connection, QStringLiteral("qryFiliale"));
        request.branches = FillBranchList(query, BranchListInputOf(session)).entries;
    }
    return request;
}

int RunOrderCheckCommand(const CommandArguments& arguments, const Session& session,
                         DatabaseConnection& connection)
{
    OrderCheckRequest request;
    request.today = arguments.today;
    request.bMultiLager = session.bMultiLager;
    request.bDispoCheckOhneVergangene = session.bDispoCheckOhneVergangene;
    // The Dispo options are read from the arguments and the connection before the check.
    request.options = CommandDispoOptions(arguments, connection);
    // Sources are looked up only when asked for, so a plain check leaves request.sources unset.
    if (arguments.sources)
        request.sources = CommandSourcesRequest(arguments, session, connection);
    const OrderCheckResult result = CheckOrder(connection, arguments.order, request);
    // Only Checked goes on to printing; each other outcome ends with 1, and the unknown-order case
    // reports itself as NotFound.
    switch (result.outcome) {
    case OrderCheckOutcome::Checked:
        break;
    case OrderCheckOutcome::UnknownOrder:
        Fail(UnknownOrderMessage(arguments.order), FailKind::NotFound);
        return 1;
    case OrderCheckOutcome::NoKindSelected:
        Fail(NoKindShownMessage());
        return 1;
    case OrderCheckOutcome::StatementFailed:
    case OrderCheckOutcome::ServerGone:
        return 1; // the query layer's message went to stderr
    }
    // As in the other commands, a failed Print and an incomplete output lead to the same
    // "incomplete" failure.
    if (!WriteResult(arguments.format, result, arguments.today, arguments.sources) ||
        !OutputComplete(CommandOut())) {
        Fail(Text::tr("Die Prüfung konnte nicht vollständig ausgegeben werden."), FailKind::Incomplete);
        return 1;
    }
    return 0;
}
