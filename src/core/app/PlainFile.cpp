#include "core/app/PlainFile.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(PlainFile)
};

QString TooLarge(qint64 maxSize)
{
    constexpr qint64 kMiB = 1024 * 1024;
    return maxSize % kMiB == 0 ? Text::tr("sie ist größer als %1 MiB").arg(maxSize / kMiB)
                               : Text::tr("sie ist größer als %1 Bytes").arg(maxSize);
}

QString OpenError(int error)
{
    switch (error) {
    case ENOENT:
        return Text::tr("nicht vorhanden");
    case EACCES:
    case EPERM:
        return Text::tr("keine Leseberechtigung");
    case EISDIR:
        return Text::tr("an ihrer Stelle liegt ein Ordner");
    default:
        return Text::tr("Lesefehler");
    }
}

// Empty for a plain file.
QString TypeError(const struct stat& st)
{
    if (S_ISDIR(st.st_mode))
        return Text::tr("an ihrer Stelle liegt ein Ordner");
    if (!S_ISREG(st.st_mode))
        return Text::tr("sie ist keine gewöhnliche Datei");
    return {};
}

int Open(const QString& path, int flags, QString& error, bool& notPlain)
{
    notPlain = false;
    // Without O_NONBLOCK opening a pipe waits for a writer. The type is checked on what was opened, so
    // a file swapped for a pipe after a first look is caught too.
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        notPlain = errno == EISDIR;
        error = OpenError(errno);
        return -1;
    }
    struct stat st = {};
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        error = Text::tr("Lesefehler");
        return -1;
    }
    error = TypeError(st);
    if (!error.isEmpty()) {
        notPlain = true;
        ::close(fd);
        return -1;
    }
    return fd;
}

// `limit` bytes at most; for a whole file one more tells that there are more.
PlainFileContent Read(const QString& path, qint64 limit, bool whole)
{
    PlainFileContent content;
    struct stat st = {};
    // Looked at before opening: opening some devices already does something (a tape rewinds).
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        content.missing = errno == ENOENT || errno == ENOTDIR;
        content.error = OpenError(errno);
        return content;
    }
    content.error = TypeError(st);
    content.notPlain = !content.error.isEmpty();
    if (content.notPlain)
        return content;
    if (whole && st.st_size > limit) {
        content.error = TooLarge(limit);
        return content;
    }
    const int fd = Open(path, O_RDONLY, content.error, content.notPlain);
    if (fd < 0)
        return content;
    const qint64 wanted = whole ? limit + 1 : limit;
    // Sized by what the file says; files under /proc say 0 and still have content.
    content.bytes.resize(std::min<qint64>(wanted, st.st_size + 1));
    qint64 got = 0;
    while (got < wanted) {
        if (got == content.bytes.size())
            content.bytes.resize(std::min<qint64>(wanted, got * 2 + 4096));
        const ssize_t n =
            ::read(fd, content.bytes.data() + got, static_cast<size_t>(content.bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n < 0)
                content.error = Text::tr("Lesefehler");
            break;
        }
        got += n;
    }
    ::close(fd);
    content.bytes.truncate(got);
    // The file may have grown since it was looked at.
    if (content.error.isEmpty() && whole && got > limit)
        content.error = TooLarge(limit);
    content.ok = content.error.isEmpty();
    if (!content.ok)
        content.bytes.clear();
    return content;
}

} // namespace

int OpenPlainFile(const QString& path, int flags, QString& error)
{
    bool notPlain = false;
    return Open(path, flags, error, notPlain);
}

PlainFileContent ReadPlainFile(const QString& path, qint64 maxSize)
{
    return Read(path, maxSize, true);
}

PlainFileContent ReadPlainFileStart(const QString& path, qint64 count)
{
    return Read(path, count, false);
}
