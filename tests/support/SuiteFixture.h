#pragma once

#include "core/app/PasswordSchemes.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <gtest/gtest.h>

// Writes a small suite database (SQLite) with the user, staff, branch and parameter tables and any
// further statements; the module opens it read-only afterwards.
//   DEMO  (id 1): password DEMO, security-package password "Geheim", home ZENT, may change warehouse
//   ANNA  (id 2): password ANNA, no security-package password, home NORD, branches NORD and SUED, no staff
//   row OTTO  (id 3): password OTTO, home SUED, no assigned branches KLAUSMEIER (id 4): password KM, a short
//   name of the full 10 characters
// Branches: ZENT, NORD, SUED, WEST, TRANS and the closed ALT (STATUSNR 1).
inline void WriteSuiteDatabase(const QString& file, const QStringList& extraStatements = {})
{
    const QString name = QStringLiteral("suite-fixture");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        const auto shift = [](const char* pw) {
            return QString(EncodeShiftPassword(QString::fromLatin1(pw), kDefaultPasswordShift))
                .replace(QLatin1Char('\''), QLatin1String("''"));
        };
        const QString hex = EncodeHexPassword(QStringLiteral("Geheim"), kDefaultPasswordMask);
        QStringList statements{
            QStringLiteral(
                "create table TALUSER (ID integer, KURZNAME varchar(10), Passwort varchar(40), "
                "ID_STRING varchar(255), Vorname varchar(40), Nachname varchar(40), FILIALE varchar(5), "
                "Zugriff varchar(255))"),
            QStringLiteral("insert into TALUSER values (1, 'DEMO', '%1', '%2', 'Dora', 'Demo', 'ZENT', "
                           "'Lesen,LagerWechseln'),"
                           " (2, 'ANNA', '%3', '', 'Anna', 'Lang', 'NORD', 'lagerwechseln'),"
                           " (3, 'OTTO', '%4', NULL, 'Otto', 'Kurz', 'SUED', NULL),"
                           " (4, 'KLAUSMEIER', '%5', NULL, 'Klaus', 'Meier', 'WEST', NULL)")
                .arg(shift("DEMO"), hex, shift("ANNA"), shift("OTTO"), shift("KM")),
            QStringLiteral(
                "create table PERS (PERSNR integer, KURZZEICHEN varchar(10), TELEFON varchar(40), "
                "TELEFAX varchar(40), MAIL varchar(80), DURCHWAHL varchar(20), MOBIL varchar(40))"),
            QStringLiteral("insert into PERS values (10, 'DEMO', '0711 1', '0711 2', 'demo@example.org', "
                           "'12', '0170 3'),"
                           " (11, 'OTTO', NULL, NULL, NULL, NULL, NULL)"),
            QStringLiteral("create table TALPARAM (PARAMNAME varchar(40), PARAMVARIANTE varchar(40), "
                           "PARAMTEXT1 varchar(255))"),
            QStringLiteral("create table FILIALEN (FILIALE varchar(5), STATUSNR integer)"),
            QStringLiteral(
                "insert into FILIALEN values ('ZENT', 0), ('WEST', NULL), ('NORD', 0), ('TRANS', 0), "
                "('SUED', 2), ('ALT', 1)"),
            QStringLiteral("create table taluserfiliale (TALUSER_ID integer, FILIALE varchar(5))"),
            // The article groups every installation has (read at start-up), empty here.
            QStringLiteral("create table ARTGRUPP (GRUPPENBEZ varchar(25), SORTKENNZ integer)"),
            QStringLiteral("create table AGRUPPEN (OBERGRUPPE varchar(25), GRUPPE varchar(25), SORTKENNZ integer)"),
            QStringLiteral("create table AGRUPP2 (OBERGRUPPE varchar(25), GRUPPE varchar(25), UNTGRUPPE varchar(25), "
                           "SORTKENNZ integer)"),
            QStringLiteral("insert into taluserfiliale values (2, 'SUED'), (2, 'NORD')"),
        };
        statements << extraStatements;
        for (const QString& statement : statements)
            ASSERT_TRUE(q.exec(statement))
                << statement.toStdString() << ": " << q.lastError().text().toStdString();
    }
    QSqlDatabase::removeDatabase(name);
}
