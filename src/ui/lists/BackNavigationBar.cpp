/*
 * Builds the bar shown above a page reached from the day grid: a back tool button with its hint
 * and a caption 1.2 times larger and bold. Both widgets are returned so the caller can connect the
 * button itself.
 */
#include "ui/lists/BackNavigationBar.h"

#include "ui/app/Hint.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(BackNavigationBar)
};

} // namespace

BackNavigationBar MakeBackNavigationBar(QWidget* parent, const char* barName, const char* buttonName,
                                        const QString& title)
{
    auto* bar = new QWidget(parent);
    bar->setObjectName(QLatin1String(barName));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(2, 2, 2, 2);
    auto* back = new QToolButton(bar);
    back->setObjectName(QLatin1String(buttonName));
    back->setText(Text::tr("< Zurück"));
    SetHint(back, Text::tr("Zurück zur Dispo-Grafik"));
    auto* caption = new QLabel(title, bar);
    QFont font = caption->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.2);
    caption->setFont(font);
    row->addWidget(back);
    row->addWidget(caption);
    // The stretch keeps the button and caption at the left edge; callers that insert widgets into
    // this row go in front of it.
    row->addStretch(1);
    return {bar, back};
}
