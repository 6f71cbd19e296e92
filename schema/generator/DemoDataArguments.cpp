/*
 * Turns the generator's command-line arguments into a DemoDataArguments, setting either help, an
 * error or usable options. Each argument is split into a name and an optional "=value". It is
 * checked against the known options, and its value is converted and range-checked in turn. After
 * the loop, the target choices are checked against each other. The first problem stops parsing and
 * is returned as a German message, while --help returns at once and leaves all later arguments
 * unread.
 */
#include "DemoDataArguments.h"

#include "DemoInstallation.h"

#include <QCoreApplication>

namespace {

// Gives this file a static tr() under the translation context "DemoData", so its messages are
// translated together with the other generator texts.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(DemoData)
};

// Splits "--name=value" or takes the value from the next argument.
bool TakeValue(const QStringList& arguments, qsizetype& i, const QString& inlineValue, bool hasInline,
               QString& value)
{
    if (hasInline) {
        value = inlineValue;
        return true;
    }
    // No inline value and no next argument means the option has no value; the caller turns this
    // into an error.
    if (i + 1 >= arguments.size())
        return false;
    // Advancing the caller's index makes the outer loop skip the consumed value. Any next argument
    // is taken, so "--host --user" sets the host to "--user".
    value = arguments[++i];
    return true;
}

} // namespace

DemoDataArguments ParseDemoDataArguments(const QStringList& arguments, const QString& environmentPassword)
{
    DemoDataArguments result;
    DemoDataOptions& options = result.options;
    bool sqlite = false;
    bool mysql = false;
    bool passwordGiven = false;
    const auto fail = [&result](const QString& message) {
        result.error = message;
        return result;
    };

    for (qsizetype i = 0; i < arguments.size(); ++i) {
        QString name = arguments[i];
        QString inlineValue;
        const qsizetype equals = name.indexOf(QLatin1Char('='));
        // Only "--" options may carry "=value". For "--port=3307", name becomes "--port" and
        // inlineValue "3307". "--host=" gives an empty inline value, which counts as given.
        const bool hasInline = name.startsWith(QLatin1String("--")) && equals > 0;
        if (hasInline) {
            inlineValue = name.mid(equals + 1);
            name = name.left(equals);
        }

        // Help wins over every argument after it, even invalid ones, because it returns before
        // they are read.
        if (name == QLatin1String("--help") || name == QLatin1String("-h")) {
            result.help = true;
            return result;
        }
        // "--mysql=1" does not match here; since "--mysql" is not in valueOptions, it ends as an
        // unknown option.
        if (name == QLatin1String("--mysql") && !hasInline) {
            mysql = true;
            continue;
        }

        static const QStringList valueOptions = {
            QStringLiteral("--sqlite"),  QStringLiteral("--host"),     QStringLiteral("--port"),
            QStringLiteral("--user"),    QStringLiteral("--password"), QStringLiteral("--database"),
            QStringLiteral("--scale"),   QStringLiteral("--today"),    QStringLiteral("--prefix"),
            QStringLiteral("--install"),
        };
        // The message quotes the whole argument, including any "=value".
        if (!valueOptions.contains(name))
            return fail(Text::tr("Unbekannte Option: %1").arg(arguments[i]));
        QString value;
        if (!TakeValue(arguments, i, inlineValue, hasInline, value))
            return fail(Text::tr("Die Option %1 braucht einen Wert.").arg(name));

        if (name == QLatin1String("--install")) {
            if (value.trimmed().isEmpty())
                return fail(Text::tr("Die Option --install braucht einen Ordner."));
            result.installFolder = value;
        } else if (name == QLatin1String("--sqlite")) {
            if (value.trimmed().isEmpty())
                return fail(Text::tr("Die Option --sqlite braucht einen Dateinamen."));
            sqlite = true;
            options.sqliteFile = value;
        } else if (name == QLatin1String("--host")) {
            options.host = value;
        } else if (name == QLatin1String("--port")) {
            bool ok = false;
            options.port = value.toInt(&ok);
            // toInt fails on text that is not a whole number, so "80a" and "70000" are both
            // refused.
            if (!ok || options.port < 1 || options.port > 65535)
                return fail(Text::tr("Ungültiger Port: %1 (erwartet 1 bis 65535).").arg(value));
        } else if (name == QLatin1String("--user")) {
            options.user = value;
        } else if (name == QLatin1String("--password")) {
            options.password = value;
            passwordGiven = true;
        } else if (name == QLatin1String("--database")) {
            options.database = value;
        } else if (name == QLatin1String("--scale")) {
            bool ok = false;
            options.scale = value.toInt(&ok);
            // Caps the benchmark article's extra movements at ten million; negative values are
            // refused.
            if (!ok || options.scale < 0 || options.scale > 10'000'000)
                return fail(
                    Text::tr("Ungültiger Wert für --scale: %1 (erwartet eine ganze Zahl von 0 bis 10000000).")
                        .arg(value));
        } else if (name == QLatin1String("--prefix")) {
            options.tablePrefix = value;
        } else if (name == QLatin1String("--today")) {
            // Day, month and four-digit year, separated by dots; a day that does not exist in its
            // month gives an invalid QDate and is refused.
            options.today = QDate::fromString(value, QStringLiteral("dd.MM.yyyy"));
            if (!options.today.isValid())
                return fail(Text::tr("Ungültiges Datum für --today: %1 (erwartet TT.MM.JJJJ).").arg(value));
        }
    }

    // A repeated option keeps its last value. With --install, the target stays the default SQLite,
    // and the file is always derived from the folder, below.
    if (!result.installFolder.isEmpty()) {
        if (sqlite || mysql)
            return fail(Text::tr("--install schreibt seine eigene SQLite-Datenbank: --sqlite und --mysql "
                                 "gehen nicht zusammen damit."));
        // The main INI file it writes names no table prefix.
        if (!options.tablePrefix.isEmpty())
            return fail(Text::tr("--install schreibt eine Demo ohne Tabellenpräfix: --prefix geht nicht "
                                 "zusammen damit."));
        options.sqliteFile = DemoDatabaseFile(result.installFolder);
        return result;
    }
    // This catches both cases: neither target given, and both given.
    if (sqlite == mysql)
        return fail(
            Text::tr("Bitte genau eines von --install <Ordner>, --sqlite <Datei> und --mysql angeben."));
    if (mysql) {
        options.target = DemoTarget::MySql;
        if (options.user.isEmpty() || options.database.isEmpty())
            return fail(Text::tr("Für --mysql werden --user und --database gebraucht."));
        // An explicitly empty --password= counts as given, so the environment value is not used
        // then.
        if (!passwordGiven)
            options.password = environmentPassword;
    }
    return result;
}

QString DemoDataUsage()
{
    return Text::tr(
        "Aufruf:\n"
        "  vmdispo-demodata --install <Ordner> [--scale N] [--today TT.MM.JJJJ] [/LNG=<Sprache>]\n"
        "  vmdispo-demodata --sqlite <Datei> [--scale N] [--today TT.MM.JJJJ] [--prefix P]\n"
        "  vmdispo-demodata --mysql --host H --port P --user U --password W --database D\n"
        "                   [--scale N] [--today TT.MM.JJJJ] [--prefix P]\n"
        "Legt die Tabellen an (eine vorhandene SQLite-Datei wird ersetzt, vorhandene MySQL-Tabellen\n"
        "werden gelöscht) und schreibt die Demodaten. Ohne --password gilt die Umgebungsvariable\n"
        "VMDISPO_DEMO_DB_PASSWORD. --scale N gibt dem Artikel BENCH-1 N zusätzliche Bewegungen.\n"
        "Ohne --today gilt das heutige Datum. --prefix setzt ein Tabellenpräfix vor jeden\n"
        "Tabellennamen (Buchstaben, Ziffern, _).\n"
        "--install schreibt eine ganze Demo-Installation in den Ordner: die SQLite-Datenbank\n"
        "vmdispo-demo.sqlite und die Haupt-INI-Datei VELMAR.INI; danach öffnet\n"
        "\"vmdispo /K=<Ordner>/VELMAR /U=DEMO /P=DEMO\" die Demo. Eine VELMAR.INI mit anderem Inhalt\n"
        "bleibt unangetastet. /LNG=ENG gibt die Meldungen englisch aus.\n");
}
