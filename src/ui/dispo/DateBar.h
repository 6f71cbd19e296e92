#pragma once

#include <QDate>
#include <QWidget>

class DateEdit;
class PeriodChoiceBox;
class QComboBox;
class QGridLayout;

// The top of the article view: display period, period choice, branch and location, and the buttons
// for the colour legend and closing. Two lines high, so that it fits a laptop screen; where the window is
// too narrow for its panels side by side, they wrap.
class DateBar : public QWidget
{
    Q_OBJECT

public:
    explicit DateBar(QWidget* parent = nullptr);

    QDate dateFrom() const;
    QDate dateTo() const;
    void setDateFrom(QDate date);
    void setDateTo(QDate date);
    DateEdit* dateFromEdit();
    DateEdit* dateToEdit();

    // -1 when no period is chosen.
    int periodChoice() const;
    // Does not emit periodChoiceClicked; -1 (or any index without a button) clears the choice.
    void setPeriodChoice(int index);
    // The width the period choice takes when the window has room for it.
    void setPeriodChoiceWidth(int px);

    QComboBox* branchCombo();
    QComboBox* locationCombo();
    QWidget* topRightPanel();

signals:
    void refreshRequested();
    // The user changed the period start to a valid date.
    void dateFromEdited(const QDate& date);
    void periodChoiceClicked(int index);
    void branchChosen(const QString& text);
    void locationChosen(int index, const QString& text);
    void legendToggleRequested();
    void closeRequested();

private:
    DateEdit* addDateField(QGridLayout* grid, int line, const QString& caption, const char* name,
                           const QString& hint);
    void addDayButton(QGridLayout* grid, int line, int column, const char* name, const QString& text,
                      DateEdit* field, int days);
    QWidget* createPeriodFields();
    QWidget* createBranchPanel();
    QWidget* createLocationPanel();
    QWidget* createTopRightPanel();

    DateEdit* m_dateFrom = nullptr;
    DateEdit* m_dateTo = nullptr;
    PeriodChoiceBox* m_periodBox = nullptr;
    QComboBox* m_branch = nullptr;
    QComboBox* m_location = nullptr;
    QWidget* m_topRight = nullptr;
};
