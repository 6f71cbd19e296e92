#pragma once

#include <QWidget>

class QButtonGroup;
class QToolButton;

enum class ArticlePage
{
    Dispo,
    Auftraege,
    Bestellungen,
    Transporte,
    Fertigung,
    Fahrzeuge,
};

// The register of the article view: one pressed button per page.
class PageButtons : public QWidget
{
    Q_OBJECT

public:
    explicit PageButtons(QWidget* parent = nullptr);

    // Dispo when no button is pressed.
    ArticlePage current() const;
    // Presses the page's button without emitting pageChosen.
    void press(ArticlePage page);
    void releaseAll();
    void setVehiclesVisible(bool visible);
    void setTransportsVisible(bool visible);

signals:
    void pageChosen(ArticlePage page);

private:
    QToolButton* addButton(const char* name, const QString& text, ArticlePage page);

    QButtonGroup* m_group = nullptr;
    QToolButton* m_vehicles = nullptr;
    QToolButton* m_transports = nullptr;
};
