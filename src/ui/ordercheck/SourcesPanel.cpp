/*
 * Shows where the missing pieces of a position can come from: a title, a table with one row per
 * other branch, and a text below with the pieces to hire and the purchases and production
 * arriving. showNote() clears the table and text and sets only the title. showSources() starts
 * with showNote(), so each call replaces what was shown before.
 */
#include "ui/ordercheck/SourcesPanel.h"

#include "core/data/ShortDate.h"
#include "core/lists/TimelineQuantity.h"
#include "ui/ordercheck/ReadOnlyCells.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The texts were the order check's first; they keep its context.
struct Text
{
    // Shares the OrderCheckDialog context, so existing translations of these texts still apply.
    Q_DECLARE_TR_FUNCTIONS(OrderCheckDialog)
};

} // namespace

SourcesPanel::SourcesPanel(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("labQuellen"));
    m_title->setWordWrap(true);
    layout->addWidget(m_title);
    // 5 columns, matching the cells showSources appends per branch.
    m_rows = new QStandardItemModel(0, 5, this);
    m_rows->setHorizontalHeaderLabels({Text::tr("Filiale"), Text::tr("Min. frei"), Text::tr("Tag"),
                                       Text::tr("Abgebbar"), Text::tr("Vorschlag")});
    auto* table = new QTableView(this);
    table->setObjectName(QStringLiteral("grdQuellen"));
    table->setModel(m_rows);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(table);
    m_rest = new QLabel(this);
    m_rest->setObjectName(QStringLiteral("labQuellenRest"));
    m_rest->setWordWrap(true);
    layout->addWidget(m_rest);
}

void SourcesPanel::showNote(const QString& text)
{
    m_rows->removeRows(0, m_rows->rowCount());
    m_rest->clear();
    m_title->setText(text);
}

void SourcesPanel::showSources(double missing, const PieceSources& s)
{
    showNote(Text::tr("Woher die %1 fehlenden Stück kommen können (andere Filialen vom %2 bis %3):")
                 .arg(FormatQuantity(missing), ShortDateText(s.from), ShortDateText(s.to)));
    for (const BranchSource& b : s.branches) {
        double suggested = 0;
        // A branch may appear in several suggestion entries, whose pieces are summed: entries of 4
        // and 6 for one branch show 10. A sum of 0 leaves the Vorschlag cell empty.
        for (const SuggestedSource& g : s.suggestion) {
            if (g.branch == b.branch)
                suggested += g.pieces;
        }
        m_rows->appendRow({Cell(b.branch), NumberCell(b.lowestFree), Cell(ShortDateText(b.lowestDay)),
                           NumberCell(b.pieces), suggested > 0 ? NumberCell(suggested) : Cell(QString())});
    }
    QStringList rest;
    // The note on no other branch comes first. The hire line follows in every case, even at 0
    // pieces.
    if (s.branches.empty())
        rest << Text::tr("Keine andere Filiale steht zur Wahl.");
    rest << Text::tr("Fremd anzumieten: %1 Stück").arg(FormatQuantity(s.subHire));
    // Each incoming purchase or production order gets its own line, worded by its kind.
    for (const IncomingPieces& i : s.incoming)
        rest << (i.kind == IncomingKind::Purchase ? Text::tr("Bestellung %1 bringt %2 Stück ab %3")
                                                  : Text::tr("Fertigungsauftrag %1 bringt %2 Stück ab %3"))
                    .arg(QString::number(i.number), FormatQuantity(i.pieces), ShortDateText(i.day));
    // All lines go into the one label, separated by line breaks.
    m_rest->setText(rest.join(QLatin1Char('\n')));
}
