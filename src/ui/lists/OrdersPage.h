#pragma once

#include "core/lists/TimelineSum.h"

#include <QDate>
#include <QPrinter>
#include <QWidget>

class ListTableModel;
class PlannerView;
class QCheckBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableView;
class Query;
struct TimelineData;

// The page "Aufträge": the order list `grdUebersKopf` on the tab "Tabelle" and the order timeline
// `plannerAuftr` on the tab "Grafik", both showing the movement list of the last computation.
class OrdersPage : public QWidget
{
    Q_OBJECT

public:
    explicit OrdersPage(QWidget* parent = nullptr);

    // The user's grid-profile file (.GGP), where the list keeps its column layout.
    void setGridProfile(const QString& file) { m_gridProfile = file; }
    // Shows the rows of the open movement list; colours follow the period start and today.
    void showList(Query& SQLAuftr, const QDate& periodStart, const QDate& today);
    // Opens the timeline at the start of `day` (none: at its start).
    void showTimeline(const TimelineData& timeline, const QDate& day = QDate());
    // The present moment the timeline marks and "Jetzt" jumps to.
    void setNow(const QDateTime& now);
    void clear();

    PlannerView* timeline() const { return m_timeline; }
    QTableView* list() const { return m_list; }
    ListTableModel* model() const { return m_model; }
    // The order of the current row; 0 without one or on a workshop row.
    int selectedOrder() const;
    // The timeline tab is the one shown.
    bool timelineShown() const;
    // The printer "Grafik drucken" asks for; kept between prints.
    QPrinter& printer() { return m_printer; }
    // Prints the timeline on the printer as it is set; false with a message shown when that fails.
    bool printTimeline();

signals:
    // Order number, chapter and position of the current row (0, 0, 0 without one).
    void openOrderRequested(int auftrNr, int posNr, int untPosNr);
    // "Auftrag prüfen ..." in the list's context menu, with the order proposed (0: none).
    void orderCheckRequested(int auftrNr);

private:
    QWidget* createTablePage();
    QWidget* createTimelinePage();
    void requestOpenOrder();
    void columnLayoutChanged();
    void timelineItemSelected(int index);
    void rechnenClicked();
    void printWithDialog();
    void updateNowButton();

    QTabWidget* m_tabs = nullptr;
    QTableView* m_list = nullptr;
    ListTableModel* m_model = nullptr;
    PlannerView* m_timeline = nullptr;
    QCheckBox* m_rechnen = nullptr;
    QLabel* m_sum = nullptr;
    QPushButton* m_nowButton = nullptr;
    TimelineSum m_timelineSum;
    QString m_gridProfile;
    bool m_layoutMark = true; // read the stored layout after the next load
    bool m_restoringLayout = false;
    QDate m_periodStart;
    QDate m_today;
    QPrinter m_printer;
};
