#pragma once

// Login checks that must hold on every database: whatever is typed as the name is a value the user row is
// looked up by, never part of a statement. Needs the user DEMO (password DEMO in the shift scheme, no
// other user whose name starts with "DROP DATA") with a staff row that has a phone number; the database
// type and an empty table prefix are set by the caller.

#include "core/app/Login.h"
#include "core/data/DatabaseConnection.h"
#include "core/data/Query.h"
#include "core/data/SilentAbort.h"
#include "support/RecordingFeedback.h"

#include <gtest/gtest.h>

// Names a script, a careless user or an attacker types are refused like any unknown name: nothing is
// shown, nothing of the name reaches a message, and the real user still logs in.
inline void CheckTypedNamesAreOnlyLookedUp(DatabaseConnection& connection)
{
    RecordingFeedback feedback;
    Query query(&connection, QStringLiteral("qry1"));
    const QString invalid = QStringLiteral("Benutzername oder Passwort ist ungültig!");
    const QString pathRefusal = ShortNameRefusal(QStringLiteral("\\"));
    const struct
    {
        const char* name;
        QString message;
    } refused[] = {
        {"DROP DATA", invalid},
        {"drop data", invalid},
        {"Drop Data --", invalid},
        {"drop database demo", invalid}, // cut to 10 characters: DROP DATAB
        {"O'Brien", invalid},
        {"DEMO' OR '1'='1", invalid},
        {"' OR ''='", invalid},
        {"DEMO' --", invalid},
        {"DEMO\\' OR 1=1 -- ", pathRefusal}, // a backslash is refused before the database is asked
        {"DEMO´", invalid},
        {"~TALUSER", invalid},
        {"DEMO?", invalid},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        for (const char* password : {"DEMO", "DROP DATA"}) {
            try {
                const LoginResult r =
                    CheckLogin(query, QString::fromUtf8(c.name), QString::fromUtf8(password), false, {});
                EXPECT_FALSE(r.ok);
                EXPECT_FALSE(r.databaseError);
                EXPECT_EQ(r.code, 10);
                EXPECT_EQ(r.message, c.message);
            } catch (const SilentAbort& abort) {
                ADD_FAILURE() << "the lookup failed: " << abort.message().toStdString();
            }
            EXPECT_FALSE(query.isOpen());
        }
    }
    for (const RecordingFeedback::Message& m : feedback.messages)
        ADD_FAILURE() << "shown: " << m.text.toStdString();
    feedback.messages.clear();

    // Capitals, blanks around the name and a name cut to 10 characters reach the user as ever.
    for (const char* name : {"DEMO", "demo", "DEMO   ", "  Demo", "DEMO      X"}) {
        SCOPED_TRACE(name);
        try {
            const LoginResult r =
                CheckLogin(query, QString::fromUtf8(name), QStringLiteral("demo"), false, {});
            ASSERT_TRUE(r.ok);
            EXPECT_EQ(r.user.strKurzname, QStringLiteral("DEMO"));
            EXPECT_FALSE(r.user.strUserTelefon.isEmpty()); // the staff row, looked up by the stored name
        } catch (const SilentAbort& abort) {
            ADD_FAILURE() << "the lookup failed: " << abort.message().toStdString();
        }
    }
    EXPECT_TRUE(feedback.messages.empty());
}
