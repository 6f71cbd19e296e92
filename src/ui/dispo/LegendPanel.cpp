#include "ui/dispo/LegendPanel.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

LegendPanel::LegendPanel(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("panLegendeFarben"));
    setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    setAutoFillBackground(true);
    auto* column = new QVBoxLayout(this);

    auto* title = new QLabel(QStringLiteral("Farblegende"), this);
    title->setObjectName(QStringLiteral("labLegendeTitel"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    column->addWidget(title);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("btnLegendeOK"));
    connect(ok, &QPushButton::clicked, this, &LegendPanel::hide);
    column->addWidget(ok, 0, Qt::AlignRight);

    hide();
}
