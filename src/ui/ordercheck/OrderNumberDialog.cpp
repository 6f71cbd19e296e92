/*
 * Asks for one order number, proposing a given one, and enables Prüfen only while the field holds
 * an acceptable number. orderNumber() reads the field after exec() and gives 0 when it holds none.
 */
#include "ui/ordercheck/OrderNumberDialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(OrderNumberDialog)
};

} // namespace

OrderNumberDialog::OrderNumberDialog(int proposed, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DlgAuftragNr"));
    setWindowTitle(Text::tr("Auftrag prüfen"));
    auto* form = new QFormLayout(this);
    m_number = new QLineEdit(this);
    m_number->setObjectName(QStringLiteral("edtAuftrNr"));
    // Digits only: no sign, no thousands separator, nothing beyond what an int holds.
    m_number->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[1-9][0-9]{0,8}")), m_number));
    // A proposal of 0 or below leaves the field empty, so Prüfen starts disabled.
    if (proposed > 0)
        m_number->setText(QString::number(proposed));
    m_number->selectAll();
    form->addRow(Text::tr("&Auftragsnummer:"), m_number);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* check = buttons->button(QDialogButtonBox::Ok);
    check->setText(Text::tr("Prüfen"));
    buttons->button(QDialogButtonBox::Cancel)->setText(Text::tr("Abbrechen"));
    const auto enableCheck = [this, check] { check->setEnabled(m_number->hasAcceptableInput()); };
    connect(m_number, &QLineEdit::textChanged, this, enableCheck);
    // Called once now so that the button's state matches the proposed text before any edit.
    enableCheck();
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

int OrderNumberDialog::orderNumber() const
{
    // Intermediate input, such as an empty field, gives 0, a value no valid number can have.
    return m_number->hasAcceptableInput() ? m_number->text().toInt() : 0;
}
