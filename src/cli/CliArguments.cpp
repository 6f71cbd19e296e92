/*
 * Parses the CLI arguments into CliArguments in a single pass. The first argument that does not
 * start with '/' sets the mode: if it is the word search, the search options apply; otherwise the
 * day-table options do. Arguments starting with '/' are collected unchanged into programOptions.
 * --help and --version only set flags, --inactive takes no value, and every other option takes the
 * next argument as its value. Each value is checked as it is read, and the first error fills error
 * and returns nullopt.
 */
#include "CliArguments.h"

#include "core/data/ShortDate.h"
#include "core/search/ArticleQuery.h"

#include <algorithm>

namespace {

// The formats are lower case; --format lowercases its value first, so "CSV" is accepted.
const QStringList kFormats{QStringLiteral("json"), QStringLiteral("csv"), QStringLiteral("table")};

bool TakeDate(const QString& option, const QString& value, QDate& date, QString& error)
{
    // The date is stored even when it is invalid; only the return value and the error show the
    // failure.
    date = DateFromShortText(value);
    if (!date.isValid())
        error = QStringLiteral("Ungültiges Datum \"%1\" bei %2 (erwartet TT.MM.JJJJ).").arg(value, option);
    return date.isValid();
}

const QString kSearch = QStringLiteral("search");
// Each list is rejected in the other mode. Options found in neither list, such as --format, work
// in both modes.
const QStringList kDayTableOptions{QStringLiteral("--article"), QStringLiteral("--from"),
                                   QStringLiteral("--to"),      QStringLiteral("--today"),
                                   QStringLiteral("--branch"),  QStringLiteral("--lfdnr"),
                                   QStringLiteral("--show")};
const QStringList kSearchOptions{QStringLiteral("--text"), QStringLiteral("--field"),
                                 QStringLiteral("--group"), QStringLiteral("--inactive")};

// Where the command word stands: the first argument that is not a "/" option.
qsizetype CommandIndex(const QStringList& arguments)
{
    // ["/K=x","search"] gives 1. ["--format","json","search"] gives -1, because "--format" is met
    // first, so "search" later fails as an unknown argument.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (!arguments[i].startsWith(QLatin1Char('/')))
            return arguments[i] == kSearch ? i : -1;
    }
    return -1;
}

bool TakeField(const QString& value, QString& field, QString& error)
{
    // The check is whether ArticleSearchField accepts the value; the message shows at most 60
    // characters of it.
    if (!ArticleSearchField(value)) {
        error = QStringLiteral("Unbekanntes Feld \"%1\" bei --field (erwartet eine Spalte der Artikelliste, "
                               "z.B. ARTNR, TYP, BEZEICHNUNG).")
                    .arg(value.left(60));
        return false;
    }
    field = value;
    return true;
}

// "TOP", "TOP/GRP" or "TOP/GRP/SUB"; "*" alone is the whole tree.
bool TakeGroup(const QString& value, QStringList& group, QString& error)
{
    // "A/B" gives ["A","B"]. "A//C" and "" contain a blank part, and "A/B/C/D" has too many parts.
    // "*" passes as one part and becomes the empty list.
    const QStringList parts = value.split(QLatin1Char('/'));
    const bool blank =
        std::any_of(parts.begin(), parts.end(), [](const QString& part) { return part.trimmed().isEmpty(); });
    if (parts.size() > 3 || blank) {
        error = QStringLiteral("Ungültige Gruppe \"%1\" bei --group (erwartet OBERGRUPPE, "
                               "OBERGRUPPE/GRUPPE oder OBERGRUPPE/GRUPPE/UNTERGRUPPE).")
                    .arg(value.left(60));
        return false;
    }
    group = value == QLatin1String("*") ? QStringList() : parts;
    return true;
}

} // namespace

std::optional<CliArguments> ParseCliArguments(const QStringList& arguments, const QDate& today,
                                              QString& error)
{
    CliArguments a;
    a.today = today;
    const qsizetype commandIndex = CommandIndex(arguments);
    if (commandIndex >= 0)
        a.command = kSearch;
    const bool search = !a.command.isEmpty();
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        // The command word itself is skipped; it was already handled before the loop.
        if (i == commandIndex)
            continue;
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
        // Checking the mode before reading any value means a wrong-mode option fails even when its
        // value is missing.
        if ((search && kDayTableOptions.contains(arg)) || (!search && kSearchOptions.contains(arg))) {
            error = search ? QStringLiteral("Die Option %1 gibt es bei search nicht.").arg(arg)
                           : QStringLiteral("Unbekannte Option \"%1\".").arg(arg);
            return std::nullopt;
        }
        if (arg == QLatin1String("--inactive")) {
            a.inactive = true;
            continue;
        }
        if (i + 1 >= arguments.size()) {
            error = QStringLiteral("Bei %1 fehlt der Wert.").arg(arg);
            return std::nullopt;
        }
        // The next argument is taken as the value even when it starts with --, so "--text
        // --inactive" searches for the text "--inactive".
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
            // "007" gives 7; any text that is not an integer sets ok to false.
            a.lfdnr = value.toInt(&ok);
            if (!ok)
                error = QStringLiteral("Ungültige laufende Nummer \"%1\" bei --lfdnr.").arg(value);
        } else if (arg == QLatin1String("--show"))
            a.show = value.split(QLatin1Char(','), Qt::SkipEmptyParts);
        else if (arg == QLatin1String("--text"))
            a.text = value;
        else if (arg == QLatin1String("--field"))
            ok = TakeField(value, a.field, error);
        else if (arg == QLatin1String("--group"))
            ok = TakeGroup(value, a.group, error);
        else if (arg == QLatin1String("--format")) {
            a.format = value.toLower();
            ok = kFormats.contains(a.format);
            if (!ok)
                error = QStringLiteral("Unbekanntes Ausgabeformat \"%1\" (json, csv oder table).").arg(value);
        } else {
            // This branch is reached by any --option not named above.
            error = QStringLiteral("Unbekannte Option \"%1\".").arg(arg);
            ok = false;
        }
        if (!ok)
            return std::nullopt;
    }
    // search needs --text unless --help or --version was given.
    if (search && !a.text && !a.help && !a.version) {
        error = QStringLiteral("Bei search fehlt --text (\"%\" findet alle Artikel).");
        return std::nullopt;
    }
    return a;
}
