#pragma once

#include "SchemaScript.h"
#include "core/data/DatabaseConnection.h"
#include "core/data/DatabaseType.h"
#include "core/data/Query.h"
#include "core/data/SilentAbort.h"
#include "support/RecordingFeedback.h"
#include "support/SqliteSuite.h"
#include "support/TempFiles.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

// A small suite database for the article search, opened read-only with the table prefix "main." (the
// schema SQLite gives the file), so that every statement goes through the prefix substitution.
//
// Articles (ARTNR, TYP, stock, flags, groups):
//   AD-1   "Adapter 1\2 Zoll"   2  rental                          Kabel / Adapter / Adapter
//   DI-1   "Lieferung"          -  service                         Dienst / Transport / Lieferung
//   KAB-1  "Schukokabel 5 m"   10  rental                          Kabel / Strom / Schuko
//   KAB-2  "Schukokabel 10 m"   0  rental, every flag NULL         Kabel / Strom / Schuko
//   KAB-3  "CEE-Kabel alt"      4  rental, inactive                Kabel / Strom / CEE
//   LS-1   "Topteil"            3  rental, individual, workshop    Bühne / Lautsprecher / Topteile
//   VK-1   "Gaffa-Band"        50  sale, inventory                 Verbrauch / Klebeband / Gaffa
// Branch stock (sum per branch): KAB-1 ZENT 0, NORD 5; KAB-2 ZENT 2 - 1; VK-1 ZENT 50.
class SearchDatabase : public testing::Test
{
protected:
    void SetUp() override { open({}); }
    void TearDown() override { SetDatabaseTypeAndPrefix(dbtNone, QString()); }

    // Writes the database with the further statements and opens it.
    void open(const QStringList& extraStatements)
    {
        m_connection.close();
        const QString file = m_dir.path(QStringLiteral("search%1.sqlite").arg(++m_files));
        {
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("searchFixture"));
            db.setDatabaseName(file);
            ASSERT_TRUE(db.open());
            ApplySchema(db, SqlDialect::SQLite, QString());
            QSqlQuery q(db);
            const QStringList statements =
                QStringList{
                    QStringLiteral(
                        "insert into MART (ARTNR, TYP, BEZEICHNUNG, BESTANDSOLL, EINZELARTIKEL, "
                        "WERKSTATTARTIKEL, "
                        "INVENTARARTIKEL, INAKTIV, ARTIKELART, OBERGRUPPE, GRUPPE, UNTGRUPPE, HERSTELLER, "
                        "KUNDARTNR) values "
                        "('AD-1', 'Adapter 1\\2 Zoll', 'Adapter', 2, 0, 0, 0, 0, 1, 'Kabel', 'Adapter', "
                        "'Adapter', 'Kabelwerk', 'B-AD1'),"
                        "('DI-1', 'Lieferung', 'Anlieferung', NULL, 0, 0, 0, 0, 3, 'Dienst', 'Transport', "
                        "'Lieferung', NULL, NULL),"
                        "('KAB-1', 'Schukokabel 5 m', 'Verlängerung', 10, 0, 0, 0, 0, 1, 'Kabel', 'Strom', "
                        "'Schuko', 'Kabelwerk', 'B-KAB1'),"
                        "('KAB-2', 'Schukokabel 10 m', 'Verlängerung', 0, NULL, NULL, NULL, NULL, 1, "
                        "'Kabel', "
                        "'Strom', 'Schuko', 'Kabelwerk', 'B-KAB2'),"
                        "('KAB-3', 'CEE-Kabel alt', 'CEE', 4, 0, 0, 0, 1, 1, 'Kabel', 'Strom', 'CEE', "
                        "'Kabelwerk', NULL),"
                        "('LS-1', 'Topteil', 'Lautsprecher', 3, 1, 1, 0, 0, 1, 'Bühne', 'Lautsprecher', "
                        "'Topteile', 'Klangwerk', 'B-LS1'),"
                        "('VK-1', 'Gaffa-Band', 'Klebeband', 50, 0, 0, 1, 0, 2, 'Verbrauch', 'Klebeband', "
                        "'Gaffa', 'Klebewerk', NULL)"),
                    QStringLiteral(
                        "insert into MARTFILBESTAND (ID, ARTNR, FILIALE, LAGERORT, BESTANDSOLL) values "
                        "(1, 'KAB-1', 'ZENT', 'A', 0), (2, 'KAB-1', 'NORD', 'B', 5), "
                        "(3, 'KAB-2', 'ZENT', 'A', 2), (4, 'KAB-2', 'ZENT', 'B', -1), "
                        "(5, 'VK-1', 'ZENT', 'A', 50)"),
                } +
                extraStatements;
            for (const QString& statement : statements)
                ASSERT_TRUE(q.exec(statement)) << statement.toStdString();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("searchFixture"));
        ASSERT_TRUE(OpenSuiteFile(m_connection, file));
        SetDatabaseTypeAndPrefix(dbtSQLite, QStringLiteral("main."));
    }

    // The article numbers the statement lists, in its order; a statement refused or failed lists none.
    QStringList articles(const QStringList& lines)
    {
        Query q(&m_connection, QStringLiteral("qryMArt"));
        q.sql() = lines;
        QStringList numbers;
        try {
            OpenQuery(q, true);
        } catch (const SilentAbort&) {
            return numbers;
        }
        for (q.first(); !q.eof(); q.next())
            numbers << FieldStr(q, QStringLiteral("ARTNR"));
        return numbers;
    }

    // The messages shown since the last call, as one text each.
    QStringList takeMessages()
    {
        QStringList texts;
        for (const RecordingFeedback::Message& m : m_feedback.messages)
            texts << m.text;
        m_feedback.messages.clear();
        return texts;
    }

    TempFolder m_dir;
    DatabaseConnection m_connection{QStringLiteral("searchTest")};
    RecordingFeedback m_feedback;
    int m_files = 0;
};
