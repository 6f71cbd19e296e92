/*
 * Runs a fixed list of lookups, article searches, order-position queries and history queries whose
 * texts differ from the stored ones in case or trailing blanks. Cases() pairs each probe with its
 * expectation, and Articles, History and Positions turn query rows into string lists. CheckCases
 * sets the dialect and runs the cases in order. It checks each answer in one of three ways: as a
 * full list, as a row count with required members, or against an earlier case's answer. It also
 * fails on any feedback message recorded meanwhile.
 */
#pragma once

#include "core/data/DatabaseConnection.h"
#include "core/data/DatabaseType.h"
#include "core/data/Query.h"
#include "core/data/SilentAbort.h"
#include "core/data/SqlLiterals.h"
#include "core/dispo/StoredKeys.h"
#include "core/search/ArticleQuery.h"
#include "support/QtPrinters.h"
#include "support/RecordingFeedback.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <map>

// Texts typed in another case or with trailing blanks, as the program's own statements take them to the
// demo data: the servers ignore case and trailing blanks, and SQLite must answer the same.
namespace text_comparison {

// Exactly one check applies to each case: sameAs wins, then a non-negative count, and otherwise
// the answer must equal expected.
struct Case
{
    // Also the key under which CheckCases stores the answer, so a sameAs must repeat it character
    // for character.
    const char* what;
    std::function<QStringList(DatabaseConnection&)> answer;
    QStringList expected;    // the whole answer, or with `count` set the rows it must hold
    qsizetype count = -1;    // how many rows, when the answer is too long to write out
    const char* sameAs = ""; // the case (before this one) whose answer this one must equal
};

// An empty optional becomes an empty list, so a lookup that finds nothing fails against a
// one-element expectation.
inline QStringList Found(const std::optional<QString>& value)
{
    return value ? QStringList{*value} : QStringList();
}

// The article numbers of an article query (every kind and status, minimum length 0), in its order.
inline QStringList Articles(DatabaseConnection& connection,
                            const std::function<void(ArticleSearchSettings&)>& adjust)
{
    // These defaults are set before adjust runs, so a case can still override them.
    ArticleSearchSettings s;
    s.minLength = 0;
    s.kind = ArticleKind::Alle;
    adjust(s);
    const ArticleQuery q = BuildArticleQuery(s);
    Query query(&connection, QStringLiteral("qryMArt"));
    query.sql() = q.lines;
    QStringList numbers;
    OpenQuery(query, true);
    // Rows keep the query's order, so a case compared as a whole list also checks that order.
    for (query.first(); !query.eof(); query.next())
        numbers << FieldStr(query, QStringLiteral("ARTNR"));
    return numbers;
}

inline QStringList History(DatabaseConnection& connection, const QString& entry)
{
    Query query(&connection, QStringLiteral("qryMArt"));
    query.sql() = BuildHistoryQuery(entry);
    QStringList numbers;
    OpenQuery(query, true);
    for (query.first(); !query.eof(); query.next())
        numbers << FieldStr(query, QStringLiteral("ARTNR"));
    // Sorted so the comparison does not depend on the order the database returns rows in.
    numbers.sort();
    return numbers;
}

// The order positions an article number finds (a key of an index), by position.
inline QStringList Positions(DatabaseConnection& connection, const QString& artNr)
{
    Query query(&connection, QStringLiteral("qryDAuftr"));
    // The ORDER BY fixes the sequence, so the answer for a differently typed number can equal the
    // stored one's list exactly.
    query.sql() = QStringList{QStringLiteral("SELECT AUFTRNR, POSNR, UNTPOSNR FROM ~MAUFPO WHERE ARTNR = ") +
                              SqlStringLiteral(artNr) + QStringLiteral(" ORDER BY AUFTRNR, POSNR, UNTPOSNR")};
    QStringList keys;
    OpenQuery(query, true);
    for (query.first(); !query.eof(); query.next())
        keys << FieldStr(query, QStringLiteral("AUFTRNR")) + QLatin1Char('/') +
                    FieldStr(query, QStringLiteral("POSNR")) + QLatin1Char('/') +
                    FieldStr(query, QStringLiteral("UNTPOSNR"));
    return keys;
}

inline void Field(ArticleSearchSettings& s, const char* column, const QString& text)
{
    s.sortColumn = QLatin1String(column);
    s.searchText = text;
}

// Switches to the multi-field search over the fields ArticleIntelliSearchFields(true) yields.
inline void Intelli(ArticleSearchSettings& s, const QString& text)
{
    s.intelliSearch = true;
    s.intelliFields = ArticleIntelliSearchFields(true);
    s.searchText = text;
}

// A case naming another by sameAs must follow it, because an unknown name reads as an empty list
// from the answers map.
inline std::vector<Case> Cases()
{
    using C = DatabaseConnection;
    const QStringList topteile{QStringLiteral("LS-1000")};
    const QStringList schaekel{QStringLiteral("ANM-1004"), QStringLiteral("ANM-1005")};
    return {
        {"article number in small letters",
         [](C& c) { return Found(StoredArticleNumber(c, QStringLiteral("ls-1000"))); }, topteile},
        {"article number with trailing blanks",
         [](C& c) { return Found(StoredArticleNumber(c, QStringLiteral("Ls-1000  "))); }, topteile},
        {"branch in small letters",
         [](C& c) { return Found(StoredBranchCode(c, QStringLiteral("zent"))); },
         {QStringLiteral("ZENT")}},
        {"branch with a trailing blank",
         [](C& c) { return Found(StoredBranchCode(c, QStringLiteral("Nord "))); },
         {QStringLiteral("NORD")}},
        {"order positions of the article as stored",
         [](C& c) { return Positions(c, QStringLiteral("LS-1000")); },
         {},
         36},
        {"order positions of the article in small letters with a blank",
         [](C& c) { return Positions(c, QStringLiteral("ls-1000 ")); },
         {},
         -1,
         "order positions of the article as stored"},
        {"search: article number in small letters",
         [](C& c) { return Articles(c, [](auto& s) { Field(s, "ARTNR", QStringLiteral("ls-1000")); }); },
         topteile},
        {"search: type %schäkel",
         [](C& c) { return Articles(c, [](auto& s) { Field(s, "TYP", QStringLiteral("%schäkel")); }); },
         schaekel},
        {"search: type as the dialog sends it, %SCHÄKEL",
         [](C& c) { return Articles(c, [](auto& s) { Field(s, "TYP", QStringLiteral("%SCHÄKEL")); }); },
         schaekel},
        {"multi-field search: bühne",
         [](C& c) { return Articles(c, [](auto& s) { Intelli(s, QStringLiteral("bühne")); }); },
         {QStringLiteral("ANM-1004"), QStringLiteral("PERS-1002")},
         55},
        {"multi-field search: BÜHNE",
         [](C& c) { return Articles(c, [](auto& s) { Intelli(s, QStringLiteral("BÜHNE")); }); },
         {},
         -1,
         "multi-field search: bühne"},
        {"top group in capitals",
         [](C& c) { return Articles(c, [](auto& s) { s.topGroup = QStringLiteral("BÜHNE"); }); },
         {QStringLiteral("ANM-1004")},
         54},
        {"top group and group in small letters",
         [](C& c) {
             // All three group levels are given in small letters. Six rows must come back, both
             // shackle articles among them.
             return Articles(c, [](auto& s) {
                 s.topGroup = QStringLiteral("bühne");
                 s.group = QStringLiteral("rigging");
                 s.subGroup = QStringLiteral("anschlagmittel");
             });
         },
         schaekel, 6},
        {"history entry in another case with a trailing blank",
         [](C& c) { return History(c, QStringLiteral("schäkel 3,25 T ")); },
         {QStringLiteral("ANM-1004")}},
    };
}

// Runs every case on the connection in the dialect of `type`; returns the answers by case.
inline std::map<std::string, QStringList> CheckCases(DatabaseConnection& connection, TDatabaseType type)
{
    SetDatabaseTypeAndPrefix(type, QString());
    // Collects messages shown while the cases run; each one becomes a failure after the loop.
    RecordingFeedback feedback;
    std::map<std::string, QStringList> answers;
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.what);
        QStringList answer;
        // A failed statement surfaces as SilentAbort. The case is marked failed but keeps an empty
        // answer.
        try {
            answer = c.answer(connection);
        } catch (const SilentAbort&) {
            ADD_FAILURE() << "the statement failed";
        }
        // Stored before checking, so a later sameAs case finds it even when this case's own check
        // failed.
        answers[c.what] = answer;
        // sameAs defaults to an empty string, never null, so this tests whether a name was given.
        if (*c.sameAs) {
            EXPECT_EQ(answer, answers[c.sameAs]);
        } else if (c.count >= 0) {
            EXPECT_EQ(answer.size(), c.count);
            for (const QString& row : c.expected)
                EXPECT_TRUE(answer.contains(row)) << row.toStdString();
        } else {
            EXPECT_EQ(answer, c.expected);
        }
    }
    for (const RecordingFeedback::Message& m : feedback.messages)
        ADD_FAILURE() << m.text.toStdString();
    // Reset so the dialect set above does not outlast the call.
    SetDatabaseTypeAndPrefix(dbtNone, QString());
    return answers;
}

} // namespace text_comparison
