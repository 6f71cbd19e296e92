#pragma once

#include "core/dispo/ShortageScan.h"

#include <QDialog>
#include <vector>

class QTableView;

// "Fehlmengen": the articles that run short in the window's period, sortable by every column; a double
// click or Enter takes the article, which the window then shows.
class ShortagesDialog : public QDialog
{
    Q_OBJECT

public:
    ShortagesDialog(const std::vector<ArticleShortage>& articles, const QString& heading,
                    QWidget* parent = nullptr);

    // The article taken; empty when none was.
    QString chosenArticle() const { return m_chosen; }

private:
    void take(const QModelIndex& index);

    QTableView* m_table = nullptr;
    QString m_chosen;
};
