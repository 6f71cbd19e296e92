/*
 * Builds the demo installation's database path and main INI text from a folder. It refuses to
 * overwrite a VELMAR.INI that differs or is not a plain file. The check can be run alone before
 * anything is written, and writing runs it again.
 */
#include "DemoInstallation.h"

#include "core/app/PlainFile.h"
#include "core/app/SafeFileWrite.h"

#include <QCoreApplication>
#include <QDir>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(DemoData)
};

} // namespace

QString DemoDatabaseFile(const QString& folder)
{
    return QDir(folder).filePath(QStringLiteral("vmdispo-demo.sqlite"));
}

QString DemoMainIniText(const QString& folder)
{
    // The trailing slash lets Prog be used directly as a prefix; User becomes that absolute folder
    // followed by "User".
    const QString prog = QDir(folder).absolutePath() + QLatin1Char('/');
    return QStringLiteral("[Path]\nProg=%1\nUser=%1User\n[Options]\nDatabase=DEMO\n"
                          "DatabaseName=vmdispo-demo.sqlite\nDatabaseDriverName=SQLITE\n")
        .arg(prog);
}

bool DemoMainIniAllowed(const QString& folder, QString& error)
{
    const QString file = QDir(folder).filePath(QStringLiteral("VELMAR.INI"));
    // Read only when it is a plain file: a pipe of that name would keep the program waiting.
    const PlainFileContent existing = ReadPlainFile(file);
    // A byte-identical file is allowed, so running --install again on the same folder succeeds.
    if (existing.missing || (existing.ok && existing.bytes == DemoMainIniText(folder).toUtf8()))
        return true;
    error =
        existing.notPlain
            ? SafeWriteRefusal(file)
            : Text::tr("Die Datei %1 gibt es schon mit anderem Inhalt; sie bleibt, wie sie ist.").arg(file);
    // Fallback for when the message chosen above is empty.
    if (error.isEmpty())
        error = Text::tr("Die Datei %1 kann nicht gelesen werden: %2").arg(file, existing.error);
    return false;
}

bool WriteDemoMainIni(const QString& folder, QString& error)
{
    if (!DemoMainIniAllowed(folder, error))
        return false;
    return WriteFileSafely(QDir(folder).filePath(QStringLiteral("VELMAR.INI")),
                           DemoMainIniText(folder).toUtf8(), error);
}
