/*
 * Shows the articles a shortage scan found in a read-only table sorted by first short day, and
 * returns the article number the user takes. ShortagesModel builds one row for each
 * ArticleShortage. Each cell shows text and keeps its raw value under Qt::UserRole, which the
 * proxy sorts by. take reads the ArtNr column's value of the chosen row into m_chosen and accepts
 * the dialog, so chosenArticle() gives it after exec().
 */
#include "ui/shortages/ShortagesDialog.h"

#include "core/lists/TimelineQuantity.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Column indexes in the order ShortagesModel appends its cells; changing one order without the
// other would break sorting, stretching and take.
enum Column
{
    ArtNr,
    Type,
    FirstShortDay,
    ShortDays,
    LowestDispo,
};

// Shows `text`, sorts by `value`.
QStandardItem* Cell(const QString& text, const QVariant& value, Qt::Alignment alignment = Qt::AlignLeft)
{
    auto* item = new QStandardItem(text);
    item->setData(value, Qt::UserRole);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    item->setEditable(false);
    return item;
}

// The model gets the dialog as its parent and is deleted with it.
QStandardItemModel* ShortagesModel(const std::vector<ArticleShortage>& articles, QObject* parent)
{
    auto* model = new QStandardItemModel(0, 5, parent);
    model->setHorizontalHeaderLabels({QStringLiteral("Art.Nr."), QStringLiteral("Typ"),
                                      QStringLiteral("Erster Fehltag"), QStringLiteral("Fehltage"),
                                      QStringLiteral("Min. Dispo")});
    for (const ArticleShortage& a : articles) {
        model->appendRow({Cell(a.artNr, a.artNr), Cell(a.typeText, a.typeText),
                          Cell(a.firstShortDay.toString(QStringLiteral("dd.MM.yyyy")), a.firstShortDay),
                          Cell(QString::number(a.shortDays), a.shortDays, Qt::AlignRight),
                          Cell(FormatQuantity(a.lowestDispo), a.lowestDispo, Qt::AlignRight)});
    }
    return model;
}

} // namespace

ShortagesDialog::ShortagesDialog(const std::vector<ArticleShortage>& articles, const QString& heading,
                                 QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("DlgFehlmengen"));
    setWindowTitle(QStringLiteral("Fehlmengen"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(heading, this));

    auto* proxy = new QSortFilterProxyModel(this);
    proxy->setSourceModel(ShortagesModel(articles, this));
    proxy->setSortRole(Qt::UserRole);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("grdFehlmengen"));
    m_table->setModel(proxy);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSortingEnabled(true);
    // The list starts in order of the first short day.
    m_table->sortByColumn(FirstShortDay, Qt::AscendingOrder);
    m_table->verticalHeader()->hide();
    // The Typ column takes the width left over, and the other columns fit their contents.
    m_table->horizontalHeader()->setSectionResizeMode(Type, QHeaderView::Stretch);
    m_table->resizeColumnsToContents();
    // Makes the first row current, so Anzeigen works at once; an empty list leaves no current row.
    if (proxy->rowCount() > 0)
        m_table->setCurrentIndex(proxy->index(0, 0));
    layout->addWidget(m_table, 1);
    connect(m_table, &QTableView::activated, this, &ShortagesDialog::take);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("Anzeigen"), QDialogButtonBox::AcceptRole)
        ->setObjectName(QStringLiteral("btnAnzeigen"));
    buttons->addButton(QStringLiteral("Schließen"), QDialogButtonBox::RejectRole);
    // With no current row take returns early and the dialog stays open.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { take(m_table->currentIndex()); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(760, 480);
}

// The activated index may lie in any column, so the ArtNr cell of the same row is read through
// sibling. Its UserRole gives the raw article number, and accept() ends exec() with Accepted.
void ShortagesDialog::take(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    m_chosen = index.sibling(index.row(), ArtNr).data(Qt::UserRole).toString();
    accept();
}
