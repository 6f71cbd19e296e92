#pragma once

#include <QByteArray>
#include <QString>

// The suite's configuration files are plain files of a few kilobytes. A pipe in their place would block
// the reader for ever and a device such as /dev/zero never ends, so only plain files are read, and only
// up to a bound far above any real one.
inline constexpr qint64 kMaxConfigFileSize = 4 * 1024 * 1024;

struct PlainFileContent
{
    bool ok = false;
    bool missing = false;  // nothing of that name (or a dangling link)
    bool notPlain = false; // a folder, a pipe, a device
    QString error;         // why it was not read, in German ("sie ist keine gewöhnliche Datei", …)
    QByteArray bytes;
};

// The whole file, when it is a plain file of at most `maxSize` bytes.
PlainFileContent ReadPlainFile(const QString& path, qint64 maxSize = kMaxConfigFileSize);
// The first `count` bytes of a plain file of any size (all of it when it is shorter).
PlainFileContent ReadPlainFileStart(const QString& path, qint64 count);

// A descriptor of the plain file `path` opened with `flags` (O_RDONLY, O_RDWR), or -1 with `error`.
// Never waits for the other end of a pipe. The caller closes it.
int OpenPlainFile(const QString& path, int flags, QString& error);
