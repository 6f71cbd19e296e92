/*
 * Tests the branch stock dialog as opened from a demo main window that already has the showcase
 * article entered. Each test goes through withDialog, which queues its check on a zero timer and
 * then clicks the main window's button, so the check runs inside the modal dialog's loop. The
 * checks cover the dialog's labels, the grid and its calculated column, the rendered list and the
 * page file it leaves behind. They also cover the column width kept from one opening to the next
 * and the print preview reached through the status window.
 */
#include "ui/reports/TDlgMArtFilBest.h"

#include "DemoData.h"
#include "support/DemoWindow.h"
#include "support/RecordingFeedback.h"
#include "ui/lists/ListTableModel.h"
#include "ui/print/HtmlView.h"
#include "ui/print/TPreviewForm.h"
#include "ui/reports/BranchStockGrid.h"

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class BranchStockDialogTest : public DemoInstallationTest
{
protected:
    void SetUp() override
    {
        DemoInstallationTest::SetUp();
        // Typing the article number and pressing Return in the single-article field gives the
        // dialog, opened later from the button, an article to show.
        m_window = StartDemoWindow(*s_dir);
        auto* number = m_window->findChild<QLineEdit*>(QStringLiteral("editEinzelnerArtikelArtNr"));
        number->setText(QLatin1String(kShowcaseArticle));
        QTest::keyClick(number, Qt::Key_Return);
    }
    // Opens the dialog from the main window's button and hands it to `check` while it is shown.
    void withDialog(const std::function<void(TDlgMArtFilBest&)>& check)
    {
        bool seen = false;
        // click() blocks in the modal dialog's event loop, so the check has to be queued before
        // the click to run while the dialog is shown.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<TDlgMArtFilBest*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            seen = true;
            check(*dialog);
            // Escape closes the dialog if the check left it open, so the button's click returns
            // and the test can go on.
            if (dialog->isVisible())
                QTest::keyClick(dialog, Qt::Key_Escape);
        });
        m_window->findChild<QToolButton*>(QStringLiteral("btnShowFilBestand"))->click();
        // seen stays false when no TDlgMArtFilBest was the active modal widget as the timer fired,
        // so a button that opens nothing fails here.
        EXPECT_TRUE(seen);
    }

    RecordingFeedback m_feedback;
    std::unique_ptr<TFrmMain> m_window;
};

TEST_F(BranchStockDialogTest, ShowsTheArticlesBranchRowsAndItsList)
{
    withDialog([](TDlgMArtFilBest& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Lagerbestände"));
        EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("labArtNr"))->text(),
                  QLatin1String(kShowcaseArticle));
        EXPECT_FALSE(dialog.findChild<QLabel*>(QStringLiteral("labTyp"))->text().isEmpty());

        const ListTableModel* rows = dialog.grid()->rows();
        ASSERT_GT(rows->rowCount(), 0);
        QTableView* view = dialog.grid()->view();
        EXPECT_EQ(view->model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
                  QStringLiteral("Lager/Filiale"));
        // The calculated column: disposable stock minus the owner's stock.
        const int difference = 7;
        // Each row of the model supplies both stock fields; the view's column 7 shows their
        // difference as text, which is parsed back to a number for the comparison.
        for (int row = 0; row < rows->rowCount(); ++row) {
            const double expected =
                rows->value(row, QStringLiteral("BESTANDSOLL")).toDouble() -
                rows->value(row, QStringLiteral("ARTIKEL_BESITZER_BESTANDSOLL")).toDouble();
            EXPECT_EQ(view->model()->index(row, difference).data().toString().toDouble(), expected) << row;
        }

        const QString page = dialog.viewer()->toPlainText();
        EXPECT_TRUE(page.contains(QStringLiteral("Filialbestandsliste")));
        EXPECT_TRUE(page.contains(QLatin1String(kShowcaseArticle)));
    });
    // The page file is written into the user directory from the session's ini and must still exist
    // after the dialog has closed.
    EXPECT_TRUE(QFile::exists(m_window->session().ini.strUserDir + QStringLiteral("/TempMArtFilBest.htm")));
    // RecordingFeedback gathers the messages shown to the user; this path must show none.
    EXPECT_TRUE(m_feedback.messages.empty());
}

// On paper the list's titles stay whole, each on one line, however narrow the page.
TEST_F(BranchStockDialogTest, TheListsTitlesNeverBreak)
{
    withDialog([](TDlgMArtFilBest& dialog) {
        // The check lays out a clone at each width, which leaves the shown viewer's own document
        // unchanged.
        const std::unique_ptr<QTextDocument> page(dialog.viewer()->document()->clone());
        for (const int width : {500, 700, 1000}) {
            page->setTextWidth(width);
            page->size(); // laid out
            for (const char* title : {"AuftrNr.", "Menge", "Rest"}) {
                const QTextCursor found = page->find(QString::fromUtf8(title));
                ASSERT_FALSE(found.isNull()) << title;
                // A title that wrapped would give the block holding it a second layout line, so
                // exactly one line means it stayed whole at 500, 700 and 1000.
                EXPECT_EQ(found.block().layout()->lineCount(), 1) << title << " at " << width;
            }
        }
    });
}

TEST_F(BranchStockDialogTest, ClosingKeepsTheGridLayout)
{
    withDialog([](TDlgMArtFilBest& dialog) {
        // Column 5 is set to 233 pixels before the finish button closes the dialog as accepted.
        // The second withDialog opens a new dialog, which must come up with that width again.
        dialog.grid()->view()->horizontalHeader()->resizeSection(5, 233);
        dialog.findChild<QPushButton*>(QStringLiteral("btnBeenden"))->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    });
    withDialog([](TDlgMArtFilBest& dialog) { EXPECT_EQ(dialog.grid()->view()->columnWidth(5), 233); });
}

TEST_F(BranchStockDialogTest, PrintOpensThePreviewOfTheList)
{
    withDialog([](TDlgMArtFilBest& dialog) {
        // The pages are made first, with the status window, then the preview is shown.
        bool seen = false;
        // whenShown re-arms itself every 20 ms until the preview is the active modal widget,
        // because the status window that builds the pages comes first. It captures itself by
        // reference for that.
        std::function<void()> whenShown = [&] {
            auto* preview = qobject_cast<TPreviewForm*>(QApplication::activeModalWidget());
            if (!preview) {
                QTimer::singleShot(20, whenShown);
                return;
            }
            seen = true;
            EXPECT_EQ(preview->windowTitle(), QStringLiteral("Vorschau"));
            EXPECT_TRUE(preview->isMaximized());
            EXPECT_GE(preview->pages().pageCount(), 1);
            // Rejecting the preview ends its loop, so the print button's click returns and seen
            // can be checked.
            preview->reject();
        };
        QTimer::singleShot(0, whenShown);
        dialog.findChild<QPushButton*>(QStringLiteral("btnDrucken"))->click();
        EXPECT_TRUE(seen);
    });
}

} // namespace
