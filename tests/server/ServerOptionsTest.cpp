#include "server/ServerOptions.h"

#include <gtest/gtest.h>

namespace {

struct Case
{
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
        EXPECT_EQ(error, QString::fromUtf8(c.error));
        EXPECT_EQ(options.has_value(), error.isEmpty());
    }
}

} // namespace
