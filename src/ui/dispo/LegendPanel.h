#pragma once

#include <QFrame>

// The floating colour legend; the window positions it.
class LegendPanel : public QFrame
{
    Q_OBJECT

public:
    explicit LegendPanel(QWidget* parent = nullptr);
};
