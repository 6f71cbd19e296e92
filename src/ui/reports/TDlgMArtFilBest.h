#pragma once

#include <QDialog>

class BranchStockGrid;
class DatabaseConnection;
class HtmlView;
class QLabel;
class QPushButton;
class QTabWidget;

// What the branch stock dialog needs of the session.
struct BranchStockDialogSetup
{
    DatabaseConnection* connection = nullptr;
    QString gridProfile;  // the user's .GGP
    QString userDir;      // where the list's page file is written
    QString cfgFile;      // the user's .CFG, for the print preview
    QString reportFolder; // the logos
    bool bMultiLager = false;
};

// "Lagerbestände": the stock of one article per branch and storage place ("Übersicht") and the list
// "Filialbestandsliste" that explains each branch's current stock ("Liste"), with its print preview.
class TDlgMArtFilBest : public QDialog
{
    Q_OBJECT

public:
    explicit TDlgMArtFilBest(const BranchStockDialogSetup& setup, QWidget* parent = nullptr);

    // The caller's part before showing: the article number and its type text.
    void setArticle(const QString& artNr, const QString& typeText);

    BranchStockGrid* grid() const { return m_grid; }
    HtmlView* viewer() const { return m_viewer; }
    // The list anew (as "Anzeige aktualisieren!"); false when it could not be built.
    bool BuildBranchStockPage();

public slots:
    // "Be&enden" and Escape: the grid's layout kept, the dialog ended with OK.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fitToDesktop();
    void print();

    BranchStockDialogSetup m_setup;
    QLabel* labArtNr = nullptr;
    QLabel* labTyp = nullptr;
    QTabWidget* m_pages = nullptr;
    BranchStockGrid* m_grid = nullptr;
    HtmlView* m_viewer = nullptr;
    bool m_shown = false;
};
