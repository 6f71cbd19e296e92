/*
 * Builds the login dialog and runs the login check it was handed. The constructor builds the
 * controls and then fixes the dialog's size. showEvent fills in a short name given on the command
 * line and places the focus. Enter, Return and OK all lead to tryLogin, which passes short name
 * and password to the check. A success stores the returned user and accepts; a failure leaves the
 * dialog open for another try or cancel.
 */
#include "ui/app/TDlgAnmeldung.h"

#include "core/data/MsgBox.h"
#include "ui/app/Hint.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(TDlgAnmeldung)
};

} // namespace

TDlgAnmeldung::TDlgAnmeldung(const QString& version, const QString& database, const QString& shortName,
                             LoginCheck check, QWidget* parent)
    : QDialog(parent), m_commandLineName(shortName), m_check(std::move(check))
{
    setObjectName(QStringLiteral("DlgAnmeldung"));
    setWindowTitle(Text::tr("VELMAR-Dispo - Anmelden..."));
    buildControls(version, database);
    // layout() is the QVBoxLayout that buildControls set on the dialog; SetFixedSize makes the
    // dialog take the layout's size hint and stay unresizable.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TDlgAnmeldung::buildControls(const QString& version, const QString& database)
{
    auto* title = new QLabel(QStringLiteral("VELMAR-Dispo"), this);
    title->setObjectName(QStringLiteral("labTitel"));
    QFont big = title->font();
    big.setPointSize(big.pointSize() * 2);
    big.setBold(true);
    title->setFont(big);

    auto* labVersion = new QLabel(version, this);
    labVersion->setObjectName(QStringLiteral("labVersion"));

    fldKurzname = new QLineEdit(this);
    fldKurzname->setObjectName(QStringLiteral("fldKurzname"));
    SetHint(fldKurzname, Text::tr("Geben Sie hier Ihr Namenskürzel ein. Mit der TAB-Taste weiter."));
    // textEdited fires only for user edits, not for setText, so replacing the text here cannot
    // recurse. The cursor is saved because setText moves it to the end: typing "b" after "a" shows
    // "AB" with the cursor kept at 2.
    connect(fldKurzname, &QLineEdit::textEdited, this, [this](const QString& text) {
        const int cursor = fldKurzname->cursorPosition();
        fldKurzname->setText(text.toUpper());
        fldKurzname->setCursorPosition(cursor);
    });

    fldPasswort = new QLineEdit(this);
    fldPasswort->setObjectName(QStringLiteral("fldPasswort"));
    fldPasswort->setEchoMode(QLineEdit::Password);
    SetHint(fldPasswort, Text::tr("Geben Sie hier Ihr Passwort ein. Mit [Ok] weiter.\n"
                                  "(Erst NACH der Passwort-Eingabe wird OK bzw. ENTER möglich!)"));

    // The database name is only shown: upper-cased, read-only and outside the focus chain.
    EditDatabase = new QLineEdit(database.toUpper(), this);
    EditDatabase->setObjectName(QStringLiteral("EditDatabase"));
    EditDatabase->setReadOnly(true);
    EditDatabase->setFocusPolicy(Qt::NoFocus);
    EditDatabase->setStyleSheet(QStringLiteral("QLineEdit { background: #d4d4d4; color: #404040; }"));
    SetHint(EditDatabase, Text::tr("Mit dieser Datenbank arbeiten Sie."));

    btnOk = new QPushButton(Text::tr("OK"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCancel = new QPushButton(Text::tr("Abbrechen"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(btnOk, &QPushButton::clicked, this, &TDlgAnmeldung::tryLogin);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Enter belongs to OK wherever the focus is; the dialog handles it itself.
    btnOk->setAutoDefault(false);
    // With autoDefault on, a focused button would consume Enter itself; keyPressEvent takes Enter
    // for OK instead.
    btnCancel->setAutoDefault(false);
    // OK's enabled state follows each change of the password field, so emptying the password
    // disables OK and, through keyPressEvent, Enter as well.
    connect(fldPasswort, &QLineEdit::textChanged, this,
            [this](const QString& text) { btnOk->setEnabled(!text.isEmpty()); });

    auto* form = new QFormLayout;
    form->addRow(Text::tr("Version:"), labVersion);
    form->addRow(Text::tr("Name:"), fldKurzname);
    form->addRow(Text::tr("Kennwort:"), fldPasswort);
    form->addRow(Text::tr("Datenbank:"), EditDatabase);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addLayout(form);
    layout->addLayout(buttons);
    fldKurzname->setMinimumWidth(220);
}

void TDlgAnmeldung::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Runs on every show. A command-line name is upper-cased here directly, since setText does not
    // reach the textEdited handler, and the focus skips to the password.
    if (!m_commandLineName.isEmpty()) {
        fldKurzname->setText(m_commandLineName.toUpper());
        fldPasswort->setFocus();
    } else {
        fldKurzname->setFocus();
    }
}

void TDlgAnmeldung::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter is accepted even while OK is disabled, so QDialog's own Enter handling never runs.
        if (btnOk->isEnabled())
            tryLogin();
        event->accept();
        return;
    case Qt::Key_Escape:
        reject();
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void TDlgAnmeldung::tryLogin()
{
    const LoginResult result = m_check(fldKurzname->text(), fldPasswort->text());
    // A database failure was already reported elsewhere, so only other refusals show the check's
    // message; either way the dialog stays open.
    if (!result.ok) {
        // A database error was shown by the query layer; the user may try again or cancel.
        if (!result.databaseError)
            MsgBox(result.message, {}, MsgKind::Error);
        return;
    }
    // m_user is set before accept() so user() holds the login once exec() returns.
    m_user = result.user;
    accept();
}
