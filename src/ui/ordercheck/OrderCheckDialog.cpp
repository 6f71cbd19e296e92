/*
 * Shows the result of an order or request check: a bold verdict line, a table of the checked
 * positions, and below it, for the current row, the movements competing on the position's worst
 * day beside a SourcesPanel with where missing pieces could come from. The dialog keeps its own
 * copy of the positions, and table row numbers index straight into that vector, so the table must
 * keep their order. Changing the current row refills both lower panes, and activating a row or
 * pressing the accept button copies that position into m_chosen and accepts.
 */
#include "ui/ordercheck/OrderCheckDialog.h"

#include "core/data/ShortDate.h"
#include "core/dispo/OrderCheckTexts.h"
#include "core/dispo/StoredKeys.h"
#include "core/lists/TimelineQuantity.h"
#include "ui/ordercheck/ReadOnlyCells.h"
#include "ui/ordercheck/SourcesPanel.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTableView>
#include <QTime>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Gives the free functions here tr() with the OrderCheckDialog translation context.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(OrderCheckDialog)
};

// The red text here is the same red the verdict label uses for a non-deliverable order, and the
// refused colours match its amber for a not fully checked one.
const QColor kShortBackground(255, 214, 214);
const QColor kShortText(160, 0, 0);
// Not checked: the day table refuses the article.
const QColor kRefusedBackground(255, 236, 179);
const QColor kRefusedText(120, 70, 0);

QString DateText(const QDate& day)
{
    return ShortDateText(day);
}

QString DateTimeText(const QDate& day, int msecs)
{
    // msecs counts from midnight, so 34200000 ms puts 09:30 after the date.
    return DateText(day) + QLatin1Char(' ') + QTime(0, 0).addMSecs(msecs).toString(QStringLiteral("HH:mm"));
}

// The order of the tests matters: a refused position is reported as such whatever its figures say,
// and missing pieces outrank a missing period.
QString CheckText(const CheckedPosition& p)
{
    if (p.refused)
        return Text::tr("Artikel nicht gefunden");
    if (p.missesPieces())
        return Text::tr("fehlt");
    if (p.days == 0)
        return Text::tr("ohne Zeitraum");
    return Text::tr("gedeckt");
}

// Lines not yet booked go by their number in the request.
bool AreLines(const OrderCheckResult& result)
{
    // Only unbooked lines have order number 0 and line numbers above 0. The first position decides
    // for all of them, and an empty result counts as an order.
    return result.auftrNr == 0 && !result.positions.empty() && result.positions.front().line > 0;
}

QList<QStandardItem*> PositionRow(const CheckedPosition& p)
{
    // A refused position has no figures: they would be those of no article.
    const bool figures = !p.refused;
    // The first cell is the request line when there is one, else position and sub-position, so
    // posNr 3 with untPosNr 2 shows 3.2. Min. frei is left empty for a position without a period.
    QList<QStandardItem*> row{
        Cell(p.line > 0 ? QString::number(p.line) : QStringLiteral("%1.%2").arg(p.posNr).arg(p.untPosNr)),
        Cell(p.artNr),
        Cell(QString::number(p.lfdNr), Qt::AlignRight),
        Cell(p.branch),
        Cell(DateText(p.from)),
        Cell(DateText(p.to)),
        NumberCell(p.quantity),
        Cell(figures ? (p.counted ? Text::tr("ja") : Text::tr("nein")) : QString()),
        p.days > 0 ? NumberCell(p.lowestFree) : Cell(QString()),
        Cell(DateText(p.firstShortDay)),
        Cell(figures ? QString::number(p.shortDays) : QString(), Qt::AlignRight),
        figures ? NumberCell(p.missing) : Cell(QString()),
        Cell(CheckText(p)),
    };
    // A refused row gets the amber colours and a short one the red. They are set on each cell
    // because a QStandardItem row has no style of its own.
    if (p.missesPieces() || p.refused) {
        // Bold stays visible when the row is selected.
        QFont bold;
        bold.setBold(true);
        for (QStandardItem* item : row) {
            item->setBackground(p.refused ? kRefusedBackground : kShortBackground);
            item->setForeground(p.refused ? kRefusedText : kShortText);
            item->setFont(bold);
        }
    }
    return row;
}

QStandardItemModel* PositionsModel(const std::vector<CheckedPosition>& positions, QObject* parent)
{
    // 13 columns, in the same order as the cells PositionRow builds; the headers and PositionRow
    // must change together.
    auto* model = new QStandardItemModel(0, 13, parent);
    model->setHorizontalHeaderLabels(
        {Text::tr("Pos."), Text::tr("Art.Nr."), Text::tr("Lfd.Nr."), Text::tr("Filiale"), Text::tr("Von"),
         Text::tr("Bis"), Text::tr("Menge"), Text::tr("Gezählt"), Text::tr("Min. frei"),
         Text::tr("Erster Fehltag"), Text::tr("Fehltage"), Text::tr("Fehlt"), Text::tr("Ergebnis")});
    for (const CheckedPosition& p : positions)
        model->appendRow(PositionRow(p));
    return model;
}

// The cells are made non-editable by Cell(); the view itself only limits selection to one whole
// row.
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
    setWindowTitle(AreLines(result) ? Text::tr("Anfrage prüfen") : Text::tr("Auftrag prüfen"));
    auto* layout = new QVBoxLayout(this);
    auto* verdict = new QLabel(verdictText(result), this);
    verdict->setObjectName(QStringLiteral("labErgebnis"));
    QFont bold = verdict->font();
    bold.setBold(true);
    verdict->setFont(bold);
    if (result.verdict() == OrderVerdict::NotDeliverable)
        verdict->setStyleSheet(QStringLiteral("color: rgb(160, 0, 0)"));
    else if (result.verdict() == OrderVerdict::NotFullyChecked)
        verdict->setStyleSheet(QStringLiteral("color: rgb(120, 70, 0)"));
    layout->addWidget(verdict);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    m_table = ReadOnlyTable("grdPositionen", PositionsModel(m_positions, this), splitter);
    m_table->resizeColumnsToContents();
    // Column 1 holds the article number, the only column that stretches.
    m_table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    splitter->addWidget(m_table);

    auto* lower = new QWidget(splitter);
    auto* lowerLayout = new QVBoxLayout(lower);
    lowerLayout->setContentsMargins(0, 0, 0, 0);
    m_competingTitle = new QLabel(lower);
    m_competingTitle->setObjectName(QStringLiteral("labBelegtDurch"));
    lowerLayout->addWidget(m_competingTitle);
    // 7 columns, matching the cells showCompeting appends per movement.
    m_competing = new QStandardItemModel(0, 7, this);
    m_competing->setHorizontalHeaderLabels({Text::tr("Belegt durch"), Text::tr("Nummer"), Text::tr("Stück"),
                                            Text::tr("Von"), Text::tr("Bis"), Text::tr("Kunde"),
                                            Text::tr("Veranstaltung")});
    QTableView* competing = ReadOnlyTable("grdBelegtDurch", m_competing, lower);
    competing->setWordWrap(false);
    competing->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Column 6, the event, takes the width left over.
    competing->horizontalHeader()->setSectionResizeMode(6, QHeaderView::Stretch);
    lowerLayout->addWidget(competing);
    // Beside what takes the pieces: where the missing ones can come from.
    auto* below = new QSplitter(Qt::Horizontal, splitter);
    below->addWidget(lower);
    m_sourcesPanel = new SourcesPanel(below);
    below->addWidget(m_sourcesPanel);
    below->setStretchFactor(0, 3);
    below->setStretchFactor(1, 2);
    splitter->addWidget(below);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    layout->addWidget(splitter, 1);

    // Both panes follow currentRowChanged, so the setCurrentIndex call below fills them; these
    // connections must come before it.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &OrderCheckDialog::showCompeting);
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &OrderCheckDialog::showSources);
    connect(m_table, &QTableView::activated, this, &OrderCheckDialog::take);
    // The first position that misses pieces, else the first refused one, else the first one.
    const auto firstWhere = [this](bool (*test)(const CheckedPosition&)) {
        return std::find_if(m_positions.begin(), m_positions.end(), test);
    };
    auto shown = firstWhere([](const CheckedPosition& p) { return p.missesPieces(); });
    if (shown == m_positions.end())
        shown = firstWhere([](const CheckedPosition& p) { return p.refused; });
    // With positions covered, refused, short, row 2 is shown first. With covered and refused only,
    // row 1 is shown first, and with neither kind, row 0.
    const int first = shown == m_positions.end() ? 0 : static_cast<int>(shown - m_positions.begin());
    // An empty list leaves no current row, so neither pane is filled; the title says why instead.
    if (!m_positions.empty())
        m_table->setCurrentIndex(m_table->model()->index(first, 0));
    else
        m_competingTitle->setText(Text::tr("Der Auftrag hat keine Position mit einem Artikel."));

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(Text::tr("Artikel anzeigen"), QDialogButtonBox::AcceptRole)
        ->setObjectName(QStringLiteral("btnAnzeigen"));
    buttons->addButton(Text::tr("Schließen"), QDialogButtonBox::RejectRole);
    // The accept button takes the current row. With none, take() ignores the invalid index and the
    // dialog stays open, since accepted is not wired to accept().
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { take(m_table->currentIndex()); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Every column of the positions whole, "Fehlt" and "Ergebnis" at the end included, as far as the
    // screen allows; the article number gives way first.
    int columns = 2 * m_table->frameWidth() + m_table->verticalScrollBar()->sizeHint().width();
    // sizeHintForColumn is public on QAbstractItemView but protected in QTableView, hence the call
    // through the base pointer.
    const QAbstractItemView* positions = m_table;
    for (int c = 0; c < m_table->model()->columnCount(); ++c)
        columns += std::max(positions->sizeHintForColumn(c), m_table->horizontalHeader()->sectionSizeHint(c));
    // The parent's screen is used when there is a parent; otherwise the dialog's own.
    const QScreen* shownOn = parent ? parent->screen() : screen();
    // At most 19/20 of the available width, so 1824 of 1920 pixels. Without a screen, the columns'
    // full width is used.
    const int widest = shownOn ? shownOn->availableGeometry().width() * 19 / 20 : columns;
    m_table->setMinimumWidth(std::min(columns, widest));
    const QMargins margins = layout->contentsMargins();
    // At least 980 wide and always 560 high; the dialog is wider when the capped table plus the
    // layout margins need it.
    resize(std::max(980, std::min(columns, widest) + margins.left() + margins.right()), 560);
}

QString OrderCheckDialog::verdictText(const OrderCheckResult& result)
{
    // Static, so the verdict line can be built without opening the dialog.
    return AreLines(result) ? LinesVerdictText(result) : OrderVerdictText(result);
}

void OrderCheckDialog::showCompeting(const QModelIndex& current)
{
    // Cleared first, so no earlier rows remain for an invalid, refused or period-less position.
    m_competing->removeRows(0, m_competing->rowCount());
    if (!current.isValid())
        return;
    // The table row indexes m_positions directly, which holds because the rows were appended in
    // vector order.
    const CheckedPosition& p = m_positions[static_cast<size_t>(current.row())];
    if (p.refused) {
        m_competingTitle->setText(
            UnknownArticleMessage(p.artNr) + QLatin1Char(' ') +
            Text::tr("Die Position %1.%2 wurde nicht geprüft.").arg(p.posNr).arg(p.untPosNr));
        return;
    }
    if (p.days == 0) {
        m_competingTitle->setText(Text::tr("Die Position %1.%2 hat keinen Zeitraum und belegt nichts.")
                                      .arg(p.posNr)
                                      .arg(p.untPosNr));
        return;
    }
    // Both texts take the same three arguments: the worst day, its free figure and the article
    // number.
    m_competingTitle->setText((p.competing.empty() ? Text::tr("Am %1 (%2 frei) belegt nichts anderes %3.")
                                                   : Text::tr("Am %1 (%2 frei) belegen %3 außerdem:"))
                                  .arg(DateText(p.worstDay), FormatQuantity(p.lowestFree), p.artNr));
    for (const CompetingMovement& c : p.competing) {
        const TATAuftr& item = c.item;
        m_competing->appendRow({Cell(CompetingKindName(c)), Cell(CompetingNumber(c), Qt::AlignRight),
                                NumberCell(c.pieces),
                                Cell(DateTimeText(item.dTClass_DatumVon, item.dTClass_ZeitVon)),
                                Cell(DateTimeText(item.dTClass_DatumBis, item.dTClass_ZeitBis)),
                                Cell(c.customer), Cell(CompetingEvent(c))});
    }
}

void OrderCheckDialog::showSources(const QModelIndex& current)
{
    if (!current.isValid()) {
        m_sourcesPanel->showNote(QString());
        return;
    }
    const CheckedPosition& p = m_positions[static_cast<size_t>(current.row())];
    // Sources are shown only for a short position whose check gathered them. A short one without
    // them gets a note, a refused one an empty panel, and any other is told nothing is missing.
    if (p.missesPieces() && p.sources)
        m_sourcesPanel->showSources(p.missing, *p.sources);
    else if (p.refused)
        m_sourcesPanel->showNote(QString());
    else
        m_sourcesPanel->showNote(p.missesPieces() ? Text::tr("Bezugsquellen wurden nicht ermittelt.")
                                                  : Text::tr("Der Position fehlt nichts."));
}

void OrderCheckDialog::take(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    // A copy, so chosenPosition() stays valid whatever happens to the table afterwards.
    m_chosen = m_positions[static_cast<size_t>(index.row())];
    accept();
}
