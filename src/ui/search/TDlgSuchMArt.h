#pragma once

#include "core/search/ArticleQuery.h"
#include "core/search/GroupTree.h"
#include "ui/search/ArticleColumns.h"

#include <QDialog>
#include <vector>

class DatabaseConnection;
class Query;
class ArticleTableModel;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableView;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

// What the article search needs of the session.
struct ArticleSearchContext
{
    DatabaseConnection* connection = nullptr;
    QString userProfile; // the user's .GUP
    QString gridProfile; // the user's .GGP
    bool bMultiLager = false;
    bool bUserDarfLagerWechseln = true;
    QString branch;                    // the current branch of a multi-warehouse installation
    std::vector<GroupNode> groupNodes; // a copy of the application's article group tree
};

// The article search: finds one article of ~MART while the user types and hands its ARTNR back.
// Accepted (OK, Enter, double click) means an article was taken.
class TDlgSuchMArt : public QDialog
{
    Q_OBJECT

public:
    explicit TDlgSuchMArt(ArticleSearchContext context, QWidget* parent = nullptr);
    ~TDlgSuchMArt() override;

    // Of the current row, trimmed; empty without a row.
    QString selectedArtNr() const;
    QString selectedType() const;

    // Rebuilds and runs the article query, then positions on `positionOn` when given. False only when
    // running the query failed (it was reported).
    bool RunArticleQuery(const QString& positionOn);
    void HideSearchPopups();
    void UpdateGroupSelectionLook();

    QString sortColumn() const { return m_sortColumn; }
    QStringList history() const;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    void buildControls();
    QWidget* buildAppBar();
    QWidget* buildGroupPanel();
    void buildPopups();
    void connectControls();
    void fillGroupTree();
    void readSettings();
    void writeSettings();
    ArticleSearchSettings currentSettings() const;
    void setSortColumn(const QString& column);
    void requery();
    void requeryFromPopup();
    void afterQueryOpened();
    void saveLayoutIfChanged();
    void resetGridLayout();
    void positionOn(const QString& artNr);
    void moveRows(int delta);
    void togglePopup(QWidget* popup, QToolButton* button);
    void titleClicked(int section);
    void groupNodeClicked(QTreeWidgetItem* item);
    void takeArticle(bool addToHistory);
    void runHistoryQuery(const QString& entry);
    QString currentArtNr() const;

    ArticleSearchContext m_context;
    Query* qryMain = nullptr;
    ArticleTableModel* m_model = nullptr;
    QString sLetzteArtNr;
    QString sLetzteAbfrageArtNr;
    QString m_sortColumn;
    bool m_layoutChanged = false;
    bool m_layoutLoaded = false;
    bool m_applyingLayout = false;
    bool m_shown = false;

    QLineEdit* EditSearch = nullptr;
    QSpinBox* editSQLAbStelle = nullptr;
    QLabel* labOrderBy = nullptr;
    QCheckBox* chkIntelliSuche = nullptr;
    QTableView* dlgSuchMArtGrdMain = nullptr;
    QTreeWidget* tvArtikelGruppen = nullptr;
    QCheckBox* chkBaumAuswahlVerwenden = nullptr;
    QLabel* labOberGruppe = nullptr;
    QLabel* labGruppe = nullptr;
    QLabel* labUntGruppe = nullptr;
    QFrame* shpGruppe = nullptr;
    QFrame* shpUntGruppe = nullptr;
    QWidget* appBar = nullptr;
    QToolButton* btnIntelliSuche = nullptr;
    QToolButton* btnArtikelArt = nullptr;
    QToolButton* btnStatus = nullptr;
    QToolButton* btnOptionen = nullptr;
    QToolButton* btnVerlauf = nullptr;
    QFrame* pnlIntelliSuche = nullptr;
    std::vector<QCheckBox*> chkIntelliFields;
    QListWidget* lbxArtikelArt = nullptr;
    QListWidget* lbxSearchStatus = nullptr;
    QFrame* pnlOptionen = nullptr;
    QRadioButton* rbLagerArtikel = nullptr;
    QRadioButton* rbWerkstattArtikel = nullptr;
    QRadioButton* rbInventarArtikel = nullptr;
    QRadioButton* rbAlleArtikel = nullptr;
    QCheckBox* chkNurMitBestand = nullptr;
    QFrame* pnlVerlauf = nullptr;
    QListWidget* lbxLastArt = nullptr;
    QFrame* pnlFarbLegende = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnAbbrechen = nullptr;
    QPushButton* btnAktualisieren = nullptr;
};
