/*
 * Tests checking an order from the main window. AnswerNumber answers the number dialog. OnDialog
 * callbacks act on each answer dialog when it is shown and count how often. Both are declared in
 * blocks around the checks they answer. The tests cover the number field's input, the verdict and
 * marking of short positions, and the movements that compete for a short day. They also cover
 * double-clicking a position to load that article's grid, refused positions built by hand, column
 * widths in German and English, unknown and cancelled orders, and which order a selected list row
 * proposes.
 */
#include "ui/ordercheck/OrderCheckDialog.h"

#include "core/app/Language.h"
#include "support/DemoWindow.h"
#include "support/OnDialog.h"
#include "support/QtPrinters.h"
#include "ui/lists/DayViewPage.h"
#include "ui/lists/ListTableModel.h"
#include "ui/lists/OrdersPage.h"
#include "ui/ordercheck/OrderNumberDialog.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Answers the number dialog with `number` (none: closes it), keeping what it proposed.
class AnswerNumber : public OnDialog<OrderNumberDialog>
{
public:
    // The proposal is saved before anything is typed; an empty number closes the dialog, so no
    // check follows.
    explicit AnswerNumber(const QString& number = {})
        : OnDialog([this, number](OrderNumberDialog* dialog) {
              auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("edtAuftrNr"));
              proposed = field->text();
              if (number.isEmpty()) {
                  dialog->reject();
                  return;
              }
              field->setText(number);
              dialog->accept();
          })
    {
    }
    // What the number field held when the dialog opened; empty when nothing was proposed.
    QString proposed;
};

QString Cell(const QAbstractItemModel* model, int row, int column)
{
    return model->index(row, column).data().toString();
}

double Number(const QAbstractItemModel* model, int row, int column)
{
    return QLocale(QLocale::German).toDouble(Cell(model, row, column));
}

class OrderCheckWindowTest : public DemoWindowTest
{
protected:
    void checkFromMenu() { field<QAction>("menAuftragPruefen")->trigger(); }
    // The context menu of `list` at its current row, taking "Auftrag prüfen ...".
    static void checkFromContextMenu(QTableView* list)
    {
        // The timer is queued before the menu is requested, so it fires from the popup's own event
        // loop, finds it as the active popup and presses Return on the entry.
        QTimer::singleShot(0, list, [] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            auto* entry = menu->findChild<QAction*>(QStringLiteral("popAuftragPruefen"));
            ASSERT_NE(entry, nullptr);
            menu->setActiveAction(entry);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        emit list->customContextMenuRequested(list->visualRect(list->currentIndex()).center());
    }
    // The first row of `model` that is an order (no workshop order) of a number other than `besides`.
    static int OrderRow(const ListTableModel* model, int besides = 0)
    {
        // HERKUNFT 1 marks a workshop row; -1 comes back when no row fits.
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->intValue(row, QStringLiteral("HERKUNFT")) != 1 &&
                model->intValue(row, QStringLiteral("AUFTRNR")) != besides)
                return row;
        }
        return -1;
    }
};

// Only a whole number above 0 can be checked; whatever else is typed leaves "Prüfen" off.
TEST(OrderNumberDialogTest, TakesOnlyAWholeNumberAboveZero)
{
    const struct
    {
        const char* typed;
        // Each typed string with the number the dialog must end with: "-5" ends as 5, "1.000" as
        // 1000, "007" as 7, " 42" as 42, and ten nines stop at nine nines.
        int taken; // 0: refused
    } cases[] = {{"10173", 10173},
                 {"", 0},
                 {"0", 0},
                 {"-5", 5},
                 {"abc", 0},
                 {"1.000", 1000},
                 {"999999999", 999999999},
                 {"9999999999", 999999999},
                 {" 42", 42},
                 {"007", 7}};
    for (const auto& c : cases) {
        // Built with 0, the dialog proposes nothing, so only the typed keys fill the field.
        OrderNumberDialog dialog(0);
        auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("edtAuftrNr"));
        QTest::keyClicks(field, QString::fromLatin1(c.typed));
        const auto buttons = dialog.findChildren<QPushButton*>();
        // The check button is found by its caption, not by object name.
        const auto check = std::find_if(buttons.begin(), buttons.end(),
                                        [](QPushButton* b) { return b->text() == QStringLiteral("Prüfen"); });
        ASSERT_NE(check, buttons.end());
        EXPECT_EQ((*check)->isEnabled(), c.taken > 0) << c.typed;
        EXPECT_EQ(dialog.orderNumber(), c.taken) << c.typed;
    }
    // A proposed number is taken as it is, without typing.
    EXPECT_EQ(OrderNumberDialog(4711).orderNumber(), 4711);
}

// A short order is said to be so, its short positions are marked and list the worst day's other
// movements; a position taken shows its article's grid for its period, whose figures are the row's.
TEST_F(OrderCheckWindowTest, AShortPositionTakenShowsTheGridWithItsFigures)
{
    // The number dialog is answered with order 10173 for the menu check below.
    AnswerNumber answer(QStringLiteral("10173"));
    QString verdict;
    int shortRows = 0;
    int markedRows = 0;
    struct
    {
        QString article, from, to, counted, firstShortDay;
        double quantity = 0, lowestFree = 0;
        int competing = 0;
    } row;
    const OnDialog<OrderCheckDialog> onAnswer([&](OrderCheckDialog* dialog) {
        verdict = dialog->findChild<QLabel*>(QStringLiteral("labErgebnis"))->text();
        auto* table = dialog->findChild<QTableView*>(QStringLiteral("grdPositionen"));
        const QAbstractItemModel* model = table->model();
        int shortRow = -1;
        for (int r = 0; r < model->rowCount(); ++r) {
            // A position counts as short when column 11, missing, is above 0; marked means column
            // 0 has a background.
            const bool isShort = Number(model, r, 11) > 0;
            shortRows += isShort;
            markedRows += model->index(r, 0).data(Qt::BackgroundRole).isValid();
            if (isShort && shortRow < 0)
                shortRow = r;
        }
        ASSERT_GE(shortRow, 0);
        // The first short position is the current one.
        EXPECT_EQ(table->currentIndex().row(), shortRow);
        // Taken from the first short row: article, from, to, counted, first short day, quantity
        // and lowest free, plus the number of competing movements listed for the current row.
        row = {Cell(model, shortRow, 1),
               Cell(model, shortRow, 4),
               Cell(model, shortRow, 5),
               Cell(model, shortRow, 7),
               Cell(model, shortRow, 9),
               Number(model, shortRow, 6),
               Number(model, shortRow, 8),
               dialog->findChild<QTableView*>(QStringLiteral("grdBelegtDurch"))->model()->rowCount()};
        const QModelIndex at = model->index(shortRow, 1);
        // The click comes first, as a real double click starts with one; the double click takes
        // the position.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(at).center());
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(at).center());
    });
    checkFromMenu();
    ASSERT_EQ(onAnswer.shown, 1);
    EXPECT_EQ(answer.proposed, QString()); // the grid has no order to propose
    EXPECT_EQ(verdict, QStringLiteral("Auftrag 10173: nicht lieferbar"));
    // Exactly the short positions are marked.
    EXPECT_EQ(markedRows, shortRows);
    EXPECT_GT(row.competing, 0);

    // The double click loaded the position's article and its period into the window's days.
    EXPECT_EQ(field<QLineEdit>("editEinzelnerArtikelArtNr")->text(), row.article);
    const std::vector<TATDispo>& days = m_window->FDispo();
    ASSERT_FALSE(days.empty());
    EXPECT_EQ(days.front().Datum.toString(QStringLiteral("dd.MM.yyyy")), row.from);
    EXPECT_EQ(days.back().Datum.toString(QStringLiteral("dd.MM.yyyy")), row.to);
    // As if booked: a position the grid does not count is taken from its figures.
    const double booked = row.counted == QStringLiteral("ja") ? 0 : row.quantity;
    double lowest = std::numeric_limits<double>::infinity();
    QString firstShortDay;
    for (const TATDispo& day : days) {
        // For example, a day of Dispo 3 with a position of 4 pieces the grid does not count gives
        // -1: that day is short, and the lowest free can be no higher than -1.
        lowest = std::min(lowest, day.Dispo - booked);
        if (firstShortDay.isEmpty() && day.Dispo - booked < 0)
            firstShortDay = day.Datum.toString(QStringLiteral("dd.MM.yyyy"));
    }
    EXPECT_EQ(lowest, row.lowestFree);
    EXPECT_EQ(firstShortDay, row.firstShortDay);
    EXPECT_TRUE(m_feedback.messages.empty());
}

// What else takes the pieces of the short day is named as the planner knows it: the legend's kind (a
// transport by its kind), the number the order and transports pages show, that day's pieces, customer
// and event.
TEST_F(OrderCheckWindowTest, CompetingMovementsInAPlannersTerms)
{
    AnswerNumber answer(QStringLiteral("10177"));
    QStringList rows;
    const OnDialog<OrderCheckDialog> onAnswer([&](OrderCheckDialog* dialog) {
        const QAbstractItemModel* model =
            dialog->findChild<QTableView*>(QStringLiteral("grdBelegtDurch"))->model();
        for (int r = 0; r < model->rowCount(); ++r) {
            QStringList cells;
            // Columns 0, 1, 2, 5 and 6 of each competing movement are joined with " | ", leaving
            // out 3 and 4.
            for (const int column : {0, 1, 2, 5, 6})
                cells << Cell(model, r, column);
            rows << cells.join(QStringLiteral(" | "));
        }
        dialog->reject();
    });
    checkFromMenu();
    ASSERT_EQ(onAnswer.shown, 1);
    // Transports show only kind, number and pieces; the order shows its number with the position,
    // and the workshop rows follow it.
    EXPECT_EQ(
        rows,
        (QStringList{
            QStringLiteral("Transport SendeAuftrag | 70087 | 6 |  | "),
            QStringLiteral("Transport EmpfangsAuftrag | 70088 | 6 |  | "),
            QStringLiteral(
                "Aktiv/Ausgegeben | 10173/1.1 | 10 | Messe Nord GmbH | Messe Bauen+Wohnen in Bremen"),
            QStringLiteral(
                "Werkstatt | 3049 | 1 | Eventagentur Blau | DGUV V3 Prüfung in Extern: Service Klangwerk"),
            QStringLiteral("Werkstatt | 3048 | 1 | Eigenbestand | Motor brummt in Werkstatt ZENT"),
        }));
    EXPECT_TRUE(m_feedback.messages.empty());
}

// A position whose article the day table refuses is said and has no figures; an order with one is "nicht
// vollständig prüfbar" unless another position misses pieces. A position of no pieces is not short.
TEST(OrderCheckDialogTest, RefusedPositionsAreSaidAndNoPiecesAreNoShortage)
{
    // A refused position has an article and a quantity but no period or figures.
    CheckedPosition refused;
    refused.posNr = 1;
    refused.untPosNr = 1;
    refused.artNr = QStringLiteral("XX-9");
    refused.quantity = 2;
    refused.refused = true;
    // none has a short day and a lowest free of -3, but neither quantity nor missing is set.
    CheckedPosition none;
    none.posNr = 1;
    none.untPosNr = 2;
    none.artNr = QStringLiteral("LS-1000");
    none.from = QDate(2026, 12, 13);
    none.to = QDate(2026, 12, 14);
    none.days = 2;
    none.lowestFree = -3;
    none.worstDay = none.to;
    none.firstShortDay = none.to;
    none.shortDays = 1;
    // lacking copies none, with 2 pieces that are all missing.
    CheckedPosition lacking = none;
    lacking.untPosNr = 3;
    lacking.quantity = 2;
    lacking.missing = 2;
    const struct
    {
        const char* what;
        std::vector<CheckedPosition> positions;
        const char* verdict;
        // The current row is the first position missing pieces, else row 0.
        int current;
    } cases[] = {
        {"refused and no pieces", {refused, none}, "Auftrag 5: nicht vollständig prüfbar", 0},
        {"and one missing pieces", {refused, none, lacking}, "Auftrag 5: nicht lieferbar", 2},
        {"no pieces alone", {none}, "Auftrag 5: lieferbar", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OrderCheckResult result;
        result.auftrNr = 5;
        result.positions = c.positions;
        const OrderCheckDialog dialog(result);
        EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("labErgebnis"))->text(),
                  QString::fromUtf8(c.verdict));
        auto* table = dialog.findChild<QTableView*>(QStringLiteral("grdPositionen"));
        EXPECT_EQ(table->currentIndex().row(), c.current);
        const QAbstractItemModel* model = table->model();
        for (int r = 0; r < model->rowCount(); ++r) {
            const CheckedPosition& p = c.positions[static_cast<size_t>(r)];
            SCOPED_TRACE(p.untPosNr);
            // Only refused positions and those missing pieces get a background.
            EXPECT_EQ(model->index(r, 0).data(Qt::BackgroundRole).isValid(), p.refused || p.missing > 0);
            if (p.refused) {
                // Columns 7, 8, 10 and 11 hold the figures and stay empty for a refused position.
                for (const int figure : {7, 8, 10, 11})
                    EXPECT_EQ(Cell(model, r, figure), QString()) << figure;
                EXPECT_EQ(Cell(model, r, 12), QStringLiteral("Artikel nicht gefunden"));
            }
        }
        // When the refused position is current, the competing movements label says its article was
        // not found.
        if (c.current == 0 && c.positions.front().refused)
            EXPECT_TRUE(dialog.findChild<QLabel*>(QStringLiteral("labBelegtDurch"))
                            ->text()
                            .startsWith(QStringLiteral("Der Artikel \"XX-9\" wurde nicht gefunden.")));
    }
}

// An order that is not there is said so; no answer opens. A closed number dialog checks nothing.
// The answer opens with every column of the positions whole, in German and in English, the last ones
// ("Fehlt", "Ergebnis") included.
TEST_F(OrderCheckWindowTest, EveryColumnOfThePositionsIsWhole)
{
    // Each language runs once; the translator is local to its pass.
    for (const bool english : {false, true}) {
        SCOPED_TRACE(english ? "English" : "German");
        QTranslator translator;
        if (english)
            ASSERT_TRUE(
                SwitchLanguage(translator, QStringLiteral("ENG"), QStringLiteral(VMDISPO_TRANSLATIONS_DIR)));
        const auto dialog = m_window->createOrderCheck(10173);
        ASSERT_NE(dialog, nullptr);
        // The dialog is shown and posted events are sent so the columns have their final widths
        // before they are measured.
        dialog->show();
        QApplication::sendPostedEvents();
        auto* table = dialog->findChild<QTableView*>(QStringLiteral("grdPositionen"));
        ASSERT_NE(table, nullptr);
        const QHeaderView* header = table->horizontalHeader();
        for (int c = 0; c < table->model()->columnCount(); ++c) {
            const QString title = table->model()->headerData(c, Qt::Horizontal).toString();
            const QAbstractItemView* view = table;
            // Each column is at least as wide as its content and its header ask for.
            EXPECT_GE(table->columnWidth(c), std::max(view->sizeHintForColumn(c), header->sectionSizeHint(c)))
                << title.toStdString();
            // Each column also ends inside the viewport, so none is cut off or needs scrolling.
            EXPECT_LE(table->columnViewportPosition(c) + table->columnWidth(c), table->viewport()->width())
                << title.toStdString();
        }
    }
}

TEST_F(OrderCheckWindowTest, AnUnknownOrderIsSaidSo)
{
    // Any answer that opens is rejected and counted.
    const OnDialog<OrderCheckDialog> onAnswer([](OrderCheckDialog* dialog) { dialog->reject(); });
    {
        AnswerNumber answer(QStringLiteral("4711"));
        checkFromMenu();
    }
    // Order 4711 is not found, so only a message follows.
    ASSERT_EQ(m_feedback.messages.size(), 1u);
    EXPECT_EQ(m_feedback.messages[0].text, QStringLiteral("Der Auftrag 4711 wurde nicht gefunden."));
    {
        // Closing the number dialog checks nothing and adds no message.
        AnswerNumber closeIt;
        checkFromMenu();
    }
    EXPECT_EQ(onAnswer.shown, 0);
    EXPECT_EQ(m_feedback.messages.size(), 1u);
}

// The order list's context menu and the menu entry over the day view propose the order of the selected
// row; a workshop row proposes none.
TEST_F(OrderCheckWindowTest, TheSelectedRowsOrderIsProposed)
{
    // The grid is filled for LS-1000 before the order list is opened.
    field<QLineEdit>("editEinzelnerArtikelArtNr")->setText(QStringLiteral("LS-1000"));
    field<QPushButton>("btnEinzelnerArtikelRefresh")->click();
    ASSERT_TRUE(m_window->showPageByCaption(QStringLiteral("Aufträge")));
    OrdersPage* orders = m_window->findChild<OrdersPage*>();
    // The first row that is an order and not a workshop row.
    const int orderRow = OrderRow(orders->model());
    ASSERT_GE(orderRow, 0);
    orders->list()->selectRow(orderRow);
    {
        AnswerNumber answer;
        checkFromContextMenu(orders->list());
        EXPECT_EQ(answer.proposed,
                  QString::number(orders->model()->intValue(orderRow, QStringLiteral("AUFTRNR"))));
    }

    ASSERT_TRUE(m_window->showPageByCaption(QStringLiteral("Tagesanzeiger"), Today()));
    DayViewPage* dayView = m_window->findChild<DayViewPage*>();
    ASSERT_GT(dayView->model()->rowCount(), 1);
    // A row other than the day view's selected order is taken, so the proposal must follow the new
    // selection.
    const int other = OrderRow(dayView->model(), dayView->selectedOrder());
    ASSERT_GE(other, 0);
    dayView->list()->selectRow(other);
    {
        AnswerNumber answer;
        // The menu entry and the context menu must both propose the selected row's order.
        checkFromMenu();
        EXPECT_EQ(answer.proposed,
                  QString::number(dayView->model()->intValue(other, QStringLiteral("AUFTRNR"))));
    }
    {
        AnswerNumber answer;
        checkFromContextMenu(dayView->list());
        EXPECT_EQ(answer.proposed,
                  QString::number(dayView->model()->intValue(other, QStringLiteral("AUFTRNR"))));
    }
    EXPECT_TRUE(m_feedback.messages.empty());
}

} // namespace
