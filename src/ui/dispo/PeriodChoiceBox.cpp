#include "ui/dispo/PeriodChoiceBox.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGridLayout>
#include <QRadioButton>
#include <QResizeEvent>
#include <algorithm>

namespace {

constexpr int kWideColumns = 6;
constexpr int kNarrowColumns = 5;

const char* const kTexts[] = {
    QT_TRANSLATE_NOOP("PeriodChoiceBox", "Eine Woche"),   QT_TRANSLATE_NOOP("PeriodChoiceBox", "Zwei Wochen"),
    QT_TRANSLATE_NOOP("PeriodChoiceBox", "Ganzer Monat"), QT_TRANSLATE_NOOP("PeriodChoiceBox", "6 Wochen"),
    QT_TRANSLATE_NOOP("PeriodChoiceBox", "2 Monate"),     QT_TRANSLATE_NOOP("PeriodChoiceBox", "3 Monate"),
    QT_TRANSLATE_NOOP("PeriodChoiceBox", "6 Monate"),     QT_TRANSLATE_NOOP("PeriodChoiceBox", "9 Monate"),
    QT_TRANSLATE_NOOP("PeriodChoiceBox", "12 Monate"),    QT_TRANSLATE_NOOP("PeriodChoiceBox", "18 Monate")};

} // namespace

PeriodChoiceBox::PeriodChoiceBox(QWidget* parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("cbBereich"));
    m_grid = new QGridLayout(this);
    m_grid->setContentsMargins(4, 2, 4, 2);
    m_grid->setVerticalSpacing(2);
    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);
    int id = 0;
    for (const char* text : kTexts) {
        auto* radio = new QRadioButton(QCoreApplication::translate("PeriodChoiceBox", text), this);
        radio->setObjectName(QStringLiteral("cbBereich_%1").arg(id));
        m_group->addButton(radio, id++);
        m_buttons << radio;
    }
    arrange(kWideColumns);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    connect(m_group, &QButtonGroup::idClicked, this, &PeriodChoiceBox::choiceClicked);
}

int PeriodChoiceBox::choice() const
{
    return m_group->checkedId();
}

void PeriodChoiceBox::setChoice(int index)
{
    if (QAbstractButton* button = m_group->button(index)) {
        button->setChecked(true);
        return;
    }
    // An exclusive group refuses to uncheck its checked button.
    if (QAbstractButton* checked = m_group->checkedButton()) {
        m_group->setExclusive(false);
        checked->setChecked(false);
        m_group->setExclusive(true);
    }
}

void PeriodChoiceBox::setPreferredWidth(int px)
{
    m_preferredWidth = px;
    updateGeometry();
}

QSize PeriodChoiceBox::sizeHint() const
{
    return {std::max(m_preferredWidth, widthFor(kWideColumns)), QGroupBox::minimumSizeHint().height()};
}

QSize PeriodChoiceBox::minimumSizeHint() const
{
    return {widthFor(kNarrowColumns), QGroupBox::minimumSizeHint().height()};
}

void PeriodChoiceBox::resizeEvent(QResizeEvent* event)
{
    arrange(event->size().width() >= widthFor(kWideColumns) ? kWideColumns : kNarrowColumns);
    QGroupBox::resizeEvent(event);
}

// The widest button of every column, the spacing between them and the frame around them.
int PeriodChoiceBox::widthFor(int columns) const
{
    std::vector<int> widest(static_cast<size_t>(columns), 0);
    for (int i = 0; i < m_buttons.size(); ++i) {
        int& column = widest[static_cast<size_t>(i % columns)];
        column = std::max(column, m_buttons[i]->sizeHint().width());
    }
    int width = 0;
    for (int w : widest)
        width += w;
    const QMargins margins = m_grid->contentsMargins() + contentsMargins();
    return width + (columns - 1) * std::max(0, m_grid->horizontalSpacing()) + margins.left() +
           margins.right();
}

void PeriodChoiceBox::arrange(int columns)
{
    if (columns == m_columns)
        return;
    m_columns = columns;
    for (QRadioButton* radio : m_buttons)
        m_grid->removeWidget(radio);
    for (int i = 0; i < m_buttons.size(); ++i)
        m_grid->addWidget(m_buttons[i], i / columns, i % columns);
}
