/*
 * Decides at start whether the update folder holds a newer copy of the program and, once the user
 * agrees, starts the updater. Running file and copy are compared by their modification times
 * packed into one integer. A copy whose packed age equals the number stored in the main INI file
 * under Options/UpdateAgeDispoExport is not offered; accepting stores -1 there.
 */
#include "core/app/UpdateCheck.h"

#include "core/app/EnsureFolder.h"
#include "core/app/IniFile.h"
#include "core/app/MainIni.h"
#include "core/app/UserFeedback.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(UpdateCheck)
};

const QString kOptions = QStringLiteral("Options");
const QString kBookkeeping = QStringLiteral("UpdateAgeDispoExport");
const QString kUpdater = QStringLiteral("AUTOUP.EXE");

qint64 DeclinedAge(const QString& mainIniFile)
{
    bool ok = false;
    const qint64 age = IniFile(mainIniFile).readString(kOptions, kBookkeeping).trimmed().toLongLong(&ok);
    // -1 when the entry is missing or no number; CheckForUpdate only honours values above 0.
    return ok ? age : -1;
}

// The updater is told which file to replace by which: its own path first, as it expects.
void StartUpdater(const UpdateCheckInput& input)
{
    const QString updater = QDir(input.updateFolder).filePath(kUpdater);
    const QStringList arguments{updater, QStringLiteral("/ZMN"), QStringLiteral("/CP"),
                                QStringLiteral("/A=") + QDir(input.programFolder).filePath(input.programFile),
                                QStringLiteral("/N=") + QDir(input.updateFolder).filePath(input.programFile)};
    // A failure is not reported: the program ends all the same.
    QProcess::startDetached(updater, arguments, input.updateFolder);
}

} // namespace

// Packs the modification time the DOS way: the years since 1980 from bit 25 up, then 4 bits of
// month, 5 of day, 5 of hour, 6 of minute and 5 of halved seconds, so a later time gives a larger
// number, at two-second resolution. Example: year offset 1, month 2, day 3, 00:00:10 gives
// (1<<25)|(2<<21)|(3<<16)|5. A missing file gives -1 and a time before 1980 gives 0.
qint64 PackedFileAge(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return -1;
    const QDateTime changed = info.lastModified();
    const QDate d = changed.date();
    const QTime t = changed.time();
    if (d.year() < 1980)
        return 0;
    return (qint64(d.year() - 1980) << 25) | (qint64(d.month()) << 21) | (qint64(d.day()) << 16) |
           (qint64(t.hour()) << 11) | (qint64(t.minute()) << 5) | qint64(t.second() / 2);
}

bool CheckForUpdate(const UpdateCheckInput& input)
{
    if (input.updateFolder.isEmpty())
        return false;
    EnsureFolder(input.updateFolder);
    const qint64 running = PackedFileAge(QDir(input.programFolder).filePath(input.programFile));
    const qint64 copy = PackedFileAge(QDir(input.updateFolder).filePath(input.programFile));
    // A missing copy gives -1 and is never newer; a missing running file also gives -1, and then
    // any existing copy counts as newer.
    if (running >= copy)
        return false;
    const qint64 declined = DeclinedAge(input.mainIniFile);
    // The check for above 0 passes over -1 (no entry or accepted before) and 0.
    if (declined > 0 && declined == copy)
        return false;
    if (Feedback().showMessage(
            MsgKind::Confirmation,
            Text::tr("Es gibt eine neuere Programmversion! Wollen Sie nun ein Update durchführen?"),
            mbYes | mbNo) != mbYes)
        return false;
    // The stored age is set to -1 before the updater starts, so it matches no copy.
    WriteMainIniValue(input.mainIniFile, kOptions, kBookkeeping, QStringLiteral("-1"));
    StartUpdater(input);
    return true;
}
