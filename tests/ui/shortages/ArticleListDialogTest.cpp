/*
 * Drives the demo installation's main window through its shortage and free-article menu actions,
 * and checks the list dialog they open, the status bar, the cancel button and the messages
 * recorded. Each test sets a period, triggers an action and lets an OnDialog watcher pass the
 * opened dialog to a callback. It then waits with QTRY for both the callback's result and the
 * background scan to finish before checking. A FileLock on the demo database keeps the scan
 * waiting, so the window can be watched while the scan runs. FreeArticlesRun pairs two watchers:
 * one answers the choice dialog and the other acts on the list.
 */
#include "ui/shortages/ArticleListDialog.h"

#include "core/app/Today.h"
#include "core/dispo/BackgroundShortageScan.h"
#include "support/DemoWindow.h"
#include "support/OnDialog.h"
#include "support/QtPrinters.h"
#include "support/RecordingFeedback.h"
#include "support/SqliteFileLock.h"
#include "ui/app/MainStatusBar.h"
#include "ui/app/TFrmMain.h"
#include "ui/dispo/DateEdit.h"
#include "ui/shortages/FreeArticlesChoice.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Counts the paint events a widget gets.
class PaintCounter : public QObject
{
public:
    // Installs the counter as the widget's event filter, so every event the widget receives passes
    // through eventFilter first.
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Adds one only for Paint events; returning false lets the widget still handle every event
        // itself.
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// Each test gets a fresh demo window built on the shared directory s_dir, and m_feedback collects
// the messages the code reports, which the tests expect to be empty or exactly one.
class ShortagesDialogTest : public DemoInstallationTest
{
protected:
    void SetUp() override
    {
        DemoInstallationTest::SetUp();
        m_window = StartDemoWindow(*s_dir);
        // Four months from six weeks ago, as a refresh with that choice shows them.
        m_window->findChild<DateEdit*>(QStringLiteral("ddateDispoDatumVon"))->setDate(Today().addDays(-40));
        m_window->findChild<QComboBox*>(QStringLiteral("cbBereich"))->setCurrentIndex(6);
    }

    // findChild returns null when no child has that name and type, and the tests dereference the
    // result directly.
    template <typename T> T* child(const char* name) const
    {
        return m_window->findChild<T*>(QLatin1String(name));
    }
    // Only triggers the action; the scan then runs in the background, so callers wait with QTRY
    // before checking results.
    void startScan() { child<QAction>("menFehlmengen")->trigger(); }
    void startFreeScan() { child<QAction>("menFreieArtikel")->trigger(); }
    // Loads the article's grid through the single-article field and its refresh button, then
    // returns the lowest Dispo over FDispo; for days of 3, -1 and 5 it returns -1, and for an
    // empty grid it returns infinity. This replaces the article the window shows.
    double LowestDispoOf(const QString& article)
    {
        child<QLineEdit>("editEinzelnerArtikelArtNr")->setText(article);
        child<QPushButton>("btnEinzelnerArtikelRefresh")->click();
        double lowest = std::numeric_limits<double>::infinity();
        for (const TATDispo& day : m_window->FDispo())
            lowest = std::min(lowest, day.Dispo);
        return lowest;
    }
    // Found by type, not by name; it can be null before a scan exists, so a wait that may start
    // that early checks for null first.
    BackgroundShortageScan* scan() const { return m_window->findChild<BackgroundShortageScan*>(); }

    RecordingFeedback m_feedback;
    std::unique_ptr<TFrmMain> m_window;
};

// Reads display texts in the model's current row order, so after a sort it yields the sorted
// order.
QStringList Column(const QAbstractItemModel* model, int column)
{
    QStringList values;
    for (int row = 0; row < model->rowCount(); ++row)
        values << model->index(row, column).data().toString();
    return values;
}

// The list of the window's period; sorted by first short day, by any column on a title click; a double
// click shows the article's grid. The scan's progress is shown in the status bar meanwhile.
TEST_F(ShortagesDialogTest, ListsShortArticlesAndShowsTheOneTaken)
{
    QString taken;
    QStringList firstDays;
    QStringList byNumber;
    const OnDialog<ArticleListDialog> onDialog([&](ArticleListDialog* dialog) {
        auto* table = dialog->findChild<QTableView*>(QStringLiteral("grdFehlmengen"));
        const QAbstractItemModel* model = table->model();
        // An ASSERT inside the callback returns only from the lambda; `taken` then stays empty and
        // the wait below times out.
        ASSERT_GT(model->rowCount(), 1);
        for (int row = 0; row < model->rowCount(); ++row)
            firstDays << model->index(row, 2).data(Qt::UserRole).toDate().toString(Qt::ISODate);
        // Sorting column 0 is what a click on that column's title does.
        table->sortByColumn(0, Qt::AscendingOrder);
        byNumber = Column(model, 0);
        const QModelIndex last = model->index(model->rowCount() - 1, 0);
        taken = last.data().toString();
        // Scrolling first puts the last row inside the viewport, so visualRect gives a point that
        // really hits it; the single click selects and the double click opens the grid.
        table->scrollTo(last);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(last).center());
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(last).center());
    });
    auto* statusBar = child<MainStatusBar>("panStatus");
    QStringList progressShown;
    // Records only texts set while the progress bar is visible, so the first entry is the scan's
    // first progress message.
    QObject::connect(statusBar, &QStatusBar::messageChanged, [&](const QString& text) {
        if (statusBar->findChild<QProgressBar*>()->isVisibleTo(statusBar))
            progressShown << text;
    });

    startScan();
    // Both conditions are needed, because the dialog callback can finish before the scan reports
    // that it has stopped.
    QTRY_VERIFY_WITH_TIMEOUT(!taken.isEmpty() && !scan()->isRunning(), 60000);
    EXPECT_TRUE(std::is_sorted(firstDays.begin(), firstDays.end()));
    EXPECT_TRUE(std::is_sorted(byNumber.begin(), byNumber.end()));
    // The double click has put the taken article number into the single-article field.
    EXPECT_EQ(child<QLineEdit>("editEinzelnerArtikelArtNr")->text(), taken);
    ASSERT_FALSE(m_window->FDispo().empty());
    // The article taken runs short in the grid too.
    EXPECT_TRUE(std::any_of(m_window->FDispo().begin(), m_window->FDispo().end(),
                            [](const TATDispo& day) { return day.Dispo < 0; }));
    ASSERT_FALSE(progressShown.isEmpty());
    EXPECT_TRUE(progressShown.front().startsWith(QStringLiteral("Fehlmengen: 0 von ")))
        << progressShown.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(child<QPushButton>("btnAbbrechen")->isVisible());
    EXPECT_TRUE(m_feedback.messages.empty());
}

// While the scan waits for the database the window paints and takes clicks; "Abbrechen" ends it, and
// nothing of it shows up later.
TEST_F(ShortagesDialogTest, TheWindowGoesOnWhileItScansAndACancelledScanShowsNothing)
{
    const OnDialog<ArticleListDialog> onDialog([](ArticleListDialog* dialog) { dialog->reject(); });
    // While the lock is held the scan cannot read the database, so it stays running for all the
    // checks that follow.
    FileLock lock(s_dir->path(QStringLiteral("demo.sqlite")));
    ASSERT_TRUE(lock.held());
    startScan();
    ASSERT_NE(scan(), nullptr);
    ASSERT_TRUE(scan()->isRunning());
    auto* cancel = child<QPushButton>("btnAbbrechen");
    EXPECT_TRUE(cancel->isVisible());
    EXPECT_FALSE(child<QComboBox>("cboMandantenLocations")->isEnabled());

    auto* statusBar = child<MainStatusBar>("panStatus");
    // A paint and a click handled while the scan is still running show that the event loop was not
    // blocked.
    const PaintCounter painted(statusBar);
    statusBar->update();
    QTRY_VERIFY(painted.paints > 0);
    QTest::mouseClick(child<QPushButton>("btnFarben"), Qt::LeftButton);
    QTRY_VERIFY(child<QWidget>("panLegendeFarben")->isVisible());
    EXPECT_TRUE(scan()->isRunning());

    QTest::mouseClick(cancel, Qt::LeftButton);
    // Cancelling takes effect at once: no wait is needed before checking isRunning.
    EXPECT_FALSE(scan()->isRunning());
    EXPECT_EQ(statusBar->currentMessage(), QStringLiteral("Die Suche nach Fehlmengen wurde abgebrochen."));
    EXPECT_FALSE(cancel->isVisible());
    EXPECT_TRUE(child<QComboBox>("cboMandantenLocations")->isEnabled());
    EXPECT_EQ(statusBar->progress(), 0);

    // After the lock is released the cancelled work can end; processEvents delivers anything it
    // queued, and the unchanged message and zero dialogs show that nothing of it reached the
    // window.
    lock.release();
    QTRY_VERIFY_WITH_TIMEOUT(scan()->isIdle(), 60000);
    QCoreApplication::processEvents();
    EXPECT_EQ(onDialog.shown, 0);
    EXPECT_EQ(statusBar->currentMessage(), QStringLiteral("Die Suche nach Fehlmengen wurde abgebrochen."));
    EXPECT_TRUE(m_feedback.messages.empty());
}

// A period in which nothing runs short says so, naming the period, and opens no list.
TEST_F(ShortagesDialogTest, NothingShortIsSaidInsteadOfAnEmptyList)
{
    const OnDialog<ArticleListDialog> onDialog([](ArticleListDialog* dialog) { dialog->reject(); });
    // The end first, so that the period never runs backwards (which the window would ask about).
    m_window->findChild<DateEdit*>(QStringLiteral("ddateDispoDatumBis"))->setDate(QDate(2090, 9, 5));
    m_window->findChild<DateEdit*>(QStringLiteral("ddateDispoDatumVon"))->setDate(QDate(2090, 3, 1));
    startScan();
    QTRY_VERIFY_WITH_TIMEOUT(scan()->isIdle(), 60000);
    QCoreApplication::processEvents();
    EXPECT_EQ(onDialog.shown, 0);
    // Exactly one Information message is expected; its dates are formatted as dd.MM.yyyy.
    ASSERT_EQ(m_feedback.messages.size(), 1u);
    EXPECT_EQ(m_feedback.messages[0].kind, MsgKind::Information);
    EXPECT_EQ(
        m_feedback.messages[0].text,
        QStringLiteral("Im Zeitraum vom 01.03.2090 bis 05.09.2090, Filiale ZENT wird kein Artikel knapp."))
        << m_feedback.messages[0].text.toStdString();
}

// Escape closes the window whatever runs: the scan still reading is ended with it, and says nothing.
TEST_F(ShortagesDialogTest, ClosingTheWindowEndsARunningScan)
{
    const OnDialog<ArticleListDialog> onDialog([](ArticleListDialog* dialog) { dialog->reject(); });
    FileLock lock(s_dir->path(QStringLiteral("demo.sqlite")));
    ASSERT_TRUE(lock.held());
    startScan();
    ASSERT_TRUE(scan()->isRunning());
    lock.release();
    // Destroys the window while the scan is running; processEvents then delivers anything the scan
    // left queued.
    m_window.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(onDialog.shown, 0);
    EXPECT_TRUE(m_feedback.messages.empty());
}

// Picks the group and the minimum in the choice, then runs `act` on the list.
class FreeArticlesRun
{
public:
    // The choice callback first records what the dialog offered when it opened, then selects the
    // group entry by its data and the minimum, and accepts. It captures `this`, so the object must
    // stay where it was built while the choice can open.
    FreeArticlesRun(const QStringList& group, int minimum, std::function<void(ArticleListDialog*)> act)
        : m_choice([this, group, minimum](FreeArticlesChoice* choice) {
              auto* groups = choice->findChild<QComboBox*>(QStringLiteral("cboGruppe"));
              auto* least = choice->findChild<QSpinBox*>(QStringLiteral("edtMindestens"));
              shownGroup = groups->currentData().toStringList();
              shownMinimum = least->value();
              groups->setCurrentIndex(groups->findData(group));
              least->setValue(minimum);
              choice->accept();
          }),
          m_list(std::move(act))
    {
    }

    QStringList shownGroup; // what the choice offered when it opened
    // Value the minimum spin box held when the choice opened.
    int shownMinimum = 0;
    // Number of lists that opened, as counted by m_list.
    int listsShown() const { return m_list.shown; }

private:
    OnDialog<FreeArticlesChoice> m_choice;
    OnDialog<ArticleListDialog> m_list;
};

using FreeArticlesTest = ShortagesDialogTest;

// The list holds the group's articles whose grid never falls below the minimum in the window's period, in
// article order; the one taken is shown, and an article of the group left out does fall below it. The
// choice is offered again the next time.
TEST_F(FreeArticlesTest, ListsTheArticlesOfTheGroupThatStayAtTheMinimum)
{
    // Upper group first, then group: the order of OBERGRUPPE and GRUPPE in the query below.
    const QStringList group{QStringLiteral("Beschallung"), QStringLiteral("Lautsprecher")};
    QStringList listed;
    QString taken;
    FreeArticlesRun run(group, 2, [&](ArticleListDialog* dialog) {
        EXPECT_EQ(dialog->objectName(), QStringLiteral("DlgFreieArtikel"));
        auto* table = dialog->findChild<QTableView*>(QStringLiteral("grdFreieArtikel"));
        listed = Column(table->model(), 0);
        ASSERT_FALSE(listed.isEmpty());
        const QModelIndex first = table->model()->index(0, 0);
        taken = first.data().toString();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(first).center());
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(first).center());
    });
    startFreeScan();
    QTRY_VERIFY_WITH_TIMEOUT(!taken.isEmpty() && !scan()->isRunning(), 60000);
    // The first run offers an empty group and a minimum of 1; the second run must offer the values
    // picked here.
    EXPECT_EQ(run.shownGroup, QStringList());
    EXPECT_EQ(run.shownMinimum, 1);
    EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end()));
    EXPECT_EQ(child<QLineEdit>("editEinzelnerArtikelArtNr")->text(), taken);
    // After the double click the grid shows the taken article, and every one of its days must hold
    // at least 2.
    for (const TATDispo& day : m_window->FDispo())
        EXPECT_GE(day.Dispo, 2) << day.Datum.toString(Qt::ISODate).toStdString();

    const QString database = s_dir->path(QStringLiteral("demo.sqlite"));
    QStringList leftOut;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("groups"));
        db.setDatabaseName(database);
        ASSERT_TRUE(db.open());
        QSqlQuery articles(db);
        ASSERT_TRUE(
            articles.exec(QStringLiteral("SELECT ARTNR FROM MART WHERE OBERGRUPPE='Beschallung' AND "
                                         "GRUPPE='Lautsprecher' AND (INAKTIV <> 1 OR INAKTIV IS NULL)")));
        while (articles.next())
            leftOut << articles.value(0).toString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("groups"));
    // removeOne checks that each listed article belongs to the group and leaves in leftOut only
    // the group's articles that were not listed.
    for (const QString& article : listed)
        EXPECT_TRUE(leftOut.removeOne(article)) << article.toStdString() << " is of another group";
    ASSERT_FALSE(leftOut.isEmpty());
    // A left-out article must fall below the minimum somewhere in its own grid, which is why it
    // was excluded.
    EXPECT_LT(LowestDispoOf(leftOut.front()), 2) << leftOut.front().toStdString();

    FreeArticlesRun again(group, 2, [](ArticleListDialog* dialog) { dialog->reject(); });
    startFreeScan();
    QTRY_VERIFY_WITH_TIMEOUT(again.listsShown() == 1 && scan()->isIdle(), 60000);
    EXPECT_EQ(again.shownGroup, group);
    EXPECT_EQ(again.shownMinimum, 2);
    EXPECT_TRUE(m_feedback.messages.empty());
}

// No article with that many pieces free: said, naming the period and the minimum, and no list opens.
TEST_F(FreeArticlesTest, NothingFreeIsSaidInsteadOfAnEmptyList)
{
    // A minimum so large that no article reaches it on every day.
    FreeArticlesRun run({}, 999999, [](ArticleListDialog* dialog) { dialog->reject(); });
    m_window->findChild<DateEdit*>(QStringLiteral("ddateDispoDatumBis"))->setDate(QDate(2090, 9, 5));
    m_window->findChild<DateEdit*>(QStringLiteral("ddateDispoDatumVon"))->setDate(QDate(2090, 3, 1));
    startFreeScan();
    // The free scan starts only after the choice is answered, so scan() may still be null; waiting
    // for the message as well avoids checking before it is delivered.
    QTRY_VERIFY_WITH_TIMEOUT(scan() && scan()->isIdle() && !m_feedback.messages.empty(), 60000);
    EXPECT_EQ(run.listsShown(), 0);
    ASSERT_EQ(m_feedback.messages.size(), 1u);
    EXPECT_EQ(
        m_feedback.messages[0].text,
        QStringLiteral("Im Zeitraum vom 01.03.2090 bis 05.09.2090, Filiale ZENT ist kein Artikel an jedem "
                       "Tag mit mindestens 999999 Stück frei."));
}

} // namespace
