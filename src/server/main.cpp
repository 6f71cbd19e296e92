// vmdispo-server: the availability of the suite's articles as a read-only HTTP/JSON service.
#include "core/app/CommandLine.h"
#include "core/app/Language.h"
#include "core/app/MainIni.h"
#include "core/app/ProgramVersion.h"
#include "core/app/SessionSetup.h"
#include "core/data/DatabaseConnection.h"
#include "server/Api.h"
#include "server/LoginTokens.h"
#include "server/Page.h"
#include "server/RequestLanguage.h"
#include "server/ServerOptions.h"
#include "server/Worker.h"

#include <QCoreApplication>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <httplib.h>
#include <memory>
#include <sys/socket.h>
#include <thread>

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
        "                      [--behind-proxy] [--parameter-seconds <n>]\n"
        "Voreinstellung: --listen 127.0.0.1:8480 --workers 4 --idle-minutes 30 --parameter-seconds 60.\n");
}

void Say(const QString& line)
{
    std::fprintf(stderr, "%s\n", qPrintable(line));
}

// SIGINT and SIGTERM end the service after the requests in flight: they are waited for on a thread of
// their own, since a signal handler may not stop the server itself.
std::thread StopOnSignal(httplib::Server& server)
{
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    return std::thread([&server, stopSignals] {
        int received = 0;
        sigwait(&stopSignals, &received);
        server.stop();
    });
}

std::unique_ptr<httplib::Server> MakeServer(const ServerOptions& o)
{
    if (o.certificate.isEmpty())
        return std::make_unique<httplib::Server>();
    return std::make_unique<httplib::SSLServer>(o.certificate.toLocal8Bit().constData(),
                                                o.key.toLocal8Bit().constData());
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
    LoginTokens tokens(std::chrono::minutes(options->idleMinutes));
    LoginThrottle throttle;
    const ApiContext context{base, &tokens, &throttle};
    const std::unique_ptr<httplib::Server> server = MakeServer(*options);
    if (!server->is_valid()) {
        Say(Text::tr("Zertifikat oder Schlüssel kann nicht gelesen werden."));
        return 1;
    }
    // The library listens with a backlog of 5: a burst of clients would wait for their connects to be
    // retried, seconds later. Listening again on the bound socket raises it.
    std::atomic<int> listeningSocket{-1};
    server->set_socket_options([&listeningSocket](socket_t socket) {
        // A restart may take the address while the old connections linger; a second instance may not share
        // the port (the library's SO_REUSEPORT would let it, and half the requests would reach it).
        const int yes = 1;
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
        listeningSocket = socket;
    });
    // Headers and body leave in separate writes: without this the body waits for the client's delayed
    // acknowledgement of the headers, 40 ms on Linux, on every kept-alive connection.
    server->set_tcp_nodelay(true);
    // No answer is ever read as another type than it says, whatever a browser guesses.
    server->set_default_headers({{"X-Content-Type-Options", "nosniff"}});
    // A worker serves a connection until it closes: one request per connection lets each worker take the
    // next waiting request at once, so an idle or slow client never keeps a worker from the others.
    server->set_keep_alive_max_count(1);
    // The largest body is a login; nothing bigger is read into memory.
    server->set_payload_max_length(64 * 1024);
    const int workers = options->workers;
    server->new_task_queue = [workers] { return new httplib::ThreadPool(static_cast<size_t>(workers)); };
    AnswerInTheAskedLanguage(*server, english && hasEnglish);
    AddApiRoutes(*server, context);
    AddPageRoutes(*server);

    const std::string host = options->host.toStdString();
    const int port = options->port == 0 ? server->bind_to_any_port(host) : options->port;
    if (port <= 0 || (options->port != 0 && !server->bind_to_port(host, port))) {
        Say(Text::tr("Auf %1:%2 kann nicht gelauscht werden.").arg(options->host).arg(options->port));
        return 1;
    }
    if (listeningSocket >= 0)
        ::listen(listeningSocket, SOMAXCONN);
    std::thread stopper = StopOnSignal(*server);
    std::printf("vmdispo-server: %s://%s:%d/\n", options->certificate.isEmpty() ? "http" : "https",
                host.c_str(), port);
    std::fflush(stdout);
    const bool listened = server->listen_after_bind();
    if (stopper.joinable()) {
        // Ended by something else than a signal: the waiting thread gets one.
        pthread_kill(stopper.native_handle(), SIGTERM);
        stopper.join();
    }
    return listened ? 0 : 1;
}
