/*
 * Runs the article search dialog: the search text and filter controls build a query, a background
 * query streams its rows into ArticleTableModel, and Enter or a chosen row takes the current
 * article. A new query first asks for one page plus one row. When the view scrolls past what came
 * and the server has more, the model asks for the whole statement, whose rows then replace the
 * first ones in place. Positioning on an article, a deferred take and the busy cursor carry over
 * from chunk to chunk in members that startQuery and send reset. Settings, history and the list
 * layout are read at construction and written when the dialog is done.
 */
#include "ui/search/TDlgSuchMArt.h"

#include "core/app/IniFile.h"
#include "core/app/UserFeedback.h"
#include "core/app/UserRights.h"
#include "core/app/WindowState.h"
#include "core/data/BackgroundQuery.h"
#include "core/data/DatabaseConnection.h"
#include "core/data/DatabaseType.h"
#include "core/data/Query.h"
#include "core/data/RowLimit.h"
#include "core/data/TablePrefix.h"
#include "ui/lists/ListLayout.h"
#include "ui/search/ArticleTableModel.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>

namespace {

struct Text
{
    // Gives the namespace's tr() the TDlgSuchMArt translation context.
    Q_DECLARE_TR_FUNCTIONS(TDlgSuchMArt)
};

const QString kForm = QStringLiteral("DlgSuchMArt");
const QString kGridSection = QStringLiteral("DlgSuchMArt/dlgSuchMArtGrdMain");
const QString kHistorySection = QStringLiteral("Artikel");
const QString kIntelliSection = QStringLiteral("DlgSuchMArtIntelliSuche");
// Caps the history list and also bounds the Verlauf keys that are read and written.
constexpr int kHistoryMax = 20;

} // namespace

TDlgSuchMArt::TDlgSuchMArt(ArticleSearchContext context, QWidget* parent)
    : QDialog(parent), m_context(std::move(context))
{
    setObjectName(kForm);
    setWindowTitle(Text::tr("Artikel auswählen"));
    m_search = new BackgroundQuery(m_context.connection, this);
    // Rows arrive in chunks through rowsRead, and rowsArrived handles each chunk.
    connect(m_search, &BackgroundQuery::rowsRead, this, &TDlgSuchMArt::rowsArrived);
    connect(m_search, &BackgroundQuery::failed, this, &TDlgSuchMArt::queryFailed);
    m_model = new ArticleTableModel(this);
    connect(m_model, &ArticleTableModel::moreRowsWanted, this, &TDlgSuchMArt::fetchWholeResult);
    buildControls();
    connectControls();
    fillGroupTree();
    readSettings();
    resize(1000, 600);
    // Restored after the default size, so a stored geometry wins. With none stored, the dialog
    // stays 1000 by 600.
    restoreGeometry(QSettings(QStringLiteral("Talmera"), QStringLiteral("VmDispoDSuchMart"))
                        .value(QStringLiteral("Settings"))
                        .toByteArray());
}

TDlgSuchMArt::~TDlgSuchMArt()
{
    // Waits for the query thread while the dialog is still whole.
    delete m_search;
}

bool TDlgSuchMArt::isSearching() const
{
    return m_search->isRunning();
}

QString TDlgSuchMArt::currentArtNr() const
{
    // With no current row the row is -1, which value turns into null, so the result is an empty
    // number.
    return m_model->value(dlgSuchMArtGrdMain->currentIndex().row(), QStringLiteral("ARTNR"))
        .toString()
        .trimmed();
}

QString TDlgSuchMArt::selectedArtNr() const
{
    return currentArtNr();
}

QString TDlgSuchMArt::selectedType() const
{
    return m_model->value(dlgSuchMArtGrdMain->currentIndex().row(), QStringLiteral("TYP")).toString();
}

QStringList TDlgSuchMArt::history() const
{
    QStringList entries;
    for (int i = 0; i < lbxLastArt->count(); ++i)
        entries << lbxLastArt->item(i)->text();
    return entries;
}

ArticleSearchSettings TDlgSuchMArt::currentSettings() const
{
    ArticleSearchSettings s;
    s.searchText = EditSearch->text();
    s.minLength = editSQLAbStelle->value();
    s.sortColumn = m_sortColumn;
    s.intelliSearch = chkIntelliSuche->isChecked();
    s.intelliFields.clear();
    for (const QCheckBox* check : chkIntelliFields)
        s.intelliFields.append({check->property("field").toString(), check->isChecked()});
    // The buttons are checked in this order; with none checked the kind is Lager.
    s.kind = rbWerkstattArtikel->isChecked()  ? ArticleKind::Werkstatt
             : rbInventarArtikel->isChecked() ? ArticleKind::Inventar
             : rbAlleArtikel->isChecked()     ? ArticleKind::Alle
                                              : ArticleKind::Lager;
    // A list with no selection (-1) counts as its first entry.
    s.typeIndex = std::max(0, lbxArtikelArt->currentRow());
    s.statusIndex = std::max(0, lbxSearchStatus->currentRow());
    s.onlyWithStock = chkNurMitBestand->isChecked();
    s.multiWarehouse = m_context.bMultiLager;
    s.branch = m_context.branch;
    s.useGroupSelection = chkBaumAuswahlVerwenden->isChecked();
    s.topGroup = labOberGruppe->text();
    s.group = labGruppe->text();
    s.subGroup = labUntGruppe->text();
    return s;
}

void TDlgSuchMArt::setSortColumn(const QString& column)
{
    m_sortColumn = column;
    labOrderBy->setText(column);
    m_model->setSortColumn(column);
}

void TDlgSuchMArt::RunArticleQuery(const QString& positionOn)
{
    const ArticleSearchSettings settings = currentSettings();
    // Example: with a minimum length of 3 and the text "AB", nothing runs and the shown rows stay.
    // m_queriedText keeps the old text, so the next key release tries again.
    if (settings.searchText.size() < settings.minLength)
        return;
    m_queriedText = settings.searchText;
    const ArticleQuery query = BuildArticleQuery(settings);
    // The header mark follows the sort column the built query reports.
    setSortColumn(query.sortColumn);
    if (!query.note.isEmpty())
        Feedback().showMessage(MsgKind::Warning, query.note, mbOK);
    // A query that may not run leaves an empty list rather than rows that no longer match the
    // settings.
    if (!query.mayRun()) {
        m_search->cancel();
        m_model->clear();
        return;
    }
    startQuery(query.lines, positionOn, Text::tr("Die Artikel-Abfrage war nicht erfolgreich:\n"));
}

void TDlgSuchMArt::runHistoryQuery(const QString& entry)
{
    startQuery(BuildHistoryQuery(entry), QString(),
               Text::tr("Die Artikel-Datenbank-Abfrage war nicht erfolgreich:\n"));
}

// The rows shown stay until the first rows of the new query arrive, so the list does not flicker while
// the user types. Only the first rows are asked for: most searches are narrowed further before anyone
// scrolls, and a server answers the first rows of a broad search many times faster than all of them.
void TDlgSuchMArt::startQuery(const QStringList& lines, const QString& positionOn,
                              const QString& failureCaption)
{
    // Layout changes are written before the rows change.
    saveLayoutIfChanged();
    // A take still waiting on the previous query is dropped; Enter sets a new one after starting
    // its own query.
    m_pendingTake.reset();
    m_model->setMoreOnServer(false);
    // Without a live connection the list is emptied and the user is warned, instead of starting a
    // query that cannot answer.
    if (!m_context.connection || !m_context.connection->isConnected()) {
        m_search->cancel();
        m_model->clear();
        Feedback().showMessage(MsgKind::Warning, LostServerMessage(), mbOK);
        return;
    }
    const QString statement = lines.join(QLatin1String("\r\n"));
    if (RefuseForbiddenStatement(statement)) {
        m_search->cancel();
        m_model->clear();
        return;
    }
    m_wholeStatement = ApplyTablePrefix(statement);
    // One row more than a page: if 201 rows arrive, the server holds more than the first page.
    // When LimitRows gives nothing, the whole statement goes out and m_firstRowsOnly stays false,
    // so no further rows are ever requested.
    const std::optional<QString> firstRows =
        LimitRows(m_wholeStatement, ArticleTableModel::kPageSize + 1, DatabaseType());
    m_firstRowsOnly = firstRows.has_value();
    m_failureCaption = failureCaption;
    m_pendingPosition = positionOn;
    m_replacing = false;
    send(firstRows.value_or(m_wholeStatement));
}

// Sends the stored whole statement. m_replacing makes its first chunk replace the rows in place
// instead of starting a new result, which keeps the view's position and layout.
void TDlgSuchMArt::fetchWholeResult()
{
    m_firstRowsOnly = false;
    m_replacing = true;
    send(m_wholeStatement);
}

void TDlgSuchMArt::send(const QString& statement)
{
    m_statement = statement;
    // Reset for each statement, so that the next chunk counts as a result's first.
    m_firstRowsArrived = false;
    m_rowsArrived = 0;
    dlgSuchMArtGrdMain->viewport()->setCursor(Qt::BusyCursor);
    m_search->start(statement);
}

void TDlgSuchMArt::rowsArrived(const QStringList& fieldNames, const QVariantList& rows, bool last)
{
    // afterQueryOpened runs only for a new result, not when a whole result replaces the first
    // rows.
    if (!m_firstRowsArrived) {
        m_firstRowsArrived = true;
        if (m_replacing) {
            m_model->replaceResult(fieldNames, rows);
        } else {
            m_model->startResult(fieldNames, rows);
            afterQueryOpened();
        }
    } else {
        m_model->addRows(rows);
    }
    // Counts rows across all chunks of one statement; chunks of 100, 100 and 1 rows give 201.
    m_rowsArrived += fieldNames.isEmpty() ? 0 : static_cast<int>(rows.size() / fieldNames.size());
    if (!last) {
        // Tried on every chunk, so the cursor lands as soon as the article has arrived. Once it is
        // found, later chunks leave the cursor alone.
        if (!m_pendingPosition.isEmpty() && positionOn(m_pendingPosition))
            m_pendingPosition.clear();
        return;
    }
    dlgSuchMArtGrdMain->viewport()->unsetCursor();
    // Example: a first-rows query that delivered 201 rows sets the flag; one that delivered 150
    // leaves it clear.
    const bool moreOnServer = m_firstRowsOnly && m_rowsArrived > ArticleTableModel::kPageSize;
    m_model->setMoreOnServer(moreOnServer);
    // When this path is taken, the position and any deferred take stay pending until the whole
    // result has arrived.
    if (!m_pendingPosition.isEmpty() && !positionOn(m_pendingPosition) && moreOnServer) {
        fetchWholeResult(); // the article to position on may come later in the list
        return;
    }
    m_pendingPosition.clear();
    // An empty result also clears sLetzteAbfrageArtNr.
    if (m_model->rowCount() == 0)
        sLetzteAbfrageArtNr.clear();
    // A take deferred while the query ran is served now, on the completed rows.
    if (m_pendingTake)
        takeArticle(*std::exchange(m_pendingTake, std::nullopt));
}

void TDlgSuchMArt::queryFailed(const QString& message)
{
    dlgSuchMArtGrdMain->viewport()->unsetCursor();
    m_model->clear();
    m_pendingTake.reset();
    Feedback().beep();
    Feedback().showMessage(MsgKind::Error, m_failureCaption + message + QLatin1Char('\n') + m_statement,
                           mbOK);
    // After a failure the sort column falls back to ARTNR.
    setSortColumn(QStringLiteral("ARTNR"));
}

// The stored layout is read once: rows are replaced without a model reset, so the columns keep it.
void TDlgSuchMArt::afterQueryOpened()
{
    if (!m_layoutLoaded) {
        m_applyingLayout = true;
        RestoreListLayout(*dlgSuchMArtGrdMain, ArticleSearchColumns(), m_context.gridProfile, kGridSection);
        m_applyingLayout = false;
        m_layoutLoaded = true;
    }
    // Applied after the layout, so a stored layout cannot bring the own-stock columns back. It is
    // done again for every new result.
    if (!SeesOwnStockColumns(m_context.bMultiLager, m_context.bUserDarfLagerWechseln)) {
        for (const char* field : OwnStockColumns())
            dlgSuchMArtGrdMain->setColumnHidden(m_model->columnOf(QLatin1String(field)), true);
    }
    // The first row becomes current, so Enter has an article to take.
    if (m_model->rowCount() > 0)
        dlgSuchMArtGrdMain->setCurrentIndex(m_model->index(0, 0));
}

void TDlgSuchMArt::saveLayoutIfChanged()
{
    if (!m_layoutChanged)
        return;
    SaveListLayout(*dlgSuchMArtGrdMain, ArticleSearchColumns(), m_context.gridProfile, kGridSection);
    m_layoutChanged = false;
}

void TDlgSuchMArt::resetGridLayout()
{
    // With a profile, both the grid's section and the one named by form and grid name together are
    // erased. m_layoutChanged is then cleared, so saveLayoutIfChanged does not write the current
    // layout back over the reset.
    if (!m_context.gridProfile.isEmpty()) {
        IniFile grid(m_context.gridProfile);
        grid.eraseSection(kGridSection);
        grid.eraseSection(kForm + QStringLiteral("dlgSuchMArtGrdMain"));
    }
    m_layoutChanged = false;
}

bool TDlgSuchMArt::positionOn(const QString& artNr)
{
    const int row = m_model->rowOfArtNr(artNr);
    if (row < 0)
        return false;
    // Keeps the user's column; with no current index, column 0.
    const QModelIndex index = m_model->index(row, std::max(0, dlgSuchMArtGrdMain->currentIndex().column()));
    dlgSuchMArtGrdMain->setCurrentIndex(index);
    dlgSuchMArtGrdMain->scrollTo(index);
    return true;
}

void TDlgSuchMArt::moveRows(int delta)
{
    // The user chose a row: rows still arriving no longer move the cursor.
    m_pendingPosition.clear();
    if (m_model->rowCount() == 0)
        return;
    int row = dlgSuchMArtGrdMain->currentIndex().row() + delta;
    // Shows further pages until the target row is in the view. When only the server has more,
    // fetchMore asks for the whole result once and clears the flag, which ends the loop.
    while (row >= m_model->rowCount() && m_model->canFetchMore({}))
        m_model->fetchMore({});
    // Example: on row 195 with 200 rows shown and 201 arrived, PageDown aims at 205. One more row
    // is shown, the server is asked for the rest, and the cursor stops on row 200.
    row = std::clamp(row, 0, m_model->rowCount() - 1);
    const QModelIndex index = m_model->index(row, std::max(0, dlgSuchMArtGrdMain->currentIndex().column()));
    dlgSuchMArtGrdMain->setCurrentIndex(index);
    dlgSuchMArtGrdMain->scrollTo(index);
}

void TDlgSuchMArt::requery()
{
    // The new query repositions on the article that was current before it.
    RunArticleQuery(currentArtNr());
}

void TDlgSuchMArt::requeryFromPopup()
{
    requery();
    HideSearchPopups();
}

void TDlgSuchMArt::showHelp()
{
    if (m_context.helpAddress.isValid())
        QDesktopServices::openUrl(m_context.helpAddress);
}

void TDlgSuchMArt::HideSearchPopups()
{
    for (QWidget* popup : {static_cast<QWidget*>(pnlIntelliSuche), static_cast<QWidget*>(lbxSearchStatus),
                           static_cast<QWidget*>(lbxArtikelArt), static_cast<QWidget*>(pnlOptionen),
                           static_cast<QWidget*>(pnlVerlauf), static_cast<QWidget*>(pnlFarbLegende)})
        popup->hide();
}

// Below the bar rather than over it, so that the button stays reachable to close its pop-up.
void TDlgSuchMArt::togglePopup(QWidget* popup, QToolButton* button)
{
    // A second click on a button closes its pop-up; opening a pop-up closes all the others first.
    if (popup->isVisible()) {
        popup->hide();
        return;
    }
    HideSearchPopups();
    popup->adjustSize();
    // The pop-up lines up with its button and sits one pixel below the bar.
    popup->move(button->mapTo(this, QPoint(0, 0)).x(), appBar->geometry().bottom() + 1);
    popup->show();
    popup->raise();
}

void TDlgSuchMArt::titleClicked(int section)
{
    // ARTIKELART2 is computed in the model, so clicking its title sorts by ARTIKELART.
    QString column = QLatin1String(ArticleSearchColumns()[static_cast<size_t>(section)].field);
    if (column.compare(QLatin1String("ARTIKELART2"), Qt::CaseInsensitive) == 0)
        column = QStringLiteral("ARTIKELART");
    // Read before the new query, so the cursor returns to the same article after re-sorting.
    const QString current = currentArtNr();
    setSortColumn(column);
    RunArticleQuery(current);
}

void TDlgSuchMArt::groupNodeClicked(QTreeWidgetItem* item)
{
    QStringList path;
    // Builds the node's path from the top level down by putting each parent's text in front.
    for (QTreeWidgetItem* node = item; node; node = node->parent())
        path.prepend(node->text(0));
    const std::optional<GroupSelection> selection =
        GroupSelectionFromNode(item->data(0, Qt::UserRole).toInt(), path);
    // A node that gives no selection leaves the labels and the list unchanged.
    if (!selection)
        return;
    labOberGruppe->setText(selection->topGroup);
    labGruppe->setText(selection->group);
    labUntGruppe->setText(selection->subGroup);
    // Choosing a node also turns the group selection on and reruns the query.
    chkBaumAuswahlVerwenden->setChecked(true);
    UpdateGroupSelectionLook();
    requery();
}

void TDlgSuchMArt::UpdateGroupSelectionLook()
{
    // Silver labels and lines mark a stored group selection that is not in use.
    const QString colour =
        chkBaumAuswahlVerwenden->isChecked() ? QStringLiteral("black") : QStringLiteral("silver");
    for (QLabel* label : {labOberGruppe, labGruppe, labUntGruppe})
        label->setStyleSheet(QStringLiteral("color: %1;").arg(colour));
    for (QFrame* line : {shpGruppe, shpUntGruppe})
        line->setStyleSheet(QStringLiteral("color: %1;").arg(colour));
    // A separator line shows only when the group after it has text.
    shpGruppe->setVisible(!labGruppe->text().isEmpty());
    shpUntGruppe->setVisible(!labUntGruppe->text().isEmpty());
}

// While the query runs, the article is taken when its result is complete, so that a quick Enter after
// typing takes the article the text finds, not one of the rows shown before.
void TDlgSuchMArt::takeArticle(bool addToHistory)
{
    if (m_search->isRunning()) {
        m_pendingTake = addToHistory;
        return;
    }
    const QString type = selectedType();
    // The history holds type texts, not article numbers. An empty type or one already listed is
    // not added. Past 20 entries, the oldest ones at the top are removed.
    if (addToHistory && !type.isEmpty() && lbxLastArt->findItems(type, Qt::MatchExactly).isEmpty()) {
        lbxLastArt->addItem(type);
        while (lbxLastArt->count() > kHistoryMax)
            delete lbxLastArt->takeItem(0);
    }
    accept();
}

void TDlgSuchMArt::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only the first show runs a query, positioned on the article from the last session. Later
    // shows just put the focus in the search field.
    if (!m_shown) {
        m_shown = true;
        RunArticleQuery(sLetzteArtNr);
    }
    EditSearch->setFocus();
    EditSearch->selectAll();
}

void TDlgSuchMArt::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // When the dialog becomes active again the search text is selected, so typing replaces it.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && EditSearch->isEnabled()) {
        EditSearch->setFocus();
        EditSearch->selectAll();
    }
}

bool TDlgSuchMArt::eventFilter(QObject* watched, QEvent* event)
{
    // Only the search field's events are handled here; other objects go to the base class.
    if (watched != EditSearch)
        return QDialog::eventFilter(watched, event);
    // Used only for key events, whose types are checked below.
    auto* key = static_cast<QKeyEvent*>(event);
    if (event->type() == QEvent::KeyRelease) {
        // Any key that changed the text: "+", "-", "%" and the like lie below Key_0 in Qt's codes, and
        // a key that leaves the text as it is (Ctrl+C, Shift) keeps the row the user is on.
        const int code = key->key();
        const bool functionKey = code >= Qt::Key_F1 && code <= Qt::Key_F35;
        const bool erasing = code == Qt::Key_Backspace || code == Qt::Key_Delete;
        if (!functionKey && (erasing || EditSearch->text() != m_queriedText))
            RunArticleQuery(QString());
        // Returning false lets the field process the release as well.
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Typed faster than the keys were released: the list does not show the whole text yet.
        if (EditSearch->text() != m_queriedText)
            RunArticleQuery(QString());
        // The query just started is still running, so takeArticle waits until its rows are
        // complete.
        takeArticle(false);
        // Consumed, so Enter does not also reach the dialog's default button.
        return true;
    case Qt::Key_PageUp:
        // Page and arrow keys move the list's cursor while the focus stays in the search field.
        moveRows(-10);
        return true;
    case Qt::Key_PageDown:
        moveRows(10);
        return true;
    case Qt::Key_Up:
        moveRows(-1);
        return true;
    case Qt::Key_Down:
        moveRows(1);
        return true;
    default:
        return false;
    }
}

void TDlgSuchMArt::done(int result)
{
    HideSearchPopups();
    // Layout, settings and geometry are stored only when UserStateStored allows it; popups are
    // hidden in either case.
    if (UserStateStored()) {
        saveLayoutIfChanged();
        writeSettings();
        QSettings(QStringLiteral("Talmera"), QStringLiteral("VmDispoDSuchMart"))
            .setValue(QStringLiteral("Settings"), saveGeometry());
    }
    QDialog::done(result);
}

void TDlgSuchMArt::readSettings()
{
    const IniFile ini(m_context.userProfile);
    const bool lager = ini.readBool(kForm, QStringLiteral("rbLagerArtikel"), true);
    const bool werkstatt = ini.readBool(kForm, QStringLiteral("rbWerkstattArtikel"), false);
    const bool inventar = ini.readBool(kForm, QStringLiteral("rbInventarArtikel"), false);
    const bool alle = ini.readBool(kForm, QStringLiteral("rbAlleArtikel"), false);
    (lager       ? rbLagerArtikel
     : werkstatt ? rbWerkstattArtikel
     : inventar  ? rbInventarArtikel
     : alle      ? rbAlleArtikel
                 : rbLagerArtikel)
        ->setChecked(true);
    bool ok = false;
    // " 3 " reads as 3; text that is not a number gives 1.
    const int minLength =
        ini.readString(kForm, QStringLiteral("SearchBeg"), QStringLiteral("1")).trimmed().toInt(&ok);
    editSQLAbStelle->setValue(ok ? minLength : 1);
    setSortColumn(ini.readString(kForm, QStringLiteral("OrderBy"), QStringLiteral("ArtNr")));
    // The stored search text is upper-cased; without one the search is "%".
    EditSearch->setText(ini.readString(kForm, QStringLiteral("Search"), QStringLiteral("%")).toUpper());
    // The stored rows are clamped to 0–4 and 0–2, so a damaged profile cannot select past those
    // rows.
    lbxArtikelArt->setCurrentRow(std::clamp(ini.readInteger(kForm, QStringLiteral("ArtikelArt"), 0), 0, 4));
    lbxSearchStatus->setCurrentRow(
        std::clamp(ini.readInteger(kForm, QStringLiteral("lbxSearchStatus"), 0), 0, 2));
    labOberGruppe->setText(ini.readString(kForm, QStringLiteral("OberGruppe")));
    labGruppe->setText(ini.readString(kForm, QStringLiteral("Gruppe")));
    labUntGruppe->setText(ini.readString(kForm, QStringLiteral("Grupp2")));
    sLetzteArtNr = ini.readString(kForm, QStringLiteral("LetzteArtNr"));
    chkNurMitBestand->setChecked(ini.readBool(kForm, QStringLiteral("chkNurMitBestand"), false));
    chkIntelliSuche->setChecked(ini.readBool(kForm, QStringLiteral("chkIntelliSuche"), false));
    // Empty keys are skipped, so gaps in the stored history close up.
    for (int i = 0; i < kHistoryMax; ++i) {
        const QString entry = ini.readString(kHistorySection, QStringLiteral("Verlauf%1").arg(i));
        if (!entry.isEmpty())
            lbxLastArt->addItem(entry);
    }
    // Each check box's field name, held in its "field" property, is its key; an absent key reads
    // as unchecked.
    for (QCheckBox* check : chkIntelliFields)
        check->setChecked(ini.readBool(kIntelliSection, check->property("field").toString(), false));
    UpdateGroupSelectionLook();
}

void TDlgSuchMArt::writeSettings()
{
    // Without a profile nothing is written.
    if (m_context.userProfile.isEmpty())
        return;
    IniFile ini(m_context.userProfile);
    ini.writeBool(kForm, QStringLiteral("rbLagerArtikel"), rbLagerArtikel->isChecked());
    ini.writeBool(kForm, QStringLiteral("rbWerkstattArtikel"), rbWerkstattArtikel->isChecked());
    ini.writeBool(kForm, QStringLiteral("rbInventarArtikel"), rbInventarArtikel->isChecked());
    ini.writeBool(kForm, QStringLiteral("rbAlleArtikel"), rbAlleArtikel->isChecked());
    ini.writeString(kForm, QStringLiteral("SearchBeg"), QString::number(editSQLAbStelle->value()));
    ini.writeString(kForm, QStringLiteral("OrderBy"), m_sortColumn);
    ini.writeString(kForm, QStringLiteral("Search"), EditSearch->text());
    ini.writeString(kForm, QStringLiteral("EditSearch"), EditSearch->text());
    ini.writeInteger(kForm, QStringLiteral("ArtikelArt"), std::max(0, lbxArtikelArt->currentRow()));
    ini.writeInteger(kForm, QStringLiteral("lbxSearchStatus"), std::max(0, lbxSearchStatus->currentRow()));
    ini.writeString(kForm, QStringLiteral("OberGruppe"), labOberGruppe->text());
    ini.writeString(kForm, QStringLiteral("Gruppe"), labGruppe->text());
    ini.writeString(kForm, QStringLiteral("Grupp2"), labUntGruppe->text());
    ini.writeString(kForm, QStringLiteral("LetzteArtNr"), currentArtNr());
    ini.writeBool(kForm, QStringLiteral("chkNurMitBestand"), chkNurMitBestand->isChecked());
    ini.writeBool(kForm, QStringLiteral("chkIntelliSuche"), chkIntelliSuche->isChecked());
    const QStringList entries = history();
    // Keys beyond the list are deleted. With 3 entries, Verlauf0 to Verlauf2 are written and
    // Verlauf3 to Verlauf19 are removed where present, so a longer, older history does not come
    // back.
    for (int i = 0; i < kHistoryMax; ++i) {
        const QString key = QStringLiteral("Verlauf%1").arg(i);
        if (i < entries.size())
            ini.writeString(kHistorySection, key, entries[i]);
        else if (ini.valueExists(kHistorySection, key))
            ini.deleteKey(kHistorySection, key);
    }
    // The section is rebuilt with only the checked fields; readSettings reads the missing ones as
    // unchecked.
    ini.eraseSection(kIntelliSection);
    for (const QCheckBox* check : chkIntelliFields) {
        if (check->isChecked())
            ini.writeBool(kIntelliSection, check->property("field").toString(), true);
    }
}
