#include "ui/print/HtmlView.h"

#include "support/QtPrinters.h"
#include "support/TempFiles.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <gtest/gtest.h>

namespace {

// A page is read in the character set it names; one that names none is UTF-8 when its bytes are, and
// otherwise in the 8-bit code page, as pages of older programs are (Qt takes every such page for UTF-8).
TEST(ReadHtmlFile, CharacterSetOfThePage)
{
    struct Case
    {
        const char* what;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"UTF-8, named", "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">"
                         "</head><body>Zur\xc3\xbc"
                         "ck</body></html>"},
        {"UTF-8, not named", "<html><body>Zur\xc3\xbc"
                             "ck</body></html>"},
        {"UTF-8 with a byte order mark", "\xef\xbb\xbf<html><body>Zur\xc3\xbc"
                                         "ck</body></html>"},
        {"8-bit, not named", "<html><body>Zur\xfc"
                             "ck</body></html>"},
        {"8-bit, named", "<html><head><META charset=\"ISO-8859-1\"></head><body>Zur\xfc"
                         "ck</body></html>"},
    };
    TempFolder dir;
    for (const Case& c : cases) {
        const QString file = dir.write(QStringLiteral("seite.htm"), c.bytes);
        QString html;
        QString error;
        ASSERT_TRUE(ReadHtmlFile(file, html, error)) << c.what;
        EXPECT_TRUE(html.contains(QStringLiteral("<body>Zurück</body>")))
            << c.what << ": " << html.toStdString();
    }
}

// In a window too narrow for the list a word stays whole and the page can be scrolled sideways, as in a
// browser, instead of the word being broken over two lines.
TEST(HtmlView, KeepsWordsWholeInANarrowWindow)
{
    TempFolder dir;
    const QString file = dir.write(
        QStringLiteral("schmal.htm"),
        QStringLiteral("<html><body><table width=100% border=1><tr><td width=10%>Produktpräsentation</td>"
                       "<td width=90%>Stadtfest</td></tr></table></body></html>")
            .toUtf8());
    HtmlView view;
    view.resize(200, 200);
    view.show();
    QApplication::processEvents();
    QString error;
    ASSERT_TRUE(view.loadFile(file, error)) << error.toStdString();
    const QTextBlock block = view.document()->find(QStringLiteral("Produktpräsentation")).block();
    ASSERT_TRUE(block.isValid());
    view.document()->documentLayout()->blockBoundingRect(block); // lays the page out
    EXPECT_EQ(block.layout()->lineCount(), 1);
}

} // namespace
