/*
 * Builds the floating options panel: one check box per entry of DispoOptionTable, sorted into
 * three group boxes by the entry's group, plus a tray check box, a note on central control and an
 * OK button that hides the panel. The check boxes are kept in m_checks, indexed by the option's
 * value. options() and setOptions() walk the same table to read or write every box. Only user
 * clicks in the first two groups emit displayOptionClicked; the day-view group emits nothing.
 */
#include "ui/dispo/OptionsPanel.h"

#include "ui/app/Hint.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(OptionsPanel)
};

} // namespace

OptionsPanel::OptionsPanel(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("panOption"));
    setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    setAutoFillBackground(true);
    auto* column = new QVBoxLayout(this);

    // The order here is the top-to-bottom order of the groups; setCentrallyControlled enables or
    // disables exactly these three boxes.
    m_groups = {createGroup("grpOptionenAnzeigen", Text::tr(" Anzeigen: "), DispoOptionGroup::Anzeigen),
                createGroup("grpOptionenSummen", Text::tr("Summenzeilen:"), DispoOptionGroup::Summenzeilen),
                createGroup("grpTagesanzeiger", Text::tr("Tagesanzeiger:"), DispoOptionGroup::Tagesanzeiger)};
    for (QGroupBox* group : m_groups)
        column->addWidget(group);

    auto* windowCaption = new QLabel(Text::tr("Programm-Fenster:"), this);
    windowCaption->setObjectName(QStringLiteral("labProgrammFenster"));
    column->addWidget(windowCaption);
    m_tray = new QCheckBox(Text::tr("Im Windows-Info-Bereich anzeigen"), this);
    m_tray->setObjectName(QStringLiteral("chkTrayInfo"));
    column->addWidget(m_tray);

    m_centralNote = new QLabel(
        Text::tr("Hinweis: Optionen werden in den zentralen Programm-Parametern eingestellt!"), this);
    m_centralNote->setObjectName(QStringLiteral("labHinwProgParam"));
    m_centralNote->setWordWrap(true);
    m_centralNote->hide();
    column->addWidget(m_centralNote);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("btnOptionOK"));
    SetHint(ok, Text::tr("Bestätigen"));
    connect(ok, &QPushButton::clicked, this, &OptionsPanel::hide);
    column->addWidget(ok, 0, Qt::AlignRight);
}

QGroupBox* OptionsPanel::createGroup(const char* name, const QString& title, DispoOptionGroup group)
{
    auto* box = new QGroupBox(title, this);
    box->setObjectName(QLatin1String(name));
    auto* column = new QVBoxLayout(box);
    // Options of the day-view group get no connection, so clicking them never asks the owner to
    // reload.
    const bool reloads = group != DispoOptionGroup::Tagesanzeiger;
    for (const DispoOptionInfo& info : DispoOptionTable()) {
        if (info.group != group)
            continue;
        auto* check = new QCheckBox(QCoreApplication::translate("DispoOptions", info.caption), box);
        check->setObjectName(QLatin1String(info.controlName));
        // Only this option carries the hint that it is not saved.
        if (info.option == DispoOption::Abgeschl)
            SetHint(check,
                    Text::tr("Diese Option wird nicht gespeichert und muss bewusst eingeschaltet werden!"));
        if (reloads) {
            const DispoOption option = info.option;
            // clicked follows user actions only; setChecked from setOptions does not emit it.
            connect(check, &QCheckBox::clicked, this, [this, option] { emit displayOptionClicked(option); });
        }
        // options() and setOptions() look up every table entry in m_checks, so each option in the
        // table is expected to fall into one of the three groups and get its box here.
        m_checks[static_cast<size_t>(info.option)] = check;
        column->addWidget(check);
    }
    return box;
}

DispoOptions OptionsPanel::options() const
{
    DispoOptions result;
    // The result holds the state of every option in the table, read straight from its check box.
    for (const DispoOptionInfo& info : DispoOptionTable())
        result.set(info.option, m_checks[static_cast<size_t>(info.option)]->isChecked());
    return result;
}

void OptionsPanel::setOptions(const DispoOptions& options)
{
    for (const DispoOptionInfo& info : DispoOptionTable()) {
        QCheckBox* check = m_checks[static_cast<size_t>(info.option)];
        // Blocks every signal of the box while it is set, also toggled for connections made
        // through checkBox().
        const QSignalBlocker blocker(check);
        check->setChecked(options.isOn(info.option));
    }
}

void OptionsPanel::setCentrallyControlled(bool central)
{
    m_centralNote->setVisible(central);
    // The tray check box and the OK button stay usable while the groups are locked.
    for (QGroupBox* group : m_groups)
        group->setEnabled(!central);
}

void OptionsPanel::hideTrayOption()
{
    // Cleared before it is hidden so it does not stay on while out of sight.
    m_tray->setChecked(false);
    m_tray->hide();
}

QCheckBox* OptionsPanel::checkBox(DispoOption option)
{
    return m_checks[static_cast<size_t>(option)];
}
