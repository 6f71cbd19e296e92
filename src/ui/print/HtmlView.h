#pragma once

#include "ui/print/PreviewSettings.h"

#include <QTextBrowser>

class QTextDocument;

// The text of a local HTML page: its own character set when it declares one, else UTF-8, else the
// 8-bit code page. False with a German reason when the file cannot be read.
bool ReadHtmlFile(const QString& file, QString& html, QString& error);
// Reads a local HTML page as the HTML view shows it (ReadHtmlFile, then SetReportHtml). Links and
// pictures are found beside the file. False with a German reason when the file cannot be read.
bool LoadHtmlFile(QTextDocument& document, const QString& file, QString& error);

// Fonts of the report view: Arial 11, Courier New for preformatted text.
void ApplyHtmlViewFonts(QTextDocument& document);

// The HTML view of the reports: a read-only browser of local pages that the print preview paginates,
// with its print margins.
class HtmlView : public QTextBrowser
{
    Q_OBJECT

public:
    explicit HtmlView(QWidget* parent = nullptr);

    const PrintMargins& printMargins() const { return m_margins; }
    void setPrintMargins(const PrintMargins& margins) { m_margins = margins; }

    // Shows the page and scrolls to its top; on failure the view keeps what it showed.
    bool loadFile(const QString& file, QString& error);

private:
    PrintMargins m_margins;
};
