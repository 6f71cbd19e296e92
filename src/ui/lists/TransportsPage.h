#pragma once

#include "core/lists/Transports.h"

#include <QDate>
#include <QWidget>
#include <array>

class DatabaseConnection;
class ListTableModel;
class QFrame;
class QLabel;
class QTableView;
class Query;

// The page "Transporte": the article's transport positions that touch the period and the branch in
// the list `grdAufBearbPos`, and below it the chain (send, receive, return send, return receive) of
// the first listed transport.
class TransportsPage : public QWidget
{
    Q_OBJECT

public:
    explicit TransportsPage(QWidget* parent = nullptr);

    // The connection the list and the chain are read on; `owner` closes the queries with its others.
    void setConnection(DatabaseConnection* connection, QObject* owner);
    // The user's grid-profile file (.GGP); the list's layout is read from it, never written.
    void setGridProfile(const QString& file) { m_gridProfile = file; }

    // Loads the list and shows the chain of its first row. A database error is shown and ends the
    // load (SilentAbort) with an empty list and the chain panel as it was.
    void LoadTransports(const QString& artNr, const QString& branch, const QDate& dateFrom,
                        const QDate& dateTo);
    // The rows of the last load.
    int rowCount() const;
    // Empties the list and the chain panel.
    void clear();

    QTableView* list() const { return m_list; }
    ListTableModel* model() const { return m_model; }
    const TransportChainPanel& chainPanel() const { return m_panel; }

signals:
    // "Transport öffnen" or a double click on a row with a main transport number.
    void transportOrderRequested(int zuTranspAuftrNr);

private:
    struct ChainRowWidgets
    {
        QFrame* frame = nullptr;
        QLabel* number = nullptr;
        QLabel* branch = nullptr;
        QLabel* date = nullptr;
        QLabel* time = nullptr;
        QLabel* durationCaption = nullptr;
        QLabel* duration = nullptr;
        QLabel* unit = nullptr;
        QLabel* last = nullptr;
        QLabel* status = nullptr;
    };

    QWidget* createBar();
    QWidget* createChainPanel();
    QFrame* createChainRow(int row, QWidget* parent);
    void fitKindColumn();
    void showPanel();
    void currentRowChanged();
    void requestTransportOrder();
    int currentRow() const;

    QTableView* m_list = nullptr;
    ListTableModel* m_model = nullptr;
    std::array<ChainRowWidgets, 4> m_rows;
    TransportChainPanel m_panel;
    Query* m_qryAufBearbPos = nullptr;
    Query* m_chainQuery = nullptr;
    QString m_gridProfile;
    bool m_loading = false;
};
