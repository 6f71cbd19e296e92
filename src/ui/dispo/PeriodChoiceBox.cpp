/*
 * Fills a non-editable combo box with the ten translated period texts and starts it with no entry
 * chosen, so the placeholder shows. The index of an entry is its place in kTexts. Only the
 * activated signal, sent for user choices, is passed on as choiceClicked, so setting the choice in
 * code stays silent.
 */
#include "ui/dispo/PeriodChoiceBox.h"

#include <QCoreApplication>
#include <QWheelEvent>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(PeriodChoiceBox)
};

// The position of a text here is the index that choice() and choiceClicked report.
const char* const kTexts[] = {
    QT_TRANSLATE_NOOP("PeriodChoiceBox", "Eine Woche"),   QT_TRANSLATE_NOOP("PeriodChoiceBox", "Zwei Wochen"),
    QT_TRANSLATE_NOOP("PeriodChoiceBox", "Ganzer Monat"), QT_TRANSLATE_NOOP("PeriodChoiceBox", "6 Wochen"),
    QT_TRANSLATE_NOOP("PeriodChoiceBox", "2 Monate"),     QT_TRANSLATE_NOOP("PeriodChoiceBox", "3 Monate"),
    QT_TRANSLATE_NOOP("PeriodChoiceBox", "6 Monate"),     QT_TRANSLATE_NOOP("PeriodChoiceBox", "9 Monate"),
    QT_TRANSLATE_NOOP("PeriodChoiceBox", "12 Monate"),    QT_TRANSLATE_NOOP("PeriodChoiceBox", "18 Monate")};

} // namespace

PeriodChoiceBox::PeriodChoiceBox(QWidget* parent) : QComboBox(parent)
{
    setObjectName(QStringLiteral("cbBereich"));
    setEditable(false);
    for (const char* text : kTexts)
        addItem(QCoreApplication::translate("PeriodChoiceBox", text));
    // Shown while no period is chosen.
    setPlaceholderText(Text::tr("Zeitraum"));
    setToolTip(Text::tr("Zeitraum ab \"Datum von\" wählen"));
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Every entry shows in the open list without scrolling.
    setMaxVisibleItems(count());
    setCurrentIndex(-1);
    // activated also fires when the entry already shown is picked again, unlike
    // currentIndexChanged, and setCurrentIndex does not emit it.
    connect(this, &QComboBox::activated, this, &PeriodChoiceBox::choiceClicked);
}

int PeriodChoiceBox::choice() const
{
    return currentIndex();
}

void PeriodChoiceBox::setChoice(int index)
{
    setCurrentIndex(index >= 0 && index < count() ? index : -1);
}

void PeriodChoiceBox::setPreferredWidth(int px)
{
    // The list never narrows below what its entries need: a wish of 60 pixels with a size hint of
    // 90 gives a maximum of 90.
    setMaximumWidth(std::max(px, minimumSizeHint().width()));
}

void PeriodChoiceBox::wheelEvent(QWheelEvent* event)
{
    // Ignoring the event passes it to the parent, so the wheel scrolls the surrounding view
    // instead of changing the period.
    event->ignore();
}
