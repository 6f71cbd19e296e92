#include "print/ReportPageFile.h"

#include "print/ReportHtml.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextDocument>
#include <QUrl>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(HtmlView)
};

// Report pages are small; anything larger is not one of ours.
constexpr qint64 kMaxPageBytes = 64 * 1024 * 1024;

// Qt answers UTF-8 for a page that names no character set, so the page's own naming is looked for: a
// byte order mark or a charset in the head, where browsers look for it.
bool DeclaresCharacterSet(const QByteArray& bytes)
{
    constexpr qsizetype kHeadBytes = 1024;
    static const QRegularExpression meta(QStringLiteral("<meta\\b[^>]*charset"),
                                         QRegularExpression::CaseInsensitiveOption);
    return QStringConverter::encodingForData(bytes).has_value() ||
           meta.match(QString::fromLatin1(bytes.left(kHeadBytes))).hasMatch();
}

QString DecodePage(const QByteArray& bytes)
{
    QStringDecoder declared = QStringDecoder::decoderForHtml(bytes);
    if (declared.isValid() && DeclaresCharacterSet(bytes))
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
        error = Text::tr("Die Seite '%1' kann nicht gelesen werden.").arg(file);
        return false;
    }
    if (input.size() > kMaxPageBytes) {
        error = Text::tr("Die Seite '%1' ist zu groß für die Anzeige.").arg(file);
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
    SetReportHtml(document, html);
    return true;
}

void ApplyHtmlViewFonts(QTextDocument& document)
{
    document.setDefaultFont(QFont(QStringLiteral("Arial"), 11));
    document.setDefaultStyleSheet(QStringLiteral("pre { font-family: 'Courier New'; }"));
}
