#include "core/app/SafeFileWrite.h"

#include "UnprivilegedUser.h"
#include "support/TempFiles.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

struct stat Lstat(const QString& path)
{
    struct stat st = {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    return st;
}

// Nothing of the writer's is left beside the targets.
QStringList Leftovers(const TempFolder& dir)
{
    return QDir(dir.path()).entryList({QStringLiteral(".*")}, QDir::Files | QDir::Hidden | QDir::System);
}

// A target that is no regular file is refused before it is opened: a pipe without reader would block
// the writer, a device would be written into or replaced by a file.
TEST(SafeFileWrite, TargetsThatAreNoRegularFileAreRefusedAndKeepTheirType)
{
    TempFolder dir;
    const QString fifo = dir.path(QStringLiteral("rohr.png"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = dir.path(QStringLiteral("ordner.png"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString linkToFifo = dir.path(QStringLiteral("verweis.png"));
    ASSERT_TRUE(QFile::link(fifo, linkToFifo));
    std::vector<std::pair<QString, mode_t>> targets{
        {fifo, S_IFIFO}, {folder, S_IFDIR}, {linkToFifo, S_IFLNK}, {QStringLiteral("/dev/null"), S_IFCHR}};
    // A private node of the full disk's numbers: the machine's own is never a target.
    const QString device = dir.path(QStringLiteral("voll.png"));
    if (::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 7)) == 0)
        targets.push_back({device, S_IFCHR});
    for (const auto& [target, type] : targets) {
        SCOPED_TRACE(target.toStdString());
        QString error;
        EXPECT_FALSE(WriteFileSafely(target, "neu", error));
        EXPECT_EQ(error, QStringLiteral("Die Datei \"") + target +
                             QStringLiteral("\" ist keine gewöhnliche Datei und wird nicht überschrieben."));
        EXPECT_EQ(SafeWriteRefusal(target), error);
        EXPECT_EQ(Lstat(target).st_mode & S_IFMT, type);
    }
    EXPECT_TRUE(QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    EXPECT_EQ(Leftovers(dir), QStringList());
}

// The old file is replaced as a whole, keeps its mode, and through a link the link's target is
// replaced while the link stays a link.
TEST(SafeFileWrite, ReplacesTheFileOrTheTargetOfItsLink)
{
    TempFolder dir;
    const QString file = dir.write(QStringLiteral("liste.htm"), "alt");
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0640), 0);
    const QString link = dir.path(QStringLiteral("verweis.htm"));
    ASSERT_TRUE(QFile::link(file, link));
    for (const QString& target : {file, link}) {
        SCOPED_TRACE(target.toStdString());
        QString error;
        ASSERT_TRUE(WriteFileSafely(target, "neu " + QFile::encodeName(target), error))
            << error.toStdString();
        EXPECT_EQ(TempFolder::read(file), "neu " + QFile::encodeName(target));
        EXPECT_EQ(Lstat(file).st_mode & 07777, 0640u);
        EXPECT_EQ(Lstat(link).st_mode & S_IFMT, static_cast<mode_t>(S_IFLNK));
    }
    QString error;
    EXPECT_TRUE(WriteFileSafely(dir.path(QStringLiteral("neu.htm")), "x", error));
    EXPECT_EQ(Leftovers(dir), QStringList());
}

// Root writing through a link planted in its way replaces the content, never the owner of the file.
TEST(SafeFileWrite, RootKeepsTheOwnerOfAnotherUsersFile)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can write another user's file";
    TempFolder dir;
    const QString file = dir.write(QStringLiteral("fremd.htm"), "alt");
    constexpr uid_t kNobody = 65534;
    ASSERT_EQ(::chown(QFile::encodeName(file).constData(), kNobody, kNobody), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0604), 0);
    const QString link = dir.path(QStringLiteral("gelegt.htm"));
    ASSERT_TRUE(QFile::link(file, link));
    QString error;
    ASSERT_TRUE(WriteFileSafely(link, "neu", error)) << error.toStdString();
    const struct stat st = Lstat(file);
    EXPECT_EQ(TempFolder::read(file), "neu");
    EXPECT_EQ(st.st_uid, kNobody);
    EXPECT_EQ(st.st_gid, kNobody);
    EXPECT_EQ(st.st_mode & 07777, 0604u);
}

// A write broken off (a limit on the file size stands in for a full disk; a missing folder for one that
// cannot take the new file) keeps the old file, removes the new one and says which file and why.
TEST(SafeFileWrite, AFailedWriteKeepsTheOldFile)
{
    TempFolder dir;
    const QString file = dir.write(QStringLiteral("bild.png"), "das alte Bild");
    const QByteArray big(256 * 1024, 'x');
    {
        const FileSizeLimit full(64 * 1024);
        QString error;
        EXPECT_FALSE(WriteFileSafely(file, big, error));
        EXPECT_EQ(error, QStringLiteral("Die Datei \"") + file +
                             QStringLiteral("\" kann nicht geschrieben werden: die Datei wird zu groß."));
    }
    EXPECT_EQ(TempFolder::read(file), "das alte Bild");
    EXPECT_EQ(Leftovers(dir), QStringList());

    const QString missing = dir.path(QStringLiteral("fehlt/bild.png"));
    QString error;
    EXPECT_FALSE(WriteFileSafely(missing, "x", error));
    EXPECT_EQ(error, QStringLiteral("Die Datei \"") + missing +
                         QStringLiteral("\" kann nicht geschrieben werden: der Ordner fehlt."));

    // A writer that gave up keeps the old file too.
    {
        SafeFileWrite broken(file);
        ASSERT_TRUE(broken.begin());
        EXPECT_TRUE(broken.write("halb"));
    }
    EXPECT_EQ(TempFolder::read(file), "das alte Bild");
    EXPECT_EQ(Leftovers(dir), QStringList());
}

// A name is used byte for byte: an argument that is no valid UTF-8 would name another file.
TEST(SafeFileWrite, ArgumentsThatAreNoValidTextAreRefusedByPosition)
{
    const struct
    {
        std::vector<const char*> arguments;
        const char* refusal;
    } cases[] = {
        {{"prog", "--sqlite", "demo.sqlite", "/U=Müller"}, ""},
        {{"prog", "--screenshot=bild\xff.png"}, "Das Argument Nr. 1 ist kein gültiger UTF-8-Text"},
        {{"prog", "/U=DEMO", "/P=geheim\xe4"}, "Das Argument Nr. 2 ist kein gültiger UTF-8-Text"},
    };
    for (const auto& c : cases) {
        std::vector<char*> argv;
        for (const char* a : c.arguments)
            argv.push_back(const_cast<char*>(a));
        const QString refusal = UndecodableArgumentRefusal(static_cast<int>(argv.size()), argv.data());
        if (qstrlen(c.refusal) == 0)
            EXPECT_TRUE(refusal.isEmpty()) << refusal.toStdString();
        else
            EXPECT_TRUE(refusal.startsWith(QString::fromUtf8(c.refusal))) << refusal.toStdString();
        EXPECT_FALSE(refusal.contains(QStringLiteral("geheim")));
    }
}

} // namespace
