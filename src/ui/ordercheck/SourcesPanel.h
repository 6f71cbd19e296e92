#pragma once

#include "core/dispo/PieceSources.h"

#include <QWidget>

class QLabel;
class QStandardItemModel;

// Where the missing pieces of a position or an article can come from: the other branches with the
// lowest free figure of their own day tables over the widened period, what each can give and what the
// suggestion takes from it, then what is left to hire and the purchases and production that arrive.
class SourcesPanel : public QWidget
{
    Q_OBJECT

public:
    explicit SourcesPanel(QWidget* parent = nullptr);

    void showNote(const QString& text);
    void showSources(double missing, const PieceSources& sources);

private:
    QLabel* m_title = nullptr;
    QStandardItemModel* m_rows = nullptr;
    QLabel* m_rest = nullptr;
};
