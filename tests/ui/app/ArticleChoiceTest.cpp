#include "DemoData.h"
#include "support/DemoWindow.h"
#include "support/RecordingFeedback.h"
#include "ui/app/TFrmMain.h"
#include "ui/dispo/DispoGrid.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// What a planner meets before and after choosing an article: a grid that says what to do, and an
// article the database does not have said as such instead of a grid of zeros read as "fully booked".
class ArticleChoiceTest : public DemoWindowTest
{
protected:
    DispoGrid* grid() const { return field<DispoGrid>("grfDispo"); }
    void typeArticle(const QString& number)
    {
        auto* edit = field<QLineEdit>("editEinzelnerArtikelArtNr");
        edit->clear();
        QTest::keyClicks(edit, number);
        QTest::keyClick(edit, Qt::Key_Return);
    }
};

TEST_F(ArticleChoiceTest, FirstScreenSaysHowToChooseAnArticle)
{
    EXPECT_TRUE(m_window->FDispo().empty());
    EXPECT_EQ(grid()->emptyText(), QStringLiteral("Kein Artikel gewählt: Artikelnummer eingeben und Enter "
                                                  "drücken oder über „Suchen“ einen Artikel wählen."));
    EXPECT_EQ(field<QLineEdit>("editEinzelnerArtikelArtNr")->placeholderText(),
              QStringLiteral("Artikelnummer"));
    EXPECT_EQ(field<QLabel>("labEinzelnerArtikelArtNr")->text(), QStringLiteral("Artikel:"));
    // The hint is painted: some dark text pixels right of the single empty column, in the bar band.
    const QImage painted = grid()->viewport()->grab().toImage();
    const QRect band(grid()->cellRect(4, 0).right() + 10, grid()->cellRect(4, 0).top(), painted.width() / 2,
                     3 * DispoGrid::kDefaultRowHeight);
    int dark = 0;
    for (int y = band.top(); y <= band.bottom() && y < painted.height(); ++y)
        for (int x = band.left(); x <= band.right() && x < painted.width(); ++x)
            dark += qGray(painted.pixel(x, y)) < 100 ? 1 : 0;
    EXPECT_GT(dark, 50);
}

TEST_F(ArticleChoiceTest, UnknownArticleIsSaidAndDrawsNoGrid)
{
    typeArticle(QStringLiteral("LS-1000"));
    ASSERT_FALSE(m_window->FDispo().empty());
    ASSERT_FALSE(field<QLineEdit>("editEinzelnerArtikelTyp")->text().isEmpty());
    EXPECT_TRUE(m_feedback.messages.empty());

    typeArticle(QStringLiteral("LS-100"));
    const QString message = QStringLiteral("Der Artikel \"LS-100\" wurde nicht gefunden.");
    ASSERT_EQ(m_feedback.messages.size(), 1u);
    EXPECT_EQ(m_feedback.messages[0].text, message);
    EXPECT_EQ(m_feedback.messages[0].kind, MsgKind::Error);
    EXPECT_TRUE(m_window->FDispo().empty());
    EXPECT_EQ(grid()->columnCount(), 1);
    EXPECT_EQ(grid()->emptyText(), message);
    // Neither the old article's figures nor a row of zeros stay beside the empty grid.
    EXPECT_TRUE(field<QLineEdit>("editEinzelnerArtikelTyp")->text().isEmpty());
    EXPECT_TRUE(field<QLabel>("labGesBestand")->text().isEmpty());
    EXPECT_EQ(field<QLineEdit>("editEinzelnerArtikelArtNr")->text(), QStringLiteral("LS-100"));

    // A known article afterwards is shown again, and the grid no longer says anything.
    typeArticle(QStringLiteral("LS-1000"));
    EXPECT_FALSE(m_window->FDispo().empty());
    EXPECT_TRUE(grid()->emptyText().isEmpty());
    EXPECT_FALSE(field<QLabel>("labGesBestand")->text().isEmpty());
}

TEST_F(ArticleChoiceTest, RequestForAnUnknownArticleIsSaidOnce)
{
    request(QStringLiteral("XX-9999|01.12.2026|10.12.2026"));
    ASSERT_EQ(m_feedback.messages.size(), 1u);
    EXPECT_EQ(m_feedback.messages[0].text, QStringLiteral("Der Artikel \"XX-9999\" wurde nicht gefunden."));
    EXPECT_TRUE(m_window->FDispo().empty());
    EXPECT_TRUE(field<QLineEdit>("editEinzelnerArtikelTyp")->text().isEmpty());
}

// The title bar and the status bar of a first window lie on the screen, whatever frame the window
// system adds (the test screen is narrower than the window's least width, so only its height counts).
TEST_F(ArticleChoiceTest, FirstWindowFitsTheScreenWithItsFrame)
{
    QCoreApplication::processEvents();
    const QRect available = m_window->screen()->availableGeometry();
    const QRect frame = m_window->frameGeometry();
    const auto shown = [&] {
        return QStringLiteral("frame %1,%2 %3x%4 in %5x%6")
            .arg(frame.x())
            .arg(frame.y())
            .arg(frame.width())
            .arg(frame.height())
            .arg(available.width())
            .arg(available.height())
            .toStdString();
    };
    EXPECT_GE(frame.top(), available.top()) << shown();
    EXPECT_LE(frame.bottom(), available.bottom()) << shown();
    if (m_window->minimumWidth() <= available.width()) {
        EXPECT_GE(frame.left(), available.left()) << shown();
        EXPECT_LE(frame.right(), available.right()) << shown();
    }
    QStatusBar* status = m_window->statusBar();
    EXPECT_LE(status->mapToGlobal(QPoint(0, status->height())).y(), available.bottom() + 1) << shown();
}

} // namespace
