#pragma once

#include <QGroupBox>

class QButtonGroup;
class QGridLayout;
class QRadioButton;

// The period choice `cbBereich`: ten radio buttons ("Eine Woche" … "18 Monate") in six columns. Where
// the window is too narrow for six, it uses five, so the two lines stay two lines and nothing is cut off.
class PeriodChoiceBox : public QGroupBox
{
    Q_OBJECT

public:
    explicit PeriodChoiceBox(QWidget* parent = nullptr);

    // -1 when no period is chosen.
    int choice() const;
    // Does not emit choiceClicked; -1 (or any index without a button) clears the choice.
    void setChoice(int index);
    // The width taken when there is room for it.
    void setPreferredWidth(int px);
    int columns() const { return m_columns; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void choiceClicked(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int widthFor(int columns) const;
    void arrange(int columns);

    QButtonGroup* m_group = nullptr;
    QGridLayout* m_grid = nullptr;
    QList<QRadioButton*> m_buttons;
    int m_columns = 0;
    int m_preferredWidth = 0;
};
