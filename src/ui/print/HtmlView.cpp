#include "ui/print/HtmlView.h"

#include "print/ReportHtml.h"

#include <QFileInfo>
#include <QScrollBar>
#include <QTextDocument>
#include <QUrl>

HtmlView::HtmlView(QWidget* parent) : QTextBrowser(parent)
{
    setOpenLinks(false);
    // As a browser: a word too long for its column widens the page rather than being broken.
    setWordWrapMode(QTextOption::WordWrap);
    ApplyHtmlViewFonts(*document());
    QPalette colours = palette();
    colours.setColor(QPalette::Base, colours.color(QPalette::Window));
    setPalette(colours);
}

bool HtmlView::loadFile(const QString& file, QString& error)
{
    QString html;
    if (!ReadHtmlFile(file, html, error))
        return false;
    document()->setBaseUrl(QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()));
    setHtml(WithFontSizesInPoints(html));
    FitReportDocument(*document());
    verticalScrollBar()->setValue(0);
    return true;
}
