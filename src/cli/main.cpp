#include "CliArguments.h"
#include "CliSession.h"
#include "core/app/ProgramVersion.h"

#include <QCoreApplication>
#include <QDate>
#include <cstdio>

namespace {

const char* const kUsage =
    "Aufruf: vmdispo-cli /K=<Haupt-INI ohne .INI> /U=<Benutzer> /P=<Passwort>\n"
    "                    --article <ARTNR> --from <TT.MM.JJJJ> --to <TT.MM.JJJJ>\n"
    "                    [--branch <Filiale>] [--lfdnr <n>] [--today <TT.MM.JJJJ>]\n"
    "                    [--show <Schlüssel,...>] [--format json|csv|table]\n"
    "       vmdispo-cli search /K=... /U=... /P=... --text <Suchtext> [--field <Spalte>]\n"
    "                    [--group <Obergruppe[/Gruppe[/Untergruppe]]>] [--inactive]\n"
    "                    [--format json|csv|table]\n"
    "       vmdispo-cli shortages /K=... /U=... /P=... --from <TT.MM.JJJJ> --to <TT.MM.JJJJ>\n"
    "                    [--branch <Filiale>] [--group <Obergruppe[/Gruppe[/Untergruppe]]>]\n"
    "                    [--today <TT.MM.JJJJ>] [--show <Schlüssel,...>] [--format json|csv|table]\n"
    "       vmdispo-cli branch-stock /K=... /U=... /P=... --article <ARTNR> [--lfdnr 0]\n"
    "                    --html <Datei> | --pdf <Datei>\n"
    "       vmdispo-cli --version\n"
    "Ende-Codes: 0 fertig, 1 Fehler, 2 Anmeldung abgelehnt.\n";

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QString error;
    const std::optional<CliArguments> args =
        ParseCliArguments(app.arguments().mid(1), QDate::currentDate(), error);
    if (!args) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    if (args->version) {
        std::printf("%s\n", qPrintable(ProgramVersion()));
        return 0;
    }
    if (args->help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    return RunCli(*args, QCoreApplication::applicationDirPath());
}
