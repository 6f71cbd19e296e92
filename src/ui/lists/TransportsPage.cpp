/*
 * Builds a page whose table lists an article's transport positions and whose panel below shows
 * four rows of one transport chain. The page keeps its own model, proxy and view, plus two
 * queries: one for the list and one for the chain. `LoadTransports` reads the list into the model,
 * selects the first row and loads that row's chain into `m_panel`; `showPanel` copies `m_panel`
 * into the row widgets of `m_rows`. Moving the current row only recolours the table and can
 * highlight a row of the chain already shown. `setConnection` must come first, or loading does
 * nothing.
 */
#include "ui/lists/TransportsPage.h"

#include "core/app/UserFeedback.h"
#include "core/data/Query.h"
#include "core/data/ValueHelpers.h"
#include "core/lists/ListColumns.h"
#include "core/lists/PlannerColors.h"
#include "ui/app/Hint.h"
#include "ui/dispo/DispoGridPainter.h"
#include "ui/lists/ListColumnProxy.h"
#include "ui/lists/ListLayout.h"
#include "ui/lists/ListTableModel.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace {

struct Text
{
    // Gives `tr()` the translation context TransportsPage; the chain captions instead use the
    // context "Transports".
    Q_DECLARE_TR_FUNCTIONS(TransportsPage)
};

// The section of the grid-profile file from which the list's column layout is restored after each
// load.
const QString kLayoutSection = QStringLiteral("grdFilTransAusgPos");
const QString kKindField = QStringLiteral("TRANSPORT_ART");
// The chain number of a row; values below 1 mean the row belongs to no chain, which both
// `currentRowChanged` and `requestTransportOrder` check.
const QString kChainField = QStringLiteral("ZUTRANSPAUFTRNR");

// The list's colour rule has its own colours for the selected row; the style's would hide them.
class OwnSelectionColours : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // Clearing the selected state stops the style from painting its highlight over the colour
        // rule's own colours for the current row.
        option->state &= ~QStyle::State_Selected;
    }
};

QString CssColour(int colour)
{
    // `QColor::name()` gives the "#rrggbb" form that style sheets accept.
    return DispoColor(colour).name();
}

QLabel* Caption(const char* text, QWidget* parent, int minimumWidth)
{
    // The minimum width lets callers give a caption the width of the widest caption in its column,
    // so the four rows line up.
    auto* label = new QLabel(QCoreApplication::translate("Transports", text), parent);
    label->setMinimumWidth(minimumWidth);
    return label;
}

QLabel* Value(QWidget* parent, const QString& name, const QString& sample)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    // Value labels are bold and selectable with the mouse, so a number can be copied.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    // The sample string reserves width so the layout does not shift when texts change; for
    // example, "0000000" keeps room for seven digits.
    label->setMinimumWidth(QFontMetrics(font).horizontalAdvance(sample));
    return label;
}

// The widest of a caption column over the four rows, so that the rows line up.
int CaptionWidth(const QFontMetrics& metrics, const char* TransportChainRowLabels::*caption)
{
    // The member pointer picks the same field from each row's labels, so that, for example,
    // `&TransportChainRowLabels::date` measures all four date captions in their translated form.
    int width = 0;
    for (int row = 0; row < 4; ++row)
        width = std::max(width, metrics.horizontalAdvance(QCoreApplication::translate(
                                    "Transports", TransportChainLabels(row).*caption)));
    return width;
}

} // namespace

TransportsPage::TransportsPage(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    // The bar comes first so that it stays above the splitter.
    layout->addWidget(createBar());

    m_model = new ListTableModel(TransportListColumns(), this);
    // The rule runs each time a cell is painted: it reads the row's kind and two status numbers,
    // the kind of the column, and whether the row is the current one. As a result, colours follow
    // the current row only after a repaint.
    m_model->setColourRule([this](const ListTableModel& model, int row, const ListColumn& column) {
        const TransportListRowFacts facts{model.intValue(row, kKindField),
                                          model.intValue(row, QStringLiteral("BEARBEITUNGS_STATUS_NR")),
                                          model.intValue(row, QStringLiteral("BEARBEITUNGS_STATUS_NR_1"))};
        return TransportListCellColors(facts, TransportListColumnKindOf(QLatin1String(column.field)),
                                       row == currentRow());
    });

    auto* splitter = new QSplitter(Qt::Vertical, this);
    m_list = new QTableView(splitter);
    m_list->setObjectName(QStringLiteral("grdAufBearbPos"));
    // The statement does not compute the kind's text.
    auto* proxy = new ListColumnProxy(m_model, this);
    // The proxy adds the column Berechnet_Trasport_Art, whose text comes from the kind field; a
    // kind that is no integer becomes 0.
    proxy->setComputedText(QStringLiteral("Berechnet_Trasport_Art"), kKindField, [](const QVariant& kind) {
        return TransportArtText(IntFromValue(kind).value_or(0));
    });
    m_list->setModel(proxy);
    // The delegate is parented to the view, so the view deletes it.
    m_list->setItemDelegate(new OwnSelectionColours(m_list));
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->verticalHeader()->hide();
    // Each row is four pixels taller than a line of the list's font.
    m_list->verticalHeader()->setDefaultSectionSize(m_list->fontMetrics().height() + 4);
    m_list->horizontalHeader()->setSectionsMovable(true);
    ApplyColumnWidths(*m_list, TransportListColumns());
    // This runs after ApplyColumnWidths, because it may only widen column 0 beyond the width set
    // there.
    fitKindColumn();
    // `setModel` gives the view a new selection model, so this connection has to follow it.
    connect(m_list->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TransportsPage::currentRowChanged);
    connect(m_list, &QTableView::doubleClicked, this, &TransportsPage::requestTransportOrder);
    splitter->addWidget(m_list);
    splitter->addWidget(createChainPanel());
    splitter->setStretchFactor(0, 1);
    // Stretch factor 0 leaves the panel at its size while all extra height goes to the list.
    splitter->setStretchFactor(1, 0);
    // Neither part can be collapsed, so the chain panel never disappears when the splitter is
    // dragged.
    splitter->setCollapsible(0, false);
    splitter->setCollapsible(1, false);
    layout->addWidget(splitter, 1);
    // The default-constructed panel is drawn at once, so all four rows have their texts and
    // colours before any load.
    showPanel();
}

QWidget* TransportsPage::createBar()
{
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new QLabel(Text::tr("Transporte im Zeitraum:"), bar));
    row->addStretch(1);
    auto* open = new QPushButton(Text::tr("Transport öffnen"), bar);
    open->setObjectName(QStringLiteral("btnTransportOeffnen"));
    // SetHint attaches the help text "Auftrag öffnen/bearbeiten" to the button.
    SetHint(open, Text::tr("Auftrag öffnen/bearbeiten"));
    connect(open, &QPushButton::clicked, this, &TransportsPage::requestTransportOrder);
    row->addWidget(open);
    return bar;
}

// Scrolls instead of widening the window when the rows do not fit.
QWidget* TransportsPage::createChainPanel()
{
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("sbTransportKette"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* panel = new QWidget(scroll);
    panel->setObjectName(QStringLiteral("panTransportKette"));
    auto* rows = new QVBoxLayout(panel);
    rows->setContentsMargins(0, 2, 0, 0);
    rows->setSpacing(2);
    // `createChainRow` fills `m_rows[row]` for each of the four rows, which `showPanel` relies on.
    for (int row = 0; row < 4; ++row)
        rows->addWidget(createChainRow(row, panel));
    rows->addStretch(1);
    scroll->setWidget(panel);
    // All four rows stay in sight however the splitter is dragged.
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The horizontal scroll bar's height is added to the panel's natural height, so the rows still
    // fit when that bar appears; they cannot scroll vertically.
    scroll->setMinimumHeight(panel->sizeHint().height() + scroll->horizontalScrollBar()->sizeHint().height());
    return scroll;
}

QFrame* TransportsPage::createChainRow(int row, QWidget* parent)
{
    const TransportChainRowLabels& labels = TransportChainLabels(row);
    const QString n = QString::number(row + 1);
    // The widgets are kept in `m_rows` so that `showPanel` can change their texts and styles
    // later.
    ChainRowWidgets& w = m_rows[static_cast<size_t>(row)];
    w.frame = new QFrame(parent);
    w.frame->setObjectName(QStringLiteral("panTransportKette") + n);
    auto* line = new QHBoxLayout(w.frame);
    line->setContentsMargins(6, 3, 6, 3);
    const QFontMetrics metrics = fontMetrics();
    // Each caption gets the width of the widest translated caption in its column over all four
    // rows.
    const auto caption = [&](const char* text, const char* TransportChainRowLabels::*column) {
        return Caption(text, w.frame, CaptionWidth(metrics, column));
    };
    w.number = Value(w.frame, QStringLiteral("labTransportNr") + n, QStringLiteral("0000000"));
    w.branch = Value(w.frame, QStringLiteral("labTransportFiliale") + n, QStringLiteral("WWWWW"));
    w.date = Value(w.frame, QStringLiteral("labTransportDatum") + n, QStringLiteral("00.00.00000"));
    w.time = Value(w.frame, QStringLiteral("labTransportZeit") + n, QStringLiteral("00:000"));
    // The duration caption is kept because `showPanel` rewrites its text for the second row.
    w.durationCaption = caption(labels.duration, &TransportChainRowLabels::duration);
    w.durationCaption->setObjectName(QStringLiteral("labTransportDauerText") + n);
    w.duration = Value(w.frame, QStringLiteral("labTransportDauer") + n, QStringLiteral("-00000"));
    w.duration->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetHint(w.duration, QCoreApplication::translate("Transports", labels.durationHint));
    // The unit label is at least as wide as "Tag(e)", whichever unit the row shows.
    w.unit = Caption(labels.unit, w.frame, metrics.horizontalAdvance(QStringLiteral("Tag(e)")));
    w.unit->setObjectName(QStringLiteral("labTransportDauerEinheit") + n);
    w.last = Value(w.frame, QStringLiteral("labTransportVersand") + n, QString());
    w.status = new QLabel(w.frame);
    w.status->setObjectName(QStringLiteral("labTransportStatus") + n);
    w.status->setAlignment(Qt::AlignCenter);
    // The status label reserves the width of "[Teilgeliefert]" plus 8 pixels of padding.
    w.status->setMinimumWidth(metrics.horizontalAdvance(QStringLiteral("[Teilgeliefert]")) + 8);

    line->addWidget(caption(labels.number, &TransportChainRowLabels::number));
    line->addWidget(w.number);
    line->addSpacing(8);
    line->addWidget(caption(labels.branch, &TransportChainRowLabels::branch));
    line->addWidget(w.branch);
    line->addSpacing(8);
    line->addWidget(caption(labels.date, &TransportChainRowLabels::date));
    line->addWidget(w.date);
    line->addWidget(w.time);
    line->addWidget(new QLabel(Text::tr("Uhr"), w.frame));
    line->addSpacing(8);
    line->addWidget(w.durationCaption);
    line->addWidget(w.duration);
    line->addWidget(w.unit);
    line->addSpacing(8);
    line->addWidget(caption(labels.last, &TransportChainRowLabels::last));
    // The last value takes all the row's spare width; the status label sits at the right end.
    line->addWidget(w.last, 1);
    line->addWidget(w.status);
    return w.frame;
}

// The kind texts are long and bold for two kinds; none is cut.
void TransportsPage::fitKindColumn()
{
    // The texts are measured in bold, the widest form they can take. For example, if column 0 is
    // 80 pixels wide and the widest bold kind text is 90, the column becomes 102.
    QFont bold = m_list->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    int width = m_list->columnWidth(0);
    for (int kind = 1; kind <= 4; ++kind)
        width = std::max(width, metrics.horizontalAdvance(TransportArtText(kind)) + 12);
    m_list->setColumnWidth(0, width);
}

void TransportsPage::setConnection(DatabaseConnection* connection, QObject* owner)
{
    // Replaces the queries of any earlier call.
    delete m_qryAufBearbPos;
    delete m_chainQuery;
    m_qryAufBearbPos = new Query(connection, QStringLiteral("qryAufBearbPos"), owner);
    m_chainQuery = new Query(connection, QStringLiteral("qryTransportKette"), owner);
}

void TransportsPage::LoadTransports(const QString& artNr, const QString& branch, const QDate& dateFrom,
                                    const QDate& dateTo)
{
    if (!m_qryAufBearbPos)
        return;
    BusyCursor busy;
    // While `m_loading` is set, `currentRowChanged` only repaints, so selecting row 0 below does
    // not alter the panel.
    m_loading = true;
    m_list->setUpdatesEnabled(false);
    // The guard runs on every exit, including the early return on zero rows. It restores the
    // layout from the profile, turns painting back on and ends the loading state.
    const auto done = qScopeGuard([this] {
        RestoreListLayout(*m_list, TransportListColumns(), m_gridProfile, kLayoutSection);
        m_list->setUpdatesEnabled(true);
        m_loading = false;
    });
    // Any open result is closed before the model is emptied and the new statement runs.
    CloseQuery(m_qryAufBearbPos);
    m_model->clear();
    OpenQuerySQL(*m_qryAufBearbPos, TransportListStatement(artNr, branch, dateFrom, dateTo));
    m_model->load(*m_qryAufBearbPos);
    CloseQuery(m_qryAufBearbPos); // the model holds the rows
    // With no rows, nothing is selected and the panel keeps the chain it showed before.
    if (m_model->rowCount() == 0)
        return;
    m_list->selectRow(0);
    // The chain query fills `m_panel` from the first row's chain number and kind.
    ShowTransportChainOfRow(m_panel, *m_chainQuery, m_model->intValue(0, kChainField),
                            m_model->intValue(0, kKindField));
    showPanel();
}

int TransportsPage::rowCount() const
{
    return m_model->rowCount();
}

void TransportsPage::clear()
{
    CloseQuery(m_qryAufBearbPos);
    m_model->clear();
    // Resets the panel to its default state, so `showPanel` draws empty rows.
    m_panel = TransportChainPanel();
    showPanel();
}

void TransportsPage::showPanel()
{
    // `m_panel.rows` is indexed like `m_rows`, so index i of one describes the widgets at index i
    // of the other.
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const TransportChainRow& row = m_panel.rows[i];
        ChainRowWidgets& w = m_rows[i];
        // The selector names the frame by its object name, because a bare QFrame rule would also
        // reach its QLabel children, which are QFrames too. Each row fades from white on the left
        // to its `gradientEnd` colour on the right.
        w.frame->setStyleSheet(
            QStringLiteral("QFrame#%1 { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 white, "
                           "stop:1 %2); }")
                .arg(w.frame->objectName(), CssColour(row.gradientEnd)));
        w.number->setText(row.number);
        w.branch->setText(row.branch);
        w.date->setText(row.date);
        w.time->setText(row.time);
        w.duration->setText(row.duration);
        w.last->setText(row.last);
        w.status->setText(row.statusText);
        // The status label is either transparent or filled with the row's status colour, and its
        // text always takes `statusTextColor`.
        w.status->setStyleSheet(
            QStringLiteral("QLabel { background: %1; color: %2; }")
                .arg(row.statusTransparent ? QStringLiteral("transparent") : CssColour(row.statusBackground),
                     CssColour(row.statusTextColor)));
    }
    // Only the second row, the receive, has a duration caption that changes and a duration that
    // can be hidden.
    ChainRowWidgets& receive = m_rows[1];
    receive.durationCaption->setText(m_panel.receiveDurationCaption);
    receive.duration->setVisible(m_panel.receiveDurationVisible);
    receive.unit->setVisible(m_panel.receiveDurationVisible);
}

// Only colours follow the row; the panel keeps the chain of the first row. A row of the chain shown
// marks its kind in the panel.
void TransportsPage::currentRowChanged()
{
    // Repaints the table so the colour rule moves the current-row colours to the new row.
    m_list->viewport()->update();
    const int row = currentRow();
    if (m_loading || row < 0)
        return;
    const int chain = m_model->intValue(row, kChainField);
    // Rows without a chain, or belonging to a chain other than the one shown, leave the panel
    // untouched.
    if (chain < 1 || chain != m_panel.zuTranspAuftrNr)
        return;
    HighlightTransportChainRow(m_panel, m_model->intValue(row, kKindField));
    showPanel();
}

void TransportsPage::requestTransportOrder()
{
    const int row = currentRow();
    // With no current row, the chain is 0 and nothing is emitted.
    const int chain = row < 0 ? 0 : m_model->intValue(row, kChainField);
    if (chain > 0)
        emit transportOrderRequested(chain);
}

int TransportsPage::currentRow() const
{
    const QModelIndex current = m_list->currentIndex();
    // Returns -1 when the view has no current index.
    return current.isValid() ? current.row() : -1;
}
