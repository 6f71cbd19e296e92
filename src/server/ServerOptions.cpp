/*
 * Parses the service's command line into ServerOptions. Flags set booleans, while each option that
 * takes a value consumes the next argument and checks it with TakeListen, TakeNumber or
 * TakeAddresses. The first bad argument ends parsing with a message in `error`. After the loop,
 * unless --help or --version was given, /K= is required, --certificate and --key must come
 * together, and a non-loopback host needs TLS or --behind-proxy. A repeated option overwrites its
 * earlier value, except --metrics-from, whose addresses accumulate.
 */
#include "server/ServerOptions.h"

#include <QCoreApplication>
#include <QHostAddress>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ServerOptions)
};

constexpr int kMostWorkers = 256;
// One week in minutes.
constexpr int kLongestIdleMinutes = 7 * 24 * 60;
constexpr int kLongestParameterSeconds = 3600;
constexpr int kMostConnectionsPerAddress = 100000;
// Thirty-one days in hours.
constexpr int kLongestLoginHours = 31 * 24;
// One day in seconds.
constexpr int kLongestReplicaLag = 86400;

// "10.0.0.5", "10.0.0.0/8" or "fd00::/8", each as QHostAddress reads it.
bool TakeAddresses(const QString& value, QStringList& addresses, QString& error)
{
    // Empty pieces are skipped, so a trailing comma is accepted, and a value of only commas adds
    // nothing and succeeds.
    for (const QString& part : value.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString address = part.trimmed();
        // A slash selects subnet parsing, whose failure shows as a null address; otherwise the
        // whole text must parse as one address.
        const bool network = address.contains(QLatin1Char('/'));
        if ((network && QHostAddress::parseSubnet(address).first.isNull()) ||
            (!network && QHostAddress(address).isNull())) {
            error = Text::tr("Ungültige Adresse \"%1\" bei --metrics-from (erwartet z.B. 10.0.0.5 oder "
                             "10.0.0.0/24, mehrere durch Kommas getrennt).")
                        .arg(address.left(60));
            return false;
        }
        // Kept as the trimmed text the user gave, not as a normalised address.
        addresses << address;
    }
    return true;
}

bool TakeListen(const QString& value, ServerOptions& o, QString& error)
{
    // Splitting at the last colon lets IPv6 hosts keep their own colons, so "[::1]:8480" gives
    // port 8480 and host "[::1]", then "::1". `colon > 0` rejects a value with no colon or nothing
    // before it.
    const qsizetype colon = value.lastIndexOf(QLatin1Char(':'));
    bool ok = colon > 0;
    const int port = ok ? value.mid(colon + 1).toInt(&ok) : 0;
    QString host = ok ? value.left(colon) : QString();
    if (host.startsWith(QLatin1Char('[')) && host.endsWith(QLatin1Char(']')))
        host = host.mid(1, host.size() - 2);
    // Port 0 passes. The empty-host test also catches "[]:8480", which is empty once its brackets
    // are stripped.
    if (!ok || port < 0 || port > 65535 || host.isEmpty()) {
        error = Text::tr("Ungültige Adresse \"%1\" bei --listen (erwartet Adresse:Port, z.B. "
                         "127.0.0.1:8480).")
                    .arg(value.left(60));
        return false;
    }
    o.host = host;
    o.port = port;
    return true;
}

bool TakeNumber(const QString& option, const QString& value, int lowest, int highest, int& number,
                QString& error)
{
    bool ok = false;
    // The caller's field is written before the range check, but a failure makes ParseServerOptions
    // return nothing, so that value is never seen.
    number = value.toInt(&ok);
    if (!ok || number < lowest || number > highest) {
        error = Text::tr("Ungültiger Wert \"%1\" bei %2 (erwartet %3 bis %4).")
                    .arg(value.left(60), option, QString::number(lowest), QString::number(highest));
        return false;
    }
    return true;
}

} // namespace

bool IsLoopback(const QString& host)
{
    // "localhost" is compared by name because QHostAddress does not resolve names. Any 127.x.x.x
    // address and ::1 also count as loopback.
    return host == QLatin1String("localhost") || QHostAddress(host).isLoopback();
}

std::optional<ServerOptions> ParseServerOptions(const QStringList& arguments, QString& error)
{
    ServerOptions o;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        // The prefix is matched case-insensitively, and everything after its three characters is
        // kept as given.
        if (arg.startsWith(QLatin1String("/K="), Qt::CaseInsensitive)) {
            o.mainIni = arg.mid(3);
            continue;
        }
        if (arg.startsWith(QLatin1String("/LNG="), Qt::CaseInsensitive))
            continue; // read before these, as by the other programs
        if (arg == QLatin1String("--help") || arg == QLatin1String("--version")) {
            (arg == QLatin1String("--help") ? o.help : o.version) = true;
            continue;
        }
        if (arg == QLatin1String("--behind-proxy")) {
            o.behindProxy = true;
            continue;
        }
        const QStringList withValue{QStringLiteral("--listen"),
                                    QStringLiteral("--workers"),
                                    QStringLiteral("--idle-minutes"),
                                    QStringLiteral("--certificate"),
                                    QStringLiteral("--key"),
                                    QStringLiteral("--parameter-seconds"),
                                    QStringLiteral("--connections-per-address"),
                                    QStringLiteral("--login-folder"),
                                    QStringLiteral("--login-hours"),
                                    QStringLiteral("--replica-lag-limit"),
                                    QStringLiteral("--metrics-from")};
        // Anything else is refused, including a stray positional value.
        if (!withValue.contains(arg)) {
            error = Text::tr("Unbekanntes Argument \"%1\".").arg(arg.left(60));
            return std::nullopt;
        }
        if (i + 1 >= arguments.size()) {
            error = Text::tr("Bei %1 fehlt der Wert.").arg(arg);
            return std::nullopt;
        }
        // Incrementing i consumes the value, so the loop skips it next. A value that looks like an
        // option, as in "--workers --listen", is still taken as the value.
        const QString value = arguments[++i];
        bool ok = true;
        if (arg == QLatin1String("--listen"))
            ok = TakeListen(value, o, error);
        else if (arg == QLatin1String("--workers"))
            ok = TakeNumber(arg, value, 1, kMostWorkers, o.workers, error);
        else if (arg == QLatin1String("--idle-minutes"))
            ok = TakeNumber(arg, value, 1, kLongestIdleMinutes, o.idleMinutes, error);
        else if (arg == QLatin1String("--parameter-seconds"))
            ok = TakeNumber(arg, value, 0, kLongestParameterSeconds, o.parameterSeconds, error);
        else if (arg == QLatin1String("--connections-per-address"))
            ok = TakeNumber(arg, value, 0, kMostConnectionsPerAddress, o.connectionsPerAddress, error);
        else if (arg == QLatin1String("--login-hours"))
            ok = TakeNumber(arg, value, 1, kLongestLoginHours, o.loginHours, error);
        else if (arg == QLatin1String("--replica-lag-limit"))
            ok = TakeNumber(arg, value, 1, kLongestReplicaLag, o.replicaLagLimit, error);
        else if (arg == QLatin1String("--metrics-from"))
            ok = TakeAddresses(value, o.metricsFrom, error);
        else if (arg == QLatin1String("--login-folder"))
            o.loginFolder = value;
        else
            (arg == QLatin1String("--certificate") ? o.certificate : o.key) = value;
        if (!ok)
            return std::nullopt;
    }
    // Returning here skips the checks below, so --help and --version work without /K=.
    if (o.help || o.version)
        return o;
    if (o.mainIni.isEmpty()) {
        error = Text::tr("Die Haupt-INI-Datei fehlt: /K=<Haupt-INI ohne .INI>.");
        return std::nullopt;
    }
    // The emptiness flags differ exactly when only one of the two was given.
    if (o.certificate.isEmpty() != o.key.isEmpty()) {
        error = Text::tr("Für TLS müssen --certificate und --key beide angegeben werden.");
        return std::nullopt;
    }
    // Passwords and tokens travel in every request: in the clear only on this machine or to a proxy.
    if (!IsLoopback(o.host) && o.certificate.isEmpty() && !o.behindProxy) {
        error = Text::tr("Auf der Adresse %1 wird nur mit TLS (--certificate und --key) oder hinter "
                         "einem Proxy (--behind-proxy) gelauscht.")
                    .arg(o.host);
        return std::nullopt;
    }
    return o;
}
