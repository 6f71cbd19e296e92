#include "server/LoginTokens.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using Clock = LoginTokens::Clock;

UserData Demo()
{
    UserData user;
    user.strKurzname = QStringLiteral("DEMO");
    user.sFiliale = QStringLiteral("ZENT");
    return user;
}

// A token lives while it is used within the idle time, ends after it, and is never one another could
// guess or forge.
TEST(LoginTokens, LiveWhileUsedEndWhenIdleAndCannotBeForged)
{
    LoginTokens tokens(30min);
    const Clock::time_point start = Clock::now();
    const QByteArray token = tokens.issue(Demo(), start);
    EXPECT_GE(token.size(), 43); // 256 random bits
    EXPECT_NE(tokens.issue(Demo(), start), token);

    ASSERT_TRUE(tokens.user(token, start + 29min));
    EXPECT_EQ(tokens.user(token, start + 58min)->sFiliale, QStringLiteral("ZENT")); // renewed at 29 min
    EXPECT_FALSE(tokens.user(token, start + 89min));
    EXPECT_FALSE(tokens.user(token, start)); // gone for good

    const QByteArray other = tokens.issue(Demo(), start);
    QByteArray forged = other;
    forged[0] = forged[0] == 'A' ? 'B' : 'A';
    EXPECT_FALSE(tokens.user(forged, start));
    EXPECT_FALSE(tokens.user(QByteArray(), start));
    tokens.revoke(other);
    EXPECT_FALSE(tokens.user(other, start));
}

// Three failures are free; each one after doubles the wait, for that user from that address only; a
// success forgets them.
TEST(LoginThrottle, WaitsDoubleAfterTheThirdFailureForThatUserAndAddress)
{
    LoginThrottle throttle;
    const Clock::time_point t = Clock::now();
    const QString user = QStringLiteral("demo");
    const QString address = QStringLiteral("10.0.0.7");
    for (int i = 0; i < 2; ++i) {
        throttle.failed(user, address, t);
        EXPECT_EQ(throttle.wait(user, address, t).count(), 0);
    }
    const int expected[] = {1, 2, 4, 8};
    for (int seconds : expected) {
        throttle.failed(QStringLiteral("DEMO"), address, t);
        EXPECT_EQ(throttle.wait(user, address, t).count(), seconds);
    }
    EXPECT_EQ(throttle.wait(user, QStringLiteral("10.0.0.8"), t).count(), 0);
    EXPECT_EQ(throttle.wait(QStringLiteral("ANDERER"), address, t).count(), 0);
    EXPECT_EQ(throttle.wait(user, address, t + 8s).count(), 0);
    for (int i = 0; i < 20; ++i)
        throttle.failed(user, address, t);
    EXPECT_EQ(throttle.wait(user, address, t).count(), 300);
    throttle.succeeded(user, QStringLiteral("10.0.0.8"));
    EXPECT_EQ(throttle.wait(user, address, t).count(), 300);
    throttle.succeeded(user, address);
    // What stays is the address's own wait over all names, the same for any other name.
    EXPECT_EQ(throttle.wait(user, address, t), throttle.wait(QStringLiteral("ANDERER"), address, t));
    for (int i = 0; i < 4; ++i)
        throttle.failed(user, QStringLiteral("10.0.0.9"), t);
    throttle.succeeded(user, QStringLiteral("10.0.0.9"));
    EXPECT_EQ(throttle.wait(user, QStringLiteral("10.0.0.9"), t).count(), 0);
}

// Every spelling the login takes for one user counts as that user: cut after 10 characters, trailing
// blanks, case. A name that reaches another user does not.
TEST(LoginThrottle, SpellingsOfOneUserShareTheirFailures)
{
    const QString spellings[] = {
        QStringLiteral("DEMO"),          QStringLiteral("demo"),           QStringLiteral("Demo   "),
        QStringLiteral("DEMO      zzz"), QStringLiteral("DEMO      1"),    QStringLiteral("dEmO      "),
        QStringLiteral("demo      \t"),  QStringLiteral("DEMO      DEMO"),
    };
    const QString address = QStringLiteral("10.0.0.7");
    for (const QString& first : spellings) {
        SCOPED_TRACE(first.toStdString());
        LoginThrottle throttle;
        const Clock::time_point t = Clock::now();
        throttle.failed(first, address, t);
        throttle.failed(first.toLower(), address, t);
        throttle.failed(first + QStringLiteral("   "), address, t);
        for (const QString& other : spellings) {
            SCOPED_TRACE(other.toStdString());
            EXPECT_EQ(throttle.wait(other, address, t).count(), 1);
            EXPECT_EQ(throttle.wait(other, QStringLiteral("10.0.0.8"), t).count(), 0);
        }
        const QString others[] = {QStringLiteral("DEMO1"), QStringLiteral(" DEMO"), QStringLiteral("DEM")};
        for (const QString& other : others)
            EXPECT_EQ(throttle.wait(other, address, t).count(), 0) << other.toStdString();
    }
}

// Ten failures from one address over any names are free; after them every name from it waits, doubling,
// and no other address does. A quarter of an hour without a failure forgets them.
TEST(LoginThrottle, ManyNamesFromOneAddressWaitThereOnly)
{
    LoginThrottle throttle;
    const Clock::time_point t = Clock::now();
    const QString address = QStringLiteral("10.0.0.7");
    const auto name = [](int i) { return QStringLiteral("USER%1").arg(i); };
    for (int i = 0; i < 9; ++i) {
        throttle.failed(name(i), address, t);
        EXPECT_EQ(throttle.wait(QStringLiteral("NEU"), address, t).count(), 0);
    }
    const int expected[] = {1, 2, 4};
    for (int i = 0; i < 3; ++i) {
        throttle.failed(name(9 + i), address, t);
        EXPECT_EQ(throttle.wait(QStringLiteral("NEU"), address, t).count(), expected[i]);
        EXPECT_EQ(throttle.wait(QStringLiteral("NEU"), QStringLiteral("10.0.0.8"), t).count(), 0);
    }
    throttle.succeeded(QStringLiteral("DEMO"), address);
    EXPECT_EQ(throttle.wait(QStringLiteral("DEMO"), address, t).count(), 4);

    const Clock::time_point later = t + std::chrono::minutes(16);
    EXPECT_EQ(throttle.wait(QStringLiteral("NEU"), address, later).count(), 0);
    throttle.failed(QStringLiteral("NEU"), address, later);
    EXPECT_EQ(throttle.wait(QStringLiteral("ANDERER"), address, later).count(), 0);
}

} // namespace
