/*
 * Creates the suite tables under a prefix and fills them with one set of movements per article
 * spelling, then loads every spelling as one batch and checks each batch entry against a fresh
 * single-article computation on the same connection. Write builds the data, and all its dates are
 * offsets from kDay0. Context gives the batch and the single runs the same period, branch and
 * options. Sorted makes movement lists comparable regardless of order. ExpectEveryArticleAsAlone
 * sets the global database type and prefix for its run and resets them before returning.
 */
#pragma once

// Article numbers that one database takes for the same and another does not (case, blanks around them,
// accents, "ß" and "s"), each with movements of every kind, read as one batch of articles. Every article
// of the batch must get exactly the day table of its own single computation on the same database.

#include "SchemaScript.h"
#include "core/data/DatabaseConnection.h"
#include "core/data/DatabaseType.h"
#include "core/dispo/BuildDispo.h"
#include "core/dispo/DayFields.h"
#include "core/dispo/ShortageScan.h"
#include "core/dispo/TDM.h"
#include "support/QtPrinters.h"
#include "support/RecordingFeedback.h"

#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <gtest/gtest.h>
#include <tuple>

namespace look_alike {

// Base day of the data: every inserted date is an offset from it, and Context's period starts
// here.
inline const QDate kDay0(2026, 3, 1);

inline const QStringList& Spellings()
{
    // The index of a spelling scales its quantities and dates in Write, so rows that reach the
    // wrong article show up as different numbers.
    static const QStringList spellings{QStringLiteral("A-1"),  QStringLiteral("Ä-1"),  QStringLiteral("a-1"),
                                       QStringLiteral("A-1 "), QStringLiteral(" A-1"), QStringLiteral("ß-1"),
                                       QStringLiteral("s-1"),  QStringLiteral("B-1")};
    return spellings;
}

// The suite tables with the prefix (e.g. "lookalike_") and the rows of every spelling. `exact`: every text
// column compares exactly (SQLite only), as a file another tool wrote may have them.
inline void Write(QSqlDatabase& db, SqlDialect dialect, const QString& p, bool exact = false)
{
    // The schema statements run in script order on this connection, before any data row.
    QSqlQuery q(db);
    for (QString statement : SqlStatements(SchemaScript(dialect))) {
        // Dropping the NOCASE collation makes every text comparison exact, so spellings differing
        // only in case stay separate keys.
        if (exact)
            statement.remove(QStringLiteral(" COLLATE NOCASE"), Qt::CaseInsensitive);
        statement = WithTablePrefix(statement, p);
        ASSERT_TRUE(q.exec(statement)) << q.lastError().text().toStdString() << "\n"
                                       << statement.toStdString();
    }
    // A key the table's comparison already holds is left out, as the suite could not store it either.
    const QString insert = dialect == SqlDialect::MySql ? QStringLiteral("insert ignore into ")
                                                        : QStringLiteral("insert or ignore into ");
    // A quoted ISO date `offset` days after kDay0, e.g. day(3) gives '2026-03-04'.
    const auto day = [](int offset) {
        return QLatin1Char('\'') + kDay0.addDays(offset).toString(Qt::ISODate) + QLatin1Char('\'');
    };
    QStringList rows;
    // Running key shared by all tables, bumped once per row, so every row gets its own number from
    // 100 upward.
    int nr = 100;
    for (qsizetype i = 0; i < Spellings().size(); ++i) {
        const QString a = QLatin1Char('\'') + Spellings()[i] + QLatin1Char('\'');
        // With n = 2 ("a-1"), MART gets BESTANDSOLL 22 and MARTFILBESTAND gets 6.
        const int n = static_cast<int>(i);
        rows << insert + QStringLiteral(
                             "%1MART (ARTNR, TYP, BESTANDSOLL, BESTANDNICHTDISP) values (%2, 'T', %3, 0)")
                             .arg(p, a)
                             .arg(20 + n)
             << insert + QStringLiteral("%1MARTFILBESTAND (ID, ARTNR, FILIALE, LAGERORT, BESTANDSOLL, "
                                        "BESTANDNICHTDISP) values (%2, %3, 'ZENT', '', %4, 0)")
                             .arg(p)
                             .arg(nr++)
                             .arg(a)
                             .arg(4 + n);
        // Two order positions per spelling. k = 0 has status 2 and nothing issued; k = 1 has
        // status 1 and one unit issued. Both cover 6 days from day n + 2k, with amount n + 1.5
        // (for n = 1, k = 1: days 3 to 9, amount 2.5).
        for (int k = 0; k < 2; ++k)
            rows << QStringLiteral(
                        "insert into %1MAUFPO (AUFTRNR, POSNR, UNTPOSNR, ARTNR, LFDNR, STATUSNR, "
                        "KENNZMIETEVERKAUF, FILIALE, PRIO, SONDERSTATUS, DATVON, ZEITVON, DATBIS, "
                        "ZEITBIS, AUFTRMENGE, FREMDMENGE, TransferMenge, RESERVEMENGE, AKTAUSGMENGE, "
                        "AUSGFREMDMENGE, BISHRUECKMENGE) values (%2, 1, 1, %3, 0, %4, 1, 'ZENT', %5, "
                        "0, %6, '08:00', %7, '17:30', %8, 0, 0, 0, %9, 0, 0)")
                        .arg(p)
                        .arg(nr++)
                        .arg(a)
                        .arg(k == 0 ? 2 : 1)
                        .arg(n % 4)
                        .arg(day(n + 2 * k), day(n + 2 * k + 6))
                        .arg(n + 1.5)
                        .arg(k == 0 ? 0 : 1);
        // One transport from ZENT to NORD, days n+1 to n+3. Its type runs 1 to 4 through 1 + n %
        // 4.
        rows << QStringLiteral("insert into %1TRANSPO (TRANSKO_ID, POSNR, ARTNR, TRANSPORT_ART, "
                               "BEARBEITUNGS_STATUS_NR, FILIALE, ERST_TRANSP_FILIALE, ZWEIT_TRANSP_FILIALE, "
                               "DATVON, ZEITVON, DATBIS, ZEITBIS, MENGE, AKTAUSGMENGE, LIEFERMENGE, "
                               "AKTAUSGMENGE_EMPFANG) values (%2, 1, %3, %4, 2, 'ZENT', 'ZENT', 'NORD', %5, "
                               "'09:00', %6, '12:00', %7, 0, 0, 0)")
                    .arg(p)
                    .arg(nr++)
                    .arg(a)
                    .arg(1 + n % 4)
                    .arg(day(n + 1), day(n + 3))
                    .arg(0.5 + n);
        // One repair entered on day n+4, due on day n+9.
        rows << QStringLiteral("insert into %1REPAUF (REPNR, STATUSNR, ARTNR, LFDNR, FILIALE, ERFDAT, "
                               "FERTIGSOLLDAT) values (%2, 1, %3, 1, 'ZENT', %4, %5)")
                    .arg(p)
                    .arg(nr++)
                    .arg(a, day(n + 4), day(n + 9));
        // The purchase number is kept because the production row below refers to it through the ID
        // string, written in capitals here ('P…') and in small letters there ('p…').
        const int bestNr = nr++;
        rows << QStringLiteral(
                    "insert into %1BESTPO (BESTNR, POSNR, UNTPOSNR, ID_STRING, ARTNR, STATUSNR, "
                    "KENNZMIETEKAUF, AUFTRMENGE, BISHLIEFERMENGE, LIEFERSOLLDAT) values (%2, 1, 1, "
                    "'P%2', %3, 2, 1, %4, 0, %5)")
                    .arg(p)
                    .arg(bestNr)
                    .arg(a)
                    .arg(3 + n)
                    .arg(day(n));
        // Every other purchase is taken over by a production order naming its key in small letters.
        if (n % 2 == 0)
            rows << QStringLiteral("insert into %1FERAGKOP (AUFTRNR, STATUSNR, FERTIGARTNR, FERTIGZUBEREICH, "
                                   "BEGINNSOLLDAT, BESTPO_ID_STRING) values (%2, 1, 'X', 2, %3, 'p%4')")
                        .arg(p)
                        .arg(nr++)
                        .arg(day(n + 5))
                        .arg(bestNr);
        // A production order for the article itself, from day n to day n+3, with target quantity 2
        // + n.
        rows << QStringLiteral("insert into %1FERAGKOP (AUFTRNR, STATUSNR, FERTIGARTNR, FERTIGZUBEREICH, "
                               "BEGINNSOLLDAT, FERTIGSOLLDAT, VERP_EINHEIT, MENGESOLL, MENGEFERTIG) values "
                               "(%2, 1, %3, 2, %4, %5, 1, %6, 0)")
                    .arg(p)
                    .arg(nr++)
                    .arg(a, day(n), day(n + 3))
                    .arg(2 + n);
    }
    // Rows run only after all are built. An ASSERT here returns from Write at the first failing
    // row, so the later rows are not inserted.
    for (const QString& row : rows)
        ASSERT_TRUE(q.exec(row)) << q.lastError().text().toStdString() << "\n" << row.toStdString();
}

// Period of kDay0 plus 24 days for branch ZENT with multiple stores, with the seven listed options
// switched on and the others left as MovementContext sets them.
inline MovementContext Context()
{
    MovementContext c;
    c.from = kDay0;
    c.to = kDay0.addDays(24);
    c.branch = QStringLiteral("ZENT");
    c.bMultiLager = true;
    for (const DispoOption o :
         {DispoOption::Angebote, DispoOption::Auftr, DispoOption::Intern, DispoOption::Aktiv,
          DispoOption::Transporte, DispoOption::SummenBestellungen, DispoOption::SummenFertigung})
        c.options.set(o, true);
    return c;
}

// Takes a copy and orders it by kind, order number, date, time and quantity, so two lists holding
// the same movements compare equal however they were read.
inline std::vector<TATAuftr> Sorted(std::vector<TATAuftr> items)
{
    std::sort(items.begin(), items.end(), [](const TATAuftr& a, const TATAuftr& b) {
        return std::tie(a.kind, a.iTClass_AuftrNr, a.dTClass_DatumVon, a.dTClass_ZeitVon,
                        a.dbTClass_Verfuegbare_Gesammt_Menge) <
               std::tie(b.kind, b.iTClass_AuftrNr, b.dTClass_DatumVon, b.dTClass_ZeitVon,
                        b.dbTClass_Verfuegbare_Gesammt_Menge);
    });
    return items;
}

// Reads every spelling (and a number nobody has, and `unknown` more of those) as one batch and compares
// each spelling with its own computation. Returns how many articles got rows of another spelling, so a
// caller can see that the data tested something.
inline int ExpectEveryArticleAsAlone(DatabaseConnection& connection, TDatabaseType type,
                                     const QString& prefix, int unknown = 0)
{
    // Collects every message shown during the run; each one fails the test at the end.
    RecordingFeedback feedback;
    // The type and prefix are global state, so they are reset to dbtNone below before returning,
    // and later tests do not inherit them.
    SetDatabaseTypeAndPrefix(type, prefix);
    MovementContext c = Context();
    c.articles = Spellings();
    // X-9 counts among the compared articles, so `spelled` is the spellings plus X-9 (9 with the 8
    // spellings), and the `unknown` numbers follow it.
    c.articles << QStringLiteral("X-9");
    const qsizetype spelled = c.articles.size();
    for (int k = 0; k < unknown; ++k)
        c.articles << QStringLiteral("UNKNOWN-%1").arg(k);
    std::vector<BatchArticle> batch;
    TDM dm(&connection);
    // One batch entry per requested article is expected, in request order. The loop below relies
    // on that order when it compares artNr with c.articles[i].
    EXPECT_TRUE(LoadArticleBatch(dm, c, batch));
    EXPECT_EQ(batch.size(), static_cast<size_t>(c.articles.size()));
    const std::unique_ptr<DispoEngine> engine = MakeProductionEngine();
    int shared = 0;
    // Entries past `spelled` are the invented numbers; none may pick up order positions or
    // purchases.
    for (size_t i = static_cast<size_t>(spelled); i < batch.size(); ++i)
        EXPECT_TRUE(batch[i].movements.positions.empty() && batch[i].movements.purchases.empty())
            << batch[i].artNr.toStdString();
    // Bounded by both sizes so a short batch, already reported above, is not read past its end.
    for (size_t i = 0; i < batch.size() && i < static_cast<size_t>(spelled); ++i) {
        const BatchArticle& article = batch[i];
        SCOPED_TRACE(testing::Message() << "'" << c.articles[static_cast<qsizetype>(i)].toStdString() << "'");
        EXPECT_EQ(article.artNr, c.articles[static_cast<qsizetype>(i)]);
        // The single computation gets the same context with only this article and its own TDM, so
        // nothing read for the batch is shared.
        MovementContext alone = c;
        alone.articles.clear();
        alone.artNr = article.artNr;
        TDM single(&connection);
        const BuildDispoResult want = BuildDispo(single, *engine, alone, kDay0);
        // More than three positions means rows of another spelling came along. That count is the
        // return value.
        shared += article.movements.positions.size() > 3; // two order positions and a transport each
        if (!article.stock) {
            ADD_FAILURE() << "no stock";
            continue;
        }
        // The batch's movements and stock go through the same engine and request, so only the way
        // they were read can differ.
        const DispoDays got = engine->computeDays(EngineRequest(alone, kDay0, 0, kPeriodEndTimeMs),
                                                  article.movements, *article.stock);
        EXPECT_EQ(article.movements.positions.size(), want.movements.positions.size());
        EXPECT_EQ(article.movements.repairs.size(), want.movements.repairs.size());
        EXPECT_EQ(article.movements.purchases.size(), want.movements.purchases.size());
        EXPECT_EQ(article.movements.productions.size(), want.movements.productions.size());
        // Days are compared index by index, so differing counts skip this article rather than
        // index past the shorter table.
        if (got.days.size() != want.FDispo.size()) {
            ADD_FAILURE() << got.days.size() << " days, alone " << want.FDispo.size();
            continue;
        }
        for (size_t k = 0; k < got.days.size(); ++k) {
            // kDayFields pairs each day member with its name, so every listed field is compared
            // and named in a failure.
            for (const DayField& f : kDayFields)
                EXPECT_EQ(got.days[k].*f.member, want.FDispo[k].*f.member) << "day " << k << " " << f.name;
            EXPECT_EQ(got.days[k].StatusCl, want.FDispo[k].StatusCl) << "day " << k;
            EXPECT_EQ(Sorted(got.days[k].Auftraege), Sorted(want.FDispo[k].Auftraege)) << "day " << k;
        }
    }
    for (const RecordingFeedback::Message& m : feedback.messages)
        ADD_FAILURE() << m.text.toStdString();
    SetDatabaseTypeAndPrefix(dbtNone, QString());
    return shared;
}

} // namespace look_alike
