/*
 * Makes sure a folder exists, creating it with all missing parents and warning through MsgBox when
 * that fails; also joins a folder and a file name.
 */
#include "core/app/EnsureFolder.h"

#include "core/data/MsgBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(EnsureFolder)
};

} // namespace

bool EnsureFolder(const QString& path)
{
    QString folder = path;
    // Old installations wrote the German name of the programs folder.
    const qsizetype at = folder.indexOf(QLatin1String(":\\Programme"));
    if (at >= 0)
        folder.replace(at, 11, QStringLiteral(":\\Program Files"));

    if (QFileInfo(folder).isDir())
        return true;
    Feedback().beep();
    // An empty path is not created but reported as a failure; the first beep sounds even when
    // creation then succeeds.
    if (!folder.isEmpty() && QDir().mkpath(folder))
        return true;
    Feedback().beep();
    MsgBox(Text::tr("Der Ordner [LF][LF]\"[S]\"[LF][LF] konnte nicht angelegt werden!"), {folder},
           MsgKind::Warning);
    return false;
}

QString InFolder(const QString& folder, const QString& name)
{
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}
