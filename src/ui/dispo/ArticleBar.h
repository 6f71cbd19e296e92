#pragma once

#include <QWidget>

struct ArticleFigures;

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// The row above the article pages: options, article number and text, search, today, resolution
// and the stock figures.
class ArticleBar : public QWidget
{
    Q_OBJECT

public:
    explicit ArticleBar(QWidget* parent = nullptr);

    QString articleNumber() const;
    void setArticleNumber(const QString& number);
    void setArticleType(const QString& text);
    // The keyboard focus into the article number, its text selected.
    void focusArticleNumber();
    QPushButton* optionsButton();

    void setResolutionVisible(bool visible);
    // Group figures and the per-branch stock button only make sense with several warehouses.
    void setMultiWarehouseVisible(bool visible);
    void setProductionVisible(bool visible);
    // The stock figures beside the grid; the type text goes into the type field.
    void showFigures(const ArticleFigures& figures);
    // What the figures and the type field show now.
    ArticleFigures figures() const;

signals:
    void optionsToggleRequested();
    void refreshRequested();
    // Enter in the article number field.
    void articleConfirmed();
    void searchRequested();
    void todayRequested();
    void branchStockRequested();

private:
    QPushButton* addButton(const char* name, const QString& text, const QString& hint);
    QWidget* createStockPanel();
    QWidget* createGroupStockPanel();
    QWidget* createMovementsPanel();

    QPushButton* m_options = nullptr;
    QLineEdit* m_number = nullptr;
    QLineEdit* m_type = nullptr;
    QLabel* m_resolutionCaption = nullptr;
    QLabel* m_resolution = nullptr;
    QToolButton* m_branchStock = nullptr;
    QWidget* m_groupStock = nullptr;
    QLabel* m_productionCaption = nullptr;
    QLabel* m_production = nullptr;
};
