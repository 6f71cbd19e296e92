// The widgets of the article search and their wiring.
#include "core/data/Query.h"
#include "ui/app/Hint.h"
#include "ui/lists/ListLayout.h"
#include "ui/search/ArticleTableModel.h"
#include "ui/search/TDlgSuchMArt.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Gives code outside the class a tr() in the TDlgSuchMArt translation context, so these strings
// share one context with the QCoreApplication::translate("TDlgSuchMArt", …) calls in buildAppBar.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(TDlgSuchMArt)
};

// Sets the object name and hands the same pointer back, so creating, naming and storing a widget
// fit in one expression; the name is what findChild and style sheets address.
template <typename T> T* Named(T* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// A raised, styled panel that paints its own background, so it hides whatever lies under it once
// shown over the dialog's other children; it starts hidden.
QFrame* PopupFrame(QWidget* parent, const char* name)
{
    auto* frame = Named(new QFrame(parent), name);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setAutoFillBackground(true);
    frame->hide();
    return frame;
}

// Items go in before the size is taken, because sizeHintForColumn and sizeHintForRow measure the
// entries already present; with no entries the height would come out as 6.
QListWidget* PopupList(QWidget* parent, const char* name, const QStringList& entries)
{
    auto* list = Named(new QListWidget(parent), name);
    list->addItems(entries);
    list->setFrameShape(QFrame::StyledPanel);
    list->setAutoFillBackground(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Fixed to fit every entry with no scrolling: width is the widest entry plus 24, height is one
    // row times the count plus 6, e.g. five entries with 18 px rows give 5 × 18 + 6 = 96 px.
    list->setFixedSize(list->sizeHintForColumn(0) + 24, list->sizeHintForRow(0) * list->count() + 6);
    list->hide();
    return list;
}

// A short horizontal line, 16 px wide, drawn between two of the group labels in the selection row.
QFrame* Connector(QWidget* parent, const char* name)
{
    auto* line = Named(new QFrame(parent), name);
    line->setFrameShape(QFrame::HLine);
    line->setFixedWidth(16);
    return line;
}

} // namespace

// Lays the dialog out top to bottom: app bar, search row, a splitter with the group panel and the
// table, then the button row. It passes m_model to the table, so the model has to exist before
// this runs.
void TDlgSuchMArt::buildControls()
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildAppBar());

    EditSearch = Named(new QLineEdit(this), "EditSearch");
    SetHint(EditSearch, Text::tr("Der Suchtext gilt für die Spalte, nach der die Liste sortiert ist "
                                 "(„Sortiert nach:“).\n„%“ steht für beliebige Zeichen."));
    editSQLAbStelle = Named(new QSpinBox(this), "editSQLAbStelle");
    // The number of characters typed before the search starts, from 1 to 20.
    editSQLAbStelle->setRange(1, 20);
    SetHint(editSQLAbStelle, Text::tr("Die Suche beginnt ab so vielen eingegebenen Zeichen."));
    chkIntelliSuche = Named(new QCheckBox(Text::tr("&IntelliSuche verwenden"), this), "chkIntelliSuche");
    labOrderBy = Named(new QLabel(this), "labOrderBy");
    QFont bold = labOrderBy->font();
    bold.setBold(true);
    labOrderBy->setFont(bold);
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(new QLabel(Text::tr("Suchen:"), this));
    searchRow->addWidget(EditSearch, 1);
    searchRow->addWidget(new QLabel(Text::tr("ab Stelle:"), this));
    searchRow->addWidget(editSQLAbStelle);
    searchRow->addWidget(chkIntelliSuche);
    searchRow->addWidget(new QLabel(Text::tr("Sortiert nach:"), this));
    searchRow->addWidget(labOrderBy);
    searchRow->addStretch();
    layout->addLayout(searchRow);

    dlgSuchMArtGrdMain = Named(new QTableView(this), "dlgSuchMArtGrdMain");
    dlgSuchMArtGrdMain->setModel(m_model);
    // The delegate gets the multi-warehouse flag and whether the user may change warehouses, for
    // drawing the cells.
    dlgSuchMArtGrdMain->setItemDelegate(new ArticleCellDelegate(
        {m_context.bMultiLager, m_context.bUserDarfLagerWechseln}, dlgSuchMArtGrdMain));
    dlgSuchMArtGrdMain->setSelectionBehavior(QAbstractItemView::SelectRows);
    dlgSuchMArtGrdMain->setSelectionMode(QAbstractItemView::SingleSelection);
    dlgSuchMArtGrdMain->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Row height is the table font's line height plus 6, e.g. a 14 px font gives 20 px rows.
    dlgSuchMArtGrdMain->verticalHeader()->setDefaultSectionSize(dlgSuchMArtGrdMain->fontMetrics().height() +
                                                                6);
    dlgSuchMArtGrdMain->verticalHeader()->hide();
    dlgSuchMArtGrdMain->horizontalHeader()->setSectionsClickable(true);
    dlgSuchMArtGrdMain->horizontalHeader()->setSectionsMovable(true);
    dlgSuchMArtGrdMain->horizontalHeader()->setHighlightSections(false);
    // With this policy, the actions added to the table become its right-click menu: reset, help,
    // online help and documents.
    dlgSuchMArtGrdMain->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* reset = Named(new QAction(Text::tr("Reset Tabellen-Struktur"), dlgSuchMArtGrdMain), "mnuResetGrid");
    dlgSuchMArtGrdMain->addAction(reset);
    connect(reset, &QAction::triggered, this, &TDlgSuchMArt::resetGridLayout);
    auto* help = Named(new QAction(Text::tr("&Hilfe"), this), "mnuHilfe");
    help->setShortcut(Qt::Key_F1);
    connect(help, &QAction::triggered, this, &TDlgSuchMArt::showHelp);
    auto* onlineHelp = Named(new QAction(Text::tr("Online-Hilfe"), this), "mnuOnlineHilfe");
    onlineHelp->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1));
    auto* documents = Named(
        new QAction(Text::tr("&Dokumente/Bilder des ausgewählten Artikel anzeigen"), this), "mnuDokumente");
    // Each action is added to the table for its context menu and to the dialog so that its
    // shortcut is live; WindowShortcut makes F1 and Ctrl+F1 fire while any widget of the dialog's
    // window has focus.
    for (QAction* action : {help, onlineHelp, documents}) {
        action->setShortcutContext(Qt::WindowShortcut);
        dlgSuchMArtGrdMain->addAction(action);
        addAction(action);
    }
    // The flag makes markLayout ignore the section resizes that applying the default widths
    // causes, so only moves and resizes made afterwards set m_layoutChanged.
    m_applyingLayout = true;
    ApplyColumnWidths(*dlgSuchMArtGrdMain, ArticleSearchColumns());
    m_applyingLayout = false;

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(buildGroupPanel());
    splitter->addWidget(dlgSuchMArtGrdMain);
    splitter->setStretchFactor(1, 1);
    // The group panel starts at 200 and the table at 800; the stretch factor gives the table every
    // extra pixel when the dialog grows.
    splitter->setSizes({200, 800});
    layout->addWidget(splitter, 1);

    btnAktualisieren = Named(new QPushButton(Text::tr("Aktualisieren"), this), "btnAktualisieren");
    btnOK = Named(new QPushButton(Text::tr("OK"), this), "btnOK");
    btnAbbrechen = Named(new QPushButton(Text::tr("A&bbrechen"), this), "btnAbbrechen");
    // As the default button, OK is pressed by Enter unless the focused widget uses the key itself.
    btnOK->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnAktualisieren);
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnAbbrechen);
    layout->addLayout(buttons);

    // Built last: the popups are children of the dialog but in no layout, and as the later
    // siblings they are drawn above the controls they cover.
    buildPopups();
}

QWidget* TDlgSuchMArt::buildAppBar()
{
    appBar = Named(new QWidget(this), "appBar");
    auto* row = new QHBoxLayout(appBar);
    row->setContentsMargins(0, 0, 0, 0);
    // Builds one text-only tool button. The texts arrive marked with QT_TRANSLATE_NOOP, so they
    // are collected for translation but translated only here, at run time, in the dialog's
    // context.
    const auto button = [&](const char* text, const char* name, const char* hint) {
        auto* b = Named(new QToolButton(appBar), name);
        b->setText(QCoreApplication::translate("TDlgSuchMArt", text));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        SetHint(b, QCoreApplication::translate("TDlgSuchMArt", hint));
        row->addWidget(b);
        return b;
    };
    btnIntelliSuche = button(QT_TRANSLATE_NOOP("TDlgSuchMArt", "IntelliSuche"), "btnIntelliSuche",
                             QT_TRANSLATE_NOOP("TDlgSuchMArt", "Felder der IntelliSuche auswählen"));
    btnArtikelArt = button(QT_TRANSLATE_NOOP("TDlgSuchMArt", "Artikel-Art"), "btnArtikelArt",
                           QT_TRANSLATE_NOOP("TDlgSuchMArt", "Nur Artikel einer Art anzeigen"));
    btnStatus = button(QT_TRANSLATE_NOOP("TDlgSuchMArt", "Status"), "btnStatus",
                       QT_TRANSLATE_NOOP("TDlgSuchMArt", "Aktive oder inaktive Artikel anzeigen"));
    btnOptionen = button(QT_TRANSLATE_NOOP("TDlgSuchMArt", "Optionen"), "btnOptionen",
                         QT_TRANSLATE_NOOP("TDlgSuchMArt", "Artikel-Sorte und Bestand"));
    btnVerlauf = button(QT_TRANSLATE_NOOP("TDlgSuchMArt", "Verlauf"), "btnVerlauf",
                        QT_TRANSLATE_NOOP("TDlgSuchMArt", "Zuletzt gewählte Typen"));
    // The stretch pushes the help buttons that follow to the right end of the bar.
    row->addStretch();
    // Only the general help has a page; the article's own help and documents have none yet.
    connect(button(QT_TRANSLATE_NOOP("TDlgSuchMArt", "Hilfe"), "btnHilfe",
                   QT_TRANSLATE_NOOP("TDlgSuchMArt", "Hilfe anzeigen")),
            &QToolButton::clicked, this, &TDlgSuchMArt::showHelp);
    button(QT_TRANSLATE_NOOP("TDlgSuchMArt", "Online-Hilfe"), "btnOnlineHilfe",
           QT_TRANSLATE_NOOP("TDlgSuchMArt", "Online-Hilfe öffnen"));
    return appBar;
}

// The left side of the splitter: the check box that starts checked, a row showing the chosen top
// group, group and subgroup with connector lines between them, and the group tree filling the
// rest.
QWidget* TDlgSuchMArt::buildGroupPanel()
{
    auto* panel = new QWidget(this);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    chkBaumAuswahlVerwenden =
        Named(new QCheckBox(Text::tr("Auswahl verwenden"), panel), "chkBaumAuswahlVerwenden");
    chkBaumAuswahlVerwenden->setChecked(true);
    labOberGruppe = Named(new QLabel(panel), "labOberGruppe");
    labGruppe = Named(new QLabel(panel), "labGruppe");
    labUntGruppe = Named(new QLabel(panel), "labUntGruppe");
    shpGruppe = Connector(panel, "shpGruppe");
    shpUntGruppe = Connector(panel, "shpUntGruppe");
    auto* selection = new QHBoxLayout;
    selection->addWidget(labOberGruppe);
    selection->addWidget(shpGruppe);
    selection->addWidget(labGruppe);
    selection->addWidget(shpUntGruppe);
    selection->addWidget(labUntGruppe);
    selection->addStretch();
    tvArtikelGruppen = Named(new QTreeWidget(panel), "tvArtikelGruppen");
    tvArtikelGruppen->setHeaderHidden(true);
    column->addWidget(chkBaumAuswahlVerwenden);
    column->addLayout(selection);
    column->addWidget(tvArtikelGruppen, 1);
    return panel;
}

// Builds the five popups; all start hidden and are toggled from the app bar buttons.
void TDlgSuchMArt::buildPopups()
{
    pnlIntelliSuche = PopupFrame(this, "pnlIntelliSuche");
    auto* intelli = new QVBoxLayout(pnlIntelliSuche);
    intelli->addWidget(new QLabel(Text::tr("Felder auswählen:"), pnlIntelliSuche));
    for (const ArticleIntelliField& field : ArticleIntelliFields()) {
        auto* check = new QCheckBox(QCoreApplication::translate("ArticleQuery", field.text), pnlIntelliSuche);
        // The object name drops the first five characters of the field name, e.g. a field
        // "ABCDENAME" gives "chkIntelli_NAME"; the property keeps the full field name on the box.
        check->setObjectName(QStringLiteral("chkIntelli_") + QLatin1String(field.field).mid(5));
        check->setProperty("field", QLatin1String(field.field));
        chkIntelliFields.push_back(check);
        intelli->addWidget(check);
    }
    auto* intelliOk = Named(new QPushButton(Text::tr("OK"), pnlIntelliSuche), "btnIntelliOK");
    auto* intelliCancel = Named(new QPushButton(Text::tr("Abbruch"), pnlIntelliSuche), "btnIntelliAbbruch");
    // Not auto-default, so focusing these buttons never makes them the dialog's default, and Enter
    // stays with btnOK.
    intelliOk->setAutoDefault(false);
    intelliCancel->setAutoDefault(false);
    auto* intelliButtons = new QHBoxLayout;
    intelliButtons->addWidget(intelliOk);
    intelliButtons->addWidget(intelliCancel);
    intelli->addLayout(intelliButtons);
    // OK in the popup turns IntelliSuche on and Abbruch turns it off; either way the list is
    // queried again through requeryFromPopup.
    connect(intelliOk, &QPushButton::clicked, this, [this] {
        chkIntelliSuche->setChecked(true);
        requeryFromPopup();
    });
    connect(intelliCancel, &QPushButton::clicked, this, [this] {
        chkIntelliSuche->setChecked(false);
        requeryFromPopup();
    });

    lbxArtikelArt = PopupList(this, "lbxArtikelArt",
                              {Text::tr("Alle"), Text::tr("Nur Miete"), Text::tr("Nur Verkauf"),
                               Text::tr("Nur Dienstleistungen"), Text::tr("Nur Arbeitszeit")});
    lbxSearchStatus = PopupList(this, "lbxSearchStatus",
                                {Text::tr("Alle"), Text::tr("Nur aktive"), Text::tr("Nur inaktive")});

    pnlOptionen = PopupFrame(this, "pnlOptionen");
    auto* options = new QVBoxLayout(pnlOptionen);
    rbLagerArtikel = Named(new QRadioButton(Text::tr("Lager-Artikel"), pnlOptionen), "rbLagerArtikel");
    rbWerkstattArtikel =
        Named(new QRadioButton(Text::tr("Werkstatt-Artikel"), pnlOptionen), "rbWerkstattArtikel");
    rbInventarArtikel =
        Named(new QRadioButton(Text::tr("Inventar-Artikel"), pnlOptionen), "rbInventarArtikel");
    rbAlleArtikel = Named(new QRadioButton(Text::tr("Alle"), pnlOptionen), "rbAlleArtikel");
    chkNurMitBestand =
        Named(new QCheckBox(Text::tr("Nur Artikel mit Bestand!"), pnlOptionen), "chkNurMitBestand");
    for (QWidget* w : {static_cast<QWidget*>(rbLagerArtikel), static_cast<QWidget*>(rbWerkstattArtikel),
                       static_cast<QWidget*>(rbInventarArtikel), static_cast<QWidget*>(rbAlleArtikel),
                       static_cast<QWidget*>(chkNurMitBestand)})
        options->addWidget(w);

    pnlVerlauf = PopupFrame(this, "pnlVerlauf");
    auto* history = new QVBoxLayout(pnlVerlauf);
    lbxLastArt = Named(new QListWidget(pnlVerlauf), "lbxLastArt");
    lbxLastArt->setMinimumSize(220, 260);
    auto* resetHistory =
        Named(new QPushButton(Text::tr("Verlauf zurücksetzen"), pnlVerlauf), "btnVerlaufReset");
    resetHistory->setAutoDefault(false);
    history->addWidget(lbxLastArt);
    history->addWidget(resetHistory);
    // Clears only the selection and current row of the history list, whose entries stay, then
    // reruns the article query with no article to position on.
    connect(resetHistory, &QPushButton::clicked, this, [this] {
        HideSearchPopups();
        lbxLastArt->clearSelection();
        lbxLastArt->setCurrentRow(-1);
        RunArticleQuery(QString());
    });

    // Never shown: the legend belongs to a later version of the dialog.
    pnlFarbLegende = PopupFrame(this, "pnlFarbLegende");
}

void TDlgSuchMArt::connectControls()
{
    // textEdited fires only for the user's edits, not for setText, so the upper-casing here does
    // not call itself again. The cursor is put back because setText moves it to the end.
    connect(EditSearch, &QLineEdit::textEdited, this, [this](const QString& text) {
        const int cursor = EditSearch->cursorPosition();
        EditSearch->setText(text.toUpper());
        EditSearch->setCursorPosition(cursor);
    });
    // Keys typed in the search field pass through this dialog's eventFilter first.
    EditSearch->installEventFilter(this);
    connect(chkIntelliSuche, &QCheckBox::clicked, this, &TDlgSuchMArt::requery);
    QHeaderView* header = dlgSuchMArtGrdMain->horizontalHeader();
    connect(header, &QHeaderView::sectionClicked, this, &TDlgSuchMArt::titleClicked);
    // Marks the grid layout as changed when the user moves or resizes a column, but not while
    // m_applyingLayout is set.
    const auto markLayout = [this] {
        if (!m_applyingLayout)
            m_layoutChanged = true;
    };
    connect(header, &QHeaderView::sectionMoved, this, markLayout);
    connect(header, &QHeaderView::sectionResized, this, markLayout);
    // A double click takes the article and adds it to the history, the same as OK.
    connect(dlgSuchMArtGrdMain, &QTableView::doubleClicked, this, [this] { takeArticle(true); });
    connect(tvArtikelGruppen, &QTreeWidget::itemClicked, this, &TDlgSuchMArt::groupNodeClicked);
    connect(chkBaumAuswahlVerwenden, &QCheckBox::clicked, this, [this] {
        UpdateGroupSelectionLook();
        requery();
    });
    for (QRadioButton* rb : {rbLagerArtikel, rbWerkstattArtikel, rbInventarArtikel, rbAlleArtikel})
        connect(rb, &QRadioButton::clicked, this, &TDlgSuchMArt::requeryFromPopup);
    connect(chkNurMitBestand, &QCheckBox::clicked, this, &TDlgSuchMArt::requeryFromPopup);
    // Picking an article type while the search field is empty first puts "*" into it, then queries
    // again.
    connect(lbxArtikelArt, &QListWidget::itemClicked, this, [this] {
        if (EditSearch->text().isEmpty())
            EditSearch->setText(QStringLiteral("*"));
        requeryFromPopup();
    });
    connect(lbxSearchStatus, &QListWidget::itemClicked, this, &TDlgSuchMArt::requeryFromPopup);
    // Runs the query for the clicked history entry's text before the popups are closed.
    connect(lbxLastArt, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        runHistoryQuery(item->text());
        HideSearchPopups();
    });
    connect(btnIntelliSuche, &QToolButton::clicked, this,
            [this] { togglePopup(pnlIntelliSuche, btnIntelliSuche); });
    connect(btnArtikelArt, &QToolButton::clicked, this,
            [this] { togglePopup(lbxArtikelArt, btnArtikelArt); });
    connect(btnStatus, &QToolButton::clicked, this, [this] { togglePopup(lbxSearchStatus, btnStatus); });
    connect(btnOptionen, &QToolButton::clicked, this, [this] { togglePopup(pnlOptionen, btnOptionen); });
    connect(btnVerlauf, &QToolButton::clicked, this, [this] { togglePopup(pnlVerlauf, btnVerlauf); });
    connect(btnOK, &QPushButton::clicked, this, [this] { takeArticle(true); });
    connect(btnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    // Refresh reruns the article query and positions on sLetzteArtNr.
    connect(btnAktualisieren, &QPushButton::clicked, this, [this] { RunArticleQuery(sLetzteArtNr); });
}

// Copies the session's group tree into the tree widget. A std::function is used because a lambda
// cannot name itself for the recursion; the recursion goes as deep as the tree does.
void TDlgSuchMArt::fillGroupTree()
{
    const std::function<void(QTreeWidgetItem*, const GroupNode&)> add = [&](QTreeWidgetItem* parent,
                                                                            const GroupNode& node) {
        // Nodes without a parent become top-level items of tvArtikelGruppen; each item keeps the
        // node's marker under Qt::UserRole for use when it is clicked.
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tvArtikelGruppen);
        item->setText(0, node.text);
        item->setData(0, Qt::UserRole, node.marker);
        if (node.bold()) {
            QFont font = item->font(0);
            font.setBold(true);
            item->setFont(0, font);
        }
        for (const GroupNode& child : node.children)
            add(item, child);
    };
    // Each top-level node is added in order with its whole subtree; an empty groupNodes leaves the
    // tree empty.
    for (const GroupNode& node : m_context.groupNodes)
        add(nullptr, node);
}
