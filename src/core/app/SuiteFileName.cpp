/*
 * Resolves a path case-insensitively against what exists on disk, one component at a time, so that
 * names written for Windows find their files.
 */
#include "core/app/SuiteFileName.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool Exists(const QString& path)
{
    // A dangling link is still a name that is taken.
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// The entry of `folder` named `name` in any case; the first in sorted order when several are.
QString MatchInFolder(const QString& folder, const QString& name)
{
    const QStringList entries =
        QDir(folder.isEmpty() ? QStringLiteral(".") : folder)
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return {};
}

} // namespace

QString FindSuiteFile(const QString& path)
{
    // An existing path is returned as it is. Otherwise each component that does not exist as
    // written is replaced by the first case-insensitive match in the folder found so far; "." and
    // ".." are never replaced. Example: "conf/main.INI" with "Conf/main.ini" on disk gives
    // "Conf/main.ini". A component without a match returns the input unchanged.
    if (path.isEmpty() || Exists(path))
        return path;
    const bool trailingSeparator = path.size() > 1 && path.endsWith(QLatin1Char('/'));
    const QStringList parts = path.split(QLatin1Char('/'));
    QString found = path.startsWith(QLatin1Char('/')) ? QStringLiteral("/") : QString();
    for (const QString& part : parts) {
        if (part.isEmpty())
            continue;
        QString candidate = found + part;
        if (!Exists(candidate) && part != QLatin1String(".") && part != QLatin1String("..")) {
            const QString match = MatchInFolder(found, part);
            if (match.isEmpty())
                return path;
            candidate = found + match;
        }
        found = candidate + QLatin1Char('/');
    }
    // The loop ends every component with "/", which is chopped off unless the input ended with
    // one.
    if (!trailingSeparator)
        found.chop(1);
    return found;
}
