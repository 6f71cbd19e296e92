#include "CliArguments.h"

#include "core/data/ShortDate.h"

namespace {

const QStringList kFormats{QStringLiteral("json"), QStringLiteral("csv"), QStringLiteral("table")};

bool TakeDate(const QString& option, const QString& value, QDate& date, QString& error)
{
    date = DateFromShortText(value);
    if (!date.isValid())
        error = QStringLiteral("Ungültiges Datum \"%1\" bei %2 (erwartet TT.MM.JJJJ).").arg(value, option);
    return date.isValid();
}

} // namespace

std::optional<CliArguments> ParseCliArguments(const QStringList& arguments, const QDate& today,
                                              QString& error)
{
    CliArguments a;
    a.today = today;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        if (arg.startsWith(QLatin1Char('/'))) {
            a.programOptions << arg;
            continue;
        }
        if (arg == QLatin1String("--version") || arg == QLatin1String("--help")) {
            (arg == QLatin1String("--version") ? a.version : a.help) = true;
            continue;
        }
        if (!arg.startsWith(QLatin1String("--"))) {
            error = QStringLiteral("Unbekanntes Argument \"%1\".").arg(arg);
            return std::nullopt;
        }
        if (i + 1 >= arguments.size()) {
            error = QStringLiteral("Bei %1 fehlt der Wert.").arg(arg);
            return std::nullopt;
        }
        const QString value = arguments[++i];
        bool ok = true;
        if (arg == QLatin1String("--article"))
            a.article = value;
        else if (arg == QLatin1String("--from"))
            ok = TakeDate(arg, value, a.from, error);
        else if (arg == QLatin1String("--to"))
            ok = TakeDate(arg, value, a.to, error);
        else if (arg == QLatin1String("--today"))
            ok = TakeDate(arg, value, a.today, error);
        else if (arg == QLatin1String("--branch"))
            a.branch = value;
        else if (arg == QLatin1String("--lfdnr")) {
            a.lfdnr = value.toInt(&ok);
            if (!ok)
                error = QStringLiteral("Ungültige laufende Nummer \"%1\" bei --lfdnr.").arg(value);
        } else if (arg == QLatin1String("--show"))
            a.show = value.split(QLatin1Char(','), Qt::SkipEmptyParts);
        else if (arg == QLatin1String("--format")) {
            a.format = value.toLower();
            ok = kFormats.contains(a.format);
            if (!ok)
                error = QStringLiteral("Unbekanntes Ausgabeformat \"%1\" (json, csv oder table).").arg(value);
        } else {
            error = QStringLiteral("Unbekannte Option \"%1\".").arg(arg);
            ok = false;
        }
        if (!ok)
            return std::nullopt;
    }
    return a;
}
