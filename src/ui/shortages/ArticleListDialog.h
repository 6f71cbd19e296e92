#pragma once

#include "core/dispo/FreeArticles.h"
#include "core/dispo/ShortageScan.h"

#include <QDialog>
#include <functional>
#include <vector>

class QStandardItemModel;
class QTableView;
class SourcesPanel;

// What tells the lists of a scan apart.
struct ArticleListLook
{
    QString objectName;
    QString title;
    QString tableName;
};

// The articles a scan found ("Fehlmengen", "Freie Artikel"), sortable by every column; a double click or
// Enter takes the article, which the window then shows.
class ArticleListDialog : public QDialog
{
    Q_OBJECT

public:
    // Takes the model; the list starts sorted by `sortColumn`, or as the model lists them for -1.
    ArticleListDialog(const ArticleListLook& look, const QString& heading, QStandardItemModel* model,
                      int sortColumn, QWidget* parent = nullptr);

    // The article taken; empty when none was.
    QString chosenArticle() const { return m_chosen; }
    // Below the list, what `fill` says of the selected article (its sources), following the selection.
    void showBeside(const std::function<void(const QString& artNr, SourcesPanel& panel)>& fill);

private:
    void take(const QModelIndex& index);

    QTableView* m_table = nullptr;
    QString m_chosen;
};

// The short articles: Art.Nr., Typ, Erster Fehltag, Fehltage, Min. Dispo (sorted by the first short day).
ArticleListLook ShortagesLook();
constexpr int kShortagesSortColumn = 2;
QStandardItemModel* ShortagesModel(const std::vector<ArticleShortage>& articles);

// The free articles: Art.Nr., Typ, Min. Dispo, Am (in the order listed: the database's article order).
ArticleListLook FreeArticlesLook();
constexpr int kFreeArticlesSortColumn = -1;
QStandardItemModel* FreeArticlesModel(const std::vector<FreeArticle>& articles);
