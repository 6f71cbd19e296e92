#include "ui/shortages/ShortagesDialog.h"

#include "core/app/Today.h"
#include "core/dispo/BackgroundShortageScan.h"
#include "support/DemoWindow.h"
#include "support/QtPrinters.h"
#include "support/RecordingFeedback.h"
#include "support/SqliteFileLock.h"
#include "ui/app/MainStatusBar.h"
#include "ui/app/TFrmMain.h"
#include "ui/dispo/DateEdit.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Runs `act` on every shortages dialog once it is shown (inside its own event loop).
class OnShortagesDialog : public QObject
{
public:
    explicit OnShortagesDialog(std::function<void(ShortagesDialog*)> act) : m_act(std::move(act))
    {
        qApp->installEventFilter(this);
    }
    ~OnShortagesDialog() override { qApp->removeEventFilter(this); }
    int shown = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* dialog = qobject_cast<ShortagesDialog*>(watched)) {
                ++shown;
                QTimer::singleShot(0, dialog, [this, dialog] { m_act(dialog); });
            }
        }
        return false;
    }

private:
    std::function<void(ShortagesDialog*)> m_act;
};

// Counts the paint events a widget gets.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

class ShortagesDialogTest : public DemoInstallationTest
{
protected:
    void SetUp() override
    {
        DemoInstallationTest::SetUp();
        m_window = StartDemoWindow(*s_dir);
        // Four months from six weeks ago, as a refresh with that choice shows them.
        m_window->findChild<DateEdit*>(QStringLiteral("ddateDispoDatumVon"))->setDate(Today().addDays(-40));
        m_window->findChild<QRadioButton*>(QStringLiteral("cbBereich_6"))->setChecked(true);
    }

    template <typename T> T* child(const char* name) const
    {
        return m_window->findChild<T*>(QLatin1String(name));
    }
    void startScan() { child<QAction>("menFehlmengen")->trigger(); }
    BackgroundShortageScan* scan() const { return m_window->findChild<BackgroundShortageScan*>(); }

    RecordingFeedback m_feedback;
    std::unique_ptr<TFrmMain> m_window;
};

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
    const OnShortagesDialog onDialog([&](ShortagesDialog* dialog) {
        auto* table = dialog->findChild<QTableView*>(QStringLiteral("grdFehlmengen"));
        const QAbstractItemModel* model = table->model();
        ASSERT_GT(model->rowCount(), 1);
        for (int row = 0; row < model->rowCount(); ++row)
            firstDays << model->index(row, 2).data(Qt::UserRole).toDate().toString(Qt::ISODate);
        table->sortByColumn(0, Qt::AscendingOrder);
        byNumber = Column(model, 0);
        const QModelIndex last = model->index(model->rowCount() - 1, 0);
        taken = last.data().toString();
        table->scrollTo(last);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(last).center());
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(last).center());
    });
    auto* statusBar = child<MainStatusBar>("panStatus");
    QStringList progressShown;
    QObject::connect(statusBar, &QStatusBar::messageChanged, [&](const QString& text) {
        if (statusBar->findChild<QProgressBar*>()->isVisibleTo(statusBar))
            progressShown << text;
    });

    startScan();
    QTRY_VERIFY_WITH_TIMEOUT(!taken.isEmpty() && !scan()->isRunning(), 60000);
    EXPECT_TRUE(std::is_sorted(firstDays.begin(), firstDays.end()));
    EXPECT_TRUE(std::is_sorted(byNumber.begin(), byNumber.end()));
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
    const OnShortagesDialog onDialog([](ShortagesDialog* dialog) { dialog->reject(); });
    FileLock lock(s_dir->path(QStringLiteral("demo.sqlite")));
    ASSERT_TRUE(lock.held());
    startScan();
    ASSERT_NE(scan(), nullptr);
    ASSERT_TRUE(scan()->isRunning());
    auto* cancel = child<QPushButton>("btnAbbrechen");
    EXPECT_TRUE(cancel->isVisible());
    EXPECT_FALSE(child<QComboBox>("cboMandantenLocations")->isEnabled());

    auto* statusBar = child<MainStatusBar>("panStatus");
    const PaintCounter painted(statusBar);
    statusBar->update();
    QTRY_VERIFY(painted.paints > 0);
    QTest::mouseClick(child<QPushButton>("btnFarben"), Qt::LeftButton);
    QTRY_VERIFY(child<QWidget>("panLegendeFarben")->isVisible());
    EXPECT_TRUE(scan()->isRunning());

    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_FALSE(scan()->isRunning());
    EXPECT_EQ(statusBar->currentMessage(), QStringLiteral("Die Suche nach Fehlmengen wurde abgebrochen."));
    EXPECT_FALSE(cancel->isVisible());
    EXPECT_TRUE(child<QComboBox>("cboMandantenLocations")->isEnabled());
    EXPECT_EQ(statusBar->progress(), 0);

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
    const OnShortagesDialog onDialog([](ShortagesDialog* dialog) { dialog->reject(); });
    // The end first, so that the period never runs backwards (which the window would ask about).
    m_window->findChild<DateEdit*>(QStringLiteral("ddateDispoDatumBis"))->setDate(QDate(2090, 9, 5));
    m_window->findChild<DateEdit*>(QStringLiteral("ddateDispoDatumVon"))->setDate(QDate(2090, 3, 1));
    startScan();
    QTRY_VERIFY_WITH_TIMEOUT(scan()->isIdle(), 60000);
    QCoreApplication::processEvents();
    EXPECT_EQ(onDialog.shown, 0);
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
    const OnShortagesDialog onDialog([](ShortagesDialog* dialog) { dialog->reject(); });
    FileLock lock(s_dir->path(QStringLiteral("demo.sqlite")));
    ASSERT_TRUE(lock.held());
    startScan();
    ASSERT_TRUE(scan()->isRunning());
    lock.release();
    m_window.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(onDialog.shown, 0);
    EXPECT_TRUE(m_feedback.messages.empty());
}

} // namespace
