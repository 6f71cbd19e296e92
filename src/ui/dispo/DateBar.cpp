/*
 * Builds the date bar as a flow layout of four panels: the period fields with their day buttons
 * and refresh, the PeriodChoiceBox, the branch and location combos stacked in one column, and the
 * legend and close buttons on the right. Clicks, edits and combo choices are forwarded as DateBar
 * signals, and accessors hand the fields and combos to callers. createTopRightPanel must run
 * before the constructor aligns m_topRight, since that member is only set there.
 */
#include "ui/dispo/DateBar.h"

#include "core/data/SilentAbort.h"
#include "ui/app/FlowLayout.h"
#include "ui/app/Hint.h"
#include "ui/dispo/DateEdit.h"
#include "ui/dispo/PeriodChoiceBox.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Gives the helpers in this namespace tr() under the translation context DateBar.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(DateBar)
};

// Returns the panel and hands the combo back through the out parameter. The combo's width follows
// its items, and the label's buddy is the combo, so a mnemonic in the caption would focus it.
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

// A column of widgets, each as high as it needs.
QWidget* Stacked(QWidget* parent, std::initializer_list<QWidget*> widgets)
{
    auto* panel = new QWidget(parent);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    for (QWidget* widget : widgets) {
        // Reparents widgets created elsewhere, such as the parentless top right buttons, into the
        // column.
        widget->setParent(panel);
        column->addWidget(widget);
    }
    // The stretch after the widgets keeps them at the top when the panel is taller.
    column->addStretch(1);
    return panel;
}

} // namespace

DateBar::DateBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("panEinzelnArtButtons"));
    // On a narrow screen the panels continue on a second line rather than off the window's edge.
    auto* row = new FlowLayout(this, 12);
    row->setContentsMargins(2, 2, 2, 2);
    row->addWidget(createPeriodFields());

    m_periodBox = new PeriodChoiceBox(this);
    connect(m_periodBox, &PeriodChoiceBox::choiceClicked, this, &DateBar::periodChoiceClicked);
    // Wrapped in Stacked so the box sits at the top like the other columns.
    row->addWidget(Stacked(this, {m_periodBox}));
    row->addWidget(Stacked(this, {createBranchPanel(), createLocationPanel()}));
    row->addWidget(createTopRightPanel());
    // Relies on m_topRight, which createTopRightPanel set in the line above.
    row->setAlignment(m_topRight, Qt::AlignRight);
}

// "Datum von" above "bis", each with its day buttons; the refresh button beside both.
QWidget* DateBar::createPeriodFields()
{
    auto* panel = new QWidget(this);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(2);
    m_dateFrom = addDateField(grid, 0, Text::tr("Datum &von:"), "ddateDispoDatumVon",
                              Text::tr("Datumsbeginn der Dispoanzeige festlegen"));
    // Day buttons take columns 2 and 3 of each line; refresh spans both lines in column 4.
    addDayButton(grid, 0, 2, "btnDatumVonMinus", QStringLiteral("-"), m_dateFrom, -1);
    addDayButton(grid, 0, 3, "btnDatumVonPlus", QStringLiteral("+"), m_dateFrom, 1);
    m_dateTo = addDateField(grid, 1, Text::tr("&bis:"), "ddateDispoDatumBis",
                            Text::tr("Datumsende der Dispoanzeige festlegen"));
    addDayButton(grid, 1, 2, "btnDatumBisMinus", QStringLiteral("-"), m_dateTo, -1);
    addDayButton(grid, 1, 3, "btnDatumBisPlus", QStringLiteral("+"), m_dateTo, 1);
    // Only edits of the from field are forwarded; the to field has no such signal here.
    connect(m_dateFrom, &DateEdit::dateEdited, this, &DateBar::dateFromEdited);

    auto* refresh = new QToolButton(panel);
    refresh->setObjectName(QStringLiteral("btnRefresh"));
    refresh->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    refresh->setIconSize(QSize(24, 24));
    refresh->setAccessibleName(Text::tr("Aktualisieren"));
    SetHint(refresh, Text::tr("Anzeige mit Bestandszahlen aktualisieren"));
    connect(refresh, &QToolButton::clicked, this, &DateBar::refreshRequested);
    grid->addWidget(refresh, 0, 4, 2, 1);
    return panel;
}

// Caption right-aligned in column 0, field in column 1. The buddy makes the caption's mnemonic
// (&v, &b) focus the field.
DateEdit* DateBar::addDateField(QGridLayout* grid, int line, const QString& caption, const char* name,
                                const QString& hint)
{
    QWidget* panel = grid->parentWidget();
    auto* label = new QLabel(caption, panel);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* field = new DateEdit(panel);
    field->setObjectName(QLatin1String(name));
    SetHint(field, hint);
    label->setBuddy(field);
    grid->addWidget(label, line, 0);
    grid->addWidget(field, line, 1);
    return field;
}

void DateBar::addDayButton(QGridLayout* grid, int line, int column, const char* name, const QString& text,
                           DateEdit* field, int days)
{
    auto* button = new QToolButton(grid->parentWidget());
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    // Only moves the field; the user recomputes when ready. A field that holds no date says so.
    connect(button, &QToolButton::clicked, field, [this, field, days] {
        try {
            // checkedDate may throw SilentAbort; it is caught below and the click then changes
            // nothing. An invalid date also leaves the field as it is.
            const QDate date = field->checkedDate();
            if (!date.isValid())
                return;
            field->setDate(date.addDays(days));
            // Only the from field reports the move, matching the dateEdited forwarding set up for
            // it alone.
            if (field == m_dateFrom)
                emit dateFromEdited(field->date());
        } catch (const SilentAbort&) {
        }
    });
    grid->addWidget(button, line, column);
}

QWidget* DateBar::createBranchPanel()
{
    QWidget* panel =
        LabelledComboPanel(this, "panEinzelArtFiliale", Text::tr("Lag/Fil:"), "cboFiliale", &m_branch);
    // activated fires on a user choice; the signal carries the chosen item's text.
    connect(m_branch, &QComboBox::activated, this,
            [this](int index) { emit branchChosen(m_branch->itemText(index)); });
    return panel;
}

QWidget* DateBar::createLocationPanel()
{
    QWidget* panel = LabelledComboPanel(this, "panMandantenLocations", Text::tr("Locations:"),
                                        "cboMandantenLocations", &m_location);
    // locationChosen carries both the index and the item text.
    connect(m_location, &QComboBox::activated, this,
            [this](int index) { emit locationChosen(index, m_location->itemText(index)); });
    return panel;
}

QWidget* DateBar::createTopRightPanel()
{
    // Created without parent; Stacked reparents both buttons into the panel.
    auto* colours = new QPushButton(Text::tr("Farben"));
    colours->setObjectName(QStringLiteral("btnFarben"));
    SetHint(colours, Text::tr("Farblegende anzeigen"));
    connect(colours, &QPushButton::clicked, this, &DateBar::legendToggleRequested);

    auto* close = new QPushButton(Text::tr("Schließen"));
    close->setObjectName(QStringLiteral("btnClose"));
    SetHint(close, Text::tr("Programm beenden"));
    connect(close, &QPushButton::clicked, this, &DateBar::closeRequested);

    // Stored for the constructor's right alignment and for topRightPanel().
    m_topRight = Stacked(this, {colours, close});
    m_topRight->setObjectName(QStringLiteral("panBtnObenRechts"));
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

DateEdit* DateBar::dateFromEdit()
{
    return m_dateFrom;
}

DateEdit* DateBar::dateToEdit()
{
    return m_dateTo;
}

int DateBar::periodChoice() const
{
    return m_periodBox->choice();
}

void DateBar::setPeriodChoice(int index)
{
    m_periodBox->setChoice(index);
}

void DateBar::setPeriodChoiceWidth(int px)
{
    m_periodBox->setPreferredWidth(px);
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
