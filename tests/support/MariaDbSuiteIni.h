#pragma once

#include "support/MariaDbEnvironment.h"
#include "support/SuiteIni.h"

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
