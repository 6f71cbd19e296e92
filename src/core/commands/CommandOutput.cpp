#include "core/commands/CommandOutput.h"

#include "core/app/SafeFileWrite.h"

#include <QFile>
#include <fcntl.h>
#include <unistd.h>

void ReserveStandardStreams()
{
    for (int fd = 0; fd <= 2; ++fd) {
        // open() takes the lowest free number: this one, as the lower ones are open by now.
        if (::fcntl(fd, F_GETFD) == -1)
            ::open("/dev/null", O_RDONLY);
    }
}

bool OutputComplete(std::FILE* stream)
{
    return std::fflush(stream) == 0 && !std::ferror(stream);
}

QString TargetRefusal(const QString& fileName)
{
    return SafeWriteRefusal(fileName);
}

bool ReplaceFile(const QString& written, const QString& target)
{
    // rename(2) replaces the old file atomically; QFile::rename would refuse an existing target.
    if (std::rename(QFile::encodeName(written).constData(), QFile::encodeName(target).constData()) == 0)
        return true;
    QFile::remove(written);
    return false;
}
