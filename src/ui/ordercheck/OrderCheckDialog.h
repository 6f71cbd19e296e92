#pragma once

#include "core/dispo/OrderCheck.h"

#include <QDialog>
#include <optional>

class QLabel;
class QStandardItemModel;
class QTableView;
class SourcesPanel;

// The answer of "Auftrag prüfen": the verdict, one row per position with its figures (those that miss
// pieces and those whose article the day table refuses marked), and for the current position what else
// takes pieces on its worst day and, for one that misses pieces, where they can come from (when the check
// was asked for them). A double click or Enter on
// a position takes it; the window then shows its article for the position's period and branch.
class OrderCheckDialog : public QDialog
{
    Q_OBJECT

public:
    OrderCheckDialog(const OrderCheckResult& result, QWidget* parent = nullptr);

    // The position taken; none when the dialog was closed without one.
    const std::optional<CheckedPosition>& chosenPosition() const { return m_chosen; }

    // "Auftrag 4711: lieferbar" / "nicht lieferbar" / "nicht vollständig prüfbar"
    static QString verdictText(const OrderCheckResult& result);

private:
    void showCompeting(const QModelIndex& current);
    void showSources(const QModelIndex& current);
    void take(const QModelIndex& index);

    std::vector<CheckedPosition> m_positions;
    QTableView* m_table = nullptr;
    QLabel* m_competingTitle = nullptr;
    QStandardItemModel* m_competing = nullptr;
    SourcesPanel* m_sourcesPanel = nullptr;
    std::optional<CheckedPosition> m_chosen;
};
