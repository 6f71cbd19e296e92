#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// How vmdispo-server is started.
struct ServerOptions
{
    QString mainIni; // /K=, as the other programs take it (without .INI); /LNG= is read before
    QString host = QStringLiteral("127.0.0.1");
    int port = 8480; // 0: any free port, said when listening
    int workers = 4;
    int idleMinutes = 30;            // a login token ends after this long unused
    int parameterSeconds = 60;       // program parameters are read again once older (0: for every request)
    int connectionsPerAddress = 256; // open at once from one client address (0: no limit)
    QString certificate;             // TLS: both or neither
    QString key;
    bool behindProxy = false; // plain HTTP on a public address, for a TLS proxy in front
    QString loginFolder;      // shared by the instances of one installation: logins valid on each
    int loginHours = 12;      // with a login folder: a token ends this long after its login
    int replicaLagLimit = 0;  // seconds a replica may lag before health and readiness say 503 (0: no replica)
    QStringList metricsFrom;  // addresses or networks besides the loopback that may read /metrics
    bool help = false;
    bool version = false;
};

// Parses the arguments (without the program name). On a bad argument returns nothing and sets `error` to
// a one-line German message. Listening on anything but the loopback address needs TLS or --behind-proxy.
std::optional<ServerOptions> ParseServerOptions(const QStringList& arguments, QString& error);

// Whether `host` is a loopback address ("127.0.0.1", "::1", "localhost").
bool IsLoopback(const QString& host);
