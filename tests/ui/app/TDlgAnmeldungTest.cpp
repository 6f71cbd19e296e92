/*
 * Tests the login dialog against a small suite database opened on the fixture's own connection.
 * The password check is a lambda that counts its calls in m_checks and passes the name and
 * password to CheckLoginQuietly with the fixture's session and query. Each test opens a dialog
 * through open(), finds its controls by object name and drives them with QTest key events or
 * button clicks. It then reads the outcome from the dialog's result and visibility, the check
 * count and the messages collected in m_feedback. TearDown sets the database type back to dbtNone,
 * so no test leaves that global setting behind.
 */
#include "ui/app/TDlgAnmeldung.h"

#include "core/app/Session.h"
#include "core/app/SessionSetup.h"
#include "core/data/Query.h"
#include "support/QtPrinters.h"
#include "support/RecordingFeedback.h"
#include "support/SqliteSuite.h"
#include "support/SuiteFixture.h"
#include "support/TempFiles.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The dialog with the program's own check against a small suite database (DEMO / DEMO among its users),
// counting the checks. A suite database without the user table gives the database error path.
class LoginDialogTest : public testing::Test
{
protected:
    void SetUp() override { useSuiteDatabase({}); }
    void TearDown() override { SetDatabaseTypeAndPrefix(dbtNone, QString()); }

    // m_files is incremented before use, so each call writes a new file: suite1.sqlite, then
    // suite2.sqlite, and so on. A test that needs a different database calls this again after
    // SetUp, and m_connection is reopened on the fresh file. The assertion only leaves this
    // helper, so its message carries the connection's last error.
    void useSuiteDatabase(const QStringList& extraStatements)
    {
        const QString file = m_dir.path(QStringLiteral("suite%1.sqlite").arg(++m_files));
        WriteSuiteDatabase(file, extraStatements);
        ASSERT_TRUE(OpenSuiteFile(m_connection, file)) << m_connection.lastError().toStdString();
    }

    // A non-empty commandLineName is expected to appear upper-cased in the name field, with focus
    // already on the password field. show() is needed so that the visibility and focus checks mean
    // something.
    std::unique_ptr<TDlgAnmeldung> open(const QString& commandLineName = {})
    {
        auto dialog = std::make_unique<TDlgAnmeldung>(
            QStringLiteral("1.2.3.4"), QStringLiteral("demo"), commandLineName,
            [this](const QString& name, const QString& password) {
                ++m_checks;
                return CheckLoginQuietly(m_session, m_query, name, password);
            });
        dialog->show();
        return dialog;
    }

    // A missing control fails the test without stopping it and names the control, but the pointer
    // is still returned.
    template <typename T> static T* child(QWidget& w, const char* name)
    {
        T* found = w.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Members are destroyed in reverse order, so m_query goes before m_connection, which it points
    // at, and the temporary folder is removed only after the connection is gone.
    TempFolder m_dir;
    int m_files = 0;
    DatabaseConnection m_connection{QStringLiteral("loginDialog")};
    Query m_query{&m_connection, QStringLiteral("qry1")};
    Session m_session;
    RecordingFeedback m_feedback;
    // Counts calls of the check lambda; it proves that Enter, Escape or Cancel never reached the
    // database.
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
    // Deleting the only character empties the password again, and OK is then expected disabled, so
    // the Return below must not start a check.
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
    // A wrong password gives exactly one error box with the program's wording and leaves the
    // dialog open for another try.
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

// The users of the suite database, checked as the program checks them: names cut to 10 characters and in
// capitals, passwords compared in capitals.
TEST_F(LoginDialogTest, AcceptsTheSuitesUsersAndNoOneElse)
{
    struct Case
    {
        const char* name;
        const char* password;
        bool accepted;
    };
    // "klausmeierx" has 11 letters and is cut to "KLAUSMEIER", so it passes with that user's
    // password. "Demo" passes because it is compared as DEMO. "otto " keeps its trailing space and
    // is expected to be refused.
    const Case cases[] = {{"demo", "Demo", true},      {"anna", "ANNA", true},  {"klausmeier", "km", true},
                          {"klausmeierx", "km", true}, {"demo", "anna", false}, {"niemand", "x", false},
                          {"otto", "otto ", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " / " + c.password);
        m_feedback.messages.clear();
        // Each case gets a fresh dialog and cleared messages, so one case's error box never counts
        // against the next.
        auto dialog = open();
        QTest::keyClicks(child<QLineEdit>(*dialog, "fldKurzname"), QString::fromLatin1(c.name));
        QTest::keyClicks(child<QLineEdit>(*dialog, "fldPasswort"), QString::fromLatin1(c.password));
        child<QPushButton>(*dialog, "btnOk")->click();
        EXPECT_EQ(dialog->result() == QDialog::Accepted, c.accepted);
        EXPECT_EQ(m_feedback.messages.size(), c.accepted ? 0u : 1u);
    }
}

TEST_F(LoginDialogTest, EscapeAndCancelEndCancelled)
{
    {
        auto dialog = open(QStringLiteral("DEMO"));
        QTest::keyClicks(child<QLineEdit>(*dialog, "fldPasswort"), QStringLiteral("DEMO"));
        // Escape in the password field rejects the dialog even though a correct password was
        // typed.
        QTest::keyClick(child<QLineEdit>(*dialog, "fldPasswort"), Qt::Key_Escape);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
    }
    auto dialog = open();
    child<QPushButton>(*dialog, "btnCancel")->click();
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    // The count covers both dialogs, so neither the Escape nor the Cancel path reached the check.
    EXPECT_EQ(m_checks, 0);
}

// A database error during the check is shown by the query layer; no second box follows (no "invalid
// password" for a user the database could not be asked about), and the dialog stays open.
TEST_F(LoginDialogTest, DatabaseErrorKeepsTheDialogOpenWithoutAnotherBox)
{
    // Dropping the user table in a second suite file makes the check itself fail inside the
    // database.
    useSuiteDatabase({QStringLiteral("drop table TALUSER")});
    auto dialog = open();
    QTest::keyClicks(child<QLineEdit>(*dialog, "fldKurzname"), QStringLiteral("demo"));
    QTest::keyClicks(child<QLineEdit>(*dialog, "fldPasswort"), QStringLiteral("demo"));
    child<QPushButton>(*dialog, "btnOk")->click();
    // The check ran exactly once, so the single message comes from the query layer and names the
    // missing table.
    EXPECT_EQ(m_checks, 1);
    ASSERT_EQ(m_feedback.messages.size(), 1u);
    EXPECT_TRUE(m_feedback.messages[0].text.contains(QLatin1String("TALUSER"), Qt::CaseInsensitive))
        << m_feedback.messages[0].text.toStdString();
    EXPECT_NE(m_feedback.messages[0].text, QStringLiteral("Benutzername oder Passwort ist ungültig!"));
    EXPECT_TRUE(dialog->isVisible());
    // The result stays at 0, the value a dialog has before it is accepted or rejected.
    EXPECT_EQ(dialog->result(), 0);
}

} // namespace
