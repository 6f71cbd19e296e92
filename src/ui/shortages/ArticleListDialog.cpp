/*
 * Builds a read-only, sortable table dialog from a model made by ShortagesModel or
 * FreeArticlesModel, and returns the article number of the row the user takes. Each cell shows
 * formatted text and keeps its raw value under Qt::UserRole, and a proxy sorts by that role. take
 * reads the Art.Nr. column's value of the chosen row, stores it and accepts the dialog. showBeside
 * may be called after construction to put a SourcesPanel above the buttons that follows the
 * current row.
 */
#include "ui/shortages/ArticleListDialog.h"

#include "core/data/ShortDate.h"
#include "core/lists/TimelineQuantity.h"
#include "ui/ordercheck/SourcesPanel.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Gives tr() the context "ArticleListDialog", so the free functions below translate under the
// dialog's context.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ArticleListDialog)
};

// Every model built here puts Art.Nr. at column 0 and Typ at column 1; take, showBeside and the
// stretched column rely on that.
constexpr int kArtNrColumn = 0;
constexpr int kTypeColumn = 1;

// Shows `text`, sorts by `value`.
QStandardItem* Cell(const QString& text, const QVariant& value, Qt::Alignment alignment = Qt::AlignLeft)
{
    auto* item = new QStandardItem(text);
    item->setData(value, Qt::UserRole);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    item->setEditable(false);
    return item;
}

QStandardItem* DateCell(const QDate& day)
{
    // The cell sorts by the QDate itself, so the order is by date and not by the shape of
    // ShortDateText's text.
    return Cell(ShortDateText(day), day);
}

QStandardItem* NumberCell(double value)
{
    return Cell(FormatQuantity(value), value, Qt::AlignRight);
}

} // namespace

ArticleListDialog::ArticleListDialog(const ArticleListLook& look, const QString& heading,
                                     QStandardItemModel* model, int sortColumn, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(look.objectName);
    setWindowTitle(look.title);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(heading, this));

    // The builders return models with no parent, so the dialog takes ownership here and deletes
    // the model with itself.
    model->setParent(this);
    auto* proxy = new QSortFilterProxyModel(this);
    proxy->setSourceModel(model);
    proxy->setSortRole(Qt::UserRole);
    m_table = new QTableView(this);
    m_table->setObjectName(look.tableName);
    m_table->setModel(proxy);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSortingEnabled(true);
    // kShortagesSortColumn starts the list sorted by the first short day; kFreeArticlesSortColumn
    // is -1, which leaves the rows in the model's order.
    m_table->sortByColumn(sortColumn, Qt::AscendingOrder);
    m_table->verticalHeader()->hide();
    // The Typ column takes the width left over, and the other columns fit their contents.
    m_table->horizontalHeader()->setSectionResizeMode(kTypeColumn, QHeaderView::Stretch);
    m_table->resizeColumnsToContents();
    // Makes the first row current, so Anzeigen and showBeside have a row at once; with no rows the
    // current index stays invalid and take ignores it.
    if (proxy->rowCount() > 0)
        m_table->setCurrentIndex(proxy->index(0, 0));
    layout->addWidget(m_table, 1);
    connect(m_table, &QTableView::activated, this, &ArticleListDialog::take);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(Text::tr("Anzeigen"), QDialogButtonBox::AcceptRole)
        ->setObjectName(QStringLiteral("btnAnzeigen"));
    buttons->addButton(Text::tr("Schließen"), QDialogButtonBox::RejectRole);
    // Anzeigen takes the current row; with no current row take returns early and the dialog stays
    // open.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { take(m_table->currentIndex()); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(760, 480);
}

// The index may lie in any column, so the Art.Nr. cell is reached through its sibling in the same
// row. Its UserRole holds the raw article number, so the stored value does not depend on how the
// cell text is formatted. accept() then ends exec() with Accepted.
void ArticleListDialog::take(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    m_chosen = index.sibling(index.row(), kArtNrColumn).data(Qt::UserRole).toString();
    accept();
}

// Relies on the constructor's layout: a QVBoxLayout whose last widget is the button box. Inserting
// at count() - 1 puts the panel between the table and the buttons. The connection uses the panel
// as its context, so it ends when the panel is destroyed. follow runs once right away, because
// currentRowChanged reports only later changes; when no row is current, the panel shows an empty
// note.
void ArticleListDialog::showBeside(const std::function<void(const QString& artNr, SourcesPanel& panel)>& fill)
{
    auto* panel = new SourcesPanel(this);
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    layout->insertWidget(layout->count() - 1, panel);
    const auto follow = [panel, fill](const QModelIndex& current) {
        if (current.isValid())
            fill(current.sibling(current.row(), kArtNrColumn).data(Qt::UserRole).toString(), *panel);
        else
            panel->showNote(QString());
    };
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, panel, follow);
    follow(m_table->currentIndex());
    // Keeps the width and makes the dialog taller to leave room for the panel.
    resize(width(), 640);
}

ArticleListLook ShortagesLook()
{
    return {QStringLiteral("DlgFehlmengen"), Text::tr("Fehlmengen"), QStringLiteral("grdFehlmengen")};
}

QStandardItemModel* ShortagesModel(const std::vector<ArticleShortage>& articles)
{
    // Five columns in the same order as the cells each row appends below.
    auto* model = new QStandardItemModel(0, 5);
    model->setHorizontalHeaderLabels({Text::tr("Art.Nr."), Text::tr("Typ"), Text::tr("Erster Fehltag"),
                                      Text::tr("Fehltage"), Text::tr("Min. Dispo")});
    for (const ArticleShortage& a : articles) {
        model->appendRow({Cell(a.artNr, a.artNr), Cell(a.typeText, a.typeText), DateCell(a.firstShortDay),
                          Cell(QString::number(a.shortDays), a.shortDays, Qt::AlignRight),
                          NumberCell(a.lowestDispo)});
    }
    return model;
}

ArticleListLook FreeArticlesLook()
{
    return {QStringLiteral("DlgFreieArtikel"), Text::tr("Freie Artikel"), QStringLiteral("grdFreieArtikel")};
}

QStandardItemModel* FreeArticlesModel(const std::vector<FreeArticle>& articles)
{
    // Four columns, in the order Art.Nr., Typ, Min. Dispo, Am, which each row below fills.
    auto* model = new QStandardItemModel(0, 4);
    model->setHorizontalHeaderLabels(
        {Text::tr("Art.Nr."), Text::tr("Typ"), Text::tr("Min. Dispo"), Text::tr("Am")});
    for (const FreeArticle& a : articles) {
        model->appendRow({Cell(a.artNr, a.artNr), Cell(a.typeText, a.typeText), NumberCell(a.lowestDispo),
                          DateCell(a.lowestDay)});
    }
    return model;
}
