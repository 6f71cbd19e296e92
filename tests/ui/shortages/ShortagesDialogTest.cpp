#include "ui/shortages/ShortagesDialog.h"

#include "support/DemoWindow.h"
#include "support/RecordingFeedback.h"
#include "ui/app/TFrmMain.h"
#include "ui/dispo/DateEdit.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class ShortagesDialogTest : public DemoInstallationTest
{
protected:
    void SetUp() override
    {
        DemoInstallationTest::SetUp();
        m_window = StartDemoWindow(*s_dir);
    }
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
// click shows the article's grid.
TEST_F(ShortagesDialogTest, ListsShortArticlesAndShowsTheOneTaken)
{
    // Four months from six weeks ago, as a refresh with that choice shows them.
    m_window->findChild<DateEdit*>(QStringLiteral("ddateDispoDatumVon"))
        ->setDate(QDate::currentDate().addDays(-40));
    m_window->findChild<QRadioButton*>(QStringLiteral("cbBereich_6"))->setChecked(true);
    QString taken;
    QStringList firstDays;
    QStringList byNumber;
    QTimer::singleShot(0, m_window.get(), [&] {
        auto* dialog = qobject_cast<ShortagesDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* table = dialog->findChild<QTableView*>(QStringLiteral("grdFehlmengen"));
        const QAbstractItemModel* model = table->model();
        ASSERT_GT(model->rowCount(), 1);
        for (int row = 0; row < model->rowCount(); ++row)
            firstDays << model->index(row, 2).data(Qt::UserRole).toDate().toString(Qt::ISODate);
        table->sortByColumn(0, Qt::AscendingOrder);
        byNumber = Column(model, 0);
        const QModelIndex last = model->index(model->rowCount() - 1, 0);
        taken = last.data().toString();
        const QRect cell = table->visualRect(last);
        table->scrollTo(last);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(last).center());
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(last).center());
        Q_UNUSED(cell);
    });
    m_window->findChild<QAction*>(QStringLiteral("menFehlmengen"))->trigger();
    ASSERT_FALSE(taken.isEmpty());
    EXPECT_TRUE(std::is_sorted(firstDays.begin(), firstDays.end()));
    EXPECT_TRUE(std::is_sorted(byNumber.begin(), byNumber.end()));
    EXPECT_EQ(m_window->findChild<QLineEdit*>(QStringLiteral("editEinzelnerArtikelArtNr"))->text(), taken);
    ASSERT_FALSE(m_window->FDispo().empty());
    // The article taken runs short in the grid too.
    EXPECT_TRUE(std::any_of(m_window->FDispo().begin(), m_window->FDispo().end(),
                            [](const TATDispo& day) { return day.Dispo < 0; }));
    EXPECT_TRUE(m_feedback.messages.empty());
}

} // namespace
