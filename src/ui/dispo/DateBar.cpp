#include "ui/dispo/DateBar.h"

#include "ui/app/Hint.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>

namespace {

constexpr int kPeriodColumns = 6;

QWidget* LabelledComboPanel(QWidget* parent, const char* panelName, const QString& caption,
                            const char* comboName, QComboBox** combo)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(QLatin1String(panelName));
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(caption, panel);
    *combo = new QComboBox(panel);
    (*combo)->setObjectName(QLatin1String(comboName));
    (*combo)->setEditable(false);
    (*combo)->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    label->setBuddy(*combo);
    row->addWidget(label);
    row->addWidget(*combo);
    return panel;
}

} // namespace

DateBar::DateBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("panEinzelnArtButtons"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);

    m_dateFrom = addDateField(row, QStringLiteral("Datum &von:"), "ddateDispoDatumVon",
                              QStringLiteral("Datumsbeginn der Dispoanzeige festlegen"));
    addDayButton(row, "btnDatumVonMinus", QStringLiteral("-"), m_dateFrom, -1);
    addDayButton(row, "btnDatumVonPlus", QStringLiteral("+"), m_dateFrom, 1);
    m_dateTo = addDateField(row, QStringLiteral("&bis:"), "ddateDispoDatumBis",
                            QStringLiteral("Datumsende der Dispoanzeige festlegen"));
    addDayButton(row, "btnDatumBisMinus", QStringLiteral("-"), m_dateTo, -1);
    addDayButton(row, "btnDatumBisPlus", QStringLiteral("+"), m_dateTo, 1);

    auto* refresh = new QToolButton(this);
    refresh->setObjectName(QStringLiteral("btnRefresh"));
    refresh->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    refresh->setAccessibleName(QStringLiteral("Aktualisieren"));
    connect(refresh, &QToolButton::clicked, this, &DateBar::refreshRequested);
    row->addWidget(refresh);

    row->addWidget(createPeriodChoice());
    row->addWidget(createBranchPanel());
    row->addWidget(createLocationPanel());
    row->addStretch(1);
    row->addWidget(createTopRightPanel());
}

QDateEdit* DateBar::addDateField(QHBoxLayout* row, const QString& caption, const char* name,
                                 const QString& hint)
{
    auto* label = new QLabel(caption, this);
    auto* field = new QDateEdit(this);
    field->setObjectName(QLatin1String(name));
    field->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    field->setCalendarPopup(true);
    SetHint(field, hint);
    label->setBuddy(field);
    row->addWidget(label);
    row->addWidget(field);
    return field;
}

void DateBar::addDayButton(QHBoxLayout* row, const char* name, const QString& text, QDateEdit* field,
                           int days)
{
    auto* button = new QToolButton(this);
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    // Only moves the field; the user recomputes when ready.
    connect(button, &QToolButton::clicked, field,
            [field, days] { field->setDate(field->date().addDays(days)); });
    row->addWidget(button);
}

QGroupBox* DateBar::createPeriodChoice()
{
    static const char* const kTexts[] = {"Eine Woche", "Zwei Wochen", "Ganzer Monat", "6 Wochen",
                                         "2 Monate",   "3 Monate",    "6 Monate",     "9 Monate",
                                         "12 Monate",  "18 Monate"};
    m_periodBox = new QGroupBox(this);
    m_periodBox->setObjectName(QStringLiteral("cbBereich"));
    auto* grid = new QGridLayout(m_periodBox);
    grid->setContentsMargins(4, 2, 4, 2);
    m_periods = new QButtonGroup(m_periodBox);
    m_periods->setExclusive(true);
    int id = 0;
    for (const char* text : kTexts) {
        auto* radio = new QRadioButton(QString::fromUtf8(text), m_periodBox);
        radio->setObjectName(QStringLiteral("cbBereich_%1").arg(id));
        m_periods->addButton(radio, id);
        grid->addWidget(radio, id / kPeriodColumns, id % kPeriodColumns);
        ++id;
    }
    connect(m_periods, &QButtonGroup::idClicked, this, &DateBar::periodChoiceClicked);
    return m_periodBox;
}

QWidget* DateBar::createBranchPanel()
{
    QWidget* panel =
        LabelledComboPanel(this, "panEinzelArtFiliale", QStringLiteral("Lag/Fil:"), "cboFiliale", &m_branch);
    connect(m_branch, &QComboBox::activated, this,
            [this](int index) { emit branchChosen(m_branch->itemText(index)); });
    return panel;
}

QWidget* DateBar::createLocationPanel()
{
    QWidget* panel = LabelledComboPanel(this, "panMandantenLocations", QStringLiteral("Locations:"),
                                        "cboMandantenLocations", &m_location);
    connect(m_location, &QComboBox::activated, this,
            [this](int index) { emit locationChosen(index, m_location->itemText(index)); });
    return panel;
}

QWidget* DateBar::createTopRightPanel()
{
    m_topRight = new QWidget(this);
    m_topRight->setObjectName(QStringLiteral("panBtnObenRechts"));
    auto* row = new QHBoxLayout(m_topRight);
    row->setContentsMargins(0, 0, 0, 0);

    auto* colours = new QPushButton(QStringLiteral("Farben"), m_topRight);
    colours->setObjectName(QStringLiteral("btnFarben"));
    SetHint(colours, QStringLiteral("Farblegende anzeigen"));
    connect(colours, &QPushButton::clicked, this, &DateBar::legendToggleRequested);
    row->addWidget(colours);

    auto* close = new QPushButton(QStringLiteral("Schließen"), m_topRight);
    close->setObjectName(QStringLiteral("btnClose"));
    SetHint(close, QStringLiteral("Programm beenden"));
    connect(close, &QPushButton::clicked, this, &DateBar::closeRequested);
    row->addWidget(close);
    return m_topRight;
}

QDate DateBar::dateFrom() const
{
    return m_dateFrom->date();
}

QDate DateBar::dateTo() const
{
    return m_dateTo->date();
}

void DateBar::setDateFrom(QDate date)
{
    m_dateFrom->setDate(date);
}

void DateBar::setDateTo(QDate date)
{
    m_dateTo->setDate(date);
}

QDateEdit* DateBar::dateFromEdit()
{
    return m_dateFrom;
}

int DateBar::periodChoice() const
{
    return m_periods->checkedId();
}

void DateBar::setPeriodChoice(int index)
{
    if (QAbstractButton* button = m_periods->button(index)) {
        button->setChecked(true);
        return;
    }
    // An exclusive group refuses to uncheck its checked button.
    if (QAbstractButton* checked = m_periods->checkedButton()) {
        m_periods->setExclusive(false);
        checked->setChecked(false);
        m_periods->setExclusive(true);
    }
}

void DateBar::setPeriodChoiceWidth(int px)
{
    m_periodBox->setFixedWidth(px);
}

QComboBox* DateBar::branchCombo()
{
    return m_branch;
}

QComboBox* DateBar::locationCombo()
{
    return m_location;
}

QWidget* DateBar::topRightPanel()
{
    return m_topRight;
}
