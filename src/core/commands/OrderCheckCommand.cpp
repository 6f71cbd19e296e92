#include "core/commands/OrderCheckCommand.h"

#include "core/app/Session.h"
#include "core/commands/CommandArguments.h"
#include "core/commands/CommandDispoOptions.h"
#include "core/commands/CommandOutput.h"
#include "core/commands/CommandText.h"
#include "core/commands/DayTableOutput.h"
#include "core/data/ShortDate.h"
#include "core/dispo/OrderCheck.h"

#include <QCoreApplication>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(OrderCheckCommand)
};

QString JsonDate(const QDate& date)
{
    return date.isValid() ? QLatin1Char('"') + date.toString(Qt::ISODate) + QLatin1Char('"')
                          : QStringLiteral("null");
}

QString JsonBool(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString CompetingJson(const std::vector<TATAuftr>& items)
{
    QByteArray out = "[";
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            out += ", ";
        WriteJsonItem(out, items[i]);
    }
    return QString::fromUtf8(out + ']');
}

bool WriteJson(const OrderCheckResult& result, const QDate& today)
{
    bool ok = Print(
        QStringLiteral(
            "{\n  \"order\": %1,\n  \"today\": \"%2\",\n  \"deliverable\": %3,\n  \"positions\": [")
            .arg(QString::number(result.auftrNr), today.toString(Qt::ISODate), JsonBool(result.covered())));
    for (size_t i = 0; i < result.positions.size() && ok; ++i) {
        const CheckedPosition& p = result.positions[i];
        ok = Print(
            QStringLiteral("%1\n    {\"POSNR\": %2, \"UNTPOSNR\": %3, \"article\": %4, \"lfdnr\": %5, "
                           "\"branch\": %6, \"from\": %7, \"to\": %8, \"quantity\": %9, ")
                .arg(i == 0 ? QString() : QStringLiteral(","), QString::number(p.posNr),
                     QString::number(p.untPosNr), JsonString(p.artNr), QString::number(p.lfdNr),
                     JsonString(p.branch), JsonDate(p.from), JsonDate(p.to), JsonNumber(p.quantity)) +
            QStringLiteral("\"counted\": %1, \"lowestFree\": %2, \"worstDay\": %3, \"firstShortDay\": %4, "
                           "\"shortDays\": %5, \"missing\": %6, \"competing\": %7}")
                .arg(JsonBool(p.counted), JsonNumber(p.lowestFree), JsonDate(p.worstDay),
                     JsonDate(p.firstShortDay), QString::number(p.shortDays), JsonNumber(p.missing),
                     CompetingJson(p.competing)));
    }
    return ok && Print(result.positions.empty() ? QStringLiteral("]\n}\n") : QStringLiteral("\n  ]\n}\n"));
}

bool WriteCsv(const OrderCheckResult& result)
{
    bool ok = Print(QStringLiteral("POSNR;UNTPOSNR;ARTNR;LFDNR;FILIALE;from;to;quantity;counted;lowestFree;"
                                   "worstDay;firstShortDay;shortDays;missing\n"));
    for (size_t i = 0; i < result.positions.size() && ok; ++i) {
        const CheckedPosition& p = result.positions[i];
        ok =
            Print(QStringList{QString::number(p.posNr), QString::number(p.untPosNr), CsvField(p.artNr),
                              QString::number(p.lfdNr), CsvField(p.branch), p.from.toString(Qt::ISODate),
                              p.to.toString(Qt::ISODate), NumberText(p.quantity),
                              p.counted ? QStringLiteral("1") : QStringLiteral("0"), NumberText(p.lowestFree),
                              p.worstDay.toString(Qt::ISODate), p.firstShortDay.toString(Qt::ISODate),
                              QString::number(p.shortDays), NumberText(p.missing)}
                      .join(QLatin1Char(';')) +
                  QLatin1Char('\n'));
    }
    return ok;
}

bool WriteTable(const OrderCheckResult& result)
{
    bool ok = Print(
        (result.covered() ? Text::tr("Auftrag %1: lieferbar\n") : Text::tr("Auftrag %1: nicht lieferbar\n"))
            .arg(QString::number(result.auftrNr)));
    ok = ok && Print(QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9\n")
                         .arg(Text::tr("Pos.").leftJustified(9), Text::tr("Art.Nr.").leftJustified(20),
                              Text::tr("Filiale").leftJustified(7), Text::tr("Von").leftJustified(10),
                              Text::tr("Bis").leftJustified(10), Text::tr("Menge").rightJustified(8),
                              Text::tr("Min. frei").rightJustified(10),
                              Text::tr("Erster Fehltag").leftJustified(14), Text::tr("Fehlt")));
    for (size_t i = 0; i < result.positions.size() && ok; ++i) {
        const CheckedPosition& p = result.positions[i];
        ok = Print(QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9\n")
                       .arg(QStringLiteral("%1.%2").arg(p.posNr).arg(p.untPosNr).leftJustified(9),
                            p.artNr.leftJustified(20), p.branch.leftJustified(7),
                            ShortDateText(p.from).leftJustified(10), ShortDateText(p.to).leftJustified(10),
                            NumberText(p.quantity).rightJustified(8),
                            NumberText(p.lowestFree).rightJustified(10),
                            ShortDateText(p.firstShortDay).leftJustified(14), NumberText(p.missing)));
    }
    return ok;
}

bool WriteResult(const QString& format, const OrderCheckResult& result, const QDate& today)
{
    if (format == QLatin1String("json"))
        return WriteJson(result, today);
    if (format == QLatin1String("csv"))
        return WriteCsv(result);
    return WriteTable(result);
}

} // namespace

int RunOrderCheckCommand(const CommandArguments& arguments, const Session& session,
                         DatabaseConnection& connection)
{
    OrderCheckRequest request;
    request.today = arguments.today;
    request.bMultiLager = session.bMultiLager;
    request.bDispoCheckOhneVergangene = session.bDispoCheckOhneVergangene;
    request.options = CommandDispoOptions(arguments, connection);
    const OrderCheckResult result = CheckOrder(connection, arguments.order, request);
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
    if (!WriteResult(arguments.format, result, arguments.today) || !OutputComplete(CommandOut())) {
        Fail(Text::tr("Die Prüfung konnte nicht vollständig ausgegeben werden."), FailKind::Incomplete);
        return 1;
    }
    return 0;
}
