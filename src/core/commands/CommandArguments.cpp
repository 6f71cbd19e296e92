/*
 * Parses the program's command-line arguments into a CommandArguments value, setting `error` and
 * returning nothing at the first problem. CommandIndex finds the command word, which decides which
 * options are allowed: branch-stock, order-check and check-lines have allow-lists, and the other
 * commands refuse the options that do not belong to them. Each valued option takes the following
 * argument and hands it to a Take helper, which checks it, stores it and writes the error text on
 * failure. After all arguments are read, each command's required options are checked unless --help
 * or --version was given. DateFromArgumentText is also used by CheckLinesInput to read dates in
 * lines.
 */
#include "core/commands/CommandArguments.h"

#include "core/app/DispoOptions.h"
#include "core/commands/CommandText.h"
#include "core/commands/ControlCharacters.h"
#include "core/data/ShortDate.h"
#include "core/dispo/PeriodRules.h"
#include "core/search/ArticleQuery.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>

namespace {

// Gives the helpers in this file tr() with CommandArguments as the translation context.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(CommandArguments)
};

// Compared after lower-casing, so "--format JSON" is accepted and stored as "json".
const QStringList kFormats{QStringLiteral("json"), QStringLiteral("csv"), QStringLiteral("table")};

// LFDNR is a small integer; 0 stands for the article as a whole.
constexpr int kLargestLfdNr = 32767;

using ControlText::IsControl;
using ControlText::Shown;

// The date is written even when it is invalid; the error is set only on failure and the result is
// the date's validity.
bool TakeDate(const QString& option, const QString& value, QDate& date, QString& error)
{
    date = DateFromArgumentText(value);
    if (!date.isValid())
        error = Text::tr("Ungültiges Datum \"%1\" bei %2 (erwartet TT.MM.JJJJ oder JJJJ-MM-TT).")
                    .arg(Shown(value), OptionName(option));
    return date.isValid();
}

// Values that reach the table's title line: a line break or an escape sequence would break it.
// `refusal` quotes the value at its one remaining placeholder.
bool RefuseControl(const QString& refusal, const QString& value, QString& error)
{
    // Returns true when the value was refused, the reverse of the Take helpers, which return true
    // on success.
    if (std::none_of(value.begin(), value.end(), IsControl))
        return false;
    error = refusal.arg(Shown(value));
    return true;
}

// Article numbers and branch codes go into statements and into the table's title line. The query
// layer refuses any statement that holds "DROP DATA", which leaves no way to look the value up.
bool TakeCode(const QString& option, const QString& value, QString& code, QString& error)
{
    // Any option other than --article gets the branch wording in its messages.
    const bool article = option == QLatin1String("--article");
    const QString control = (article ? Text::tr("Die Artikelnummer bei %1 enthält ein Steuerzeichen: \"%2\".")
                                     : Text::tr("Die Filiale bei %1 enthält ein Steuerzeichen: \"%2\"."))
                                .arg(OptionName(option));
    if (RefuseControl(control, value, error))
        return false;
    if (value.contains(QLatin1String("DROP DATA"))) {
        error = (article ? Text::tr("Die Artikelnummer bei %1 enthält \"DROP DATA\", das in keiner "
                                    "Abfrage stehen darf.")
                         : Text::tr("Die Filiale bei %1 enthält \"DROP DATA\", das in keiner Abfrage "
                                    "stehen darf."))
                    .arg(OptionName(option));
        return false;
    }
    // On refusal `code` keeps its earlier value; an empty value is accepted.
    code = value;
    return true;
}

bool TakeLfdNr(const QString& value, int& lfdnr, QString& error)
{
    bool ok = false;
    // toInt fails on "1.0", "1,5" or a blank value, so only whole numbers in range pass.
    lfdnr = value.toInt(&ok);
    if (!ok || lfdnr < 0 || lfdnr > kLargestLfdNr) {
        error = Text::tr("Ungültige laufende Nummer \"%1\" bei %2 (erwartet 0 für den ganzen Artikel "
                         "oder die Nummer eines Einzelstücks bis %3).")
                    .arg(Shown(value), OptionName(QStringLiteral("--lfdnr")), QString::number(kLargestLfdNr));
        return false;
    }
    return true;
}

// Any whole number is accepted here, negative ones included.
bool TakeMin(const QString& value, int& min, QString& error)
{
    bool ok = false;
    min = value.toInt(&ok);
    if (!ok)
        error = Text::tr("Ungültige Mindestmenge \"%1\" bei %2 (erwartet eine ganze Zahl).")
                    .arg(Shown(value), OptionName(QStringLiteral("--min")));
    return ok;
}

bool TakeOrder(const QString& value, int& order, QString& error)
{
    bool ok = false;
    order = value.toInt(&ok);
    // Zero is refused because ParseCommandArguments reads an order of 0 as no --order given.
    if (!ok || order <= 0) {
        error = Text::tr("Ungültige Auftragsnummer \"%1\" bei %2 (erwartet eine ganze Zahl größer 0).")
                    .arg(Shown(value), OptionName(QStringLiteral("--order")));
        return false;
    }
    return true;
}

bool TakeLimit(const QString& value, int& limit, QString& error)
{
    constexpr int kMostRows = 100000;
    bool ok = false;
    limit = value.toInt(&ok);
    // Accepts 1 to kMostRows rows, for example "--limit 0" and "--limit 100001" are both refused.
    if (!ok || limit < 1 || limit > kMostRows) {
        error = Text::tr("Ungültige Anzahl \"%1\" bei %2 (erwartet 1 bis %3).")
                    .arg(Shown(value), OptionName(QStringLiteral("--limit")), QString::number(kMostRows));
        return false;
    }
    return true;
}

// The central keys of the display options, and "Abgeschl", which has none.
QStringList ShowKeys()
{
    QStringList keys;
    // Keys come in the order of DispoOptionTable, which is also the order listed in the refusal
    // message.
    for (const DispoOptionInfo& info : DispoOptionTable()) {
        if (info.centralKey)
            keys << QString::fromLatin1(info.centralKey);
        else if (info.option == DispoOption::Abgeschl)
            keys << QStringLiteral("Abgeschl");
    }
    return keys;
}

// A key that is not known would be silently off: refused, so that a typing error does not change the
// table unnoticed.
bool TakeShow(const QString& value, QStringList& show, QString& error)
{
    const QStringList known = ShowKeys();
    // Clears the list first, so the value given replaces any earlier keys rather than adding to
    // them.
    show.clear();
    // Empty and blank parts are skipped, so "a,,b" and "a, ,b" both give two keys, and an empty
    // value gives an empty but given list.
    for (const QString& part : value.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString key = part.trimmed();
        if (key.isEmpty())
            continue;
        // Matched without regard to case, but the key is kept as typed.
        if (!known.contains(key, Qt::CaseInsensitive)) {
            error =
                Text::tr("Unbekannter Schlüssel \"%1\" bei %2 (bekannt: %3).")
                    .arg(Shown(key), OptionName(QStringLiteral("--show")), known.join(QStringLiteral(", ")));
            return false;
        }
        show << key;
    }
    return true;
}

const QString kSearch = QStringLiteral("search");
// Options for the day table, refused for search.
const QStringList kDayTableOptions{QStringLiteral("--article"), QStringLiteral("--from"),
                                   QStringLiteral("--to"),      QStringLiteral("--today"),
                                   QStringLiteral("--branch"),  QStringLiteral("--lfdnr"),
                                   QStringLiteral("--show")};
// Search options, refused for every command but search, shortages and free; kNotForScans then
// refuses them for shortages and free as well.
const QStringList kSearchOptions{QStringLiteral("--text"), QStringLiteral("--field"),
                                 QStringLiteral("--group"), QStringLiteral("--inactive"),
                                 QStringLiteral("--limit")};
const QString kShortages = QStringLiteral("shortages");
const QString kFree = QStringLiteral("free");
const QString kBranchStock = QStringLiteral("branch-stock");
const QString kOrderCheck = QStringLiteral("order-check");
const QStringList kOrderCheckOptions{QStringLiteral("--order"),   QStringLiteral("--today"),
                                     QStringLiteral("--show"),    QStringLiteral("--format"),
                                     QStringLiteral("--sources"), QStringLiteral("--lead-days")};
const QString kCheckLines = QStringLiteral("check-lines");
// Check-lines is limited to this list, so any other option, such as --article, is refused with it.
const QStringList kCheckLinesOptions{QStringLiteral("--lines"), QStringLiteral("--today"),
                                     QStringLiteral("--show"), QStringLiteral("--format"),
                                     QStringLiteral("--lead-days")};
const QStringList kBranchStockOptions{QStringLiteral("--article"), QStringLiteral("--lfdnr"),
                                      QStringLiteral("--html"), QStringLiteral("--pdf")};
const QStringList kNotForScans{QStringLiteral("--article"),  QStringLiteral("--lfdnr"),
                               QStringLiteral("--text"),     QStringLiteral("--field"),
                               QStringLiteral("--inactive"), QStringLiteral("--limit")};

// Where the command word stands: the first argument that is not a "/" option.
qsizetype CommandIndex(const QStringList& arguments)
{
    // Only the first argument not starting with "/" can be the command word: in "--today
    // 01.01.2025 search" that is "--today", so there is no command and "search" is later refused
    // as an unknown argument.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (!arguments[i].startsWith(QLatin1Char('/'))) {
            const QString& word = arguments[i];
            return word == kSearch || word == kShortages || word == kFree || word == kBranchStock ||
                           word == kOrderCheck || word == kCheckLines
                       ? i
                       : -1;
        }
    }
    return -1;
}

bool TakeLeadDays(const QString& value, std::optional<int>& leadDays, QString& error)
{
    constexpr int kMost = 30;
    bool ok = false;
    const int days = value.toInt(&ok);
    // Accepts 0 to 30 days; `leadDays` is set only on success, so it stays unset when the option
    // is absent or refused.
    if (!ok || days < 0 || days > kMost) {
        error = Text::tr("Ungültige Zahl von Tagen \"%1\" bei %2 (erwartet 0 bis %3).")
                    .arg(Shown(value), OptionName(QStringLiteral("--lead-days")), QString::number(kMost));
        return false;
    }
    leadDays = days;
    return true;
}

bool TakeField(const QString& value, QString& field, QString& error)
{
    // The name must be one ArticleSearchField knows; it is then stored as typed.
    if (!ArticleSearchField(value)) {
        error = Text::tr("Unbekanntes Feld \"%1\" bei %2 (erwartet eine Spalte der Artikelliste, "
                         "z.B. ARTNR, TYP, BEZEICHNUNG).")
                    .arg(Shown(value), OptionName(QStringLiteral("--field")));
        return false;
    }
    field = value;
    return true;
}

// "TOP", "TOP/GRP" or "TOP/GRP/SUB"; "*" alone is the whole tree.
bool TakeGroup(const QString& value, QStringList& group, QString& error)
{
    if (RefuseControl(Text::tr("Die Gruppe bei %1 enthält ein Steuerzeichen: \"%2\".")
                          .arg(OptionName(QStringLiteral("--group"))),
                      value, error))
        return false;
    // Up to three parts, none blank after trimming: "A//B", "A/" and an empty value are refused.
    const QStringList parts = value.split(QLatin1Char('/'));
    const bool blank =
        std::any_of(parts.begin(), parts.end(), [](const QString& part) { return part.trimmed().isEmpty(); });
    if (parts.size() > 3 || blank) {
        error = Text::tr("Ungültige Gruppe \"%1\" bei %2 (erwartet OBERGRUPPE, "
                         "OBERGRUPPE/GRUPPE oder OBERGRUPPE/GRUPPE/UNTERGRUPPE).")
                    .arg(Shown(value), OptionName(QStringLiteral("--group")));
        return false;
    }
    // "*" alone gives an empty list, which stands for the whole tree; "*" inside a longer path is
    // kept as a part.
    group = value == QLatin1String("*") ? QStringList() : parts;
    return true;
}

} // namespace

QDate DateFromArgumentText(const QString& text)
{
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
    const QRegularExpressionMatch match = iso.match(text.trimmed());
    // QDate gives an invalid date for numbers that name no day, such as 2024-02-30, so TakeDate
    // refuses them.
    if (match.hasMatch())
        return QDate(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    // Without a today a day and month alone stay no date: a script names the year.
    return DateFromTypedText(text, QDate());
}

std::optional<CommandArguments> ParseCommandArguments(const QStringList& arguments, const QDate& today,
                                                      QString& error)
{
    CommandArguments a;
    // The caller's today is the default; --today replaces it.
    a.today = today;
    const qsizetype commandIndex = CommandIndex(arguments);
    if (commandIndex >= 0)
        a.command = arguments[commandIndex];
    const bool search = a.command == kSearch;
    const bool shortages = a.command == kShortages;
    const bool free = a.command == kFree;
    const bool branchStock = a.command == kBranchStock;
    const bool orderCheck = a.command == kOrderCheck;
    const bool checkLines = a.command == kCheckLines;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        // The command word is skipped here because CommandIndex already took it.
        if (i == commandIndex)
            continue;
        if (arg.startsWith(QLatin1Char('/'))) {
            // Arguments starting with "/" are collected in order without any check, wherever they
            // stand.
            a.programOptions << arg;
            continue;
        }
        // These two flags are accepted with every command, and they turn off the checks for
        // required options after the loop.
        if (arg == QLatin1String("--version") || arg == QLatin1String("--help")) {
            (arg == QLatin1String("--version") ? a.version : a.help) = true;
            continue;
        }
        // A bare word that is not an option, such as a second command word or a value with no
        // option before it, is refused.
        if (!arg.startsWith(QLatin1String("--"))) {
            error = Text::tr("Unbekanntes Argument \"%1\".").arg(Shown(arg));
            return std::nullopt;
        }
        // The allow-lists come before the per-option refusals below, so for these commands their
        // message names the command.
        if (branchStock && !kBranchStockOptions.contains(arg)) {
            error = Text::tr("Die Option %1 gibt es bei branch-stock nicht.").arg(Shown(arg));
            return std::nullopt;
        }
        if (orderCheck && !kOrderCheckOptions.contains(arg)) {
            error = Text::tr("Die Option %1 gibt es bei order-check nicht.").arg(Shown(arg));
            return std::nullopt;
        }
        if (checkLines && !kCheckLinesOptions.contains(arg)) {
            error = Text::tr("Die Option %1 gibt es bei check-lines nicht.").arg(Shown(arg));
            return std::nullopt;
        }
        if (!checkLines && arg == QLatin1String("--lines")) {
            error = a.command.isEmpty() ? Text::tr("Unbekannte Option \"--lines\".")
                                        : Text::tr("Die Option --lines gibt es bei %1 nicht.").arg(a.command);
            return std::nullopt;
        }
        if (!orderCheck && !checkLines && arg == QLatin1String("--lead-days")) {
            error = a.command.isEmpty()
                        ? Text::tr("Unbekannte Option \"--lead-days\".")
                        : Text::tr("Die Option --lead-days gibt es bei %1 nicht.").arg(a.command);
            return std::nullopt;
        }
        // Within order-check this is a flag and takes no value.
        if (orderCheck && arg == QLatin1String("--sources")) {
            a.sources = true;
            continue;
        }
        if (!orderCheck && !checkLines && arg == QLatin1String("--order")) {
            error = a.command.isEmpty() ? Text::tr("Unbekannte Option \"--order\".")
                                        : Text::tr("Die Option --order gibt es bei %1 nicht.").arg(a.command);
            return std::nullopt;
        }
        // Shortages and free refuse the article, lfdnr and search options, but --group is allowed
        // for them.
        if ((shortages || free) && kNotForScans.contains(arg)) {
            error = Text::tr("Die Option %1 gibt es bei %2 nicht.").arg(Shown(arg), a.command);
            return std::nullopt;
        }
        if (!free && arg == QLatin1String("--min")) {
            error = a.command.isEmpty() ? Text::tr("Unbekannte Option \"--min\".")
                                        : Text::tr("Die Option --min gibt es bei %1 nicht.").arg(a.command);
            return std::nullopt;
        }
        if ((search && kDayTableOptions.contains(arg)) ||
            (!search && !shortages && !free && kSearchOptions.contains(arg))) {
            error = search ? Text::tr("Die Option %1 gibt es bei search nicht.").arg(Shown(arg))
                           : Text::tr("Unbekannte Option \"%1\".").arg(Shown(arg));
            return std::nullopt;
        }
        // Only search gets this far with --inactive: every other command or no command refuses it
        // above.
        if (arg == QLatin1String("--inactive")) {
            a.inactive = true;
            continue;
        }
        // Every option still left needs a value; a value-taking option at the end of the arguments
        // is refused.
        if (i + 1 >= arguments.size()) {
            error = Text::tr("Bei %1 fehlt der Wert.").arg(Shown(arg));
            return std::nullopt;
        }
        // The next argument is taken as the value whatever it looks like, so "--lines -" gives
        // "-", which stands for the standard input.
        const QString value = arguments[++i];
        bool ok = true;
        // Each Take helper stores the value and returns false with `error` set when it refuses it.
        if (arg == QLatin1String("--article"))
            ok = TakeCode(arg, value, a.article, error);
        else if (arg == QLatin1String("--from"))
            ok = TakeDate(arg, value, a.from, error);
        else if (arg == QLatin1String("--to"))
            ok = TakeDate(arg, value, a.to, error);
        else if (arg == QLatin1String("--today"))
            ok = TakeDate(arg, value, a.today, error);
        else if (arg == QLatin1String("--branch"))
            ok = TakeCode(arg, value, a.branch, error);
        else if (arg == QLatin1String("--lfdnr"))
            ok = TakeLfdNr(value, a.lfdnr, error);
        else if (arg == QLatin1String("--show"))
            ok = TakeShow(value, a.show.emplace(), error);
        else if (arg == QLatin1String("--min"))
            ok = TakeMin(value, a.min, error);
        else if (arg == QLatin1String("--order"))
            ok = TakeOrder(value, a.order, error);
        else if (arg == QLatin1String("--limit"))
            ok = TakeLimit(value, a.limit, error);
        else if (arg == QLatin1String("--lead-days"))
            ok = TakeLeadDays(value, a.leadDays, error);
        else if (arg == QLatin1String("--lines")) {
            // The file name is stored before the check, but an empty name is refused.
            ok = !value.isEmpty();
            a.lines = value;
            if (!ok)
                error = Text::tr("Bei %1 fehlt der Dateiname (\"-\" für die Standardeingabe).").arg(arg);
        } else if (branchStock && (arg == QLatin1String("--html") || arg == QLatin1String("--pdf"))) {
            (arg == QLatin1String("--html") ? a.html : a.pdf) = value;
            // As with --lines, the name is stored first and an empty one refused.
            ok = !value.isEmpty();
            if (!ok)
                error = Text::tr("Bei %1 fehlt der Dateiname.").arg(arg);
        } else if (arg == QLatin1String("--text")) {
            // The search text may be empty, but a control character in it is refused and the text
            // is then not stored.
            ok = !RefuseControl(Text::tr("Der Suchtext bei %1 enthält ein Steuerzeichen: \"%2\".")
                                    .arg(OptionName(QStringLiteral("--text"))),
                                value, error);
            if (ok)
                a.text = value;
        } else if (arg == QLatin1String("--field"))
            ok = TakeField(value, a.field, error);
        else if (arg == QLatin1String("--group"))
            ok = TakeGroup(value, a.group, error);
        else if (arg == QLatin1String("--format")) {
            // The lower-cased value is stored even when it is not a known format.
            a.format = value.toLower();
            ok = kFormats.contains(a.format);
            if (!ok)
                error =
                    Text::tr("Unbekanntes Ausgabeformat \"%1\" (json, csv oder table).").arg(Shown(value));
        } else {
            // Valued options no branch above takes, such as --sources outside order-check, end
            // here after their value was consumed.
            error = Text::tr("Unbekannte Option \"%1\".").arg(Shown(arg));
            ok = false;
        }
        if (!ok)
            return std::nullopt;
    }
    // An order of 0 can only mean --order was not given, because TakeOrder refuses 0 and less.
    if (orderCheck && !a.help && !a.version && a.order == 0) {
        error = Text::tr("Bei order-check fehlt --order <Auftragsnummer>.");
        return std::nullopt;
    }
    // Checked in order: lfdnr, then article, then an output file; only the first missing item is
    // reported.
    if (branchStock && !a.help && !a.version) {
        // The list is one per article: its stock rows, orders and repairs are not those of a piece.
        if (a.lfdnr != 0)
            error = Text::tr("Die Filialbestandsliste gilt für den ganzen Artikel: --lfdnr muss 0 sein.");
        else if (a.article.isEmpty())
            error = Text::tr("Bei branch-stock fehlt %1.").arg(OptionName(QStringLiteral("--article")));
        else if (a.html.isEmpty() && a.pdf.isEmpty())
            error = Text::tr("Bei branch-stock fehlt --html <Datei> oder --pdf <Datei>.");
        // `error` is still empty here unless this block set it, because every earlier failure has
        // already returned.
        if (!error.isEmpty())
            return std::nullopt;
    }
    // `text` is an optional, so "--text """ counts as given while an absent --text does not.
    if (search && !a.text && !a.help && !a.version) {
        error = Text::tr("Bei search fehlt %1 (\"%\" findet alle Artikel).")
                    .arg(OptionName(QStringLiteral("--text")));
        return std::nullopt;
    }
    // Checked only when both dates were given; with --today alone or a single date there is no
    // period to measure.
    if (!search && a.from.isValid() && a.to.isValid()) {
        error = PeriodTooLongMessage(a.from, a.to);
        if (!error.isEmpty())
            return std::nullopt;
    }
    return a;
}
