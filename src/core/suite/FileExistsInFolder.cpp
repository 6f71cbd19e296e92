/*
 * Checks whether a trimmed file name is an existing entry in a folder that is not itself a folder.
 * With messages, an empty name gives an error and a missing file gives a beep and an information
 * naming it.
 */
#include "core/suite/FileExistsInFolder.h"

#include "core/app/EnsureFolder.h"
#include "core/data/MsgBox.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(FileExistsInFolder)
};

} // namespace

bool FileExistsInFolder(const QString& fileName, const QString& folder, bool withMessages)
{
    const QString name = fileName.trimmed();
    // A name of only blanks counts as empty here, so no path is built for it.
    if (name.isEmpty()) {
        if (withMessages)
            MsgBox(QStringLiteral(
                       "Fehler bei der Datei-Prüfung in einem Verzeichnis:[LF]Kein Datei-Name angegeben!"),
                   {}, MsgKind::Error);
        return false;
    }
    // A folder of that name is no file, as on the suite's home system.
    const QFileInfo file(InFolder(folder, name));
    if (file.exists() && !file.isDir())
        return true;
    if (withMessages) {
        Feedback().beep();
        MsgBox(Text::tr("Datei [S] in dem Ordner [S] nicht gefunden!"), {name, folder}, MsgKind::Information);
    }
    return false;
}
