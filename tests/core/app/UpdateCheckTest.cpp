/*
 * Tests the start-up update check, the packed file times it compares, and the help-menu addresses
 * read from the main INI file. The fixture builds a temporary program folder holding a program
 * file dated m_running and a main INI with an empty Options section. It also sets an update folder
 * path but leaves the folder itself absent. placeCopy puts a copy with a chosen time into the
 * update folder. Each update test judges CheckForUpdate by its return value, by the questions
 * RecordingFeedback recorded and answered, and by the UpdateAgeDispoExport value left in the INI.
 */
#include "core/app/UpdateCheck.h"

#include "core/app/HelpLinks.h"
#include "core/app/IniFile.h"
#include "support/RecordingFeedback.h"
#include "support/TempFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The whole question text is compared, so any change to its wording in the update check breaks
// these tests.
const QString kQuestion =
    QStringLiteral("Es gibt eine neuere Programmversion! Wollen Sie nun ein Update durchführen?");

// The ASSERTs in this void helper only return from the helper, so the calling test goes on after a
// failed open or time change.
void WriteFileAt(const QString& path, const QDateTime& changed)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
    file.flush(); // a later flush would change the time again
    ASSERT_TRUE(file.setFileTime(changed, QFileDevice::FileModificationTime));
}

// Worked through: 2016 gives 36 years from bit 25, February 2 from bit 21, day 1 from bit 16,
// 13:45 from bits 11 and 5, and 31 seconds halved to 15, so an odd second is lost.
TEST(PackedFileAgeTest, PacksTheLastChangeAsTheSuiteDoes)
{
    TempFolder dir;
    WriteFileAt(dir.path(QStringLiteral("a")), QDateTime(QDate(2016, 2, 1), QTime(13, 45, 31)));
    // (2016-1980)<<25 | 2<<21 | 1<<16 | 13<<11 | 45<<5 | 31/2
    EXPECT_EQ(PackedFileAge(dir.path(QStringLiteral("a"))),
              (qint64(36) << 25) | (2 << 21) | (1 << 16) | (13 << 11) | (45 << 5) | 15);
    // A missing file packs to -1, which no real file time can produce.
    EXPECT_EQ(PackedFileAge(dir.path(QStringLiteral("missing"))), -1);
    WriteFileAt(dir.path(QStringLiteral("old")), QDateTime(QDate(1975, 1, 1), QTime(0, 0)));
    // A time before 1980 packs to 0 rather than to a negative year field.
    EXPECT_EQ(PackedFileAge(dir.path(QStringLiteral("old"))), 0);
}

class UpdateCheckTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The program folder is made first so WriteFileAt can create the program file in it; the
        // update folder is left missing on purpose.
        QDir(m_dir.path()).mkpath(QStringLiteral("prog"));
        m_input.updateFolder = m_dir.path(QStringLiteral("update"));
        m_input.programFolder = m_dir.path(QStringLiteral("prog"));
        m_input.programFile = QStringLiteral("vmdispo");
        // The Options section starts without the bookkeeping key, so no copy counts as declined at
        // the start.
        m_input.mainIniFile = m_dir.write(QStringLiteral("VELMAR.INI"), "[Options]\r\n");
        WriteFileAt(program(), m_running);
    }
    QString program() const { return m_dir.path(QStringLiteral("prog/vmdispo")); }
    QString copy() const { return m_dir.path(QStringLiteral("update/vmdispo")); }
    void placeCopy(const QDateTime& changed)
    {
        QDir().mkpath(m_input.updateFolder);
        WriteFileAt(copy(), changed);
    }
    QString bookkeeping() const
    {
        return IniFile(m_input.mainIniFile)
            .readString(QStringLiteral("Options"), QStringLiteral("UpdateAgeDispoExport"));
    }

    TempFolder m_dir;
    UpdateCheckInput m_input;
    // Copies are placed one day older than, equal to, or one day newer than this time.
    QDateTime m_running{QDate(2026, 12, 1), QTime(10, 0)};
    RecordingFeedback m_feedback;
};

TEST_F(UpdateCheckTest, NothingIsOfferedWithoutANewerCopyNotDeclinedForGood)
{
    // No update folder configured: no question, no folder made.
    UpdateCheckInput none = m_input;
    none.updateFolder.clear();
    EXPECT_FALSE(CheckForUpdate(none));
    // With no folder configured, the check returns before touching the disk.
    EXPECT_FALSE(QDir(m_input.updateFolder).exists());

    // A configured folder that is missing is made; without a copy nothing is offered.
    EXPECT_FALSE(CheckForUpdate(m_input));
    EXPECT_TRUE(QDir(m_input.updateFolder).exists());

    placeCopy(m_running.addDays(-1));
    // A copy older than the program is not offered, and an equally old one is not offered either:
    // only a strictly newer copy counts.
    EXPECT_FALSE(CheckForUpdate(m_input));
    placeCopy(m_running);
    EXPECT_FALSE(CheckForUpdate(m_input));

    // The bookkeeping holds this copy's age: not offered again.
    placeCopy(m_running.addDays(1));
    // The copy's own packed age is stored as the bookkeeping, which marks this copy as declined
    // for good.
    IniFile(m_input.mainIniFile)
        .writeString(QStringLiteral("Options"), QStringLiteral("UpdateAgeDispoExport"),
                     QString::number(PackedFileAge(copy())));
    EXPECT_FALSE(CheckForUpdate(m_input));
    // No question was asked in any of the cases above.
    EXPECT_TRUE(m_feedback.messages.empty());
}

TEST_F(UpdateCheckTest, NewerCopyIsOfferedAndNoChangesNothing)
{
    placeCopy(m_running.addDays(1));
    // The bookkeeping holds some other age, so this newer copy is still offered.
    IniFile(m_input.mainIniFile)
        .writeString(QStringLiteral("Options"), QStringLiteral("UpdateAgeDispoExport"),
                     QStringLiteral("12345"));
    m_feedback.answers = {mbNo};
    EXPECT_FALSE(CheckForUpdate(m_input));
    ASSERT_EQ(m_feedback.messages.size(), 1u);
    EXPECT_EQ(m_feedback.messages[0].kind, MsgKind::Confirmation);
    EXPECT_EQ(m_feedback.messages[0].text, kQuestion);
    EXPECT_EQ(m_feedback.messages[0].buttons, mbYes | mbNo);
    // Answering No leaves the bookkeeping as it was, so the same copy is offered again at the next
    // check.
    EXPECT_EQ(bookkeeping(), QStringLiteral("12345"));

    // Without a program file beside the running program, any copy counts as newer.
    QFile::remove(program());
    m_feedback.answers = {mbNo};
    EXPECT_FALSE(CheckForUpdate(m_input));
    // One more question was recorded, this time with no program file to compare against.
    EXPECT_EQ(m_feedback.messages.size(), 2u);
}

TEST_F(UpdateCheckTest, YesStartsTheUpdaterAndEndsTheProgram)
{
    placeCopy(m_running.addDays(1));
    // The updater stand-in writes down how it was called.
    const QString record = m_dir.path(QStringLiteral("updater-called"));
    // The script prints each argument on its own line into a .tmp file and then renames it, so the
    // record appears only once it is complete.
    const QString updater = m_dir.write(QStringLiteral("update/AUTOUP.EXE"),
                                        "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.tmp\" && mv \"$0.tmp\" " +
                                            record.toUtf8() + "\n");
    // The script needs the execute bit to be started at all.
    QFile::setPermissions(updater, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::WriteOwner);
    m_feedback.answers = {mbYes};
    EXPECT_TRUE(CheckForUpdate(m_input));
    // After Yes, the bookkeeping is reset to -1 rather than set to the copy's age.
    EXPECT_EQ(bookkeeping(), QStringLiteral("-1"));
    // The updater runs apart from this process, so the test polls for its record for up to ten
    // seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(record); }, 10000));
    // The recorded arguments in order: the updater's path, /ZMN, /CP, /A= with the running program
    // and /N= with the new copy.
    EXPECT_EQ(QString::fromUtf8(TempFolder::read(record)).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
              (QStringList{updater, QStringLiteral("/ZMN"), QStringLiteral("/CP"),
                           QStringLiteral("/A=") + program(), QStringLiteral("/N=") + copy()}));
}

TEST(HelpLinksTest, AddressesFromTheMainIniOrTheDefaults)
{
    TempFolder dir;
    // An INI file without a Hilfe section yields the default addresses.
    const HelpLinks defaults = ReadHelpLinks(dir.write(QStringLiteral("A.INI"), ""));
    EXPECT_EQ(TalmeraWikiUrl(defaults), QUrl(QStringLiteral("https://wiki.talmera.de")));
    // A title is appended as index.php?title=; the '&' is escaped as %26 while the spaces stay.
    EXPECT_EQ(TalmeraWikiUrl(defaults, QStringLiteral("VELMAR-Dispo & Co")),
              QUrl(QStringLiteral("https://wiki.talmera.de/index.php?title=VELMAR-Dispo %26 Co")));
    EXPECT_EQ(SupportMailUrl(defaults), QUrl(QStringLiteral("mailto:support@talmera.de")));

    // The Hilfe keys Homepage, Wiki and SupportEMail replace the defaults; the Wiki value's
    // trailing slash is not doubled before index.php.
    const HelpLinks own = ReadHelpLinks(
        dir.write(QStringLiteral("B.INI"),
                  "[Hilfe]\r\nHomepage=https://verleih.example\r\nWiki=https://wiki.verleih.example/"
                  "\r\nSupportEMail=hilfe@verleih.example\r\n"));
    EXPECT_EQ(HomepageUrl(own), QUrl(QStringLiteral("https://verleih.example")));
    EXPECT_EQ(TalmeraWikiUrl(own, QStringLiteral("Dispo")),
              QUrl(QStringLiteral("https://wiki.verleih.example/index.php?title=Dispo")));

    // A setting cannot make the help menu start a program, open a file or write to more people.
    const HelpLinks hostile = ReadHelpLinks(
        dir.write(QStringLiteral("C.INI"), "[Hilfe]\r\nHomepage=file:///usr/bin/xterm\r\nWiki=/bin/sh\r\n"
                                           "SupportEMail=a@b.example?cc=all@b.example\r\n"));
    // A file URL, a bare path, and a mail address with a query part each give an invalid QUrl
    // rather than falling back to the default.
    EXPECT_FALSE(HomepageUrl(hostile).isValid());
    EXPECT_FALSE(TalmeraWikiUrl(hostile).isValid());
    EXPECT_FALSE(SupportMailUrl(hostile).isValid());
}

TEST(HelpLinksTest, WebAddressesNeedAHost)
{
    const struct
    {
        const char* homepage;
        bool taken;
    } cases[] = {
        {"http:/etc/passwd", false},
        {"https:///etc/passwd", false},
        {"http:etc/passwd", false},
        {"https://", false},
        {"http://:80/x", false},
        {"https://verleih.example/dispo", true},
        {"http://192.168.1.20:8080/", true},
    };
    for (const auto& c : cases) {
        HelpLinks links;
        links.homepage = QString::fromLatin1(c.homepage);
        // The same text is used as the wiki address, so the homepage builder and the wiki builder,
        // with and without a title, are held to one rule.
        links.wiki = links.homepage;
        EXPECT_EQ(HomepageUrl(links).isValid(), c.taken) << c.homepage;
        EXPECT_EQ(TalmeraWikiUrl(links).isValid(), c.taken) << c.homepage;
        EXPECT_EQ(TalmeraWikiUrl(links, QStringLiteral("Dispo")).isValid(), c.taken) << c.homepage;
    }
}

} // namespace
