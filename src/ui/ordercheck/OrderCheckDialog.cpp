#include "ui/ordercheck/OrderCheckDialog.h"

#include "core/data/ShortDate.h"
#include "core/dispo/PeakToolTip.h"
#include "core/lists/TimelineQuantity.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTableView>
#include <QTime>
#include <QVBoxLayout>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(OrderCheckDialog)
};

const QColor kShortBackground(255, 214, 214);
const QColor kShortText(160, 0, 0);

QString DateText(const QDate& day)
{
    return ShortDateText(day);
}

QString DateTimeText(const QDate& day, int msecs)
{
    return DateText(day) + QLatin1Char(' ') + QTime(0, 0).addMSecs(msecs).toString(QStringLiteral("HH:mm"));
}

QStandardItem* Cell(const QString& text, Qt::Alignment alignment = Qt::AlignLeft)
{
    auto* item = new QStandardItem(text);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    item->setEditable(false);
    return item;
}

QStandardItem* NumberCell(double value)
{
    return Cell(FormatQuantity(value), Qt::AlignRight);
}

QList<QStandardItem*> PositionRow(const CheckedPosition& p)
{
    QList<QStandardItem*> row{
        Cell(QStringLiteral("%1.%2").arg(p.posNr).arg(p.untPosNr)),
        Cell(p.artNr),
        Cell(QString::number(p.lfdNr), Qt::AlignRight),
        Cell(p.branch),
        Cell(DateText(p.from)),
        Cell(DateText(p.to)),
        NumberCell(p.quantity),
        Cell(p.counted ? Text::tr("ja") : Text::tr("nein")),
        NumberCell(p.lowestFree),
        Cell(DateText(p.firstShortDay)),
        Cell(QString::number(p.shortDays), Qt::AlignRight),
        NumberCell(p.missing),
    };
    if (!p.covered()) {
        // Bold stays visible when the row is selected.
        QFont bold;
        bold.setBold(true);
        for (QStandardItem* item : row) {
            item->setBackground(kShortBackground);
            item->setForeground(kShortText);
            item->setFont(bold);
        }
    }
    return row;
}

QStandardItemModel* PositionsModel(const std::vector<CheckedPosition>& positions, QObject* parent)
{
    auto* model = new QStandardItemModel(0, 12, parent);
    model->setHorizontalHeaderLabels({Text::tr("Pos."), Text::tr("Art.Nr."), Text::tr("Lfd.Nr."),
                                      Text::tr("Filiale"), Text::tr("Von"), Text::tr("Bis"),
                                      Text::tr("Menge"), Text::tr("Gezählt"), Text::tr("Min. frei"),
                                      Text::tr("Erster Fehltag"), Text::tr("Fehltage"), Text::tr("Fehlt")});
    for (const CheckedPosition& p : positions)
        model->appendRow(PositionRow(p));
    return model;
}

QTableView* ReadOnlyTable(const char* name, QAbstractItemModel* model, QWidget* parent)
{
    auto* table = new QTableView(parent);
    table->setObjectName(QLatin1String(name));
    table->setModel(model);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->verticalHeader()->hide();
    return table;
}

} // namespace

OrderCheckDialog::OrderCheckDialog(const OrderCheckResult& result, QWidget* parent)
    : QDialog(parent), m_positions(result.positions)
{
    setObjectName(QStringLiteral("DlgAuftragPruefen"));
    setWindowTitle(Text::tr("Auftrag prüfen"));
    auto* layout = new QVBoxLayout(this);
    auto* verdict = new QLabel(verdictText(result), this);
    verdict->setObjectName(QStringLiteral("labErgebnis"));
    QFont bold = verdict->font();
    bold.setBold(true);
    verdict->setFont(bold);
    if (!result.covered())
        verdict->setStyleSheet(QStringLiteral("color: rgb(160, 0, 0)"));
    layout->addWidget(verdict);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    m_table = ReadOnlyTable("grdPositionen", PositionsModel(m_positions, this), splitter);
    m_table->resizeColumnsToContents();
    m_table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    splitter->addWidget(m_table);

    auto* lower = new QWidget(splitter);
    auto* lowerLayout = new QVBoxLayout(lower);
    lowerLayout->setContentsMargins(0, 0, 0, 0);
    m_competingTitle = new QLabel(lower);
    m_competingTitle->setObjectName(QStringLiteral("labBelegtDurch"));
    lowerLayout->addWidget(m_competingTitle);
    m_competing = new QStandardItemModel(0, 4, this);
    m_competing->setHorizontalHeaderLabels(
        {Text::tr("Belegt durch"), Text::tr("Von"), Text::tr("Bis"), Text::tr("Menge")});
    QTableView* competing = ReadOnlyTable("grdBelegtDurch", m_competing, lower);
    competing->setWordWrap(false);
    competing->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    competing->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    lowerLayout->addWidget(competing);
    splitter->addWidget(lower);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    layout->addWidget(splitter, 1);

    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &OrderCheckDialog::showCompeting);
    connect(m_table, &QTableView::activated, this, &OrderCheckDialog::take);
    // The first short position, else the first one.
    int first = 0;
    for (size_t i = 0; i < m_positions.size(); ++i) {
        if (!m_positions[i].covered()) {
            first = static_cast<int>(i);
            break;
        }
    }
    if (!m_positions.empty())
        m_table->setCurrentIndex(m_table->model()->index(first, 0));
    else
        m_competingTitle->setText(Text::tr("Der Auftrag hat keine Position mit einem Artikel."));

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(Text::tr("Artikel anzeigen"), QDialogButtonBox::AcceptRole)
        ->setObjectName(QStringLiteral("btnAnzeigen"));
    buttons->addButton(Text::tr("Schließen"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { take(m_table->currentIndex()); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(980, 560);
}

QString OrderCheckDialog::verdictText(const OrderCheckResult& result)
{
    return (result.covered() ? Text::tr("Auftrag %1: lieferbar") : Text::tr("Auftrag %1: nicht lieferbar"))
        .arg(QString::number(result.auftrNr));
}

void OrderCheckDialog::showCompeting(const QModelIndex& current)
{
    m_competing->removeRows(0, m_competing->rowCount());
    if (!current.isValid())
        return;
    const CheckedPosition& p = m_positions[static_cast<size_t>(current.row())];
    if (p.days == 0) {
        m_competingTitle->setText(Text::tr("Die Position %1.%2 hat keinen Zeitraum und belegt nichts.")
                                      .arg(p.posNr)
                                      .arg(p.untPosNr));
        return;
    }
    m_competingTitle->setText((p.competing.empty() ? Text::tr("Am %1 (%2 frei) belegt nichts anderes %3.")
                                                   : Text::tr("Am %1 (%2 frei) belegen %3 außerdem:"))
                                  .arg(DateText(p.worstDay), FormatQuantity(p.lowestFree), p.artNr));
    for (const TATAuftr& item : p.competing) {
        m_competing->appendRow({Cell(DayItemName(item)),
                                Cell(DateTimeText(item.dTClass_DatumVon, item.dTClass_ZeitVon)),
                                Cell(DateTimeText(item.dTClass_DatumBis, item.dTClass_ZeitBis)),
                                NumberCell(item.dbTClass_Verfuegbare_Gesammt_Menge)});
    }
}

void OrderCheckDialog::take(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    m_chosen = m_positions[static_cast<size_t>(index.row())];
    accept();
}
