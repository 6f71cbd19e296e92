/*
 * Builds the floating colour legend: a bold title over one filled label per bar colour, a second
 * title over the one extra table-column colour, and an OK button that hides the panel again. Both
 * lists come from the constant tables below, so adding a row there adds a label. Each label paints
 * the table's 0xBBGGRR colours through DispoColor and takes its translated text from the
 * "LegendPanel" context. The panel is built hidden.
 */
#include "ui/dispo/LegendPanel.h"

#include "core/lists/PlannerColors.h"
#include "ui/app/Hint.h"
#include "ui/dispo/DispoGridPainter.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Gives the file-scope code a tr() in the "LegendPanel" context, the same context the
// QT_TRANSLATE_NOOP marks below use.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(LegendPanel)
};

// One legend row: the text is an untranslated source string, and both colours are 0xBBGGRR values
// as DispoColor reads them.
struct LegendEntry
{
    const char* objectName;
    const char* text; // UTF-8
    int colour;
    int textColour;
};

// The table order is the top-to-bottom order of the labels under the bar title.
constexpr LegendEntry kBarEntries[] = {
    {"labLegendeAngebot", QT_TRANSLATE_NOOP("LegendPanel", "Angebot"), kColorLime, kColorBlack},
    {"labLegendeAuftrag", QT_TRANSLATE_NOOP("LegendPanel", "Auftrag"), kColorYellow, kColorBlack},
    {"labLegendeIntern", QT_TRANSLATE_NOOP("LegendPanel", "Intern"), 0xFF7171, kColorBlack},
    {"labLegendeWerkstatt", QT_TRANSLATE_NOOP("LegendPanel", "Werkstatt"), kColorAqua, kColorBlack},
    {"labLegendeAktiv", QT_TRANSLATE_NOOP("LegendPanel", "Aktiv/Ausgegeben"), 0x5555FF, kColorBlack},
    {"labLegendeFremd", QT_TRANSLATE_NOOP("LegendPanel", "Fremd"), 0xA4D1FF, kColorBlack},
    {"labLegendeFertigung", QT_TRANSLATE_NOOP("LegendPanel", "Fertigung"), kColorGreen, kColorWhite},
};

constexpr LegendEntry kColumnEntries[] = {
    {"labLegendePrioInBearb", QT_TRANSLATE_NOOP("LegendPanel", "Prio in Bear."), 0x7DBEFF, kColorBlack},
};

QLabel* Title(QWidget* parent, const char* objectName, const QString& text)
{
    auto* title = new QLabel(text, parent);
    title->setObjectName(QLatin1String(objectName));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    return title;
}

QLabel* Entry(QWidget* parent, const LegendEntry& entry)
{
    // Translated when the label is built, so the label keeps the language that was current at
    // construction.
    auto* label = new QLabel(QCoreApplication::translate("LegendPanel", entry.text), parent);
    label->setObjectName(QLatin1String(entry.objectName));
    // Without auto-fill the label would not paint the Window colour set below, and the entry would
    // show only its text colour.
    label->setAutoFillBackground(true);
    label->setContentsMargins(4, 1, 4, 1);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, DispoColor(entry.colour));
    palette.setColor(QPalette::WindowText, DispoColor(entry.textColour));
    label->setPalette(palette);
    return label;
}

} // namespace

LegendPanel::LegendPanel(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("panLegendeFarben"));
    setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    setAutoFillBackground(true);
    auto* column = new QVBoxLayout(this);

    column->addWidget(Title(this, "labLegendeBalken", Text::tr("Balken-Farben:")));
    for (const LegendEntry& entry : kBarEntries)
        column->addWidget(Entry(this, entry));
    column->addWidget(Title(this, "labLegendeSpalten", Text::tr("Zus. Spalten-Farben in Tabellen:")));
    for (const LegendEntry& entry : kColumnEntries)
        column->addWidget(Entry(this, entry));

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("btnLegendeOK"));
    SetHint(ok, Text::tr("Bestätigen"));
    connect(ok, &QPushButton::clicked, this, &LegendPanel::hide);
    column->addWidget(ok, 0, Qt::AlignRight);

    // The panel stays out of sight until its owner shows and places it.
    hide();
}
