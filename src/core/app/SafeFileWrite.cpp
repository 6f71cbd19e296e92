/*
 * Writes a file by filling a hidden temporary beside the target and renaming it over the target
 * only after it is flushed and synced. begin() checks the target, following links and refusing
 * dangling links and non-regular files, notes the owner, group and mode of an existing file, and
 * creates the temporary. write() gathers bytes in a buffer that is flushed at 64 KiB and keeps the
 * first write error. commit() flushes, fsyncs, sets owner and mode, closes and renames. Every
 * failure goes through fail(), which builds the message and calls discard() to close and unlink
 * the temporary.
 */
#include "core/app/SafeFileWrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(SafeFileWrite)
};

// write() flushes only once the buffer reaches this size, so many small writes cost few system
// calls.
constexpr qsizetype kBufferBytes = 64 * 1024;

// umask() can only be read by setting it, so it is set to 0 and the returned mask is put back at
// once.
mode_t CurrentUmask()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

} // namespace

// Fixed German phrases for the errno values typical of writing a file; any other value is shown
// with its number and strerror's text in the local encoding.
QString SystemErrorReason(int error)
{
    switch (error) {
    case ENOSPC:
        return Text::tr("kein Platz mehr auf dem Datenträger");
    case EDQUOT:
        return Text::tr("das Kontingent des Benutzers ist erschöpft");
    case EFBIG:
        return Text::tr("die Datei wird zu groß");
    case EACCES:
    case EPERM:
        return Text::tr("keine Schreibberechtigung");
    case EROFS:
        return Text::tr("der Datenträger ist schreibgeschützt");
    case ENOENT:
        return Text::tr("der Ordner fehlt");
    case ENOTDIR:
        return Text::tr("ein Teil des Pfades ist kein Ordner");
    case ENAMETOOLONG:
        return Text::tr("der Name ist zu lang");
    case EIO:
        return Text::tr("Ein-/Ausgabefehler des Datenträgers");
    default:
        return Text::tr("Systemfehler %1 (%2)").arg(error).arg(QString::fromLocal8Bit(std::strerror(error)));
    }
}

// Empty both when stat fails, which is the case for a target that does not exist yet, and when the
// target is a regular file; only an existing non-regular target gets the message.
QString SafeWriteRefusal(const QString& target)
{
    struct stat st = {};
    // Followed: a link is written through to what it names, so that is what must be a regular file.
    if (::stat(QFile::encodeName(target).constData(), &st) != 0 || S_ISREG(st.st_mode))
        return QString();
    return Text::tr("Die Datei \"%1\" ist keine gewöhnliche Datei und wird nicht überschrieben.").arg(target);
}

SafeFileWrite::SafeFileWrite(const QString& target) : m_target(target) {}

// After a successful commit() m_temp is already empty, so discard() leaves the renamed file alone
// and removes only an unfinished temporary.
SafeFileWrite::~SafeFileWrite()
{
    discard();
}

// Each call starts over: a temporary from an earlier begin() is discarded and earlier errors are
// cleared. lstat tells whether the name exists at all, and only then is stat used to see what it
// leads to.
bool SafeFileWrite::begin()
{
    discard();
    m_error.clear();
    m_reason.clear();
    m_writeError = 0;
    // An empty target is reported through ENOENT, that is as a missing folder.
    if (m_target.isEmpty())
        return fail(ENOENT);
    const QByteArray named = QFile::encodeName(m_target);
    struct stat link = {};
    m_final = named;
    m_hadFile = false;
    if (::lstat(named.constData(), &link) == 0) {
        struct stat st = {};
        // A name that lstat sees but stat cannot follow is a dangling link; it is refused before
        // any temporary is created.
        if (::stat(named.constData(), &st) != 0) {
            m_reason = Text::tr("ein Verweis ins Leere");
            m_error = Text::tr("Die Datei \"%1\" ist ein Verweis ins Leere und wird nicht geschrieben.")
                          .arg(m_target);
            return false;
        }
        if (!S_ISREG(st.st_mode)) {
            m_reason = Text::tr("keine gewöhnliche Datei");
            m_error = SafeWriteRefusal(m_target);
            return false;
        }
        // For a link the temporary is placed beside the resolved target and later renamed onto it,
        // so the link itself stays and what it names is replaced.
        if (S_ISLNK(link.st_mode)) {
            char resolved[PATH_MAX];
            if (!::realpath(named.constData(), resolved))
                return fail(errno);
            m_final = resolved;
        }
        // 07777 keeps the setuid, setgid and sticky bits along with the permissions, for commit()
        // to restore.
        m_hadFile = true;
        m_owner = st.st_uid;
        m_group = st.st_gid;
        m_mode = st.st_mode & 07777;
    }
    // Beside the file it replaces, so the rename stays on one file system; the name keeps the suffix
    // for writers that go by it.
    const QFileInfo finalInfo(QFile::decodeName(m_final));
    // The suffix goes after the XXXXXX and mkostemps is told its length. Example: /d/report.pdf
    // gives /d/.report.pdf.XXXXXX.pdf, with six random characters in place of the X's; left(80)
    // caps the copied name at 80 characters.
    const QString suffix = finalInfo.suffix();
    const QByteArray tail = suffix.isEmpty() ? QByteArray() : QFile::encodeName(QLatin1Char('.') + suffix);
    m_temp = QFile::encodeName(finalInfo.absolutePath() + QStringLiteral("/.") +
                               finalInfo.fileName().left(80) + QStringLiteral(".XXXXXX")) +
             tail;
    // mkostemps replaces the X's of m_temp in place and creates the file with mode 0600; commit()
    // sets the final mode.
    m_fd = ::mkostemps(m_temp.data(), static_cast<int>(tail.size()), O_CLOEXEC);
    if (m_fd < 0) {
        // errno is saved before any other call can change it.
        const int error = errno;
        m_temp.clear();
        // A folder that is there and still says "no such file" (/proc, /sys) takes no new files.
        if (error == ENOENT && finalInfo.absoluteDir().exists())
            return fail(Text::tr("in diesem Ordner kann keine Datei angelegt werden"));
        return fail(error);
    }
    return true;
}

QString SafeFileWrite::temporaryPath() const
{
    return QFile::decodeName(m_temp);
}

// Once a write error is recorded, nothing more is appended and false is returned; the reason is
// reported only by commit().
bool SafeFileWrite::write(const QByteArray& bytes)
{
    if (m_fd < 0 || m_writeError != 0)
        return false;
    m_buffer += bytes;
    return m_buffer.size() < kBufferBytes || flushBuffer();
}

// Retries on EINTR and goes on after short writes. A write of 0 bytes is recorded as ENOSPC. On
// any error the buffer is dropped, because nothing more goes into this file.
bool SafeFileWrite::flushBuffer()
{
    qsizetype done = 0;
    while (done < m_buffer.size()) {
        const ssize_t n =
            ::write(m_fd, m_buffer.constData() + done, static_cast<size_t>(m_buffer.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            m_writeError = n < 0 ? errno : ENOSPC;
            m_buffer.clear();
            return false;
        }
        done += n;
    }
    m_buffer.clear();
    return true;
}

// The order matters: the data is flushed and fsync'd before the rename, so the target name never
// shows incomplete content. Owner and mode are set on the descriptor before it is closed, so the
// file already has them when it appears under the target's name.
bool SafeFileWrite::commit()
{
    // Reached when begin() failed or commit() already ran: begin()'s message is kept, else a
    // generic one is set.
    if (m_fd < 0) {
        if (m_error.isEmpty())
            m_error = Text::tr("Die Datei \"%1\" kann nicht geschrieben werden.").arg(m_target);
        return false;
    }
    // m_writeError is checked again because flushBuffer() returns true on the empty buffer left
    // behind by an earlier failure.
    if (!flushBuffer() || m_writeError != 0)
        return fail(m_writeError);
    if (::fsync(m_fd) != 0)
        return fail(errno);
    // Root writing another user's file leaves it theirs: it replaces the content, not the owner. When
    // that cannot be done the file is not replaced at all.
    const bool root = ::geteuid() == 0;
    if (m_hadFile && root && ::fchown(m_fd, m_owner, m_group) != 0)
        return fail(errno);
    // A normal user may only give the file a group they belong to; if that fails, the file keeps
    // the user's default group and the write goes on.
    if (m_hadFile && !root)
        (void)::fchown(m_fd, static_cast<uid_t>(-1), m_group); // the group where the user may keep it
    // An existing file gets all 07777 bits back under root, otherwise only the 0777 permission
    // bits. A new file gets what a plain create would give, e.g. umask 022 gives 0644.
    const mode_t mode = m_hadFile ? (root ? m_mode : m_mode & 0777) : (0666 & ~CurrentUmask());
    if (::fchmod(m_fd, mode) != 0)
        return fail(errno);
    // m_fd is cleared before close(), so the discard() inside fail() does not close the descriptor
    // a second time; a failing close() still stops the rename.
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0)
        return fail(errno);
    // On failure fail() unlinks the temporary and the target stays as it was.
    if (::rename(m_temp.constData(), m_final.constData()) != 0)
        return fail(errno);
    // Cleared so that neither discard() nor the destructor unlinks what is now the target.
    m_temp.clear();
    return true;
}

// Can be called any number of times: each step checks what is still held and then resets it.
void SafeFileWrite::discard()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (!m_temp.isEmpty())
        ::unlink(m_temp.constData());
    m_temp.clear();
    m_buffer.clear();
}

bool SafeFileWrite::fail(int error)
{
    return fail(SystemErrorReason(error));
}

// Every failure path ends here. The message names the target as it was given, not a link's
// resolved target.
bool SafeFileWrite::fail(const QString& reason)
{
    m_reason = reason;
    m_error = Text::tr("Die Datei \"%1\" kann nicht geschrieben werden: %2.").arg(m_target, m_reason);
    discard();
    return false;
}

bool WriteFileSafely(const QString& target, const QByteArray& bytes, QString& error)
{
    SafeFileWrite file(target);
    // && stops at the first step that returns false.
    if (file.begin() && file.write(bytes) && file.commit())
        return true;
    // A failed write() is reported by commit().
    if (file.isOpen())
        file.commit();
    // Holds the last message set: begin()'s refusal or commit()'s reason.
    error = file.errorString();
    return false;
}

// Starts at argv[1]. Each argument is decoded as a file name and encoded back; bytes that are not
// valid in that encoding do not survive the round trip, and the first argument that changes is
// named by its index.
QString UndecodableArgumentRefusal(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray raw(argv[i]);
        if (QFile::encodeName(QFile::decodeName(raw)) != raw)
            return Text::tr("Das Argument Nr. %1 ist kein gültiger UTF-8-Text und wird nicht angenommen.")
                .arg(i);
    }
    return QString();
}
