#pragma once

#include "core/app/SafeFileWrite.h"

#include <QString>
#include <memory>

// The writer of the HTML report pages: BeginHtmlPage opens the shared report file and writes the head
// with the style sheet, WriteHtmlCell writes one table cell; the report writes its other lines itself
// and closes the file. Every line ends with CR LF; text is UTF-8, and the head says so.

// The one report file of the program; only one page is written at a time. The page is written beside
// its name and takes the name only when it is closed whole, so a page broken off halfway never replaces
// the last good one.
class HtmlReportFile
{
public:
    static HtmlReportFile& instance();

    // Starts the page `fileName` (an unfinished page before it is dropped). False when it cannot be
    // created; nothing is open then.
    bool open(const QString& fileName);
    bool isOpen() const { return m_file != nullptr; }
    QString fileName() const { return m_fileName; }

    // One line with CR LF; nothing without an open file. A write error shows when the file is closed.
    void writeLine(const QString& line);
    // Puts the page in place of any file of that name. False when a write failed: the page is dropped.
    bool close();
    // Drops the page; a file of that name stays as it was.
    void discard();
    // Why the last open() or close() failed, in German, the file named.
    QString errorString() const { return m_error; }

private:
    std::unique_ptr<SafeFileWrite> m_file;
    QString m_error;
    QString m_fileName;
};

// Opens the report file (an existing one is replaced when the page is closed) and writes everything up
// to "<body>", with the logo lines when `withLogos` asks for them and the pictures lie in the report
// folder `strRptPath` (empty: no folder, so no logos). When the file cannot be created the error box
// is shown and nothing is open; the result says whether the page was begun.
bool BeginHtmlPage(const QString& fileName, bool withLogos, const QString& strRptPath = QString());

// One cell line; empty texts and spans of 0 or less leave their piece out. The text is written as it
// is: the caller escapes what is not markup.
QString HtmlCellLine(const QString& text, const QString& align = QString(), const QString& width = QString(),
                     const QString& cssClass = QString(), const QString& valign = QString(), int rowSpan = 0,
                     const QString& bgColor = QString(), int colSpan = 0);
// Writes HtmlCellLine to the report file.
void WriteHtmlCell(const QString& text, const QString& align = QString(), const QString& width = QString(),
                   const QString& cssClass = QString(), const QString& valign = QString(), int rowSpan = 0,
                   const QString& bgColor = QString(), int colSpan = 0);

// Writes one line of the report's own to the report file.
void WriteHtmlLine(const QString& line);
