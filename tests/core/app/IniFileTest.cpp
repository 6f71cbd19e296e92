/*
 * Exercises IniFile, a reader and writer for files of sections and key=value lines, through files
 * written into a TempFolder and through raw bytes. Section and key names match regardless of case,
 * and every typed read falls back to the caller's default when the file, the key or a parsable
 * value is missing. Writes rewrite the existing file, keep every line they do not touch, and keep
 * its encoding, byte order mark and line ends. The later tests switch to an unprivileged user or
 * cap the file size to show that a write that cannot be completed returns false and leaves the
 * file on disk as it was.
 */
#include "core/app/IniFile.h"

#include "core/app/UnprivilegedUser.h"
#include "support/QtPrinters.h"
#include "support/TempFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStringConverter>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// A path that does not exist is no error for reading: each typed reader returns the default passed
// as its last argument.
TEST(IniFile, MissingFileAndKeysGiveDefaults)
{
    TempFolder dir;
    // dir.path only builds a name inside the folder and creates nothing, so the constructor sees a
    // missing file.
    const IniFile ini(dir.path(QStringLiteral("missing.ini")));
    EXPECT_EQ(ini.readString(QStringLiteral("Options"), QStringLiteral("Database"), QStringLiteral("VELMAR")),
              QStringLiteral("VELMAR"));
    EXPECT_EQ(ini.readInteger(QStringLiteral("Options"), QStringLiteral("X"), -1), -1);
    EXPECT_TRUE(ini.readBool(QStringLiteral("Options"), QStringLiteral("X"), true));
}

TEST(IniFile, NamesIgnoreCaseAndValuesStayVerbatim)
{
    TempFolder dir;
    // The content shows the parsing rules the reads below rely on: a line starting with a
    // semicolon is a comment, and spaces around the key and around the whole value are trimmed,
    // but quotes and semicolons inside the value stay part of it.
    const QString file = dir.write(QStringLiteral("a.ini"),
                                   "; comment\r\n[Options]\r\n  database = \"Quoted\" ;x \r\nUseSQLUser=7\r\n"
                                   "Bad=abc\r\nMargin=1,5\r\n[VmFahrzeugDispo/gridAufPo]\r\nCols=a;;b\r\n");
    const IniFile ini(file);
    // "OPTIONS" and "Database" match "[Options]" and "database" in the file; the space after ";x"
    // is dropped, the quotes are kept.
    EXPECT_EQ(ini.readString(QStringLiteral("OPTIONS"), QStringLiteral("Database")),
              QStringLiteral("\"Quoted\" ;x"));
    // Any nonzero integer counts as true, so the stored 7 reads as true.
    EXPECT_TRUE(ini.readBool(QStringLiteral("options"), QStringLiteral("usesqluser"), false));
    // "abc" is no integer, so readInteger returns the default 42 rather than 0, and readBool also
    // falls back to its default.
    EXPECT_EQ(ini.readInteger(QStringLiteral("Options"), QStringLiteral("Bad"), 42), 42);
    EXPECT_FALSE(ini.readBool(QStringLiteral("Options"), QStringLiteral("Bad"), false));
    // A comma is accepted as the decimal separator: "1,5" reads as 1.5.
    EXPECT_DOUBLE_EQ(ini.readFloat(QStringLiteral("Options"), QStringLiteral("Margin"), 0), 1.5);
    // A slash is an ordinary character in a section name, and a double semicolon inside a value
    // starts no comment.
    EXPECT_EQ(ini.readString(QStringLiteral("vmfahrzeugdispo/GRIDAUFPO"), QStringLiteral("cols")),
              QStringLiteral("a;;b"));
}

// The same reading for bytes that come from no file; with no file, nothing can be written.
TEST(IniFile, FromBytesReadsLikeAFileAndWritesNothing)
{
    QStringEncoder utf16(QStringConverter::Utf16LE);
    // The two inputs differ in encoding, line ends, the case of the names and the spaces around
    // them, yet must give the same value: the first is single-byte text with CR line ends, the
    // second UTF-16 LE behind its byte order mark with CR LF.
    const QByteArray bytes[] = {
        QByteArray("[Options]\rDatabase=M\xfcller\r"),
        QByteArray("\xff\xfe") +
            QByteArray(utf16.encode(QStringLiteral("[options]\r\n database = Müller \r\n"))),
    };
    for (const QByteArray& content : bytes) {
        // FromBytes leaves the path empty, as checked below, so writeString has no file to go to
        // and returns false.
        IniFile ini = IniFile::FromBytes(content);
        EXPECT_EQ(ini.readState(), IniFile::ReadState::Read);
        EXPECT_EQ(ini.readString(QStringLiteral("Options"), QStringLiteral("DATABASE")),
                  QStringLiteral("Müller"));
        EXPECT_FALSE(
            ini.writeString(QStringLiteral("Options"), QStringLiteral("Database"), QStringLiteral("X")));
        EXPECT_TRUE(ini.path().isEmpty());
    }
}

TEST(IniFile, WritesKeepForeignLines)
{
    TempFolder dir;
    const QString file =
        dir.write(QStringLiteral("VELMAR.INI"),
                  "; shared with the suite\r\n[Options]\r\nOther=1\r\nUpdateAgeDispoExport=5\r\n"
                  "\r\n[Path]\r\nProg=/x/\r\n");
    IniFile ini(file);
    // The key is matched regardless of case, so the existing line is replaced with -1 rather than
    // a second one added, and the file keeps its own spelling of the name.
    ASSERT_TRUE(ini.writeInteger(QStringLiteral("options"), QStringLiteral("UPDATEAGEDISPOEXPORT"), -1));
    // writeBool stores true as 1, as the expected content shows.
    ASSERT_TRUE(ini.writeBool(QStringLiteral("Options"), QStringLiteral("MySQLConncetionVariante"), true));
    // Only the first equals sign separates key from value, so "a=b" comes back whole when the file
    // is read again.
    ASSERT_TRUE(ini.writeString(QStringLiteral("New/Section"), QStringLiteral("Key"), QStringLiteral("a=b")));
    // The new key goes after the last key of [Options], before the blank line that ends the
    // section; the new section is appended after [Path]; comment, blank line and other keys stay
    // byte for byte.
    EXPECT_EQ(TempFolder::read(file),
              QByteArray("; shared with the suite\r\n[Options]\r\nOther=1\r\n"
                         "UpdateAgeDispoExport=-1\r\nMySQLConncetionVariante=1\r\n\r\n"
                         "[Path]\r\nProg=/x/\r\n[New/Section]\r\nKey=a=b\r\n"));
    // A new instance reads the file again, which shows that the disk and not only the in-memory
    // copy holds the new section.
    const IniFile reread(file);
    EXPECT_EQ(reread.readString(QStringLiteral("new/section"), QStringLiteral("key")), QStringLiteral("a=b"));
}

TEST(IniFile, EraseSectionAndListKeys)
{
    TempFolder dir;
    const QString file =
        dir.write(QStringLiteral("u.GUP"), "[DlgSuchMArtIntelliSuche]\r\nARTNR=1\r\nTYP=1\r\n"
                                           "[Dispo]\r\nplannerAuftrPositionWidth=70\r\n");
    IniFile ini(file);
    // sectionKeys lists the keys in file order and in the file's spelling, though the section is
    // asked for in small letters.
    EXPECT_EQ(ini.sectionKeys(QStringLiteral("dlgsuchmartintellisuche")),
              (QStringList{QStringLiteral("ARTNR"), QStringLiteral("TYP")}));
    // eraseSection writes the file at once; the new instances below read the result from disk.
    ASSERT_TRUE(ini.eraseSection(QStringLiteral("DlgSuchMArtIntelliSuche")));
    EXPECT_FALSE(IniFile(file).sectionExists(QStringLiteral("DlgSuchMArtIntelliSuche")));
    EXPECT_EQ(
        IniFile(file).readInteger(QStringLiteral("Dispo"), QStringLiteral("plannerAuftrPositionWidth"), 60),
        70);
}

TEST(IniFile, Latin1FilesAreReadAndWrittenBackAsLatin1)
{
    TempFolder dir;
    // The literal is split because a hex escape would otherwise also consume the following "d";
    // the byte is not valid UTF-8, so the file is taken as Latin-1.
    const QString file = dir.write(QStringLiteral("l.ini"), "[Mandant]\r\nMandant1=S\xFC"
                                                            "d\r\n");
    IniFile ini(file);
    EXPECT_EQ(ini.readString(QStringLiteral("Mandant"), QStringLiteral("Mandant1")), QStringLiteral("Süd"));
    ASSERT_TRUE(ini.writeString(QStringLiteral("Mandant"), QStringLiteral("Count"), QStringLiteral("1")));
    // The rewritten file keeps the single Latin-1 byte rather than converting the existing text to
    // UTF-8.
    EXPECT_EQ(TempFolder::read(file), QByteArray("[Mandant]\r\nMandant1=S\xFC"
                                                 "d\r\nCount=1\r\n"));
}

TEST(IniFile, UnwritableFileReportsFalseAndKeepsValueInMemory)
{
    TempFolder dir;
    // The parent folders do not exist, so the file can neither be read nor created.
    IniFile ini(dir.path(QStringLiteral("no/such/folder/x.ini")));
    EXPECT_FALSE(ini.writeInteger(QStringLiteral("A"), QStringLiteral("B"), 3));
    // The failed write still updates the in-memory copy, so a later read on the same instance sees
    // 3 instead of the default 0.
    EXPECT_EQ(ini.readInteger(QStringLiteral("A"), QStringLiteral("B"), 0), 3);
}

// The files as the suite's modules and editors on Windows, Linux and old Macs save them.
TEST(IniFile, EveryEncodingAndLineEndIsReadAndKeptOnWrite)
{
    struct Case
    {
        const char* name;
        QStringConverter::Encoding encoding;
        QByteArray byteOrderMark;
        QString lineEnd;
    };
    const QString crLf = QStringLiteral("\r\n"), lf = QStringLiteral("\n"), cr = QStringLiteral("\r");
    // The last case has no byte order mark, so UTF-16 must be recognised from the bytes
    // themselves.
    const Case cases[] = {
        {"UTF-8, CR LF", QStringConverter::Utf8, {}, crLf},
        {"UTF-8, LF", QStringConverter::Utf8, {}, lf},
        {"UTF-8, CR", QStringConverter::Utf8, {}, cr},
        {"UTF-8 with BOM", QStringConverter::Utf8, "\xEF\xBB\xBF", crLf},
        {"Latin-1, CR LF", QStringConverter::Latin1, {}, crLf},
        {"Latin-1, CR", QStringConverter::Latin1, {}, cr},
        {"UTF-16 LE with BOM", QStringConverter::Utf16LE, "\xFF\xFE", crLf},
        {"UTF-16 BE with BOM, CR", QStringConverter::Utf16BE, "\xFE\xFF", cr},
        {"UTF-16 LE without BOM", QStringConverter::Utf16LE, {}, crLf},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Builds a file the way the given editor would save it: the mark, then every line, the
        // last included, ending with the case's line end.
        const auto encoded = [&](const QStringList& lines) {
            return c.byteOrderMark + QStringEncoder(c.encoding).encode(lines.join(c.lineEnd) + c.lineEnd);
        };
        const QStringList lines{QStringLiteral("; Zentrale"), QStringLiteral("[Mandant]"),
                                QStringLiteral("Count=1"),    QStringLiteral("Mandant1=Süd"),
                                QStringLiteral("[Options]"),  QStringLiteral("Database=VELMAR")};
        TempFolder dir;
        const QString file = dir.write(QStringLiteral("VELMAR.INI"), encoded(lines));
        IniFile ini(file);
        EXPECT_EQ(ini.readState(), IniFile::ReadState::Read);
        // Sections are listed in file order; the comment line before the first section is not one.
        EXPECT_EQ(ini.sectionNames(), (QStringList{QStringLiteral("Mandant"), QStringLiteral("Options")}));
        EXPECT_EQ(ini.readString(QStringLiteral("Mandant"), QStringLiteral("Mandant1")),
                  QStringLiteral("Süd"));
        EXPECT_EQ(ini.readString(QStringLiteral("Options"), QStringLiteral("Database")),
                  QStringLiteral("VELMAR"));

        ASSERT_TRUE(
            ini.writeString(QStringLiteral("Mandant"), QStringLiteral("Mandant2"), QStringLiteral("Nord")));
        QStringList written = lines;
        // Index 4 is the "[Options]" line, so the new key is expected at the end of [Mandant],
        // right after Mandant1; comparing with encoded() proves the rewrite used the same mark,
        // encoding and line end.
        written.insert(4, QStringLiteral("Mandant2=Nord"));
        EXPECT_EQ(TempFolder::read(file), encoded(written));
    }
}

TEST(IniFile, FoundAndWrittenWhateverTheCaseOfItsName)
{
    TempFolder dir;
    dir.write(QStringLiteral("VELMAR-Nord.INI"), "[Options]\r\nDatabase=NORD\r\n");
    IniFile ini(dir.path(QStringLiteral("velmar-nord.ini")));
    // The name asked for in small letters resolves to the existing file, and path() reports it as
    // it is spelled on disk.
    EXPECT_EQ(ini.path(), dir.path(QStringLiteral("VELMAR-Nord.INI")));
    EXPECT_EQ(ini.readString(QStringLiteral("Options"), QStringLiteral("Database")), QStringLiteral("NORD"));
    ASSERT_TRUE(ini.writeInteger(QStringLiteral("Options"), QStringLiteral("MySQLConncetionVariante"), 1));
    // Still one file in the folder: the write went to the existing file, not to a new one spelled
    // as asked.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("VELMAR-Nord.INI")});

    // Without any such file the name as the suite spells it is made.
    IniFile fresh(dir.path(QStringLiteral("Neu.GUP")));
    // Missing tells an absent file apart from the Unreadable state checked further down.
    EXPECT_EQ(fresh.readState(), IniFile::ReadState::Missing);
    ASSERT_TRUE(fresh.writeInteger(QStringLiteral("Dispo"), QStringLiteral("plannerAuftrPositionWidth"), 60));
    // A newly created file is written with CR LF line ends and no byte order mark.
    EXPECT_EQ(TempFolder::read(dir.path(QStringLiteral("Neu.GUP"))),
              QByteArray("[Dispo]\r\nplannerAuftrPositionWidth=60\r\n"));
}

// The shared file keeps its inode, so its owner, its mode and any other name it has stay.
TEST(IniFile, WritesInPlace)
{
    TempFolder dir;
    const QString file = dir.write(QStringLiteral("VELMAR.INI"), "[Options]\r\nOther=1\r\n");
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
    // chown succeeds only with root rights, so chowned records whether the owner check further
    // down applies.
    const bool chowned = ::chown(file.toLocal8Bit().constData(), 65534, 65534) == 0; // only as root
    struct stat before
    {
    };
    ASSERT_EQ(::stat(file.toLocal8Bit().constData(), &before), 0);

    ASSERT_TRUE(
        IniFile(file).writeInteger(QStringLiteral("Options"), QStringLiteral("UpdateAgeDispoExport"), -1));
    struct stat after
    {
    };
    ASSERT_EQ(::stat(file.toLocal8Bit().constData(), &after), 0);
    // An unchanged inode shows the content was rewritten inside the existing file, which also
    // keeps mode and owner.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_uid, before.st_uid);
    if (chowned) {
        EXPECT_EQ(after.st_uid, 65534u);
    }
    EXPECT_EQ(TempFolder::read(file), QByteArray("[Options]\r\nOther=1\r\nUpdateAgeDispoExport=-1\r\n"));
}

// The main INI file in a folder its users may not write, the file itself writable for them.
TEST(IniFile, WritesAFileInAFolderThatCannotBeWritten)
{
    TempFolder dir;
    const QString folder = dir.path(QStringLiteral("Talmera"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString shared = dir.write(QStringLiteral("Talmera/VELMAR.INI"), "[Options]\r\n");
    const QString own = dir.write(QStringLiteral("Talmera/Fremd.INI"), "[Options]\r\nX=1\r\n");
    // The shared file is writable for everyone, the other file readable only, so the two writes
    // below must succeed and fail respectively.
    QFile::setPermissions(shared, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                      QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther);
    QFile::setPermissions(own, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    OpenForOthers(dir.path());
    // The folder loses every write bit, so nothing new can be created next to the files while the
    // shared file itself stays writable.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::ExeOther);

    // The lambda returns an empty string when all checks pass, otherwise a text naming the first
    // that failed; the expectations run only after the user switch is over.
    const QString report = AsUnprivilegedUser([&] {
        // If the folder were still writable for this user, the checks would prove nothing.
        if (QFileInfo(folder).isWritable())
            return QStringLiteral("the folder is writable for the check");
        if (!IniFile(shared).writeInteger(QStringLiteral("Options"),
                                          QStringLiteral("MySQLConncetionVariante"), 1))
            return QStringLiteral("the writable file was not written");
        if (IniFile(own).writeInteger(QStringLiteral("Options"), QStringLiteral("X"), 2))
            return QStringLiteral("writing a file without write permission did not fail");
        return QString();
    });
    OpenForOthers(folder, true);
    EXPECT_EQ(report, QString());
    EXPECT_EQ(TempFolder::read(shared), QByteArray("[Options]\r\nMySQLConncetionVariante=1\r\n"));
    // The read-only file keeps its old content after its failed write.
    EXPECT_EQ(TempFolder::read(own), QByteArray("[Options]\r\nX=1\r\n"));
}

// A file that cannot be read is never written either: its content would be lost.
TEST(IniFile, WhatCannotBeReadOrWrittenStaysAsItIs)
{
    TempFolder dir;
    const QString folder = dir.path(QStringLiteral("VELMAR.INI"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // A folder under the INI name exists but cannot be read as a file, so readState is Unreadable
    // and the write is refused.
    IniFile inPlaceOfAFolder(folder);
    EXPECT_EQ(inPlaceOfAFolder.readState(), IniFile::ReadState::Unreadable);
    EXPECT_FALSE(inPlaceOfAFolder.writeInteger(QStringLiteral("Options"), QStringLiteral("X"), 1));
    // The refused write left the folder in place rather than replacing it with a file.
    EXPECT_TRUE(QFileInfo(folder).isDir());

    const QByteArray content("[Options]\r\nUpdateAgeDispoExport=5\r\n");
    const QString file = dir.write(QStringLiteral("FULL.INI"), content);
    {
        // The disk fills up while the longer content is written.
        FileSizeLimit full(content.size());
        IniFile ini(file);
        EXPECT_FALSE(ini.writeString(QStringLiteral("Options"), QStringLiteral("Long"),
                                     QString(200, QLatin1Char('x'))));
    }
    // Checked after the scope ends: the file still holds its complete old content despite the
    // failed rewrite.
    EXPECT_EQ(TempFolder::read(file), content);
}

} // namespace
