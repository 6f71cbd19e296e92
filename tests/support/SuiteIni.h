#pragma once

#include "support/TempFiles.h"

#include <QString>
#include <vector>

// One key of a suite INI file.
struct SuiteIniKey
{
    QString section;
    QString key;
    QString value;
};

using SuiteIniKeys = std::vector<SuiteIniKey>;

// Writes `name` in `dir` as the suite writes its INI files: UTF-8, CR LF, each section once, where its
// first key stands, keys in the order given. Returns the file.
inline QString WriteSuiteIni(const TempFolder& dir, const QString& name, const SuiteIniKeys& keys)
{
    std::vector<std::pair<QString, QString>> sections; // name and its lines
    for (const SuiteIniKey& k : keys) {
        auto it = sections.begin();
        while (it != sections.end() && it->first.compare(k.section, Qt::CaseInsensitive) != 0)
            ++it;
        if (it == sections.end())
            it = sections.insert(sections.end(), {k.section, QString()});
        it->second += k.key + QLatin1Char('=') + k.value + QStringLiteral("\r\n");
    }
    QString text;
    for (const auto& [section, lines] : sections)
        text += QLatin1Char('[') + section + QStringLiteral("]\r\n") + lines;
    return dir.write(name, text.toUtf8());
}

// The keys of an installation on the SQLite file `database` (beside the INI file unless absolute), with
// the user root `User` in `dir`; `more` come after them.
inline SuiteIniKeys SqliteSuiteIni(const TempFolder& dir, const QString& database,
                                   const SuiteIniKeys& more = {})
{
    SuiteIniKeys keys{
        {QStringLiteral("Path"), QStringLiteral("User"), dir.path(QStringLiteral("User"))},
        {QStringLiteral("Options"), QStringLiteral("DatabaseDriverName"), QStringLiteral("SQLITE")},
        {QStringLiteral("Options"), QStringLiteral("DatabaseName"), database}};
    keys.insert(keys.end(), more.begin(), more.end());
    return keys;
}
