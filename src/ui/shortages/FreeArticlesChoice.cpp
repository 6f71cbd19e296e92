/*
 * Asks which article group to search and how many pieces must be free at the least, then returns
 * both through group() and minimum(). Each combo entry stores its group path as a QStringList in
 * its item data. The first entry, "Alle Artikel", stores an empty list. The tree is walked from
 * nodes marked kTopGroupMarker down to three levels. setGroup and setMinimum restore an earlier
 * choice after construction.
 */
#include "ui/shortages/FreeArticlesChoice.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(FreeArticlesChoice)
};

} // namespace

FreeArticlesChoice::FreeArticlesChoice(const std::vector<GroupNode>& groupTree, const QString& span,
                                       QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("DlgFreieArtikelWahl"));
    setWindowTitle(Text::tr("Freie Artikel"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel(Text::tr("Artikel, die im Zeitraum %1 an jedem Tag frei sind:").arg(span), this));

    auto* form = new QFormLayout;
    m_group = new QComboBox(this);
    m_group->setObjectName(QStringLiteral("cboGruppe"));
    m_group->addItem(Text::tr("Alle Artikel"), QStringList());
    // Only nodes that carry kTopGroupMarker are added, each together with its descendants.
    for (const GroupNode& node : groupTree) {
        // The root "*" stands for every article, which the first entry already is.
        if (node.marker == kTopGroupMarker)
            addGroups({node}, {});
    }
    form->addRow(Text::tr("&Gruppe:"), m_group);
    m_minimum = new QSpinBox(this);
    m_minimum->setObjectName(QStringLiteral("edtMindestens"));
    // The count must be at least 1.
    m_minimum->setRange(1, 999999);
    // "1 piece", "2 pieces": the word follows the number.
    const auto pieces = [this](int value) {
        // tr() is given the value, so the translation can choose singular or plural for the count.
        m_minimum->setSuffix(QLatin1Char(' ') + Text::tr("Stück", "nach der Mindestzahl", value));
    };
    connect(m_minimum, &QSpinBox::valueChanged, this, pieces);
    // Sets the suffix once at the start, since valueChanged fires only on later changes.
    pieces(m_minimum->value());
    form->addRow(Text::tr("&Mindestens frei:"), m_minimum);
    layout->addLayout(form);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(Text::tr("Suchen"));
    buttons->button(QDialogButtonBox::Cancel)->setText(Text::tr("Abbrechen"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

// In the tree's order, each named with its whole path ("Beschallung / Lautsprecher"), so that the chosen
// entry says where it is.
void FreeArticlesChoice::addGroups(const std::vector<GroupNode>& nodes, const QStringList& path)
{
    // Recursion stops at three levels. Under "Beschallung" (path size 1), "Lautsprecher" (size 2)
    // is added and walked, its children (size 3) are added, and their children are not.
    for (const GroupNode& node : nodes) {
        const QStringList nodePath = path + QStringList{node.text};
        m_group->addItem(nodePath.join(QStringLiteral(" / ")), nodePath);
        if (nodePath.size() < 3)
            addGroups(node.children, nodePath);
    }
}

QStringList FreeArticlesChoice::group() const
{
    return m_group->currentData().toStringList();
}

int FreeArticlesChoice::minimum() const
{
    return m_minimum->value();
}

void FreeArticlesChoice::setGroup(const QStringList& group)
{
    // findData compares the stored lists, so only an entry with the same whole path matches. A
    // group missing from the tree gives -1, which becomes 0, "Alle Artikel".
    const int index = m_group->findData(group);
    m_group->setCurrentIndex(std::max(index, 0));
}

void FreeArticlesChoice::setMinimum(int minimum)
{
    m_minimum->setValue(minimum);
}
