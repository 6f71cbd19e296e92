#pragma once

#include "core/app/Login.h"

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

// The login dialog: short name (upper-cased as typed), password, and the database it works with.
// OK runs the check it is given; a refused login shows the check's message and the dialog stays open.
class TDlgAnmeldung : public QDialog
{
    Q_OBJECT

public:
    using LoginCheck = std::function<LoginResult(const QString& shortName, const QString& password)>;

    TDlgAnmeldung(const QString& version, const QString& database, const QString& shortName, LoginCheck check,
                  QWidget* parent = nullptr);

    // The user data of the accepted login.
    const UserData& user() const { return m_user; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls(const QString& version, const QString& database);
    void tryLogin();

    QString m_commandLineName;
    LoginCheck m_check;
    UserData m_user;
    QLineEdit* fldKurzname = nullptr;
    QLineEdit* fldPasswort = nullptr;
    QLineEdit* EditDatabase = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;
};
