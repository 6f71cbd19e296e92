#pragma once

#include <QDate>
#include <QWidget>

class QButtonGroup;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QHBoxLayout;
class QToolButton;

// The top row of the article view: display period, period choice, branch and location, and the
// buttons for the colour legend and closing.
class DateBar : public QWidget
{
    Q_OBJECT

public:
    explicit DateBar(QWidget* parent = nullptr);

    QDate dateFrom() const;
    QDate dateTo() const;
    void setDateFrom(QDate date);
    void setDateTo(QDate date);
    QDateEdit* dateFromEdit();

    // -1 when no period is chosen.
    int periodChoice() const;
    // Does not emit periodChoiceClicked; -1 (or any index without a button) clears the choice.
    void setPeriodChoice(int index);
    void setPeriodChoiceWidth(int px);

    QComboBox* branchCombo();
    QComboBox* locationCombo();
    QWidget* topRightPanel();

signals:
    void refreshRequested();
    void periodChoiceClicked(int index);
    void branchChosen(const QString& text);
    void locationChosen(int index, const QString& text);
    void legendToggleRequested();
    void closeRequested();

private:
    QDateEdit* addDateField(QHBoxLayout* row, const QString& caption, const char* name, const QString& hint);
    void addDayButton(QHBoxLayout* row, const char* name, const QString& text, QDateEdit* field, int days);
    QGroupBox* createPeriodChoice();
    QWidget* createBranchPanel();
    QWidget* createLocationPanel();
    QWidget* createTopRightPanel();

    QDateEdit* m_dateFrom = nullptr;
    QDateEdit* m_dateTo = nullptr;
    QGroupBox* m_periodBox = nullptr;
    QButtonGroup* m_periods = nullptr;
    QComboBox* m_branch = nullptr;
    QComboBox* m_location = nullptr;
    QWidget* m_topRight = nullptr;
};
