#pragma once

#include "core/app/PasswordSchemes.h"

#include <QString>
#include <QStringList>
#include <vector>

class Query;

// The logged-in user's data that the rest of the program uses.
struct UserData
{
    int iTalUserId = 0; // ID of the user's row
    QString strKurzname;
    QString strPasswort; // the password as it was compared
    QString strVorname;
    QString strNachname;
    QString strLangname; // first name, a blank, last name
    QString sFiliale;    // home branch
    bool bUserDarfLagerWechseln = false;
    QString strUserTelefon;
    QString strUserFax;
    QString strUserEMail;
    QString strDurchwahl;
    QString strUserMobil;
};

struct LoginResult
{
    bool ok = false;
    int code = 0;    // 10: unknown user or wrong password, 11: no password given
    QString message; // the same text for an unknown user and a wrong password
    // The check could not be made (no connection, a failing statement); the query layer has shown why.
    // Not a refused login: nothing was compared.
    bool databaseError = false;
    UserData user;
};

// The short name names the user's folder and files. Empty for a usable name, else the refusal: a name
// with a path separator or ".." would lead out of the user root, a control character into nowhere.
QString ShortNameRefusal(const QString& shortName);

// The user a typed short name reaches: as the login looks it up (capitals, cut to 10 characters), without
// the trailing blanks the database ignores when it compares. Every spelling that logs in as one user
// gives the same key.
QString LoginUserKey(const QString& shortName);

// Checks a short name and password against ~TALUSER. Names are cut to 10 characters and compared in
// capitals; passwords are compared in capitals, except the security package's own password column,
// which is compared exactly as typed. A name that ShortNameRefusal refuses is refused with its message,
// before the database is asked. The query is closed in every case. Without a connection the result
// is a database error; a failing statement ends the check with SilentAbort.
LoginResult CheckLogin(Query& query, const QString& shortName, const QString& password, bool securityPackage,
                       const PasswordSettings& passwordSettings);
