/*
 * Feeds command-line argument lists to ParseServerOptions and checks the exact German message it
 * sets, or that it sets none. Each row also checks that an options value comes back exactly when
 * the message is empty. The second test then parses one accepted list and reads its fields,
 * including the defaults of options left out.
 */
#include "server/ServerOptions.h"

#include <gtest/gtest.h>

namespace {

struct Case
{
    // The arguments as typed, the /K= main INI first where present.
    QStringList arguments;
    const char* error; // empty: accepted
};

// What the service listens on: the loopback address by default; any other only with TLS or behind a
// proxy, since passwords and tokens travel in every request.
TEST(ServerOptions, ListenOnlyWhereSecretsStaySafe)
{
    const QString ini = QStringLiteral("/K=/srv/VELMAR");
    const Case cases[] = {
        {{ini}, ""},
        {{ini, QStringLiteral("--listen"), QStringLiteral("localhost:9000")}, ""},
        {{ini, QStringLiteral("--listen"), QStringLiteral("[::1]:9000")}, ""},
        {{ini, QStringLiteral("--listen"), QStringLiteral("0.0.0.0:8480")},
         "Auf der Adresse 0.0.0.0 wird nur mit TLS (--certificate und --key) oder hinter einem Proxy "
         "(--behind-proxy) gelauscht."},
        {{ini, QStringLiteral("--listen"), QStringLiteral("0.0.0.0:8480"), QStringLiteral("--behind-proxy")},
         ""},
        {{ini, QStringLiteral("--listen"), QStringLiteral("10.1.2.3:443"), QStringLiteral("--certificate"),
          QStringLiteral("c.pem"), QStringLiteral("--key"), QStringLiteral("k.pem")},
         ""},
        {{ini, QStringLiteral("--certificate"), QStringLiteral("c.pem")},
         "Für TLS müssen --certificate und --key beide angegeben werden."},
        {{ini, QStringLiteral("--listen"), QStringLiteral("8480")},
         "Ungültige Adresse \"8480\" bei --listen (erwartet Adresse:Port, z.B. 127.0.0.1:8480)."},
        {{ini, QStringLiteral("--listen"), QStringLiteral("127.0.0.1:70000")},
         "Ungültige Adresse \"127.0.0.1:70000\" bei --listen (erwartet Adresse:Port, z.B. 127.0.0.1:8480)."},
        {{ini, QStringLiteral("--workers"), QStringLiteral("0")},
         "Ungültiger Wert \"0\" bei --workers (erwartet 1 bis 256)."},
        {{ini, QStringLiteral("--workers")}, "Bei --workers fehlt der Wert."},
        {{ini, QStringLiteral("--port"), QStringLiteral("1")}, "Unbekanntes Argument \"--port\"."},
        {{}, "Die Haupt-INI-Datei fehlt: /K=<Haupt-INI ohne .INI>."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        QString error;
        const std::optional<ServerOptions> options = ParseServerOptions(c.arguments, error);
        // The whole message is compared, so any change of wording must change these rows too.
        EXPECT_EQ(error, QString::fromUtf8(c.error));
        EXPECT_EQ(options.has_value(), error.isEmpty());
    }
}

// The options of several instances behind a balancer: the shared login folder, the logins' lifetime, the
// replica's lag, who may read the metrics.
TEST(ServerOptions, SharedLoginsReplicaAndMetricsReaders)
{
    const QString ini = QStringLiteral("/K=/srv/VELMAR");
    // 744 is the highest --login-hours taken. --metrics-from accepts single addresses and ranges,
    // IPv4 and IPv6, commas with or without a following space. A host name or a prefix of 99 bits
    // is refused.
    const Case cases[] = {
        {{ini, QStringLiteral("--login-folder"), QStringLiteral("logins"), QStringLiteral("--login-hours"),
          QStringLiteral("744")},
         ""},
        {{ini, QStringLiteral("--login-hours"), QStringLiteral("0")},
         "Ungültiger Wert \"0\" bei --login-hours (erwartet 1 bis 744)."},
        {{ini, QStringLiteral("--login-folder")}, "Bei --login-folder fehlt der Wert."},
        {{ini, QStringLiteral("--replica-lag-limit"), QStringLiteral("30")}, ""},
        {{ini, QStringLiteral("--replica-lag-limit"), QStringLiteral("-1")},
         "Ungültiger Wert \"-1\" bei --replica-lag-limit (erwartet 1 bis 86400)."},
        {{ini, QStringLiteral("--metrics-from"), QStringLiteral("10.0.0.5,fd00::/8, 192.168.1.0/24")}, ""},
        {{ini, QStringLiteral("--metrics-from"), QStringLiteral("10.0.0.5,monitor.local")},
         "Ungültige Adresse \"monitor.local\" bei --metrics-from (erwartet z.B. 10.0.0.5 oder 10.0.0.0/24, "
         "mehrere durch Kommas getrennt)."},
        {{ini, QStringLiteral("--metrics-from"), QStringLiteral("10.0.0.0/99")},
         "Ungültige Adresse \"10.0.0.0/99\" bei --metrics-from (erwartet z.B. 10.0.0.5 oder 10.0.0.0/24, "
         "mehrere durch Kommas getrennt)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        QString error;
        const std::optional<ServerOptions> options = ParseServerOptions(c.arguments, error);
        EXPECT_EQ(error, QString::fromUtf8(c.error));
        EXPECT_EQ(options.has_value(), error.isEmpty());
    }
    // The same kind of list parsed once more, to look at what the options hold.
    QString error;
    const auto options = ParseServerOptions(
        {ini, QStringLiteral("--metrics-from"), QStringLiteral("10.0.0.5, fd00::/8")}, error);
    ASSERT_TRUE(options);
    EXPECT_EQ(options->metricsFrom, (QStringList{QStringLiteral("10.0.0.5"), QStringLiteral("fd00::/8")}));
    EXPECT_EQ(options->loginHours, 12);
    // 0 lies outside the 1 to 86400 a given value may take, so it can only come from the option
    // being left out.
    EXPECT_EQ(options->replicaLagLimit, 0);
}

} // namespace
