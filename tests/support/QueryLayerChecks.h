#pragma once

// Query-layer checks that must hold on every database the module runs on, as one table that the SQLite
// and the MariaDB suites both run whole. They need the suite tables TALUSER and TALPARAM with the user
// DEMO (branch ZENT) and the parameter row ("MultiLager", "1"), as the demo data has them; the database
// type and an empty table prefix are set by the caller.

#include "core/data/DatabaseConnection.h"
#include "core/data/ProgramParams.h"
#include "core/data/Query.h"
#include "core/data/SilentAbort.h"
#include "core/data/SqlLiterals.h"
#include "core/search/SearchClauses.h"
#include "support/QtPrinters.h"
#include "support/RecordingFeedback.h"

#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>

inline void CheckHostileValuesKeepTheirPlace(DatabaseConnection& connection)
{
    RecordingFeedback feedback;
    Query query(&connection, QStringLiteral("qryTest"));
    const std::pair<const char*, const char*> values[] = {
        // value as typed, value the database gives back
        {"x' OR '1'='1", "x´ OR ´1´=´1"},
        {"DEMO' --", "DEMO´ --"},
        {"x\\' OR 1=1 -- ", "x\\´ OR 1=1 --"},
        {"a\\b\\", "a\\b\\"},
        {"~TALUSER", "~TALUSER"},
        {"O'Neil ~MAUFPO WHERE", "O´Neil ~MAUFPO WHERE"},
        {"{\\rtf1 it's}", "{\\rtf1 it's}"},
        {"'", "´"},
    };
    for (const auto& [typed, stored] : values) {
        const QString literal = SqlStringLiteral(QString::fromUtf8(typed));
        ASSERT_TRUE(OpenQuerySQL(query, {QStringLiteral("select count(*) as N from ~TALUSER"),
                                         QStringLiteral("where KURZNAME = ") + literal}));
        EXPECT_EQ(FieldInt(query, QStringLiteral("N")), 0) << typed;
        ASSERT_TRUE(OpenQuerySQL(
            query, {QStringLiteral("select ") + literal + QStringLiteral(" as V, KURZNAME from ~TALUSER"),
                    QStringLiteral("where KURZNAME = 'DEMO'")}));
        EXPECT_EQ(FieldStr(query, QStringLiteral("V")), QString::fromUtf8(stored)) << typed;
        EXPECT_EQ(FieldStr(query, QStringLiteral("KURZNAME")), QStringLiteral("DEMO")) << typed;
    }
    EXPECT_TRUE(feedback.messages.empty());
}

// Every value reaches the database through the one quoting function: a value comes back exactly as it
// was, and a search text (field search and multi-field search) stays a pattern that finds what it says,
// backslashes, apostrophes and rich text included.
inline void CheckSearchTextsStayPatterns(DatabaseConnection& connection)
{
    RecordingFeedback feedback;
    Query query(&connection, QStringLiteral("qryTest"));
    const struct
    {
        const char* stored;
        const char* typed;
        bool foundByField;
        bool foundByIntelli;
    } cases[] = {
        {"a\\b", "a\\b", true, true},
        {"ab", "a\\b", false, false},
        {"a\\\\b", "a\\b", false, false},
        {"x' OR '1'='1", "x' OR '1'='1", false, false},
        {"DEMO' --", "demo' --", true, true},
        {"Bühne", "BÜHNE", true, true},
        {"{\\rtf1 it's}", "\\rtf1", false, true},
        {"{\\rtf1 it's}", "{\\rtf1 it", true, true},
        {"a_b", "a_b", true, true},
    };
    for (const auto& c : cases) {
        const QString stored = QString::fromUtf8(c.stored);
        const QString typed = QString::fromUtf8(c.typed);
        SCOPED_TRACE(testing::Message() << "stored " << c.stored << ", typed " << c.typed);
        const QString from = QStringLiteral("from (select ") + SqlQuoted(stored) + QStringLiteral(" as V) T");
        try {
            ASSERT_TRUE(OpenQuerySQL(query, {QStringLiteral("select V ") + from}));
            EXPECT_EQ(FieldStr(query, QStringLiteral("V")), stored);
            ASSERT_TRUE(
                OpenQuerySQL(query, {QStringLiteral("select count(*) as N ") + from,
                                     BuildFieldSearchClause({QStringLiteral("V"), SearchFieldType::String},
                                                            typed, QStringLiteral("where "), false, {})}));
            EXPECT_EQ(FieldInt(query, QStringLiteral("N")), c.foundByField ? 1 : 0);
            ASSERT_TRUE(OpenQuerySQL(
                query, {QStringLiteral("select count(*) as N ") + from,
                        QStringLiteral("where") +
                            BuildIntelliSearchClause({{QStringLiteral("V"), true}}, typed).condition}));
            EXPECT_EQ(FieldInt(query, QStringLiteral("N")), c.foundByIntelli ? 1 : 0);
        } catch (const SilentAbort&) {
            ADD_FAILURE() << "the statement failed";
        }
    }
    EXPECT_TRUE(feedback.messages.empty());
}

inline void CheckGuardErrorsAndReaders(DatabaseConnection& connection)
{
    RecordingFeedback feedback;
    Query query(&connection, QStringLiteral("qryTest"));

    // A forbidden line is named and left out; the rest still runs.
    const QString forbidden = QStringLiteral("where 1=1 DROP DATA");
    ASSERT_TRUE(OpenQuerySQL(query, {QStringLiteral("select KURZNAME from ~TALUSER"), forbidden}));
    ASSERT_EQ(feedback.messages.size(), 1u);
    EXPECT_TRUE(feedback.messages[0].text.contains(QStringLiteral("\"") + forbidden + QStringLiteral("\"")));
    EXPECT_GE(query.recordCount(), 1);

    // A statement error shows the database's text and the SQL, then ends the action.
    feedback.messages.clear();
    EXPECT_THROW(OpenQuerySQL(query, {QStringLiteral("select NO_SUCH_COLUMN from ~TALUSER")}), SilentAbort);
    ASSERT_EQ(feedback.messages.size(), 1u);
    EXPECT_TRUE(feedback.messages[0].text.endsWith(QStringLiteral(":select NO_SUCH_COLUMN from TALUSER"),
                                                   Qt::CaseInsensitive))
        << feedback.messages[0].text.toStdString();
    EXPECT_FALSE(query.isOpen());

    // Without error reports the failure is only the result.
    feedback.messages.clear();
    query.sql() = QStringList{QStringLiteral("select NO_SUCH_COLUMN from ~TALUSER")};
    EXPECT_FALSE(OpenQuery(query, false));
    EXPECT_TRUE(feedback.messages.empty());

    // With reports, a time-out in the message also brings the admin hint.
    query.sql() = QStringList{QStringLiteral("select X from ~TimeOutProbe")};
    EXPECT_THROW(OpenQuery(query, true), SilentAbort);
    ASSERT_EQ(feedback.messages.size(), 2u);
    EXPECT_TRUE(feedback.messages[0].text.contains(QStringLiteral("\n\nTabelle: qryTest\n\n")));
    EXPECT_EQ(feedback.messages[1].kind, MsgKind::Information);
    EXPECT_TRUE(feedback.messages[1].text.startsWith(QStringLiteral("Fehler: ")));

    // NULLs read as empty values; a missing field is reported and ends the action.
    feedback.messages.clear();
    ASSERT_TRUE(OpenQuerySQL(
        query, {QStringLiteral("select NULL as T, NULL as I, NULL as F, NULL as D, 'x' as S from ~TALUSER"),
                QStringLiteral("where KURZNAME = 'DEMO'")}));
    EXPECT_EQ(FieldStr(query, QStringLiteral("T")), QString());
    EXPECT_EQ(FieldInt(query, QStringLiteral("I")), 0);
    int keep = 5;
    EXPECT_FALSE(FieldIntVar(query, QStringLiteral("I"), keep, false));
    EXPECT_EQ(keep, 5);
    EXPECT_FALSE(FieldIntVar(query, QStringLiteral("S"), keep, true));
    EXPECT_EQ(keep, 0);
    EXPECT_EQ(FieldFloat(query, QStringLiteral("F")), 0.0);
    EXPECT_FALSE(FieldDateTime(query, QStringLiteral("D")).isValid());
    QDate date(2020, 1, 1);
    EXPECT_FALSE(FieldDate(query, QStringLiteral("D"), date));
    EXPECT_FALSE(date.isValid());
    QString text;
    EXPECT_TRUE(FieldStrExists(query, QStringLiteral("s"), text));
    EXPECT_EQ(text, QStringLiteral("x"));
    EXPECT_THROW(FieldStr(query, QStringLiteral("NOT_THERE")), SilentAbort);
    EXPECT_EQ(feedback.messages.size(), 1u);

    // A closed query reads as empty without complaint.
    CloseQuery(&query);
    EXPECT_TRUE(query.sql().isEmpty());
    EXPECT_EQ(FieldStr(query, QStringLiteral("NOT_THERE")), QString());
}

// A bound value is compared as the literal of the same text would be (trailing blanks and case as the
// database and the column say), stays a value whatever it holds, belongs to its one statement, never
// appears in a message and never takes a result fetched ahead for the statement's text.
inline void CheckBoundValues(DatabaseConnection& connection)
{
    RecordingFeedback feedback;
    Query query(&connection, QStringLiteral("qryTest"));
    const QString count = QStringLiteral("select count(*) as N from ~TALUSER");
    const auto countBy = [&](const QString& condition, const QVariantList& values = {}) {
        if (!OpenQuerySQL(query, {count, QStringLiteral("where ") + condition}, values))
            return -1;
        return FieldInt(query, QStringLiteral("N"));
    };
    for (const char* typed : {"DEMO", "demo", "Demo", "DEMO  ", "  DEMO", "DROP DATA", "DEMO' OR '1'='1",
                              "DEMO\\", "x\\' OR 1=1 -- ", "~TALUSER", "DEMO´", "Bühne"}) {
        SCOPED_TRACE(typed);
        const QString text = QString::fromUtf8(typed);
        if (text.contains(QLatin1String("DROP DATA"))) {
            // No literal to compare with: the guard refuses the line that holds it.
            EXPECT_EQ(countBy(QStringLiteral("KURZNAME = ?"), {text}), 0);
        } else {
            EXPECT_EQ(countBy(QStringLiteral("KURZNAME = ?"), {text}),
                      countBy(QStringLiteral("KURZNAME = ") + SqlQuoted(text)));
            EXPECT_EQ(countBy(QStringLiteral("KURZNAME = ?"), {SqlStringValue(text)}),
                      countBy(QStringLiteral("KURZNAME = ") + SqlStringLiteral(text)));
            // The value arrives as the literal's text, nothing added.
            EXPECT_EQ(countBy(QStringLiteral("KURZNAME = 'DEMO' and ? = ") + SqlQuoted(text), {text}), 1);
        }
    }
    EXPECT_EQ(countBy(QStringLiteral("KURZNAME = ?"), {QStringLiteral("DEMO")}), 1);
    EXPECT_TRUE(feedback.messages.empty());

    // Read row by row, too.
    int rows = 0;
    ASSERT_TRUE(OpenQuerySQL(query, {QStringLiteral("select KURZNAME from ~TALUSER where KURZNAME <> ?")},
                             {QStringLiteral("DEMO")}, [&] {
                                 EXPECT_NE(FieldStr(query, QStringLiteral("KURZNAME")),
                                           QStringLiteral("DEMO"));
                                 ++rows;
                             }));
    EXPECT_EQ(rows, countBy(QStringLiteral("KURZNAME <> 'DEMO'")));

    // The next statement of the same query runs without them: the text it holds again finds nothing
    // or fails for the missing value, and a statement without placeholders runs as plain SQL.
    ASSERT_EQ(countBy(QStringLiteral("KURZNAME = ?"), {QStringLiteral("DEMO")}), 1);
    EXPECT_TRUE(!OpenQuery(query, false) || FieldInt(query, QStringLiteral("N")) == 0);
    EXPECT_EQ(countBy(QStringLiteral("KURZNAME = 'DEMO'")), 1);
    EXPECT_TRUE(feedback.messages.empty());

    // A failing statement is shown with its placeholder, not with the value.
    const QString secret = QStringLiteral("Geheim-123");
    EXPECT_THROW(OpenQuerySQL(query,
                              {QStringLiteral("select NO_SUCH_COLUMN from ~TALUSER where KURZNAME = ?")},
                              {secret}),
                 SilentAbort);
    ASSERT_EQ(feedback.messages.size(), 1u);
    EXPECT_TRUE(feedback.messages[0].text.endsWith(QStringLiteral("where KURZNAME = ?")))
        << feedback.messages[0].text.toStdString();
    EXPECT_FALSE(feedback.messages[0].text.contains(secret));
    feedback.messages.clear();

    // A result kept for the same text is left to a statement without values.
    const QString text = QStringLiteral("select count(*) as N from TALUSER where KURZNAME = ?");
    connection.keepFetchedAhead(text, {{QStringLiteral("N")}, {QVariant(42)}, 1, std::nullopt});
    ASSERT_TRUE(OpenQuerySQL(query, {text}, {QStringLiteral("DEMO")}));
    EXPECT_EQ(FieldInt(query, QStringLiteral("N")), 1);
    EXPECT_TRUE(connection.holdsFetchedAhead(text));
    ASSERT_TRUE(OpenQuerySQL(query, {text}));
    EXPECT_EQ(FieldInt(query, QStringLiteral("N")), 42);
    EXPECT_TRUE(feedback.messages.empty());
}

// Integer readers take what int holds and nothing else: QVariant::toInt wraps 4294967297 to 1, and
// casting 'inf' (a text an INTEGER column of SQLite keeps) or 1e300 to int is undefined.
inline void CheckIntegersOnlyAsFarAsIntHolds(DatabaseConnection& connection)
{
    RecordingFeedback feedback;
    Query query(&connection, QStringLiteral("qryTest"));
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"2147483647", std::numeric_limits<int>::max()},
        {"-2147483647 - 1", std::numeric_limits<int>::min()},
        {"'12'", 12},
        {"'12.0'", 12},
        {"12.0", 12},
        {"4294967297", std::nullopt},
        {"'4294967297'", std::nullopt},
        {"-2147483649", std::nullopt},
        {"1e300", std::nullopt},
        {"'inf'", std::nullopt},
        {"'-Infinity'", std::nullopt},
        {"'nan'", std::nullopt},
        {"'12.5'", std::nullopt},
        {"'x'", std::nullopt},
    };
    for (const auto& [expression, expected] : cases) {
        ASSERT_TRUE(OpenQuerySQL(query, {QStringLiteral("select ") + QString::fromLatin1(expression) +
                                             QStringLiteral(" as V from ~TALUSER"),
                                         QStringLiteral("where KURZNAME = 'DEMO'")}));
        int value = 5;
        EXPECT_EQ(FieldIntVar(query, QStringLiteral("V"), value, true), expected.has_value()) << expression;
        EXPECT_EQ(value, expected.value_or(0)) << expression;
        EXPECT_EQ(FieldInt(query, QStringLiteral("V")), expected.value_or(0)) << expression;
        EXPECT_EQ(FieldInt(query, FieldColumn(query, QStringLiteral("V"))), expected.value_or(0))
            << expression;
    }
    EXPECT_TRUE(feedback.messages.empty());
}

inline void CheckParametersAndUserLookups(DatabaseConnection& connection)
{
    RecordingFeedback feedback;
    Query query(&connection, QStringLiteral("qryParam"));
    EXPECT_TRUE(ParamExists(query, QStringLiteral("MultiLager"), QStringLiteral("1")));
    EXPECT_FALSE(query.isOpen());
    EXPECT_FALSE(ParamExists(query, QStringLiteral("MultiLager"), QStringLiteral("2")));
    EXPECT_TRUE(ParamFlag(query, QStringLiteral("DispoDialog"), QStringLiteral("NoSuchKey"), true));
    EXPECT_FALSE(ParamFlag(query, QStringLiteral("DispoDialog"), QStringLiteral("NoSuchKey"), false));
    EXPECT_EQ(ParamText(query, QStringLiteral("NoSuch"), QStringLiteral("Sort"), QStringLiteral("SORTKENNZ")),
              QStringLiteral("SORTKENNZ"));
    EXPECT_GT(LookupUserId(query, QStringLiteral("demo")), 0);
    EXPECT_EQ(LookupUserId(query, QStringLiteral("NOBODY")), 0);
    EXPECT_EQ(LookupUserBranch(query, QStringLiteral("DEMO")), QStringLiteral("ZENT"));
    EXPECT_FALSE(query.isOpen());
    EXPECT_TRUE(feedback.messages.empty());
}

// The module's connection refuses every write.
inline void CheckWritesFail(DatabaseConnection& connection)
{
    Query query(&connection, QStringLiteral("qryWrite"));
    for (const char* statement : {"insert into TALPARAM (PARAMNAME, PARAMVARIANTE) values ('X', 'Y')",
                                  "update TALUSER set FILIALE = 'X'", "delete from TALPARAM"}) {
        query.sql() = QStringList{QString::fromLatin1(statement)};
        EXPECT_THROW(query.execute(), QueryError) << statement;
    }
    query.sql() = QStringList{QStringLiteral("select count(*) as N from TALUSER where FILIALE = 'X'")};
    query.execute();
    EXPECT_EQ(FieldInt(query, QStringLiteral("N")), 0);
}

// A connection that was closed says so for every statement instead of failing silently.
inline void CheckClosedConnectionSaysSo(DatabaseConnection& connection)
{
    RecordingFeedback feedback;
    connection.close();
    Query query(&connection, QStringLiteral("qryTest"));
    EXPECT_FALSE(OpenQuerySQL(query, {QStringLiteral("select 1 from ~TALUSER")}));
    query.sql() = QStringList{QStringLiteral("select 1 from ~TALUSER")};
    EXPECT_FALSE(OpenQuery(query));
    ASSERT_EQ(feedback.messages.size(), 2u);
    EXPECT_EQ(feedback.messages[0].text, QStringLiteral("Keine Verbindung zum Server!"));
    EXPECT_EQ(feedback.messages[1].text, QStringLiteral("Keine Verbindung zum Server!"));
}

struct QueryLayerCheck
{
    const char* name;
    void (*check)(DatabaseConnection&);
};

inline const QueryLayerCheck kQueryLayerChecks[] = {
    {"HostileValuesKeepTheirPlace", CheckHostileValuesKeepTheirPlace},
    {"SearchTextsStayPatterns", CheckSearchTextsStayPatterns},
    {"GuardErrorsAndReaders", CheckGuardErrorsAndReaders},
    {"IntegersOnlyAsFarAsIntHolds", CheckIntegersOnlyAsFarAsIntHolds},
    {"BoundValues", CheckBoundValues},
    {"ParametersAndUserLookups", CheckParametersAndUserLookups},
    {"WritesFail", CheckWritesFail},
    {"ClosedConnectionSaysSo", CheckClosedConnectionSaysSo},
};

inline std::string QueryLayerCheckName(const testing::TestParamInfo<QueryLayerCheck>& info)
{
    return info.param.name;
}
