/*
 * Checks the HTML report writer. HtmlCellLine formats one table cell as a line of text.
 * BeginHtmlPage opens the single HtmlReportFile and writes the page head, the style sheet and, if
 * asked for, the logo lines. WriteHtmlCell and WriteHtmlLine add to the open page, and close or
 * discard end it. Each page test follows the same order: begin, write, close through
 * HtmlReportFile::instance(), and only then read the bytes back. FileLines checks the CR LF line
 * ends as it reads. The failure cases check that exactly one error message goes through the
 * recorded feedback and that a later write does nothing.
 */
#include "core/reports/HtmlReport.h"

#include "support/QtPrinters.h"
#include "support/RecordingFeedback.h"
#include "support/TempFiles.h"

#include <QDir>
#include <QRegularExpression>
#include <QStringDecoder>
#include <gtest/gtest.h>

namespace {

// The file's lines; fails the test when a line does not end with CR LF.
QStringList FileLines(const QString& file)
{
    // Reads raw bytes rather than text, so the line ends are checked as written and not
    // normalised.
    const QByteArray bytes = TempFolder::read(file);
    // An empty file fails here as well, because it does not end with CR LF.
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    QStringList lines;
    for (const QByteArray& line : bytes.split('\n')) {
        // Splitting on "\n" leaves an empty piece after the final line end, and skipping it keeps
        // that piece from failing the CR check below.
        if (line.isEmpty())
            continue;
        EXPECT_TRUE(line.endsWith('\r')) << line.toStdString();
        // chopped(1) drops the CR, so the lines compare against expected strings that carry no
        // line end.
        lines << QString::fromUtf8(line.chopped(1));
    }
    return lines;
}

// Writes a page holding only the head and any logo lines, closes it and returns its lines. The
// writer must succeed at each step.
QStringList WrittenPage(const QString& file, bool withLogos, const QString& folder)
{
    EXPECT_TRUE(BeginHtmlPage(file, withLogos, folder));
    EXPECT_TRUE(HtmlReportFile::instance().close());
    return FileLines(file);
}

TEST(HtmlCellLine, PiecesInTheirOrder)
{
    struct Case
    {
        const char* what;
        QString line;
        const char* expected;
    };
    // Together the expected strings fix the writer's layout. The class falls back to "cell", and
    // spans of 0 or below are left out. The attributes come in the order class, rowspan, colspan,
    // width, ALIGN, VALIGN, style. A lone space comes before ">" when no width, alignment or
    // colour is given, and one space always follows the text.
    const Case cases[] = {
        {"every optional piece empty", HtmlCellLine(QStringLiteral("text")),
         "   <td  class=\"cell\" >text </td>"},
        {"spans of 0 and below",
         HtmlCellLine(QStringLiteral("x"), QString(), QString(), QString(), QString(), 0, QString(), -2),
         "   <td  class=\"cell\" >x </td>"},
        {"negative row span",
         HtmlCellLine(QStringLiteral("x"), QString(), QString(), QString(), QString(), -1, QString(), 0),
         "   <td  class=\"cell\" >x </td>"},
        {"every piece",
         HtmlCellLine(QStringLiteral("&nbsp;"), QStringLiteral("right"), QStringLiteral("15%"),
                      QStringLiteral("ZwiSumme"), QStringLiteral("top"), 2, QStringLiteral("#F0F8FF"), 3),
         "   <td  class=\"ZwiSumme\"  rowspan=\"2\"  colspan=\"3\"  width=\"15%\" ALIGN=right VALIGN=top "
         "style=\"background-color:#F0F8FF\">&nbsp; </td>"},
        {"alignment and class as the list writes them",
         HtmlCellLine(QStringLiteral("GesBest."), QStringLiteral("left"), QString(),
                      QStringLiteral("ZwiSumme"), QStringLiteral("top")),
         "   <td  class=\"ZwiSumme\"  ALIGN=left VALIGN=top>GesBest. </td>"},
        {"width alone", HtmlCellLine(QStringLiteral("a"), QString(), QStringLiteral("9%")),
         "   <td  class=\"cell\"  width=\"9%\">a </td>"},
        {"column span alone",
         HtmlCellLine(QStringLiteral("a"), QString(), QString(), QString(), QString(), 0, QString(), 4),
         "   <td  class=\"cell\"  colspan=\"4\" >a </td>"},
        {"background colour alone",
         HtmlCellLine(QStringLiteral("a"), QString(), QString(), QString(), QString(), 0,
                      QStringLiteral("red")),
         "   <td  class=\"cell\"  style=\"background-color:red\">a </td>"},
        {"the text is not escaped", HtmlCellLine(QStringLiteral("<b>&amp;</b>")),
         "   <td  class=\"cell\" ><b>&amp;</b> </td>"},
        {"empty text", HtmlCellLine(QString()), "   <td  class=\"cell\" > </td>"},
    };
    // The case's description labels any failing comparison.
    for (const Case& c : cases)
        EXPECT_EQ(c.line, QString::fromUtf8(c.expected)) << c.what;
}

TEST(BeginHtmlPage, HeadLinesAndStyleSheet)
{
    TempFolder dir;
    const QString file = dir.path(QStringLiteral("page.htm"));
    // With no logos asked for, no picture lines follow the body tag.
    ASSERT_TRUE(BeginHtmlPage(file, false));
    WriteHtmlCell(QStringLiteral("Zurück"), QStringLiteral("left"));
    WriteHtmlLine(QStringLiteral("</body>"));
    ASSERT_TRUE(HtmlReportFile::instance().close());
    const QStringList lines = FileLines(file);

    // Five head lines (doctype, html, head, meta, style), then 33 style rules, then four lines
    // (end of style, end of head, the dash comment, body), then the two lines written here: 44 in
    // all.
    ASSERT_EQ(lines.size(), 5 + 33 + 4 + 2);
    EXPECT_EQ(lines[0], QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">"));
    EXPECT_EQ(lines[1], QStringLiteral("<html>"));
    EXPECT_EQ(lines[2], QStringLiteral("<head>"));
    EXPECT_EQ(lines[3],
              QStringLiteral(" <meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">"));
    EXPECT_EQ(lines[4], QStringLiteral(" <style type=\"text/css\">"));
    EXPECT_EQ(lines[5], QStringLiteral("  body     { font-family: Helvetica,Arial,sans-serif;font-size:10  "
                                       ";font-weight:normal;background-color:white;margin-left:1px; }"));
    EXPECT_EQ(lines[8], QStringLiteral("  h3       { font-family: Helvetica,Arial,sans-serif;font-size:300%;"
                                       "font-weight:bolder;color:black;font-style:italic;border-bottom:solid "
                                       "thin black }"));
    EXPECT_EQ(lines[12],
              QStringLiteral("  td.cell       { font-family: Helvetica,Arial,sans-serif;font-size:12; "
                             "color: black; font-style:normal}"));
    EXPECT_EQ(lines[28], QStringLiteral("  td.kleinnormal { font-family: Helvetica,Arial,sans-serif;"
                                        "font-size:10;font-style:normal; color: black }"));
    EXPECT_EQ(lines[35],
              QStringLiteral("  td.kleinhigr  { font-family: Helvetica,Arial,sans-serif;font-size:10; "
                             "color: black; background-color:#F0F8FF; font-style:italic; }"));
    EXPECT_EQ(lines[37],
              QStringLiteral("  td.Summe      { font-family: Helvetica,Arial,sans-serif;font-size:14; "
                             "color: black; background-color:#F0F8FF; "
                             "font-style:normal;font-weight:bolder }"));
    // Every rule line from 5 to 37 is indented by two spaces and ends with a brace; the checks
    // above compare single rules in full.
    for (int i = 5; i < 38; ++i)
        EXPECT_TRUE(lines[i].startsWith(QLatin1String("  ")) && lines[i].endsWith(QLatin1Char('}'))) << i;
    EXPECT_EQ(lines[38], QStringLiteral(" </style>"));
    EXPECT_EQ(lines[39], QStringLiteral("</head>"));
    // The literal is split so that the count on the next line can pin the number of dashes at 45.
    EXPECT_EQ(lines[40], QStringLiteral("<!---------------------------------------------"
                                        ">"));
    EXPECT_EQ(lines[40].count(QLatin1Char('-')), 45);
    EXPECT_EQ(lines[41], QStringLiteral("<body>"));
    // The first written cell follows the body tag directly, with its umlaut intact.
    EXPECT_EQ(lines[42], QStringLiteral("   <td  class=\"cell\"  ALIGN=left>Zurück </td>"));
}

// A browser takes the character set from a meta element within the page's first 1024 bytes and
// otherwise guesses its own code page, which shows the umlauts broken. The bytes are UTF-8 as named.
TEST(BeginHtmlPage, NamesItsCharacterSetForBrowsers)
{
    TempFolder dir;
    const QString file = dir.path(QStringLiteral("page.htm"));
    ASSERT_TRUE(BeginHtmlPage(file, false));
    WriteHtmlCell(QStringLiteral("Größe Müller Zurück ß €"));
    ASSERT_TRUE(HtmlReportFile::instance().close());
    const QByteArray bytes = TempFolder::read(file);

    static const QRegularExpression meta(QStringLiteral("<meta\\s[^>]*charset=([\\w-]+)"),
                                         QRegularExpression::CaseInsensitiveOption);
    // fromLatin1 maps each byte to one character, so the search covers exactly the first 1024
    // bytes, not the first 1024 characters.
    const QRegularExpressionMatch named = meta.match(QString::fromLatin1(bytes.left(1024)));
    ASSERT_TRUE(named.hasMatch());
    EXPECT_EQ(named.captured(1).toLower(), QStringLiteral("utf-8"));
    // The meta element must come before the long style sheet, which would otherwise push it past
    // the 1024 bytes.
    EXPECT_LT(bytes.indexOf("<meta"), bytes.indexOf("<style"));

    // A strict UTF-8 decode; hasError reports any byte sequence that is not valid UTF-8.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    EXPECT_FALSE(utf8.hasError());
    EXPECT_TRUE(text.contains(QStringLiteral(">Größe Müller Zurück ß € </td>")));
    // decoderForHtml picks the encoding from the page's own declaration, as a browser does.
    // Getting the same text back shows that the declaration and the bytes agree.
    QStringDecoder declared = QStringDecoder::decoderForHtml(bytes);
    ASSERT_TRUE(declared.isValid());
    EXPECT_EQ(declared(bytes), text);
}

TEST(BeginHtmlPage, ExistingFileReplacedNotAppended)
{
    TempFolder dir;
    // 500 old lines, far more than the new page has, so any leftover tail would show up as extra
    // lines.
    const QString file =
        dir.write(QStringLiteral("page.htm"), QByteArray("<p>alte Seite</p>\r\n").repeated(500));
    const QStringList lines = WrittenPage(file, false, QString());
    // 42 lines: the head up to and including the body tag, with no logos.
    EXPECT_EQ(lines.size(), 42);
    EXPECT_EQ(lines.first(),
              QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">"));
    EXPECT_FALSE(TempFolder::read(file).contains("alte Seite"));
}

TEST(BeginHtmlPage, LogosFromTheReportFolder)
{
    const QString left = QStringLiteral("LogoKopfLinks.jpg");
    const QString right = QStringLiteral("LogoKopfRechts.jpg");
    struct Case
    {
        const char* what;
        bool withLogos;
        QStringList pictures; // lying in the report folder
        bool folderSet;
        QStringList expected; // the picture lines, folder-relative names
    };
    // The picture names lie in the report folder. The left picture comes before the right one. The
    // case-differing name comes back exactly as it is stored on disk.
    const Case cases[] = {
        {"both pictures",
         true,
         {left, right},
         true,
         {left + QStringLiteral("|left"), right + QStringLiteral("|right")}},
        {"only the right one", true, {right}, true, {right + QStringLiteral("|right")}},
        {"none there", true, {}, true, {}},
        {"not asked for", false, {left, right}, true, {}},
        {"no report folder", true, {left, right}, false, {}},
        {"named in another case, as the suite's Windows files may be",
         true,
         {QStringLiteral("logokopflinks.JPG")},
         true,
         {QStringLiteral("logokopflinks.JPG|left")}},
    };
    for (const Case& c : cases) {
        // A fresh folder for each case keeps the pictures of one case out of the next.
        TempFolder dir;
        QDir().mkpath(dir.path(QStringLiteral("Rpt")));
        for (const QString& picture : c.pictures)
            dir.write(QStringLiteral("Rpt/") + picture, "jpg");
        // An empty folder string stands for "no report folder", and then no picture line is
        // written even when pictures exist.
        const QString folder = c.folderSet ? dir.path(QStringLiteral("Rpt")) : QString();
        const QStringList lines = WrittenPage(dir.path(QStringLiteral("page.htm")), c.withLogos, folder);
        // The 42 head lines always come first; any picture lines follow them.
        ASSERT_GE(lines.size(), 42) << c.what;
        EXPECT_EQ(lines[41], QStringLiteral("<body>")) << c.what;
        QStringList expected;
        for (const QString& picture : c.expected) {
            const QStringList parts = picture.split(QLatin1Char('|'));
            // Builds each expected line from the folder, a slash and the stored name, with the
            // exact spacing the writer uses.
            expected << QStringLiteral("<img src=\"") + folder + QLatin1Char('/') + parts[0] +
                            QStringLiteral("\"  align=\"") + parts[1] +
                            QStringLiteral("\" alt=\"\" border=\"0\" > ");
        }
        EXPECT_EQ(lines.mid(42), expected) << c.what;
    }
}

TEST(BeginHtmlPage, FileThatCannotBeCreated)
{
    TempFolder dir;
    RecordingFeedback feedback;
    QDir().mkpath(dir.path(QStringLiteral("folder")));
    // Three names that cannot be opened as a file: one inside a folder that does not exist, one
    // that is a folder, and an empty name.
    for (const QString& name :
         {dir.path(QStringLiteral("missing/page.htm")), dir.path(QStringLiteral("folder")), QString()}) {
        // Cleared for each name, so each failed begin must produce exactly one message of its own.
        feedback.messages.clear();
        EXPECT_FALSE(BeginHtmlPage(name, true, dir.path()));
        EXPECT_FALSE(HtmlReportFile::instance().isOpen());
        WriteHtmlCell(QStringLiteral("lost")); // goes nowhere, breaks nothing
        ASSERT_EQ(feedback.messages.size(), 1u) << name.toStdString();
        EXPECT_EQ(feedback.messages[0].kind, MsgKind::Error);
        EXPECT_EQ(feedback.messages[0].buttons, mbOK);
        EXPECT_EQ(feedback.messages[0].text, QStringLiteral("Die Temporäre HTML-Datei \"") + name +
                                                 QStringLiteral("\" konnte nicht geöffnet werden!\r\nBitte "
                                                                "überprüfen den Namen!"));
    }
    // The failed begin does not create the missing folder or the file.
    EXPECT_FALSE(QFile::exists(dir.path(QStringLiteral("missing/page.htm"))));
    // With no page open, close reports false.
    EXPECT_FALSE(HtmlReportFile::instance().close());
}

TEST(HtmlReportFile, DiscardedPageLeavesThePreviousFile)
{
    TempFolder dir;
    // The page file already exists with known content before the new page begins.
    const QString file = dir.write(QStringLiteral("page.htm"), "vorige Seite");
    ASSERT_TRUE(BeginHtmlPage(file, false));
    WriteHtmlCell(QStringLiteral("halb"));
    HtmlReportFile::instance().discard();
    // After discard, the earlier bytes are still there unchanged, even though a new page had begun
    // writing.
    EXPECT_EQ(TempFolder::read(file), QByteArray("vorige Seite"));
    // No other file is left next to the page.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("page.htm")});
}

} // namespace
