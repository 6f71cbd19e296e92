/*
 * Puts one text into both the tooltip and the status tip.
 */
#include "ui/app/Hint.h"

#include <QString>
#include <QWidget>

void SetHint(QWidget* w, const QString& text)
{
    w->setToolTip(text);
    w->setStatusTip(text);
}
