/*
 * Checks a typed short name and password against the user table and gathers the logged-in user's
 * data. CheckLogin refuses an empty password and an unsafe name before asking the database. It
 * then looks the row up by the stored short name, compares the password in one of the two
 * scrambled forms and fills UserData. One Query serves both statements: ReadStaffContact reopens
 * it, so the user row is read completely first.
 */
#include "core/app/Login.h"

#include "core/data/Query.h"
#include "core/data/SqlLiterals.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <algorithm>

namespace {

// Gives tr() the context "Login", the same one Refused translates in.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Login)
};

constexpr int kMaxShortName = 10;

LoginResult Refused(int code, const char* message)
{
    LoginResult result;
    result.code = code;
    result.message = QCoreApplication::translate("Login", message);
    return result;
}

LoginResult Invalid()
{
    // A refused name reuses this result too, so an unknown user, a wrong password and a bad name
    // all carry code 10.
    return Refused(10, QT_TRANSLATE_NOOP("Login", "Benutzername oder Passwort ist ungültig!"));
}

// The short name as the user row is looked up by.
QString StoredShortName(const QString& shortName)
{
    // Example: "anna.mueller" becomes "ANNA.MUELL".
    return shortName.toUpper().left(kMaxShortName);
}

// The names are bound, never written into the statement: a typed name can neither change it nor set
// off the query layer's guard, and a message that shows the statement does not show the name.
const QStringList kLoginRowStatement{QStringLiteral("Select * FROM ~TALUSER WHERE KURZNAME=?")};
const QStringList kStaffContactStatement{
    QStringLiteral("select TELEFON,TELEFAX,MAIL,DURCHWAHL,MOBIL from ~PERS where KURZZEICHEN=?")};

// A statement that does not open leaves the contact fields empty; the login still succeeds.
void ReadStaffContact(Query& query, UserData& user)
{
    if (!OpenQuerySQL(query, kStaffContactStatement, {SqlStringValue(user.strKurzname)}))
        return;
    user.strUserTelefon = FieldStr(query, QStringLiteral("TELEFON"));
    user.strUserFax = FieldStr(query, QStringLiteral("TELEFAX"));
    user.strUserEMail = FieldStr(query, QStringLiteral("MAIL"));
    user.strDurchwahl = FieldStr(query, QStringLiteral("DURCHWAHL"));
    user.strUserMobil = FieldStr(query, QStringLiteral("MOBIL"));
}

} // namespace

QString ShortNameRefusal(const QString& shortName)
{
    const bool control = std::any_of(shortName.cbegin(), shortName.cend(),
                                     [](QChar c) { return c.category() == QChar::Other_Control; });
    // Example: "../x" and "a\b" are refused, while "a.b" passes, since a single dot is allowed.
    if (!control && !shortName.contains(QLatin1Char('/')) && !shortName.contains(QLatin1Char('\\')) &&
        !shortName.contains(QLatin1String("..")))
        return {};
    return Text::tr("Der Benutzername ist ungültig: er darf kein \"/\", kein \"\\\", kein \"..\" und "
                    "keine Steuerzeichen enthalten!");
}

QString LoginUserKey(const QString& shortName)
{
    QString key = StoredShortName(shortName);
    qsizetype end = key.size();
    // Blanks are dropped only after the cut: "abcdefghi xyz" gives "ABCDEFGHI ", then "ABCDEFGHI",
    // the same key as "abcdefghi". Leading blanks stay.
    while (end > 0 && key.at(end - 1) == QLatin1Char(' '))
        --end;
    key.truncate(end);
    return key;
}

LoginResult CheckLogin(Query& query, const QString& shortName, const QString& password, bool securityPackage,
                       const PasswordSettings& passwordSettings)
{
    if (password.isEmpty())
        return Refused(11, QT_TRANSLATE_NOOP("Login", "Benutzername oder Passwort ist nicht angegeben!"));

    // From here on the guard closes the query on each return, including the refusals below.
    const auto close = qScopeGuard([&query] { CloseQuery(&query); });
    if (const QString refusal = ShortNameRefusal(shortName); !refusal.isEmpty()) {
        LoginResult refused = Invalid();
        refused.message = refusal;
        return refused;
    }
    const QString name = StoredShortName(shortName);
    // Neither ok nor a code is set: code stays 0, and only databaseError tells the caller.
    if (!OpenQuerySQL(query, kLoginRowStatement, {SqlStringValue(name)})) {
        LoginResult unchecked;
        unchecked.databaseError = true;
        return unchecked;
    }
    if (query.eof())
        return Invalid();

    QString stored;
    QString compared = password;
    // A non-empty hex value is compared exactly as typed. Otherwise the shift column is used and
    // the typed password upper-cased, so "geheim" is compared as "GEHEIM". A shift value over 20
    // characters decodes empty and never matches, as the password is not empty here.
    if (securityPackage)
        stored = DecodeHexPassword(FieldStr(query, QStringLiteral("ID_STRING")), passwordSettings.mask);
    if (stored.isEmpty()) {
        stored = DecodeShiftPassword(FieldStr(query, QStringLiteral("Passwort")), passwordSettings.shift);
        compared = password.toUpper();
    }
    if (stored != compared)
        return Invalid();

    LoginResult result;
    result.ok = true;
    UserData& user = result.user;
    user.iTalUserId = FieldInt(query, query.fieldIndex(QStringLiteral("ID")));
    user.strKurzname = FieldStr(query, QStringLiteral("KURZNAME")).trimmed();
    if (user.strKurzname.isEmpty())
        user.strKurzname = name;
    user.strPasswort = compared;
    user.strVorname = FieldStr(query, QStringLiteral("Vorname"));
    user.strNachname = FieldStr(query, QStringLiteral("Nachname"));
    user.strLangname = user.strVorname + QLatin1Char(' ') + user.strNachname;
    user.sFiliale = FieldStr(query, QStringLiteral("FILIALE"));
    // Case-sensitive substring: "lagerwechseln" does not grant it.
    user.bUserDarfLagerWechseln = FieldStr(query, QStringLiteral("Zugriff"))
                                      .contains(QLatin1String("LagerWechseln"), Qt::CaseSensitive);
    // Last, because reopening the query replaces the user row.
    ReadStaffContact(query, user);
    return result;
}
