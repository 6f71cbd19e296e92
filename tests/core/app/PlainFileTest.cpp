/*
 * Checks that configuration files and other plain files are read only when they are regular files
 * within a size bound. Reads that could hang or fill memory, such as a pipe, /dev/zero or a huge
 * sparse file, run through InChildWithin. Each child returns a text report, and an empty report
 * means every check held. The later cases cover a file of exactly the bound, a file that was
 * replaced or grown between its read and the write, and the flags and reasons that ReadPlainFile
 * and ReadPlainFileStart give.
 */
#include "core/app/PlainFile.h"

#include "core/app/IniFile.h"
#include "support/ChildWithin.h"
#include "support/QtPrinters.h"
#include "support/TempFiles.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Seconds that InChildWithin gives each child before the case counts as failed instead of hanging
// the run.
constexpr int kSeconds = 20;

// Creates a named pipe with mode 0644. EXPECT rather than ASSERT lets the helper still return the
// path, so it can be used inside the case table.
QString MakeFifo(const TempFolder& dir, const QString& name)
{
    const QString path = dir.path(name);
    EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    return path;
}

// A plain file of `size` bytes that takes no room on disk.
QString MakeSparseFile(const TempFolder& dir, const QString& name, qint64 size)
{
    // resize only extends the length, so the size check sees the whole length without that much
    // data being written. A failed open or resize is recorded and the name is returned anyway.
    QFile file(dir.path(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_TRUE(file.resize(size));
    return file.fileName();
}

// A pipe would make the reader wait for a writer for ever, /dev/zero would fill the memory: read in a
// child process, a fault shows as a failed case, not as a hanging test run.
TEST(IniFile, WhatIsNoPlainFileOfASaneSizeIsNotRead)
{
    TempFolder dir;
    // A link to /dev/zero checks that the type is judged on what the link leads to, not on the
    // link itself.
    const QString zeroLink = dir.path(QStringLiteral("ZERO.INI"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zeroLink));
    struct Case
    {
        QString path;
        QString reason;
    };
    // Each case pairs a path with the exact reason text the reader must give. HUGER is 64 << 30 =
    // 68,719,476,736 bytes, far above any 32-bit count, and must still get the same size reason as
    // HUGE at one byte past the bound.
    const Case cases[] = {
        {MakeFifo(dir, QStringLiteral("FIFO.INI")), QStringLiteral("sie ist keine gewöhnliche Datei")},
        {QStringLiteral("/dev/zero"), QStringLiteral("sie ist keine gewöhnliche Datei")},
        {zeroLink, QStringLiteral("sie ist keine gewöhnliche Datei")},
        {MakeSparseFile(dir, QStringLiteral("HUGE.INI"), kMaxConfigFileSize + 1),
         QStringLiteral("sie ist größer als 4 MiB")},
        {MakeSparseFile(dir, QStringLiteral("HUGER.INI"), qint64{64} << 30),
         QStringLiteral("sie ist größer als 4 MiB")},
    };
    for (const Case& c : cases) {
        // The lambda returns at the first mismatch with a description of it. An empty string means
        // the state, the reason and the refused write all held.
        const QString report = InChildWithin(kSeconds, [&] {
            IniFile ini(c.path);
            if (ini.readState() != IniFile::ReadState::Unreadable)
                return QStringLiteral("read state %1").arg(static_cast<int>(ini.readState()));
            if (ini.readError() != c.reason)
                return ini.readError();
            // What could not be read is not replaced either.
            if (ini.writeString(QStringLiteral("Options"), QStringLiteral("X"), QStringLiteral("1")))
                return QStringLiteral("written");
            return QString();
        });
        EXPECT_EQ(report, QString()) << c.path.toStdString();
    }
    // Back in the parent, the pipe must still exist and HUGE.INI must keep its size, so a refused
    // file is never replaced or truncated.
    EXPECT_TRUE(QFileInfo(dir.path(QStringLiteral("FIFO.INI"))).exists());
    EXPECT_EQ(QFileInfo(dir.path(QStringLiteral("HUGE.INI"))).size(), kMaxConfigFileSize + 1);
}

TEST(IniFile, AFileOfTheLargestSizeIsRead)
{
    TempFolder dir;
    // Header plus ";" is 9+2+14+2+1 = 28 bytes. Padding with kMaxConfigFileSize − 28 − 2 'x' and
    // then CRLF makes the total exactly the bound, so the limit is inclusive.
    QByteArray content("[Options]\r\nDatabase=GROSS\r\n;");
    content.append(kMaxConfigFileSize - content.size() - 2, 'x').append("\r\n");
    ASSERT_EQ(content.size(), kMaxConfigFileSize);
    const IniFile ini(dir.write(QStringLiteral("V.INI"), content));
    EXPECT_EQ(ini.readState(), IniFile::ReadState::Read);
    EXPECT_EQ(ini.readString(QStringLiteral("Options"), QStringLiteral("Database")), QStringLiteral("GROSS"));
}

// Between reading and writing another program may put something else in the file's place.
TEST(IniFile, WhatTookTheFilesPlaceSinceItWasReadIsNotWritten)
{
    TempFolder dir;
    const QString report = InChildWithin(kSeconds, [&] {
        const QString fifo = dir.path(QStringLiteral("A.INI"));
        // The IniFile is made while A.INI is missing, then a pipe is put in its place. The write
        // must refuse instead of opening a pipe that has no reader.
        IniFile missingThenFifo(fifo);
        MakeFifo(dir, QStringLiteral("A.INI"));
        if (missingThenFifo.writeString(QStringLiteral("Options"), QStringLiteral("X"), QStringLiteral("1")))
            return QStringLiteral("written into a pipe");

        const QString grown = dir.write(QStringLiteral("B.INI"), "[Options]\r\nX=0\r\n");
        IniFile readSmall(grown);
        QFile file(grown);
        // Growing B.INI past the bound after it was read must make the write fail and leave the
        // grown file at its new size.
        if (!file.open(QIODevice::ReadWrite) || !file.resize(kMaxConfigFileSize + 1))
            return QStringLiteral("cannot grow the file");
        file.close();
        if (readSmall.writeString(QStringLiteral("Options"), QStringLiteral("X"), QStringLiteral("1")))
            return QStringLiteral("a file grown past the bound was replaced");
        if (QFileInfo(grown).size() != kMaxConfigFileSize + 1)
            return QStringLiteral("the grown file changed");
        return QString();
    });
    EXPECT_EQ(report, QString());
}

TEST(PlainFile, TheStartOfALargeFileAndTheReasons)
{
    TempFolder dir;
    const QString big = MakeSparseFile(dir, QStringLiteral("big.sqlite"), qint64{8} << 30);
    // Reading only the first 100 bytes of an 8 GiB sparse file succeeds and yields zeros, however
    // large the file is.
    const PlainFileContent start = ReadPlainFileStart(big, 100);
    EXPECT_TRUE(start.ok);
    EXPECT_EQ(start.bytes, QByteArray(100, '\0'));

    const PlainFileContent missing = ReadPlainFile(dir.path(QStringLiteral("none")));
    EXPECT_TRUE(missing.missing);
    EXPECT_FALSE(missing.ok);

    const PlainFileContent folder = ReadPlainFile(dir.path());
    EXPECT_TRUE(folder.notPlain);
    EXPECT_EQ(folder.error, QStringLiteral("an ihrer Stelle liegt ein Ordner"));

    // The second argument is a byte limit. A 5-byte file is read with the limit 5 but refused with
    // the limit 4, and the reason names that limit.
    const PlainFileContent small = ReadPlainFile(dir.write(QStringLiteral("s.ini"), "[A]\r\n"), 5);
    EXPECT_TRUE(small.ok);
    EXPECT_EQ(small.bytes, QByteArray("[A]\r\n"));
    EXPECT_EQ(ReadPlainFile(dir.path(QStringLiteral("s.ini")), 4).error,
              QStringLiteral("sie ist größer als 4 Bytes"));
}

} // namespace
