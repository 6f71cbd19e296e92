/*
 * Writes the program's HTML report pages through one shared HtmlReportFile. BeginHtmlPage opens
 * that file, which drops any unfinished page, and writes the head with the charset, the style
 * sheet and the optional logos. The report then writes its cells and lines through WriteHtmlCell
 * and WriteHtmlLine, which all go to the same instance, and ends with close() or discard(). Lines
 * written while no file is open are dropped without notice, so BeginHtmlPage's result tells
 * whether anything is being written.
 */
#include "core/reports/HtmlReport.h"

#include "core/app/SuiteFileName.h"
#include "core/data/MsgBox.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// Gives the file's free functions tr() under the HtmlReport context.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(HtmlReport)
};

// clang-format off
const char* const kStyleLines[] = {
    "  body     { font-family: Helvetica,Arial,sans-serif;font-size:10  ;font-weight:normal;background-color:white;margin-left:1px; }",
    "  h1       { font-family: Helvetica,Arial,sans-serif;font-size:150%;font-weight:bold;color:black;font-style:normal }",
    "  h2       { font-family: Helvetica,Arial,sans-serif;font-size:200%;font-weight:bold;color:black;font-style:normal }",
    "  h3       { font-family: Helvetica,Arial,sans-serif;font-size:300%;font-weight:bolder;color:black;font-style:italic;border-bottom:solid thin black }",
    "  p,li     { font-family: Helvetica,Arial,sans-serif;font-size:100%;font-weight:normal;line-height:100%;color:black;}",
    "  a        { font-family: Helvetica,Arial,sans-serif;font-size:100%;font-weight:normal;line-height:100%;color:black;}",
    "  th       { font-family: Helvetica,Arial,sans-serif;font-size:10; color: black; font-style:normal}",
    "  td.cell       { font-family: Helvetica,Arial,sans-serif;font-size:12; color: black; font-style:normal}",
    "  td.fett       { font-family: Helvetica,Arial,sans-serif;font-size:14; color: black; font-style:normal;font-weight:bolder }",
    "  td.fettnormal { font-family: Helvetica,Arial,sans-serif;font-size:12; color: black; font-style:normal;font-weight:bolder }",
    "  td.grau       { font-family: Helvetica,Arial,sans-serif;font-size:12; color: gray; font-style:normal}",
    "  td.minus      { font-family: Helvetica,Arial,sans-serif;font-size:12; color: white; background-color:crimson; font-style:normal;font-weight:bolder }",
    "  td.plus       { font-family: Helvetica,Arial,sans-serif;font-size:12; color: white; background-color:forestgreen; font-style:normal;font-weight:bolder }",
    "  td.ang        { font-family: Helvetica,Arial,sans-serif;font-size:12; color: black; background-color:lawngreen; font-style:normal;font-weight:bolder }",
    "  td.int        { font-family: Helvetica,Arial,sans-serif;font-size:12; color: white; background-color:deepskyblue; font-style:normal;font-weight:bolder }",
    "  td.auf        { font-family: Helvetica,Arial,sans-serif;font-size:12; color: black; background-color:chartreuse; font-style:normal;font-weight:bolder }",
    "  td.rep        { font-family: Helvetica,Arial,sans-serif;font-size:12; color: white; background-color:darkblue; font-style:normal;font-weight:bolder }",
    "  td.aus        { font-family: Helvetica,Arial,sans-serif;font-size:12; color: white; background-color:firebrick; font-style:normal;font-weight:bolder }",
    "  td.tra        { font-family: Helvetica,Arial,sans-serif;font-size:12; color: black; background-color:goldenrod; font-style:normal;font-weight:bolder }",
    "  td.ok         { font-family: Helvetica,Arial,sans-serif;font-size:14; color: black; background-color:#00FF00; font-style:normal;font-weight:bolder }",
    "  td.achtung    { font-family: Helvetica,Arial,sans-serif;font-size:14; color: black; background-color:yellow; font-style:normal;font-weight:bolder }",
    "  td.klein      { font-family: Helvetica,Arial,sans-serif;font-size:10;font-style:italic; color: black }",
    "  td.kleinfett  { font-family: Helvetica,Arial,sans-serif;font-size:10;font-weight:bold; color: black }",
    "  td.kleinnormal { font-family: Helvetica,Arial,sans-serif;font-size:10;font-style:normal; color: black }",
    "  td.normal { font-family: Helvetica,Arial,sans-serif;font-size:12;font-style:normal; color: black }",
    "  td.groesser { font-family: Helvetica,Arial,sans-serif;font-size:14;font-style:normal; color: black }",
    "  td.gross { font-family: Helvetica,Arial,sans-serif;font-size:16;font-style:normal; color: black }",
    "  td.normalfett  { font-family: Helvetica,Arial,sans-serif;font-size:12;font-weight:bold; color: black }",
    "  td.groesserfett  { font-family: Helvetica,Arial,sans-serif;font-size:14;font-weight:bold; color: black }",
    "  td.grossfett  { font-family: Helvetica,Arial,sans-serif;font-size:16;font-weight:bold; color: black }",
    "  td.kleinhigr  { font-family: Helvetica,Arial,sans-serif;font-size:10; color: black; background-color:#F0F8FF; font-style:italic; }",
    "  td.ZwiSumme   { font-family: Helvetica,Arial,sans-serif;font-size:12; color: black; background-color:lightgrey; font-style:normal;font-weight:bolder }",
    "  td.Summe      { font-family: Helvetica,Arial,sans-serif;font-size:14; color: black; background-color:#F0F8FF; font-style:normal;font-weight:bolder }",
};
// clang-format on

// Browsers and Qt alike read the page's bytes as this says; without it a browser guesses its own code
// page and shows the umlauts broken.
const char* const kCharsetLine = " <meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">";

// The logo line of one picture when it lies in the report folder. The suite's pictures come from
// Windows, so the name is found whatever its letter case and the page names the file as it lies.
void WriteLogoLine(const QString& strRptPath, const QString& picture, const char* align)
{
    // The folder and picture name are joined with '/'. The img src is the name that was found,
    // escaped so quotes or ampersands in the path stay inside the attribute.
    const QString file = FindSuiteFile(strRptPath + QLatin1Char('/') + picture);
    // A missing picture writes no line, so the page shows no logo on that side.
    if (!QFileInfo(file).isFile())
        return;
    WriteHtmlLine(QStringLiteral("<img src=\"") + file.toHtmlEscaped() + QStringLiteral("\"  align=\"") +
                  QLatin1String(align) + QStringLiteral("\" alt=\"\" border=\"0\" > "));
}

} // namespace

// A function-local static, created on first use and shared by every report; this is why only one
// page can be written at a time.
HtmlReportFile& HtmlReportFile::instance()
{
    static HtmlReportFile file;
    return file;
}

bool HtmlReportFile::open(const QString& fileName)
{
    // Dropping first means a failed open leaves nothing open, rather than the previous page.
    discard();
    auto file = std::make_unique<SafeFileWrite>(fileName);
    // On failure the new writer is destroyed at once, and only its error text is kept for
    // errorString().
    if (!file->begin()) {
        m_error = file->errorString();
        return false;
    }
    m_file = std::move(file);
    m_fileName = fileName;
    return true;
}

void HtmlReportFile::writeLine(const QString& line)
{
    if (!m_file)
        return;
    // Each line becomes UTF-8 bytes followed by CR LF.
    m_file->write(line.toUtf8() + "\r\n");
}

bool HtmlReportFile::close()
{
    // Closing with nothing open fails and leaves the last error text unchanged.
    if (!m_file)
        return false;
    // The error text is taken before the writer is destroyed, so errorString() still explains a
    // failed commit afterwards.
    const bool written = m_file->commit();
    m_error = m_file->errorString();
    m_file.reset();
    m_fileName.clear();
    return written;
}

void HtmlReportFile::discard()
{
    m_file.reset(); // removes the unfinished page
    m_fileName.clear();
}

bool BeginHtmlPage(const QString& fileName, bool withLogos, const QString& strRptPath)
{
    HtmlReportFile& report = HtmlReportFile::instance();
    if (!report.open(fileName)) {
        MsgBox(Text::tr("Die Temporäre HTML-Datei \"[S]\" konnte nicht geöffnet werden![LF]Bitte "
                        "überprüfen den Namen!"),
               {fileName}, MsgKind::Error, mbOK);
        return false;
    }
    // The head is written in a fixed order: doctype, html and head, then the charset line before
    // any non-ASCII text, the style sheet, a separator comment and body.
    WriteHtmlLine(QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">"));
    WriteHtmlLine(QStringLiteral("<html>"));
    WriteHtmlLine(QStringLiteral("<head>"));
    WriteHtmlLine(QString::fromLatin1(kCharsetLine));
    WriteHtmlLine(QStringLiteral(" <style type=\"text/css\">"));
    for (const char* line : kStyleLines)
        WriteHtmlLine(QString::fromLatin1(line));
    WriteHtmlLine(QStringLiteral(" </style>"));
    WriteHtmlLine(QStringLiteral("</head>"));
    // Builds the comment line <! followed by 45 dashes and >.
    WriteHtmlLine(QStringLiteral("<!") + QString(45, QLatin1Char('-')) + QStringLiteral(">"));
    WriteHtmlLine(QStringLiteral("<body>"));
    // Without a report folder there is no place to look: the root folder holds no report pictures here.
    if (withLogos && !strRptPath.isEmpty()) {
        WriteLogoLine(strRptPath, QStringLiteral("LogoKopfLinks.jpg"), "left");
        WriteLogoLine(strRptPath, QStringLiteral("LogoKopfRechts.jpg"), "right");
    }
    return true;
}

// Example: HtmlCellLine("5", "right", "", "", "top") gives "   <td  class="cell"  ALIGN=right
// VALIGN=top>5 </td>". An empty class falls back to cell, and align and valign are written without
// quotes.
QString HtmlCellLine(const QString& text, const QString& align, const QString& width, const QString& cssClass,
                     const QString& valign, int rowSpan, const QString& bgColor, int colSpan)
{
    QString line = QStringLiteral("   <td  class=\"") +
                   (cssClass.isEmpty() ? QStringLiteral("cell") : cssClass) + QStringLiteral("\" ");
    if (rowSpan > 0)
        line += QStringLiteral(" rowspan=\"") + QString::number(rowSpan) + QStringLiteral("\" ");
    if (colSpan > 0)
        line += QStringLiteral(" colspan=\"") + QString::number(colSpan) + QStringLiteral("\" ");
    if (!width.isEmpty())
        line += QStringLiteral(" width=\"") + width + QLatin1Char('"');
    if (!align.isEmpty())
        line += QStringLiteral(" ALIGN=") + align;
    if (!valign.isEmpty())
        line += QStringLiteral(" VALIGN=") + valign;
    if (!bgColor.isEmpty())
        line += QStringLiteral(" style=\"background-color:") + bgColor + QLatin1Char('"');
    return line + QLatin1Char('>') + text + QStringLiteral(" </td>");
}

void WriteHtmlCell(const QString& text, const QString& align, const QString& width, const QString& cssClass,
                   const QString& valign, int rowSpan, const QString& bgColor, int colSpan)
{
    WriteHtmlLine(HtmlCellLine(text, align, width, cssClass, valign, rowSpan, bgColor, colSpan));
}

void WriteHtmlLine(const QString& line)
{
    HtmlReportFile::instance().writeLine(line);
}
