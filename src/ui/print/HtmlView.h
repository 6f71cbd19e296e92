#pragma once

#include "print/PreviewSettings.h"
#include "print/ReportPageFile.h"

#include <QTextBrowser>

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
