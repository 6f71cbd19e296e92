#pragma once

class QString;
class QWidget;

// A hint shows as tooltip and, while the mouse is over the control, in the status bar.
void SetHint(QWidget* w, const QString& text);
