#pragma once

#include "core/lists/DayView.h"

#include <QDate>
#include <QWidget>

class DatabaseConnection;
class DateEdit;
class ListTableModel;
class PlannerView;
class QLabel;
class QPlainTextEdit;
class QStackedWidget;
class QTabWidget;
class QTableView;
class Query;

// The day view `tsTagesAnzeiger`: every order position of the article on one day as a list `gridAufPo`
// and as bars on the day timeline, the day totals, the selected order with its information box, and
// the article's workshop orders `gridRepAuf`.
class DayViewPage : public QWidget
{
    Q_OBJECT

public:
    explicit DayViewPage(QWidget* parent = nullptr);

    // The connection the day's queries run on; `owner` closes them with its other queries.
    void setConnection(DatabaseConnection* connection, QObject* owner);
    void setGridProfile(const QString& file) { m_gridProfile = file; }

    QDate day() const;
    void setDay(const QDate& day);
    // LoadDayView: the day list, its bars and totals, then the workshop list. A database error is shown
    // and ends the load (SilentAbort); the list's layout and the cursor are restored in every case.
    void LoadDayView(const QString& artNr, const DayViewOptions& options, const QDate& today);
    // Shows the tab "Aufträge".
    void showOrdersTab();

    // Closes both queries, keeping the list's layout.
    void closeQueries();

    // The order of the selected row or bar; 0 without one.
    int selectedOrder() const { return m_selectedOrder; }
    PlannerView* timeline() const { return m_timeline; }
    QTableView* list() const { return m_list; }
    ListTableModel* model() const { return m_model; }
    QTableView* workshopList() const { return m_workshopList; }
    const DayTotals& totals() const { return m_totals; }

signals:
    void backRequested();
    // A day button moved the day; the window reloads when it has a day table.
    void dayStepped(const QDate& day);
    void openOrderRequested(int auftrNr, int posNr, int untPosNr);
    // "Auftrag prüfen ..." in the list's context menu, with the order proposed (0: none).
    void orderCheckRequested(int auftrNr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* createNavigationBar();
    QWidget* createDateBar();
    QWidget* createOrdersTab();
    QWidget* createSelectedOrderBox();
    QWidget* createTotalsLine();
    QWidget* createWorkshopTab();
    void stepDay(int days);
    void buildTimeline();
    void fitRowWidth();
    void showWorkingHours();
    void currentRowChanged();
    void barSelected(int index);
    void fillInfoBox(int auftrNr, int posNr, int untPosNr);
    void saveLayout();
    void restoreLayout();
    void requestOpenOrder();

    DateEdit* m_date = nullptr;
    QTabWidget* m_tabs = nullptr;
    PlannerView* m_timeline = nullptr;
    QTableView* m_list = nullptr;
    ListTableModel* m_model = nullptr;
    QTableView* m_workshopList = nullptr;
    ListTableModel* m_workshopModel = nullptr;
    QLabel* m_orderNumber = nullptr;
    QLabel* m_chapterPosition = nullptr;
    QPlainTextEdit* m_info = nullptr;
    QLabel* m_count = nullptr;
    QLabel* m_quantity = nullptr;
    QLabel* m_issued = nullptr;
    Query* m_qryAufPo = nullptr;
    Query* m_qryRepAuf = nullptr;
    DayTotals m_totals;
    QDate m_loadedDay; // the day the list was loaded for
    QDate m_today;
    QString m_gridProfile;
    bool m_restoringLayout = false;
    bool m_workingHoursPending = false; // a new day not yet scrolled to its working hours
    int m_selectedOrder = 0;
    int m_selectedChapter = 0;
    int m_selectedPosition = 0;
};
