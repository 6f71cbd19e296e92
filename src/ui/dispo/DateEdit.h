#pragma once

#include <QDate>
#include <QLineEdit>

class QCalendarWidget;

// A date field in the suite's form dd.MM.yyyy that takes what planners type ("1.3.27", "010327"),
// replaces its text when typed over after Tab or a click, steps by a day with the arrow keys, and offers
// a calendar (the button in the field, Alt+Down or F4).
class DateEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit DateEdit(QWidget* parent = nullptr);

    // Invalid while the text is no date.
    QDate date() const;
    bool hasDate() const;
    // Does not emit dateEdited; an invalid date empties the field.
    void setDate(const QDate& date);
    // The date, or an invalid one for an empty field. A text that is no date is reported, gets the
    // focus and ends the user's action with SilentAbort.
    QDate checkedDate();

    void openCalendar();

    QSize sizeHint() const override;
    // A squeezed date field would hide the date it holds.
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    // The user made the field show a valid date: by typing (each keystroke that gives a date, like
    // textEdited; editingFinished marks the end), the arrow keys or the calendar.
    void dateEdited(const QDate& date);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createCalendar();
    void placeCalendar();
    void stepDays(int days);
    void chooseDate(const QDate& date);
    void writeDateForm();

    QCalendarWidget* m_calendar = nullptr;
    bool m_selectAllOnRelease = false;
};
