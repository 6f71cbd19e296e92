/*
 * Decides whether SQLite's side files stand in the way of opening an existing database read-only,
 * and turns the answer into a message. SqliteProblemBeforeOpen checks the header and, for WAL mode
 * with missing -wal/-shm files, the folder's write access and the file's owner.
 * SqliteProblemAfterFailedRead interprets SQLite's result code once a first read failed.
 * SqliteProblemText then yields the text with [S] markers and the values for them, in marker
 * order.
 */
#include "core/data/SqliteSideFiles.h"

#include "core/app/PlainFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(SqliteSideFiles)
};

// SQLite's primary result codes, as the driver reports them (extended codes keep them in the low byte).
constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;
constexpr int kSqliteReadOnly = 8;
constexpr int kSqliteCantOpen = 14;

// The file format's read version is 2 for WAL mode.
bool IsWalHeader(const PlainFileContent& header)
{
    // An unreadable file or one shorter than 20 bytes counts as not in WAL mode.
    return header.ok && header.bytes.size() >= 20 && header.bytes.at(19) == 2;
}

bool IsWalMode(const QString& file)
{
    return IsWalHeader(ReadPlainFileStart(file, 20));
}

bool Exists(const QString& path)
{
    return QFileInfo::exists(path);
}

bool FolderWritable(const QString& file)
{
    return ::access(QFile::encodeName(QFileInfo(file).absolutePath()).constData(), W_OK | X_OK) == 0;
}

QString UserName(uid_t uid)
{
    // An id with no account entry is shown as its number.
    if (const passwd* user = ::getpwuid(uid))
        return QString::fromLocal8Bit(user->pw_name);
    return QString::number(uid);
}

uid_t OwnerOf(const QString& file)
{
    struct stat st = {};
    // When the file cannot be examined, the effective user is returned, so the owner comparison
    // finds no difference.
    return ::stat(QFile::encodeName(file).constData(), &st) == 0 ? st.st_uid : ::geteuid();
}

} // namespace

SqliteOpenProblem SqliteProblemBeforeOpen(const QString& file)
{
    const PlainFileContent header = ReadPlainFileStart(file, 20);
    if (header.notPlain)
        return SqliteOpenProblem::NotAPlainFile;
    // Not WAL mode, or both side files present: a read creates nothing new. Otherwise the first
    // read would make them, so the folder and the owner are checked next.
    if (!IsWalHeader(header) ||
        (Exists(file + QLatin1String("-wal")) && Exists(file + QLatin1String("-shm"))))
        return SqliteOpenProblem::None;
    if (!FolderWritable(file))
        return SqliteOpenProblem::WalFilesCannotBeMade;
    // SQLite gives the files it makes as root to the database's owner; others keep them.
    const uid_t self = ::geteuid();
    // Only root is exempt; a reader with uid 1000 on a database owned by uid 1001 gets
    // WalFilesForeign.
    if (self != 0 && self != OwnerOf(file))
        return SqliteOpenProblem::WalFilesForeign;
    return SqliteOpenProblem::None;
}

SqliteOpenProblem SqliteProblemAfterFailedRead(const QString& file, const QString& nativeError)
{
    // Only the low byte is compared, so an extended code such as 264 reads as 8 (read-only). A
    // text that is no number gives 0 and ends in None.
    const int code = nativeError.toInt() & 0xff;
    if (code == kSqliteBusy || code == kSqliteLocked)
        return SqliteOpenProblem::None; // a writer at work, no lasting cause
    if (code != kSqliteReadOnly && code != kSqliteCantOpen)
        return SqliteOpenProblem::None;
    // In WAL mode a read-only or cannot-open failure is put down to the side files.
    if (IsWalMode(file))
        return SqliteOpenProblem::WalFilesCannotBeMade;
    // Only a journal with content is reported; an empty or absent one gives None.
    if (QFileInfo(file + QLatin1String("-journal")).size() > 0)
        return SqliteOpenProblem::HotJournal;
    return SqliteOpenProblem::None;
}

SqliteProblemMessage SqliteProblemText(SqliteOpenProblem problem, const QString& file,
                                       const QString& driverError)
{
    switch (problem) {
    case SqliteOpenProblem::None:
        break;
    case SqliteOpenProblem::NotAPlainFile:
        return {Text::tr("Die Datenbank-Datei \"[S]\" ist keine gewöhnliche Datei!"), {file}};
    case SqliteOpenProblem::WalFilesForeign:
        return {
            Text::tr(
                "Die Datenbank \"[S]\" wird im WAL-Modus geführt, und ihre Dateien \"-wal\" und \"-shm\" "
                "fehlen gerade. Beim Lesen würde dieses Programm sie als Benutzer \"[S]\" anlegen, nicht "
                "als Eigentümer \"[S]\" der Datenbank, und die Programme der Suite könnten danach nicht "
                "mehr in die Datenbank schreiben. Sie wird deshalb nicht geöffnet. Abhilfe: die Datenbank "
                "im Journal-Modus DELETE führen (PRAGMA journal_mode=DELETE)."),
            {file, UserName(::geteuid()), UserName(OwnerOf(file))}};
    case SqliteOpenProblem::WalFilesCannotBeMade:
        // The driver's text is added after two line breaks only when present; the third value is
        // passed either way and is used only then.
        return {Text::tr("Die Datenbank \"[S]\" wird im WAL-Modus geführt; zum Lesen braucht SQLite "
                         "ihre Dateien \"-wal\" und \"-shm\", und dieser Benutzer kann sie im Ordner "
                         "\"[S]\" weder lesen noch anlegen.") +
                    (driverError.isEmpty() ? QString() : QStringLiteral("[LF][LF][S]")),
                {file, QFileInfo(file).absolutePath(), driverError}};
    case SqliteOpenProblem::HotJournal:
        return {Text::tr("Die Datenbank \"[S]\" kann nicht gelesen werden: ein abgebrochener "
                         "Schreibvorgang hat das Journal \"[S]\" hinterlassen. Erst ein Programm der "
                         "Suite, das in die Datenbank schreiben darf, stellt ihren letzten "
                         "vollständigen Stand wieder her; dieses Programm liest nur."),
                {file, file + QLatin1String("-journal")}};
    }
    return {};
}
