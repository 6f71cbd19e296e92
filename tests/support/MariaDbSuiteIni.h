#pragma once

#include "support/MariaDbEnvironment.h"
#include "support/SuiteIni.h"

#include <algorithm>

// The keys of a MySQL installation on the test server `env`, reached through the driver string (the
// fallback the suite records), with the user root `User` in `dir`; `more` come after them.
inline SuiteIniKeys MariaDbSuiteIni(const TempFolder& dir, const MariaDbEnvironment& env,
                                    const SuiteIniKeys& more = {})
{
    const auto options = [](const char* key, const QString& value) {
        return SuiteIniKey{QStringLiteral("Options"), QString::fromLatin1(key), value};
    };
    SuiteIniKeys keys{{QStringLiteral("Path"), QStringLiteral("User"), dir.path(QStringLiteral("User"))},
                      options("DatabaseDriverName", QStringLiteral("MYSQL")),
                      options("MySQLConncetionVariante", QStringLiteral("1")),
                      options("DatabaseServerName", env.host + QLatin1Char(',') + QString::number(env.port)),
                      options("DatabaseName", env.database),
                      options("UseSQLUser", QStringLiteral("1")),
                      options("DatabaseUser", env.user),
                      options("DatabasePW", env.password)};
    keys.insert(keys.end(), more.begin(), more.end());
    return keys;
}

// VELMAR.INI in `dir` for the test server reached through a relay on `relayPort` of this machine, with a
// connect time-out of 2 s unless `more` sets another, so that a cut relay is said soon.
inline void WriteRelayedMariaDbIni(const TempFolder& dir, const MariaDbEnvironment& env, int relayPort,
                                   const SuiteIniKeys& more = {})
{
    MariaDbEnvironment relayed = env;
    relayed.host = QStringLiteral("127.0.0.1");
    relayed.port = relayPort;
    SuiteIniKeys keys = more;
    const SuiteIniKey connectTimeout{QStringLiteral("Options"), QStringLiteral("DatabaseConnectTimeout"),
                                     QStringLiteral("2")};
    if (std::none_of(more.begin(), more.end(), [&](const SuiteIniKey& key) { return key.key == connectTimeout.key; }))
        keys.push_back(connectTimeout);
    WriteSuiteIni(dir, QStringLiteral("VELMAR.INI"), MariaDbSuiteIni(dir, relayed, keys));
}
