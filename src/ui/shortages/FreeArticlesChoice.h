#pragma once

#include "core/search/GroupTree.h"

#include <QDialog>
#include <QStringList>
#include <vector>

class QComboBox;
class QSpinBox;

// "Freie Artikel": which group to look through and how many pieces must be free on every day of the
// window's period (`span` says which period and branch).
class FreeArticlesChoice : public QDialog
{
    Q_OBJECT

public:
    FreeArticlesChoice(const std::vector<GroupNode>& groupTree, const QString& span, QWidget* parent = nullptr);

    // Top group[, group[, sub group]]; empty: every article.
    QStringList group() const;
    int minimum() const;

    // Kept for the next time within the program's run.
    void setGroup(const QStringList& group);
    void setMinimum(int minimum);

private:
    void addGroups(const std::vector<GroupNode>& nodes, const QStringList& path);

    QComboBox* m_group = nullptr;
    QSpinBox* m_minimum = nullptr;
};
