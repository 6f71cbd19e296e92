// vmdispo-server: the availability of the suite's articles as a read-only HTTP/JSON service.
#include "core/app/CommandLine.h"
#include "core/app/Language.h"
#include "core/app/MainIni.h"
#include "core/app/ProgramVersion.h"
#include "core/app/SessionSetup.h"
#include "core/data/DatabaseConnection.h"
#include "server/Api.h"
#include "server/HttpServer.h"
#include "server/LoginTokens.h"
#include "server/LongPeriodGate.h"
#include "server/Metrics.h"
#include "server/Operations.h"
#include "server/Page.h"
#include "server/RequestLanguage.h"
#include "server/Router.h"
#include "server/ServerOptions.h"
#include "server/ServiceLog.h"
#include "server/Worker.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(VmdispoServer)
};

QString Usage()
{
    return Text::tr(
        "Aufruf: vmdispo-server /K=<Haupt-INI ohne .INI> [/LNG=ENG] [--listen <Adresse:Port>]\n"
        "                      [--workers <n>] [--idle-minutes <n>] [--certificate <Datei> --key <Datei>]\n"
        "                      [--behind-proxy] [--parameter-seconds <n>] [--connections-per-address <n>]\n"
        "                      [--login-folder <Ordner> [--login-hours <n>]] [--replica-lag-limit <s>]\n"
        "                      [--metrics-from <Adresse[/Netz],...>]\n"
        "Voreinstellung: --listen 127.0.0.1:8480 --workers 4 --idle-minutes 30 --parameter-seconds 60\n"
        "                --connections-per-address 256 --login-hours 12.\n");
}

void Say(const QString& line)
{
    std::fprintf(stderr, "%s\n", qPrintable(line));
}

HttpServerSetup SetupOf(const ServerOptions& o, bool english)
{
    HttpServerSetup setup;
    setup.host = o.host;
    setup.port = o.port;
    setup.certificate = o.certificate;
    setup.key = o.key;
    setup.behindProxy = o.behindProxy;
    setup.workers = o.workers;
    setup.englishByDefault = english;
    setup.limits.connectionsPerAddress = o.connectionsPerAddress;
    return setup;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // English is there for the requests that ask for it; /LNG=ENG makes it the answer to the others too.
    const QString language = RequestedLanguage(app.arguments().mid(1));
    const bool english = language.compare(QLatin1String("ENG"), Qt::CaseInsensitive) == 0;
    RequestLanguageTranslator translator;
    const bool hasEnglish = translator.loadEnglish(LanguageFolder(QCoreApplication::applicationDirPath()));
    if (hasEnglish)
        QCoreApplication::installTranslator(&translator);
    if ((english && !hasEnglish) ||
        (!english && language.compare(QLatin1String(kBuiltInLanguage), Qt::CaseInsensitive) != 0))
        Say(MissingLanguageMessage(language));
    AnswerThisThreadInEnglish(english && hasEnglish);
    QString error;
    const std::optional<ServerOptions> options = ParseServerOptions(app.arguments().mid(1), error);
    if (!options) {
        Say(error);
        return 1;
    }
    if (options->help || options->version) {
        std::fputs(qPrintable(options->help ? Usage() : ProgramVersion() + QLatin1Char('\n')), stdout);
        return 0;
    }

    Session base;
    base.commandLine = ParseCommandLine({QStringLiteral("/K=") + options->mainIni}, DefaultMainIniFile());
    const QString iniFile = base.commandLine.strIniFile;
    if (!ReadMainConfiguration(base, iniFile, QCoreApplication::applicationDirPath()))
        return 1;
    {
        // Once here: a wrong configuration is said at start, and a MySQL installation's fallback is settled
        // (and written into the INI file) before the workers connect alike.
        DatabaseConnection first(QStringLiteral("startup"));
        if (!ConnectDatabase(base, first, iniFile)) {
            Say(Text::tr("Keine Verbindung zur Datenbank."));
            return 1;
        }
    }

    SetWorkerParameterAge(std::chrono::seconds(options->parameterSeconds));
    // Half the workers at most wait for a long period's turn: the others stay free for short requests.
    LongPeriodGate::instance().setAdmitted(options->workers / 2);
    LoginTokens tokens(std::chrono::minutes(options->idleMinutes));
    if (!options->loginFolder.isEmpty() &&
        !tokens.shareThrough(options->loginFolder, std::chrono::hours(options->loginHours), error)) {
        Say(error);
        return 1;
    }
    Metrics::instance().setLiveLogins([&tokens] { return tokens.live(); });
    LoginThrottle throttle;
    const ApiContext context{base, &tokens, &throttle, options->replicaLagLimit};
    const OperationsContext operations{base, options->replicaLagLimit, options->metricsFrom};
    Router router;
    AddApiRoutes(router, context);
    AddOperationRoutes(router, operations);
    AddPageRoutes(router);
    HttpServer server(
        SetupOf(*options, english && hasEnglish),
        [&router](HttpRequest& request, HttpResponse& response) { router.answer(request, response); });
    if (!server.listen(error)) {
        Say(error);
        return 1;
    }
    // From here on the log is the service's: repeated warnings of the query layer or Qt are summarised.
    LogQtMessagesToServiceLog();
    std::printf("vmdispo-server: %s://%s:%d/\n", options->certificate.isEmpty() ? "http" : "https",
                qPrintable(options->host), server.port());
    std::fflush(stdout);
    server.run();
    return 0;
}
