#include "core/app/IniFile.h"

#include "support/QtPrinters.h"
#include "support/TempFiles.h"

#include <gtest/gtest.h>

namespace {

TEST(IniFile, MissingFileAndKeysGiveDefaults)
{
    TempFolder dir;
    const IniFile ini(dir.path(QStringLiteral("missing.ini")));
    EXPECT_EQ(ini.readString(QStringLiteral("Options"), QStringLiteral("Database"), QStringLiteral("VELMAR")),
              QStringLiteral("VELMAR"));
    EXPECT_EQ(ini.readInteger(QStringLiteral("Options"), QStringLiteral("X"), -1), -1);
    EXPECT_TRUE(ini.readBool(QStringLiteral("Options"), QStringLiteral("X"), true));
}

TEST(IniFile, NamesIgnoreCaseAndValuesStayVerbatim)
{
    TempFolder dir;
    const QString file = dir.write(QStringLiteral("a.ini"),
                                   "; comment\r\n[Options]\r\n  database = \"Quoted\" ;x \r\nUseSQLUser=7\r\n"
                                   "Bad=abc\r\nMargin=1,5\r\n[VmFahrzeugDispo/gridAufPo]\r\nCols=a;;b\r\n");
    const IniFile ini(file);
    EXPECT_EQ(ini.readString(QStringLiteral("OPTIONS"), QStringLiteral("Database")),
              QStringLiteral("\"Quoted\" ;x"));
    EXPECT_TRUE(ini.readBool(QStringLiteral("options"), QStringLiteral("usesqluser"), false));
    EXPECT_EQ(ini.readInteger(QStringLiteral("Options"), QStringLiteral("Bad"), 42), 42);
    EXPECT_FALSE(ini.readBool(QStringLiteral("Options"), QStringLiteral("Bad"), false));
    EXPECT_DOUBLE_EQ(ini.readFloat(QStringLiteral("Options"), QStringLiteral("Margin"), 0), 1.5);
    EXPECT_EQ(ini.readString(QStringLiteral("vmfahrzeugdispo/GRIDAUFPO"), QStringLiteral("cols")),
              QStringLiteral("a;;b"));
}

TEST(IniFile, WritesKeepForeignLinesAndUseCrLf)
{
    TempFolder dir;
    const QString file = dir.write(QStringLiteral("VELMAR.INI"),
                                   "; shared with the suite\n[Options]\nOther=1\nUpdateAgeDispoExport=5\n\n"
                                   "[Path]\nProg=/x/\n");
    IniFile ini(file);
    ASSERT_TRUE(ini.writeInteger(QStringLiteral("options"), QStringLiteral("UPDATEAGEDISPOEXPORT"), -1));
    ASSERT_TRUE(ini.writeBool(QStringLiteral("Options"), QStringLiteral("MySQLConncetionVariante"), true));
    ASSERT_TRUE(ini.writeString(QStringLiteral("New/Section"), QStringLiteral("Key"), QStringLiteral("a=b")));
    EXPECT_EQ(TempFolder::read(file),
              QByteArray("; shared with the suite\r\n[Options]\r\nOther=1\r\n"
                         "UpdateAgeDispoExport=-1\r\nMySQLConncetionVariante=1\r\n\r\n"
                         "[Path]\r\nProg=/x/\r\n[New/Section]\r\nKey=a=b\r\n"));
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
    EXPECT_EQ(ini.sectionKeys(QStringLiteral("dlgsuchmartintellisuche")),
              (QStringList{QStringLiteral("ARTNR"), QStringLiteral("TYP")}));
    ASSERT_TRUE(ini.eraseSection(QStringLiteral("DlgSuchMArtIntelliSuche")));
    EXPECT_FALSE(IniFile(file).sectionExists(QStringLiteral("DlgSuchMArtIntelliSuche")));
    EXPECT_EQ(
        IniFile(file).readInteger(QStringLiteral("Dispo"), QStringLiteral("plannerAuftrPositionWidth"), 60),
        70);
}

TEST(IniFile, Latin1FilesAreReadAndWrittenBackAsLatin1)
{
    TempFolder dir;
    const QString file = dir.write(QStringLiteral("l.ini"), "[Mandant]\r\nMandant1=S\xFC"
                                                            "d\r\n");
    IniFile ini(file);
    EXPECT_EQ(ini.readString(QStringLiteral("Mandant"), QStringLiteral("Mandant1")), QStringLiteral("Süd"));
    ASSERT_TRUE(ini.writeString(QStringLiteral("Mandant"), QStringLiteral("Count"), QStringLiteral("1")));
    EXPECT_EQ(TempFolder::read(file), QByteArray("[Mandant]\r\nMandant1=S\xFC"
                                                 "d\r\nCount=1\r\n"));
}

TEST(IniFile, UnwritableFileReportsFalseAndKeepsValueInMemory)
{
    TempFolder dir;
    IniFile ini(dir.path(QStringLiteral("no/such/folder/x.ini")));
    EXPECT_FALSE(ini.writeInteger(QStringLiteral("A"), QStringLiteral("B"), 3));
    EXPECT_EQ(ini.readInteger(QStringLiteral("A"), QStringLiteral("B"), 0), 3);
}

} // namespace
