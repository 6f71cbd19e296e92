#include "ui/app/TDlgAnmeldung.h"

#include "support/QtPrinters.h"
#include "support/RecordingFeedback.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The dialog with a check that accepts DEMO / DEMO and counts its calls.
class LoginDialogTest : public testing::Test
{
protected:
    std::unique_ptr<TDlgAnmeldung> open(const QString& commandLineName = {})
    {
        auto dialog = std::make_unique<TDlgAnmeldung>(
            QStringLiteral("1.2.3.4"), QStringLiteral("demo"), commandLineName,
            [this](const QString& name, const QString& password) {
                ++m_checks;
                LoginResult r;
                if (name == QLatin1String("DBFEHLER")) { // the query layer has shown the database's message
                    r.databaseError = true;
                    return r;
                }
                r.ok = name == QLatin1String("DEMO") && password.toUpper() == QLatin1String("DEMO");
                r.code = r.ok ? 0 : 10;
                r.message = r.ok ? QString() : QStringLiteral("Benutzername oder Passwort ist ungültig!");
                r.user.strKurzname = name;
                return r;
            });
        dialog->show();
        return dialog;
    }

    template <typename T> static T* child(QWidget& w, const char* name)
    {
        T* found = w.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    RecordingFeedback m_feedback;
    int m_checks = 0;
};

TEST_F(LoginDialogTest, OkFollowsThePasswordFieldAndEnterDoesNothingWithoutIt)
{
    auto dialog = open();
    auto* ok = child<QPushButton>(*dialog, "btnOk");
    auto* password = child<QLineEdit>(*dialog, "fldPasswort");
    EXPECT_TRUE(ok->isEnabled()); // enabled when the dialog opens
    QTest::keyClicks(password, QStringLiteral("x"));
    EXPECT_TRUE(ok->isEnabled());
    QTest::keyClick(password, Qt::Key_Backspace);
    EXPECT_FALSE(ok->isEnabled());
    QTest::keyClick(password, Qt::Key_Return);
    EXPECT_EQ(m_checks, 0);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
}

TEST_F(LoginDialogTest, NameIsUpperCasedAndTheDatabaseIsShownReadOnly)
{
    auto dialog = open();
    auto* name = child<QLineEdit>(*dialog, "fldKurzname");
    QTest::keyClicks(name, QStringLiteral("demo"));
    EXPECT_EQ(name->text(), QStringLiteral("DEMO"));
    auto* database = child<QLineEdit>(*dialog, "EditDatabase");
    EXPECT_EQ(database->text(), QStringLiteral("DEMO"));
    EXPECT_TRUE(database->isReadOnly());
    EXPECT_EQ(database->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("VELMAR-Dispo - Anmelden..."));
}

TEST_F(LoginDialogTest, WrongPasswordStaysOpenThenEnterLogsIn)
{
    auto dialog = open(QStringLiteral("demo"));
    auto* password = child<QLineEdit>(*dialog, "fldPasswort");
    EXPECT_EQ(child<QLineEdit>(*dialog, "fldKurzname")->text(), QStringLiteral("DEMO"));
    EXPECT_EQ(dialog->focusWidget(), password);

    QTest::keyClicks(password, QStringLiteral("falsch"));
    QTest::keyClick(password, Qt::Key_Return);
    ASSERT_EQ(m_feedback.messages.size(), 1u);
    EXPECT_EQ(m_feedback.messages[0].kind, MsgKind::Error);
    EXPECT_EQ(m_feedback.messages[0].text, QStringLiteral("Benutzername oder Passwort ist ungültig!"));
    EXPECT_TRUE(dialog->isVisible());

    password->clear();
    QTest::keyClicks(password, QStringLiteral("demo"));
    QTest::keyClick(child<QPushButton>(*dialog, "btnCancel"), Qt::Key_Enter); // Enter belongs to OK anywhere
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->user().strKurzname, QStringLiteral("DEMO"));
}

TEST_F(LoginDialogTest, EscapeAndCancelEndCancelled)
{
    {
        auto dialog = open(QStringLiteral("DEMO"));
        QTest::keyClicks(child<QLineEdit>(*dialog, "fldPasswort"), QStringLiteral("DEMO"));
        QTest::keyClick(child<QLineEdit>(*dialog, "fldPasswort"), Qt::Key_Escape);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
    }
    auto dialog = open();
    child<QPushButton>(*dialog, "btnCancel")->click();
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(m_checks, 0);
}

// A database error during the check was shown by the query layer; no second, empty box follows.
TEST_F(LoginDialogTest, DatabaseErrorKeepsTheDialogOpenWithoutAnotherBox)
{
    auto dialog = open();
    QTest::keyClicks(child<QLineEdit>(*dialog, "fldKurzname"), QStringLiteral("dbfehler"));
    QTest::keyClicks(child<QLineEdit>(*dialog, "fldPasswort"), QStringLiteral("x"));
    child<QPushButton>(*dialog, "btnOk")->click();
    EXPECT_EQ(m_checks, 1);
    EXPECT_TRUE(m_feedback.messages.empty());
    EXPECT_TRUE(dialog->isVisible());
}

} // namespace
