#pragma once

#include "core/search/ArticleQuery.h"
#include "core/search/GroupTree.h"
#include "ui/search/ArticleColumns.h"

#include <QDialog>
#include <QUrl>
#include <optional>
#include <vector>

class BackgroundQuery;
class DatabaseConnection;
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
    QUrl helpAddress;                  // the suite's online help start page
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

    // Rebuilds the article query and starts it; its rows fill the list as they arrive, and the list
    // positions on `positionOn` when given. A failure is reported when it arrives.
    void RunArticleQuery(const QString& positionOn);
    // True while rows of the last query are still on their way.
    bool isSearching() const;
    void HideSearchPopups();
    void showHelp();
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
    void startQuery(const QStringList& lines, const QString& positionOn, const QString& failureCaption);
    void rowsArrived(const QStringList& fieldNames, const QVariantList& rows, bool last);
    void fetchWholeResult();
    void send(const QString& statement);
    void queryFailed(const QString& message);
    void afterQueryOpened();
    void saveLayoutIfChanged();
    void resetGridLayout();
    bool positionOn(const QString& artNr);
    void moveRows(int delta);
    void togglePopup(QWidget* popup, QToolButton* button);
    void titleClicked(int section);
    void groupNodeClicked(QTreeWidgetItem* item);
    void takeArticle(bool addToHistory);
    void runHistoryQuery(const QString& entry);
    QString currentArtNr() const;

    ArticleSearchContext m_context;
    BackgroundQuery* m_search = nullptr;
    ArticleTableModel* m_model = nullptr;
    // Of the query in flight: the whole statement and the one sent (its first rows only, until the
    // list wants more), the caption of its failure message, the rows that arrived, whether they replace
    // the first rows shown, the article to position on once it arrives, an article to take then.
    QString m_wholeStatement;
    QString m_statement;
    bool m_firstRowsOnly = false;
    QString m_failureCaption;
    bool m_firstRowsArrived = false;
    int m_rowsArrived = 0;
    bool m_replacing = false;
    QString m_pendingPosition;
    std::optional<bool> m_pendingTake; // with history?
    QString m_queriedText;             // the search text the last article query was built for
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
