#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

class DatabaseConnection;

// The branch stock of one article: the grid of its ~MARTFILBESTAND rows and the list
// "Filialbestandsliste", which explains each branch's current stock by its total stock, the pieces
// issued on open orders and the pieces in the workshop.

// The statement of the grid page: every storage-place row of the article.
QStringList BranchStockGridStatement(const QString& artNr);

// The grid's calculated column BESTAND_UNTERSCHIED_BERECHNETESFELD: BESTANDSOLL minus
// ARTIKEL_BESITZER_BESTANDSOLL, 0 when either is missing or no number.
double BranchStockDifference(const QVariant& bestandSoll, const QVariant& artikelBesitzerBestandSoll);

// The list's file in the user folder.
QString BranchStockPageFile(const QString& userDir);

struct BranchStockPageInput
{
    QString artNr;
    QString typeText;         // the article's type text, shown under its number
    bool bMultiLager = false; // orders are listed in their own branch only in multi-warehouse installations
    QDateTime now;            // the "Stand:" line
    QString reportFolder;     // where the logo pictures lie (strRptPath); empty: no logos
};

// Writes the list to `file`. False when the file could not be created (the error box was shown) or a
// statement failed (reported by the query layer): the page is then dropped and a file of that name
// stays as it was, so the caller keeps showing its previous page.
bool BuildBranchStockPage(DatabaseConnection* connection, const BranchStockPageInput& input,
                          const QString& file);

// A quantity as the list shows it: rounded to a whole number, halves away from zero, never "-0".
QString RoundedQuantityText(double value);
// A date as the list shows it: the short date, with the time when one is stored; empty for no date.
QString ListDateText(const QDateTime& value);
