/*
 * Drives the print preview form through its widgets, keys and modal dialogs, on a generated list
 * page loaded into a fixture-owned HtmlView, and checks navigation, zoom, the two-page view, page
 * images, page setup and printing. Each test gets a fresh temporary folder whose DEMO.CFG holds
 * the stored settings, so writing that file before calling preview changes what the preview uses.
 * Modal dialogs are answered from zero-interval timers that fire inside the dialog's own event
 * loop. Printed PDFs are compared with the preview's pages by page count, page text or rendered
 * ink.
 */
#include "ui/print/TPreviewForm.h"

#include "PreviewTestPages.h"
#include "core/app/IniFile.h"
#include "print/PrintHtmlToPdf.h"
#include "support/PdfText.h"
#include "support/TempFiles.h"
#include "ui/print/HtmlView.h"
#include "ui/print/PreviewPageArea.h"
#include "ui/print/TDlgGoPage.h"
#include "ui/print/TDlgSeiteEinrichten.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Owns the temporary folder and the viewer each preview is built from; the forms a test makes are
// destroyed before them.
class PreviewTest : public testing::Test
{
protected:
    // The preview of a page with `rows` rows, with the settings in this test's .CFG.
    std::unique_ptr<TPreviewForm> preview(int rows)
    {
        QString error;
        // The page is written anew on each call, as list.htm, and loaded into the fixture's
        // viewer, which the form is built from.
        EXPECT_TRUE(m_viewer.loadFile(WriteListPage(m_dir, rows), error)) << error.toStdString();
        // Starts true so the check below sees CreateIt clear it.
        bool cancelled = true;
        auto form = TPreviewForm::CreateIt(nullptr, cancelled, &m_viewer, cfg());
        EXPECT_FALSE(cancelled);
        return form;
    }
    // The file need not exist; without it the preview uses its defaults.
    QString cfg() const { return m_dir.path(QStringLiteral("DEMO.CFG")); }
    template <typename T> static T* child(const QWidget& parent, const char* name)
    {
        // findChild searches all descendants by object name; a missing widget is a non-fatal
        // failure and yields nullptr.
        T* found = parent.findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // The keys of the preview work in the active window.
    static void showActive(QWidget& form)
    {
        form.show();
        QApplication::setActiveWindow(&form);
        // Waits until the window system reports the form active, because key clicks go to the
        // active window.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    // Which of the navigation buttons are enabled, in a fixed order.
    static std::vector<bool> navigation(const TPreviewForm& form)
    {
        std::vector<bool> enabled;
        for (const char* name : {"FirstPageBtn", "PriorPageBtn", "PriorBtn", "NextBtn", "NextPageBtn",
                                 "LastPageBtn", "GoPageBtn"})
            enabled.push_back(child<QWidget>(form, name)->isEnabled());
        return enabled;
    }

    TempFolder m_dir;
    HtmlView m_viewer;
};

TEST_F(PreviewTest, NavigationFollowsTheCurrentPage)
{
    // 300 rows make more than three pages, so there is a page with neighbours on both sides.
    auto form = preview(300);
    const int count = form->pages().pageCount();
    ASSERT_GT(count, 3);
    showActive(*form);
    QLabel* label = child<QLabel>(*form, "PageLabel");
    // FCurPage counts from 0, the label from 1.
    EXPECT_EQ(label->text(), QStringLiteral("Seite 1 von %1").arg(count));
    // On the first page the three backward buttons are off; GoPageBtn is on for every page here.
    EXPECT_EQ(navigation(*form), (std::vector<bool>{false, false, false, true, true, true, true}));

    QTest::keyClick(form.get(), Qt::Key_End);
    EXPECT_EQ(form->FCurPage(), count - 1);
    EXPECT_EQ(label->text(), QStringLiteral("Seite %1 von %1").arg(count));
    EXPECT_EQ(navigation(*form), (std::vector<bool>{true, true, true, false, false, false, true}));
    QTest::keyClick(form.get(), Qt::Key_PageDown); // nothing after the last page
    EXPECT_EQ(form->FCurPage(), count - 1);

    QTest::keyClick(form.get(), Qt::Key_PageUp);
    EXPECT_EQ(form->FCurPage(), count - 2);
    EXPECT_EQ(navigation(*form), (std::vector<bool>{true, true, true, true, true, true, true}));
    QTest::keyClick(form.get(), Qt::Key_Home);
    EXPECT_EQ(form->FCurPage(), 0);
    // Ctrl+N moves to the next page, from 0 to 1.
    QTest::keyClick(form.get(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(form->FCurPage(), 1);
    child<QPushButton>(*form, "PriorBtn")->click();
    EXPECT_EQ(form->FCurPage(), 0);

    // "Zu Seite N gehen" offers the current page and shows the one chosen.
    QTimer::singleShot(0, [count] {
        auto* dialog = qobject_cast<TDlgGoPage*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Zur Seite gehen"));
        auto* number = dialog->findChild<QSpinBox*>(QStringLiteral("PageNumber"));
        EXPECT_EQ(number->value(), 1);
        EXPECT_EQ(number->maximum(), count);
        number->setValue(3);
        QTest::keyClick(number, Qt::Key_Return);
    });
    // The dialog is modal, so this click returns only after the timer above, firing inside the
    // dialog's event loop, has chosen 3; the spin box counts from 1, so 3 leads to FCurPage 2.
    child<QToolButton>(*form, "GoPageBtn")->click();
    EXPECT_EQ(form->FCurPage(), 2);
}

TEST_F(PreviewTest, OnePageDisablesAllNavigation)
{
    auto form = preview(3);
    // Three rows fit on one page.
    ASSERT_EQ(form->pages().pageCount(), 1);
    form->show();
    // With one page even GoPageBtn is off.
    EXPECT_EQ(navigation(*form), std::vector<bool>(7, false));
    EXPECT_EQ(child<QLabel>(*form, "PageLabel")->text(), QStringLiteral("Seite 1 von 1"));
}

// The preview opens maximised; a window manager that leaves it as it is still gets a window one can read
// a page in, not a strip of the toolbar's height.
TEST_F(PreviewTest, OpensMaximisedAndAtAUsableSizeOtherwise)
{
    auto form = preview(300);
    // Maximised placement is asked for before showing; sendPostedEvents lets the window state
    // settle before it is read.
    form->setMaximisedPlacement();
    form->show();
    QApplication::sendPostedEvents();
    EXPECT_TRUE(form->isMaximized());
    const QRect available = form->screen()->availableGeometry();
    // Four fifths of the available width is the lower bound taken for a maximised window.
    EXPECT_GE(form->width(), available.width() * 4 / 5);

    form->showNormal();
    QApplication::sendPostedEvents();
    EXPECT_FALSE(form->isMaximized());
    // The minus one allows for integer rounding of the four-fifths size.
    EXPECT_GE(form->width(), available.width() * 4 / 5 - 1);
    EXPECT_GE(form->height(), available.height() * 4 / 5 - 1);
    EXPECT_TRUE(available.contains(form->geometry()))
        << form->geometry().x() << "," << form->geometry().y() << " " << form->width() << "x"
        << form->height() << " in " << available.width() << "x" << available.height();
    // Fitted to the window, a page is large enough to read at a glance.
    EXPECT_GT(form->Zoom(), 0.2);
    // Every button of the tool bar is within reach.
    for (const QAbstractButton* button : form->findChildren<QAbstractButton*>()) {
        // Each button's rectangle is mapped into form coordinates, so a button cut off by the
        // form's edge fails.
        const QRect inForm(button->mapTo(form.get(), QPoint(0, 0)), button->size());
        EXPECT_TRUE(form->rect().contains(inForm)) << button->objectName().toStdString();
    }
}

TEST_F(PreviewTest, ZoomToolStopsAtTwentyAndAtOneTenth)
{
    auto form = preview(3);
    form->resize(1000, 700);
    form->show();
    PreviewPageArea* page = child<PreviewPageArea>(*form, "PBox1");
    // The zoom tool is checked from the start, so left clicks zoom in and right clicks zoom out.
    ASSERT_TRUE(child<QToolButton>(*form, "ZoomToolBtn")->isChecked());
    for (int click = 0; click < 20; ++click)
        QTest::mouseClick(page, Qt::LeftButton, {}, QPoint(page->width() / 2, page->height() / 2));
    EXPECT_GE(form->Zoom(), 20.0);
    // The bounds allow one step of at most 1.5 past the stop at 20, e.g. 19 × 1.5 = 28.5.
    EXPECT_LT(form->Zoom(), 30.0); // one step from just below 20
    EXPECT_EQ(child<QComboBox>(*form, "ZoomBox")->currentIndex(), zcIndividual);
    // The label shows the zoom as a rounded percentage, e.g. 20.25 shows as 2025%.
    EXPECT_EQ(child<QLabel>(*form, "ZoomLabel")->text(), QString::number(qRound(form->Zoom() * 100)) + '%');
    EXPECT_FALSE(child<QToolButton>(*form, "FitPageBtn")->isChecked());

    for (int click = 0; click < 40; ++click)
        QTest::mouseClick(page, Qt::RightButton, {}, QPoint(page->width() / 2, page->height() / 2));
    // Forty right clicks reach the lower stop; the zoom ends at most one 1.5 step below 0.1.
    EXPECT_LE(form->Zoom(), 0.1);
    EXPECT_GT(form->Zoom(), 0.1 / 1.5);

    // Choosing fit-width sets the combo box and the button together.
    child<QToolButton>(*form, "FitWidthBtn")->click();
    EXPECT_EQ(child<QComboBox>(*form, "ZoomBox")->currentIndex(), zcFitWidth);
    EXPECT_TRUE(child<QToolButton>(*form, "FitWidthBtn")->isChecked());
}

TEST_F(PreviewTest, TwoPagesOnTheLastPageLeaveTheSecondAreaEmpty)
{
    auto form = preview(300);
    form->resize(1200, 700);
    // Active, because End and Home below are key clicks.
    showActive(*form);
    child<QToolButton>(*form, "TwoPageBtn")->click();
    auto* second = child<PreviewPageArea>(*form, "PBox2");
    EXPECT_TRUE(second->isVisible());
    QTest::keyClick(form.get(), Qt::Key_End);
    const QImage empty = second->grab().toImage();
    // The empty second area is painted in the palette's Dark colour, so its centre pixel matches
    // it exactly.
    const QColor background = second->palette().color(QPalette::Dark);
    EXPECT_EQ(empty.pixel(empty.width() / 2, empty.height() / 2), background.rgb());
    QTest::keyClick(form.get(), Qt::Key_Home);
    const QImage shown = second->grab().toImage();
    // On the first page the second area shows page 2, whose paper corner is white.
    EXPECT_EQ(shown.pixelColor(2, 2), QColor(Qt::white));

    child<QComboBox>(*form, "ZoomBox")->setCurrentIndex(6); // 100%: one page again
    EXPECT_FALSE(second->isVisible());
    EXPECT_TRUE(child<QToolButton>(*form, "OnePageBtn")->isChecked());
}

TEST_F(PreviewTest, PageImagesShowTheTextAndTheGrid)
{
    auto form = preview(3);
    const MFPrinter& pages = form->pages();
    const auto render = [&pages](double gridUnits) {
        // An eighth of the paper's size keeps the pixel scan short; the red fill means each white
        // pixel checked below was painted.
        QImage image(pages.paper.width() / 8, pages.paper.height() / 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        QPainter painter(&image);
        // A gridUnits of 0 draws no grid, as render(0) below shows.
        PaintPreviewPage(painter, image.rect(), pages, 0, gridUnits);
        return image;
    };
    const QImage image = render(2.54);
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
    EXPECT_GT(dark, 200) << "no text on the page";
    // The first centimetre line, away from the text (the bottom margin), and white paper beside it.
    const int x = qRound(pages.pixelsPerInchX / 2.54 / 8);
    // Three pixels above the bottom edge, inside the bottom margin where no text is.
    const int y = image.height() - 3;
    const QColor silver(0xC0, 0xC0, 0xC0);
    // Either of two neighbouring columns may carry the line, as its position is rounded.
    EXPECT_TRUE(image.pixelColor(x - 1, y) == silver || image.pixelColor(x, y) == silver);
    EXPECT_EQ(image.pixelColor(x + 3, y), QColor(Qt::white));
    const QImage plain = render(0);
    EXPECT_EQ(plain.pixelColor(x, y), QColor(Qt::white));
    EXPECT_EQ(plain.pixelColor(x - 1, y), QColor(Qt::white));
}

TEST_F(PreviewTest, DefaultsWithoutStoredSettings)
{
    // DEMO.CFG does not exist in the fresh folder, so each value below is a default.
    auto form = preview(3);
    const PrintMargins margins = m_viewer.printMargins();
    EXPECT_EQ((std::vector<double>{margins.left, margins.right, margins.top, margins.bottom}),
              (std::vector<double>{1.5, 1.0, 0.5, 0.5}));
    EXPECT_EQ(form->printer().pageLayout().orientation(), QPageLayout::Portrait);
    EXPECT_LT(form->pages().paper.width(), form->pages().paper.height());
}

TEST_F(PreviewTest, PageSetupEndsWithFourAndTheNextPreviewUsesIt)
{
    auto form = preview(300);
    const int portraitPages = form->pages().pageCount();
    // Two nested zero timers: the outer fires once form->exec runs and clicks PageSetupBtn, whose
    // modal dialog blocks; the inner, queued before that click, fires inside the dialog and fills
    // it in.
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<TDlgSeiteEinrichten*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            EXPECT_DOUBLE_EQ(dialog->findChild<QDoubleSpinBox*>(QStringLiteral("edLinks"))->value(), 1.5);
            dialog->findChild<QDoubleSpinBox*>(QStringLiteral("edLinks"))->setValue(2.4);
            dialog->findChild<QDoubleSpinBox*>(QStringLiteral("edOben"))->setValue(3.0);
            dialog->findChild<QDoubleSpinBox*>(QStringLiteral("edUnten"))->setValue(9.0); // at most 5
            dialog->findChild<QRadioButton*>(QStringLiteral("rbQuerformat"))->click();
            dialog->findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
        });
        child<QPushButton>(*form, "PageSetupBtn")->click();
    });
    // After OK in the setup dialog, exec ends with kPageSetupChanged with no further click.
    EXPECT_EQ(form->exec(), TPreviewForm::kPageSetupChanged);
    // The form is destroyed before the file is read.
    form.reset();

    const IniFile stored(cfg());
    EXPECT_DOUBLE_EQ(stored.readFloat(QStringLiteral("PreviewForm"), QStringLiteral("PrintMarginLeft"), 0),
                     2.4);
    EXPECT_DOUBLE_EQ(stored.readFloat(QStringLiteral("PreviewForm"), QStringLiteral("PrintMarginRight"), 0),
                     1.0);
    // The bottom margin asked as 9 is stored as 5; the right margin keeps its default 1.0, as it
    // was not touched.
    EXPECT_DOUBLE_EQ(stored.readFloat(QStringLiteral("PreviewForm"), QStringLiteral("PrintMarginBottom"), 0),
                     5.0);
    // Landscape is stored as 1.
    EXPECT_EQ(stored.readInteger(QStringLiteral("PreviewForm"), QStringLiteral("SeiteOrientation"), 0), 1);

    // The viewer's margins are cleared, so the values below can only come from DEMO.CFG.
    m_viewer.setPrintMargins({});
    bool cancelled = true;
    auto next = TPreviewForm::CreateIt(nullptr, cancelled, &m_viewer, cfg());
    EXPECT_DOUBLE_EQ(m_viewer.printMargins().left, 2.4);
    EXPECT_DOUBLE_EQ(m_viewer.printMargins().top, 3.0);
    EXPECT_EQ(next->printer().pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_GT(next->pages().paper.width(), next->pages().paper.height());
    // The same page needs more landscape pages than portrait ones.
    EXPECT_GT(next->pages().pageCount(), portraitPages);

    // Closing without a change keeps what is stored, and "Abbruch" in the setup changes nothing.
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<TDlgSeiteEinrichten*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->findChild<QRadioButton*>(QStringLiteral("rbHochformat"))->click();
            dialog->findChild<QPushButton*>(QStringLiteral("CancelBtn"))->click();
        });
        child<QPushButton>(*next, "PageSetupBtn")->click();
        // The Escape comes only after the setup dialog has closed, since the click blocks until
        // then.
        QTest::keyClick(next.get(), Qt::Key_Escape);
    });
    EXPECT_EQ(next->exec(), QDialog::Rejected);
    // Still 1: the portrait choice in the cancelled dialog was not stored.
    EXPECT_EQ(
        IniFile(cfg()).readInteger(QStringLiteral("PreviewForm"), QStringLiteral("SeiteOrientation"), 0), 1);
}

TEST_F(PreviewTest, PrintsAPageRangeToPdf)
{
    auto form = preview(300);
    const int count = form->pages().pageCount();
    ASSERT_GT(count, 3);
    const struct
    {
        int first;
        int last;
        int pages;
    } ranges[] = {{2, 3, 2}, {1, 9999, count}, {count, count, 1}};
    for (const auto& range : ranges) {
        const QString pdf = m_dir.path(QStringLiteral("range%1-%2.pdf").arg(range.first).arg(range.last));
        // Printing goes to a PDF file so the printed page count can be read back.
        form->printer().setOutputFormat(QPrinter::PdfFormat);
        form->printer().setOutputFileName(pdf);
        form->printPages(range.first, range.last);
        EXPECT_EQ(PdfPageCount(pdf), range.pages) << range.first << "-" << range.last;
    }
}

// The three choices the print dialog leaves in the printer: every page, the page shown, a range of pages;
// each printed page is the preview's page of that number.
TEST_F(PreviewTest, PrintsTheRangeThePrintDialogChose)
{
    SKIP_WITHOUT_POPPLER();
    auto form = preview(300);
    const int count = form->pages().pageCount();
    ASSERT_GT(count, 3);
    const auto printTo = [&](const QString& name) {
        const QString pdf = m_dir.path(name);
        form->printer().setOutputFormat(QPrinter::PdfFormat);
        form->printer().setOutputFileName(pdf);
        // printChosenRange prints what the printer's print range says, as the print dialog would
        // leave it.
        form->printChosenRange();
        return PdfPageTexts(pdf);
    };
    form->printer().setPrintRange(QPrinter::AllPages);
    const QStringList all = printTo(QStringLiteral("alle.pdf"));
    ASSERT_EQ(all.size(), count);
    // Makes sure the pages compared below carry the list's text.
    EXPECT_TRUE(all[2].contains(QStringLiteral("Kunde Müller"))) << all[2].toStdString();

    form->ShowPage(2);
    ASSERT_EQ(form->FCurPage(), 2);
    form->printer().setPrintRange(QPrinter::CurrentPage);
    // FCurPage 2 is the third page, so printing the current page gives all[2].
    EXPECT_EQ(printTo(QStringLiteral("aktuelle.pdf")), QStringList{all[2]});

    form->printer().setPrintRange(QPrinter::PageRange);
    form->printer().setFromTo(2, 3);
    // Pages 2 to 3, counting from 1, are all[1] and all[2].
    EXPECT_EQ(printTo(QStringLiteral("bereich.pdf")), all.mid(1, 2));
}

// "Abbruch" of the status box is taken while the pages are made and while they are printed: the preview
// ends cancelled, and the print stops after the page it was on.
TEST_F(PreviewTest, AbbruchStopsMakingAndPrintingThePages)
{
    // Clicks "Abbruch" as soon as the status box shows, the way a click arrives: inside the box's own
    // event processing.
    QTimer abbruch;
    // Interval 0 and repeating: the timer fires on each pass of whatever event loop runs,
    // including the status box's, until it finds the box and clicks.
    abbruch.setInterval(0);
    QObject::connect(&abbruch, &QTimer::timeout, [&abbruch] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == QLatin1String("PrnStatusForm") && widget->isVisible()) {
                widget->findChild<QPushButton*>(QStringLiteral("CancelButton"))->click();
                // Stopping here is what the isActive checks below take as the sign of the click.
                abbruch.stop();
            }
        }
    });
    const auto abbruchOnFirstPage = [&abbruch] { abbruch.start(); };
    QString error;
    ASSERT_TRUE(m_viewer.loadFile(WriteListPage(m_dir, 300), error)) << error.toStdString();
    abbruchOnFirstPage();
    // Starts false so the check below sees CreateIt set it.
    bool cancelled = false;
    auto stopped = TPreviewForm::CreateIt(nullptr, cancelled, &m_viewer, cfg());
    EXPECT_FALSE(abbruch.isActive()); // clicked
    EXPECT_TRUE(cancelled);
    // At most one page is made before the cancel takes effect.
    EXPECT_LE(stopped->pages().pageCount(), 1);

    auto form = preview(300);
    ASSERT_GT(form->pages().pageCount(), 3);
    const QString pdf = m_dir.path(QStringLiteral("abgebrochen.pdf"));
    form->printer().setOutputFormat(QPrinter::PdfFormat);
    form->printer().setOutputFileName(pdf);
    // Started again for the print; the first click had stopped it.
    abbruchOnFirstPage();
    form->printPages(1, 9999);
    EXPECT_FALSE(abbruch.isActive());
    // Fewer pages in the PDF than in the preview show the print stopped early.
    EXPECT_LT(PdfPageCount(pdf), form->pages().pageCount());
}

TEST_F(PreviewTest, PdfOfAPageHasThePagesOfThePreview)
{
    const QString html = WriteListPage(m_dir, 300);
    // Three stored settings: an empty file, landscape, and margins including a decimal comma as in
    // 4,5.
    const struct
    {
        const char* settings;
    } cases[] = {{""},
                 {"[PreviewForm]\r\nSeiteOrientation=1\r\n"},
                 {"[PreviewForm]\r\nPrintMarginTop=4,5\r\nPrintMarginBottom=4\r\nPrintMarginLeft=0\r\n"}};
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        // Written before both the PDF print and the preview, so both read the same settings.
        m_dir.write(QStringLiteral("DEMO.CFG"), c.settings);
        const QString pdf = m_dir.path(QStringLiteral("list%1.pdf").arg(index++));
        QString error;
        ASSERT_TRUE(PrintHtmlToPdf(html, pdf, cfg(), error)) << error.toStdString();
        auto form = preview(300);
        EXPECT_GT(form->pages().pageCount(), 1);
        // The PDF printed without a preview form has as many pages as the preview built with the
        // same settings.
        EXPECT_EQ(PdfPageCount(pdf), form->pages().pageCount());
    }
}

// What a printed page shows: the PDF's first page as pdftoppm draws it against the preview's first page
// image at the same size. Their ink covers about the same share of the page in about the same place (a
// printer of another resolution once got every letter many times too large).
TEST_F(PreviewTest, PdfPageLooksLikeThePreviewPage)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()) {
        // In CI a missing tool fails the test instead of skipping it.
        if (qEnvironmentVariable("CI") == QLatin1String("true"))
            FAIL() << "pdftoppm (poppler-utils) is missing";
        GTEST_SKIP() << "no pdftoppm";
    }
    const QString pdf = m_dir.path(QStringLiteral("look.pdf"));
    QString error;
    ASSERT_TRUE(PrintHtmlToPdf(WriteListPage(m_dir, 60), pdf, cfg(), error)) << error.toStdString();
    QProcess pdftoppm;
    // Renders only page 1, at 40 dots per inch, into one PNG; -singlefile leaves no page number in
    // the name, hence look.png.
    pdftoppm.start(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-f"), QStringLiteral("1"),
                    QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-png"),
                    QStringLiteral("-singlefile"), pdf, m_dir.path(QStringLiteral("look"))});
    // Waits at most 30 seconds.
    ASSERT_TRUE(pdftoppm.waitForFinished(30000));
    const QImage printed(m_dir.path(QStringLiteral("look.png")));
    ASSERT_FALSE(printed.isNull());

    auto form = preview(60);
    // The preview page is painted on white at the PDF image's size, so ink shares and positions
    // compare directly.
    QImage shown(printed.size(), QImage::Format_RGB32);
    shown.fill(Qt::white);
    {
        QPainter painter(&shown);
        PaintPreviewPage(painter, shown.rect(), form->pages(), 0, 0);
    }
    struct Ink
    {
        double share = 0;
        QRect box;
    };
    const auto ink = [](const QImage& image) {
        Ink result;
        int dark = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 128) {
                    ++dark;
                    result.box |= QRect(x, y, 1, 1);
                }
        result.share = double(dark) / (image.width() * image.height());
        return result;
    };
    const Ink p = ink(printed);
    const Ink s = ink(shown);
    // The preview must show some ink, or the comparisons below prove nothing.
    ASSERT_GT(s.share, 0.005);
    // Within half the preview's share, e.g. 0.02 to 0.06 for a preview share of 0.04.
    EXPECT_NEAR(p.share, s.share, s.share * 0.5);
    // A twentieth of the width, e.g. 16 pixels for an image 330 wide.
    const int slack = printed.width() / 20;
    EXPECT_NEAR(p.box.left(), s.box.left(), slack);
    EXPECT_NEAR(p.box.top(), s.box.top(), slack);
    EXPECT_NEAR(p.box.right(), s.box.right(), slack);
    EXPECT_NEAR(p.box.bottom(), s.box.bottom(), slack);
}

TEST_F(PreviewTest, PdfRefusalsAreNamed)
{
    QString error;
    // A missing source file fails, names the file in the error and leaves no PDF.
    EXPECT_FALSE(PrintHtmlToPdf(m_dir.path(QStringLiteral("fehlt.htm")), m_dir.path(QStringLiteral("a.pdf")),
                                cfg(), error));
    EXPECT_TRUE(error.contains(QStringLiteral("fehlt.htm"))) << error.toStdString();
    EXPECT_FALSE(QFile::exists(m_dir.path(QStringLiteral("a.pdf"))));

    error.clear();
    // A target inside folders that do not exist fails, and the error names the full target path.
    const QString unwritable = m_dir.path(QStringLiteral("kein/Ordner/a.pdf"));
    EXPECT_FALSE(PrintHtmlToPdf(WriteListPage(m_dir, 3), unwritable, cfg(), error));
    EXPECT_TRUE(error.contains(unwritable)) << error.toStdString();
}

} // namespace
