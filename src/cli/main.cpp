#include "core/app/ProgramVersion.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace {

const char* const kUsage =
    "Aufruf: vmdispo-cli /K=<Haupt-INI ohne .INI> /U=<Benutzer> /P=<Passwort>\n"
    "                    --article <ARTNR> --from <dd.mm.yyyy> --to <dd.mm.yyyy>\n"
    "                    [--branch <Filiale>] [--lfdnr <n>] [--today <dd.mm.yyyy>]\n"
    "                    [--show <Schlüssel,...>] [--format json|csv|table]\n"
    "       vmdispo-cli --version\n";

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.contains(QStringLiteral("--version"))) {
        std::printf("%s\n", qPrintable(ProgramVersion()));
        return 0;
    }
    std::fputs(kUsage, args.contains(QStringLiteral("--help")) ? stdout : stderr);
    return args.contains(QStringLiteral("--help")) ? 0 : 1;
}
