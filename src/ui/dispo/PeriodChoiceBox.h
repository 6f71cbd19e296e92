#pragma once

#include <QComboBox>

// The period choice `cbBereich`: a drop-down list of the ten periods ("Eine Woche" … "18 Monate"), as
// narrow as its longest entry so that the date bar fits a small screen. Choosing an entry, also the one
// already shown, emits choiceClicked.
class PeriodChoiceBox : public QComboBox
{
    Q_OBJECT

public:
    explicit PeriodChoiceBox(QWidget* parent = nullptr);

    // -1 when no period is chosen.
    int choice() const;
    // Does not emit choiceClicked; -1 (or any index without an entry) clears the choice.
    void setChoice(int index);
    // The widest the list gets; it never asks for more than its entries need.
    void setPreferredWidth(int px);

signals:
    void choiceClicked(int index);

protected:
    // A turn of the wheel over the list would recompute at every notch: the period is chosen from the
    // opened list or by keys.
    void wheelEvent(QWheelEvent* event) override;
};
