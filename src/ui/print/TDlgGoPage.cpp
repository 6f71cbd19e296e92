/*
 * A small dialog that asks for a page number. The spin box is limited to 1 through the page count
 * and starts on the page after the 0-based current page, so the caller subtracts one to get back
 * to 0-based.
 */
#include "ui/print/TDlgGoPage.h"

#include "ui/print/OkCancelRow.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(TDlgGoPage)
};

} // namespace

TDlgGoPage::TDlgGoPage(int pageCount, int currentPage, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DlgGoPage"));
    setWindowTitle(Text::tr("Zur Seite gehen"));
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    auto* caption = new QLabel(Text::tr("Seite:"), this);
    m_number = new QSpinBox(this);
    m_number->setObjectName(QStringLiteral("PageNumber"));
    // At least 1, so a preview with no pages still has a valid range.
    m_number->setRange(1, std::max(1, pageCount));
    m_number->setValue(currentPage + 1);
    caption->setBuddy(m_number);
    row->addWidget(caption);
    row->addWidget(m_number, 1);
    layout->addLayout(row);

    AddOkCancelRow(*this, *layout);
}

int TDlgGoPage::pageNumber() const
{
    return m_number->value();
}

void TDlgGoPage::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Focus and selection are set once the dialog is shown, so a typed number replaces the current
    // one straight away.
    m_number->setFocus();
    m_number->selectAll();
}
