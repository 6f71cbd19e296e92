// vmdispo-demodata: creates the suite tables and fills them with the demo of a small rental company.

#include "DemoData.h"
#include "DemoDataArguments.h"
#include "DemoInstallation.h"
#include "core/app/Language.h"
#include "core/app/SafeFileWrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>
#include <QTranslator>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(DemoData)
};

// "/LNG=<code>", as the other programs take it, in any letter case; removed from the arguments.
QString TakeLanguage(QStringList& arguments)
{
    QString code;
    for (qsizetype i = arguments.size() - 1; i >= 0; --i) {
        if (arguments[i].startsWith(QLatin1String("/LNG="), Qt::CaseInsensitive)) {
            if (code.isEmpty())
                code = arguments[i].mid(5);
            arguments.removeAt(i);
        }
    }
    return code;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // A file name is used byte for byte or not at all.
    if (const QString refusal = UndecodableArgumentRefusal(argc, argv); !refusal.isEmpty()) {
        QTextStream(stderr) << refusal << '\n';
        return 1;
    }
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    QTextStream out(stdout);
    QTextStream err(stderr);
    QTranslator translator;
    if (const QString language = TakeLanguage(arguments);
        !language.isEmpty() &&
        !SwitchLanguage(translator, language, LanguageFolder(QCoreApplication::applicationDirPath())))
        err << MissingLanguageMessage(language) << '\n';

    DemoDataArguments parsed =
        ParseDemoDataArguments(arguments, qEnvironmentVariable("VMDISPO_DEMO_DB_PASSWORD"));
    if (parsed.help) {
        out << DemoDataUsage();
        return 0;
    }
    if (!parsed.error.isEmpty()) {
        err << parsed.error << "\n\n" << DemoDataUsage();
        return 1;
    }
    DemoDataOptions& options = parsed.options;
    const QString folder =
        parsed.installFolder.isEmpty() ? QString() : QDir(parsed.installFolder).absolutePath();
    // A folder holding someone else's configuration is left alone, database and all.
    if (!folder.isEmpty()) {
        QString error;
        if (!QDir().mkpath(folder)) {
            err << Text::tr("Der Ordner %1 kann nicht angelegt werden.").arg(folder) << '\n';
            return 1;
        }
        if (!DemoMainIniAllowed(folder, error)) {
            err << error << '\n';
            return 1;
        }
    }
    // The only place the clock is read: every date of the data follows from this one.
    if (!options.today.isValid())
        options.today = QDate::currentDate();

    try {
        const DemoDataSummary summary = GenerateDemoData(options);
        // The main INI file last: it never points at a database that is not whole.
        if (QString error; !folder.isEmpty() && !WriteDemoMainIni(folder, error)) {
            err << error << '\n';
            return 1;
        }
        out << Text::tr("%1 Zeilen in %2 Tabellen geschrieben (Stichtag %3, Musterartikel %4).\n")
                   .arg(summary.rows)
                   .arg(summary.tables)
                   .arg(options.today.toString(QStringLiteral("dd.MM.yyyy")),
                        QString::fromLatin1(kShowcaseArticle));
        if (!folder.isEmpty())
            out << Text::tr("Demo-Installation in %1: vmdispo /K=%2 /U=DEMO /P=DEMO\n")
                       .arg(folder, QDir(folder).filePath(QStringLiteral("VELMAR")));
    } catch (const DemoDataError& error) {
        err << error.message() << '\n';
        return 1;
    }
    return 0;
}
