/*
 * Builds the page register of the article view: a row of checkable tool buttons in an exclusive
 * QButtonGroup, each registered with its ArticlePage value as the group id. A user click reaches
 * pageChosen through idClicked, while press() and releaseAll() change the pressed button without
 * emitting. The Transporte button starts hidden and the Fahrzeuge button can be hidden; their
 * owner switches them with the two setters. Dispo is pressed at the start.
 */
#include "ui/dispo/PageButtons.h"

#include "ui/app/Hint.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QToolButton>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(PageButtons)
};

} // namespace

PageButtons::PageButtons(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("panRegister"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    m_group = new QButtonGroup(this);
    // Exactly one button stays pressed while the group is exclusive; releaseAll lifts this rule
    // for a moment.
    m_group->setExclusive(true);

    // The order of the addButton calls is the left-to-right order of the buttons.
    addButton("btnZuGrafik", Text::tr("Dispo"), ArticlePage::Dispo)->setChecked(true);
    addButton("btnZuAuftr", Text::tr("Aufträge"), ArticlePage::Auftraege);
    addButton("btnZuBest", Text::tr("Bestellungen"), ArticlePage::Bestellungen);
    m_transports = addButton("btnTransporte", Text::tr("Transporte"), ArticlePage::Transporte);
    SetHint(m_transports, Text::tr("Zur Seite [Transporte] wechseln..."));
    // Shown once a computation found transports of the article.
    m_transports->hide();
    addButton("btnZuFertigung", Text::tr("Fertigung"), ArticlePage::Fertigung);
    m_vehicles = addButton("btnFahrauftraege", Text::tr("Fahrzeuge"), ArticlePage::Fahrzeuge);
    SetHint(m_vehicles, Text::tr("Zur Seite [Fahrzeuge] wechseln. Dort werden Fahraufträge angezeigt, "
                                 "in denen der Artikel enthalten ist."));
    row->addStretch(1);

    // idClicked fires only on clicks, so the setChecked in press() and releaseAll() never reaches
    // pageChosen.
    connect(m_group, &QButtonGroup::idClicked, this,
            [this](int id) { emit pageChosen(static_cast<ArticlePage>(id)); });
}

QToolButton* PageButtons::addButton(const char* name, const QString& text, ArticlePage page)
{
    auto* button = new QToolButton(this);
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setAutoRaise(false);
    button->setCheckable(true);
    // The id is the enum value, which lets checkedId and idClicked be cast straight back to
    // ArticlePage.
    m_group->addButton(button, static_cast<int>(page));
    // layout() is the row created in the constructor, so buttons can only be added after it
    // exists.
    layout()->addWidget(button);
    return button;
}

ArticlePage PageButtons::current() const
{
    const int id = m_group->checkedId();
    // checkedId is -1 once releaseAll has lifted every button.
    return id < 0 ? ArticlePage::Dispo : static_cast<ArticlePage>(id);
}

void PageButtons::press(ArticlePage page)
{
    m_group->button(static_cast<int>(page))->setChecked(true);
}

void PageButtons::releaseAll()
{
    QAbstractButton* checked = m_group->checkedButton();
    if (!checked)
        return;
    // An exclusive group refuses to uncheck its checked button.
    m_group->setExclusive(false);
    checked->setChecked(false);
    // Exclusivity comes back at once, so the next click again leaves exactly one button pressed.
    m_group->setExclusive(true);
}

void PageButtons::setVehiclesVisible(bool visible)
{
    m_vehicles->setVisible(visible);
}

void PageButtons::setTransportsVisible(bool visible)
{
    m_transports->setVisible(visible);
}
