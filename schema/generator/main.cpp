// vmdispo-demodata: creates the suite tables and fills them with the demo of a small rental company.

#include "DemoData.h"
#include "DemoDataArguments.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    QTextStream out(stdout);
    QTextStream err(stderr);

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
    // The only place the clock is read: every date of the data follows from this one.
    if (!options.today.isValid())
        options.today = QDate::currentDate();

    try {
        const DemoDataSummary summary = GenerateDemoData(options);
        out << QStringLiteral("%1 Zeilen in %2 Tabellen geschrieben (Stichtag %3, Musterartikel %4).\n")
                   .arg(summary.rows)
                   .arg(summary.tables)
                   .arg(options.today.toString(QStringLiteral("dd.MM.yyyy")),
                        QString::fromLatin1(kShowcaseArticle));
    } catch (const DemoDataError& error) {
        err << error.message() << '\n';
        return 1;
    }
    return 0;
}
