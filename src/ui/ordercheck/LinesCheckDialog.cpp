/*
 * Lets the user type or paste request lines, runs them through the check function handed in, and
 * opens the order check's dialog over the answer. The Prüfen button calls check(), which goes
 * through checkNow(): the callback fills a refusal text, shown in red under the editor when it is
 * not empty, and returns the result or none. A position taken in the answer dialog is kept in
 * m_chosen and closes this dialog as accepted. Closing the answer without a position leaves this
 * dialog open with its text unchanged.
 */
#include "ui/ordercheck/LinesCheckDialog.h"

#include "ui/ordercheck/OrderCheckDialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Gives the free code below tr() with the LinesCheckDialog translation context.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(LinesCheckDialog)
};

} // namespace

LinesCheckDialog::LinesCheckDialog(const QString& text, Check check, QWidget* parent)
    : QDialog(parent), m_check(std::move(check))
{
    setObjectName(QStringLiteral("DlgAnfragePruefen"));
    setWindowTitle(Text::tr("Anfrage prüfen"));
    auto* layout = new QVBoxLayout(this);
    auto* hint = new QLabel(
        Text::tr("Je Zeile: Artikel, Von, Bis, Menge, Filiale, wahlweise Lfd.Nr., Zeit von, Zeit bis – durch "
                 "Tabulator getrennt, wie aus einer Tabelle eingefügt; eine Kopfzeile darf dabei sein. "
                 "Die Zeilen werden geprüft, als wären sie ein Auftrag; gebucht wird nichts."),
        this);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("memZeilen"));
    m_text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Without wrapping, and with a fixed-width font, each pasted row stays on one line, so its
    // columns stay readable.
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab must go into the text so that tab-separated columns can be typed; otherwise it would
    // move focus to the buttons.
    m_text->setTabChangesFocus(false);
    m_text->setPlainText(text);
    layout->addWidget(m_text, 1);
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("labMeldung"));
    m_message->setWordWrap(true);
    m_message->setStyleSheet(QStringLiteral("color: rgb(160, 0, 0)"));
    m_message->hide();
    layout->addWidget(m_message);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* checkButton = buttons->addButton(Text::tr("Prüfen"), QDialogButtonBox::ActionRole);
    checkButton->setObjectName(QStringLiteral("btnPruefen"));
    // Not made the dialog's default button, so Enter does not start a check by itself.
    checkButton->setDefault(false);
    checkButton->setAutoDefault(false);
    buttons->addButton(Text::tr("Schließen"), QDialogButtonBox::RejectRole);
    connect(checkButton, &QPushButton::clicked, this, &LinesCheckDialog::check);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(760, 420);
}

QString LinesCheckDialog::text() const
{
    return m_text->toPlainText();
}

std::optional<OrderCheckResult> LinesCheckDialog::checkNow()
{
    QString refusal;
    // Without a check function there is no result and the refusal stays empty, so the message is
    // hidden.
    std::optional<OrderCheckResult> result = m_check ? m_check(text(), refusal) : std::nullopt;
    m_message->setText(refusal);
    // An empty refusal hides the label, so it takes no room under the editor.
    m_message->setVisible(!refusal.isEmpty());
    return result;
}

void LinesCheckDialog::check()
{
    const std::optional<OrderCheckResult> result = checkNow();
    // On a refusal the text stays in the editor to be corrected and checked again.
    if (!result)
        return;
    OrderCheckDialog answer(*result, this);
    // The answer runs modally. Only an accepted answer with a taken position closes this dialog as
    // accepted; any other close returns to the text.
    if (answer.exec() == QDialog::Accepted && answer.chosenPosition()) {
        m_chosen = answer.chosenPosition();
        accept();
    }
}
