#include "ui/print/HtmlView.h"

#include <QFile>
#include <QFileInfo>
#include <QScrollBar>
#include <QStringDecoder>
#include <QTextDocument>
#include <QUrl>

namespace {

// Report pages are small; anything larger is not one of ours.
constexpr qint64 kMaxPageBytes = 64 * 1024 * 1024;

QString DecodePage(const QByteArray& bytes)
{
    QStringDecoder declared = QStringDecoder::decoderForHtml(bytes);
    if (declared.isValid() && QStringConverter::encodingForHtml(bytes).has_value())
        return declared.decode(bytes);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return QString::fromLatin1(bytes);
}

} // namespace

bool ReadHtmlFile(const QString& file, QString& html, QString& error)
{
    QFile input(file);
    if (!QFileInfo(file).isFile() || !input.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("Die Seite '%1' kann nicht gelesen werden.").arg(file);
        return false;
    }
    if (input.size() > kMaxPageBytes) {
        error = QStringLiteral("Die Seite '%1' ist zu groß für die Anzeige.").arg(file);
        return false;
    }
    html = DecodePage(input.readAll());
    return true;
}

bool LoadHtmlFile(QTextDocument& document, const QString& file, QString& error)
{
    QString html;
    if (!ReadHtmlFile(file, html, error))
        return false;
    document.setBaseUrl(QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()));
    document.setHtml(html);
    return true;
}

void ApplyHtmlViewFonts(QTextDocument& document)
{
    document.setDefaultFont(QFont(QStringLiteral("Arial"), 11));
    document.setDefaultStyleSheet(QStringLiteral("pre { font-family: 'Courier New'; }"));
}

HtmlView::HtmlView(QWidget* parent) : QTextBrowser(parent)
{
    setOpenLinks(false);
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
    setHtml(html);
    verticalScrollBar()->setValue(0);
    return true;
}
