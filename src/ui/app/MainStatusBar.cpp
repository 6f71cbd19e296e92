/*
 * Builds the permanent status widgets once in the constructor and hides the progress bar and
 * cancel button until they are needed. After that the setters only change texts or visibility. The
 * cancel button's click is passed on as cancelRequested, so the owner never sees the button
 * itself.
 */
#include "ui/app/MainStatusBar.h"

#include "ui/app/Hint.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(MainStatusBar)
};

} // namespace

MainStatusBar::MainStatusBar(QWidget* parent) : QStatusBar(parent)
{
    setObjectName(QStringLiteral("panStatus"));

    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("ProgressBar"));
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    m_progress->setFixedWidth(150);
    addPermanentWidget(m_progress);
    // Stays hidden until setProgress gets a value other than 0.
    m_progress->hide();

    m_cancel = new QPushButton(Text::tr("Abbrechen"), this);
    m_cancel->setObjectName(QStringLiteral("btnAbbrechen"));
    // Escape closes the window; the button is reached by the mouse or by Tab.
    m_cancel->setAutoDefault(false);
    addPermanentWidget(m_cancel);
    m_cancel->hide();
    connect(m_cancel, &QPushButton::clicked, this, &MainStatusBar::cancelRequested);

    // The panels are added after the progress bar and button, so they stand to the right of these.
    m_database = addPanel("panDB", Text::tr("Verwendete Datenbank"));
    m_version = addPanel("panVers", Text::tr("Programm-Version"));
    m_user = addPanel("panUser", Text::tr("Benutzer-Name"));
    m_branch = addPanel("panFiliale", Text::tr("Filiale"));
}

QLabel* MainStatusBar::addPanel(const char* name, const QString& hint)
{
    auto* label = new QLabel(this);
    label->setObjectName(QLatin1String(name));
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    SetHint(label, hint);
    addPermanentWidget(label);
    return label;
}

void MainStatusBar::setProgress(int percent)
{
    // QProgressBar silently ignores values outside its range.
    m_progress->setValue(std::clamp(percent, 0, 100));
    // Visibility uses the raw value: setProgress(-5) shows an empty bar, while setProgress(0)
    // hides it.
    m_progress->setVisible(percent != 0);
}

int MainStatusBar::progress() const
{
    // Returns the clamped value, so progress() is 100 after setProgress(150).
    return m_progress->value();
}

void MainStatusBar::setCancellable(bool cancellable)
{
    m_cancel->setVisible(cancellable);
}

void MainStatusBar::setDatabase(const QString& text)
{
    m_database->setText(text);
}

void MainStatusBar::setVersion(const QString& text)
{
    m_version->setText(text);
}

void MainStatusBar::setUser(const QString& text)
{
    m_user->setText(text);
}

void MainStatusBar::setBranch(const QString& text)
{
    m_branch->setText(text);
}
