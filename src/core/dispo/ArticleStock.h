#pragma once

#include "core/dispo/DayTable.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class DatabaseConnection;
class Query;

// The stock the day computation starts from: one piece for an individual piece, else the branch's
// stock (multi-warehouse installation with a real branch) or the group's, plus the group-wide stock in
// multi-warehouse installations. Nothing when the stock query failed (it was reported).
std::optional<StockFigures> ReadStockForComputation(DatabaseConnection* connection, const QString& artNr,
                                                    int lfdNr, const QString& branch, bool multiWarehouse);

// The statements ReadStockForComputation sends for the same arguments, to be sent ahead.
std::vector<QStringList> StockStatements(const QString& artNr, int lfdNr, const QString& branch,
                                         bool multiWarehouse);

// The article's figures beside the grid, as texts.
struct ArticleFigures
{
    QString typeText;
    QString gesBestand;
    QString aktBestand;
    QString aktBestandVerk;
    QString gesBestandKonzern;
    QString aktBestandKonzern;
    QString werkstattMenge;
    QString ausgMenge;
    QString fertigungsMenge;
    bool productionVisible = false;
};

// Fills `figures` statement by statement (sent ahead together); a database error ends it (SilentAbort): the
// figures read so far are new, the others keep what `figures` held before. The query is closed in every case.
void ShowArticleFigures(Query& qry1, const QString& artNr, const QString& sFiliale, bool multiWarehouse,
                        bool productionSums, ArticleFigures& figures);

// Numbers as the figures show them: the shortest decimal text.
QString ShortestNumberText(double value);
