#include "CliSession.h"
#include "core/app/Language.h"
#include "core/app/ProgramVersion.h"
#include "core/app/SafeFileWrite.h"
#include "core/commands/BranchStockCommand.h"
#include "core/commands/CommandArguments.h"
#include "core/commands/CommandOutput.h"
#include "print/PrintHtmlToPdf.h"

#include <QCoreApplication>
#include <QDate>
#include <QGuiApplication>
#include <QTranslator>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

const char* const kUsage = QT_TRANSLATE_NOOP(
    "CliMain",
    "Aufruf: vmdispo-cli /K=<Haupt-INI ohne .INI> /U=<Benutzer> /P=<Passwort>\n"
    "                    --article <ARTNR> --from <TT.MM.JJJJ> --to <TT.MM.JJJJ>\n"
    "                    [--branch <Filiale>] [--lfdnr <n>] [--today <TT.MM.JJJJ>]\n"
    "                    [--show <Schlüssel,...>] [--format json|csv|table]\n"
    "       vmdispo-cli search /K=... /U=... /P=... --text <Suchtext> [--field <Spalte>]\n"
    "                    [--group <Obergruppe[/Gruppe[/Untergruppe]]>] [--inactive] [--limit <n>]\n"
    "                    [--format json|csv|table]\n"
    "       vmdispo-cli shortages /K=... /U=... /P=... --from <TT.MM.JJJJ> --to <TT.MM.JJJJ>\n"
    "                    [--branch <Filiale>] [--group <Obergruppe[/Gruppe[/Untergruppe]]>]\n"
    "                    [--today <TT.MM.JJJJ>] [--show <Schlüssel,...>] [--format json|csv|table]\n"
    "       vmdispo-cli free /K=... /U=... /P=... --from <TT.MM.JJJJ> --to <TT.MM.JJJJ>\n"
    "                    [--branch <Filiale>] [--group <Obergruppe[/Gruppe[/Untergruppe]]>]\n"
    "                    [--min <n>] [--today <TT.MM.JJJJ>] [--show <Schlüssel,...>]\n"
    "                    [--format json|csv|table]\n"
    "       vmdispo-cli order-check /K=... /U=... /P=... --order <Auftragsnummer>\n"
    "                    [--sources] [--lead-days <n>] [--today <TT.MM.JJJJ>] [--show <Schlüssel,...>]\n"
    "                    [--format json|csv|table]\n"
    "       vmdispo-cli check-lines /K=... /U=... /P=... [--lines <Datei>|-] [--lead-days <n>]\n"
    "                    [--today <TT.MM.JJJJ>] [--show <Schlüssel,...>] [--format json|csv|table]\n"
    "       vmdispo-cli branch-stock /K=... /U=... /P=... --article <ARTNR> [--lfdnr 0]\n"
    "                    --html <Datei> | --pdf <Datei>\n"
    "       vmdispo-cli --version\n"
    "Ende-Codes: 0 fertig, 1 Fehler, 2 Anmeldung abgelehnt.\n");

} // namespace

namespace {

// The CLI says what went wrong in lines of its own; the remarks of Qt and its database drivers
// ("Unable to allocate statement handle" after a lost server) would only add lines a script must skip.
void KeepQtRemarksOffStandardError()
{
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
}

// Printing a PDF lays pages out with fonts, which needs Qt GUI's font database; always offscreen, so a
// desktop's display (or the lack of one) plays no part.
std::unique_ptr<QCoreApplication> MakeApplication(int& argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--pdf") == 0) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            auto app = std::make_unique<QGuiApplication>(argc, argv);
            SetPdfPrinter(PrintHtmlToPdf);
            return app;
        }
    }
    return std::make_unique<QCoreApplication>(argc, argv);
}

// The exit code of a command that only prints.
int Finished()
{
    if (OutputComplete(stdout))
        return 0;
    std::fprintf(stderr, "%s\n",
                 qPrintable(QCoreApplication::translate(
                     "CliMain", "Die Ausgabe konnte nicht vollständig geschrieben werden.")));
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    ReserveStandardStreams();
    KeepQtRemarksOffStandardError();
    const std::unique_ptr<QCoreApplication> app = MakeApplication(argc, argv);
    // Before anything is said, a refused argument included.
    QTranslator translator;
    const QString language = RequestedLanguage(app->arguments());
    if (!SwitchLanguage(translator, language, LanguageFolder(QCoreApplication::applicationDirPath())))
        std::fprintf(stderr, "%s\n", qPrintable(MissingLanguageMessage(language)));
    // A file name is used byte for byte or not at all.
    if (const QString refusal = UndecodableArgumentRefusal(argc, argv); !refusal.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(refusal));
        return 1;
    }
    QString error;
    const std::optional<CommandArguments> args =
        ParseCommandArguments(app->arguments().mid(1), QDate::currentDate(), error);
    if (!args) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    if (args->version) {
        std::printf("%s\n", qPrintable(ProgramVersion()));
        return Finished();
    }
    if (args->help) {
        std::fputs(qPrintable(QCoreApplication::translate("CliMain", kUsage)), stdout);
        return Finished();
    }
    return RunCli(*args, QCoreApplication::applicationDirPath());
}
