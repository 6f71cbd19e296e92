#pragma once

#include <QString>

class QToolButton;
class QWidget;

// The bar above a page that is left for the day grid: "< Zurück" and the page's title in bold.
struct BackNavigationBar
{
    QWidget* bar;
    QToolButton* back;
};

BackNavigationBar MakeBackNavigationBar(QWidget* parent, const char* barName, const char* buttonName,
                                        const QString& title);
