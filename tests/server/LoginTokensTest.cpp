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
    throttle.succeeded(user, address);
    EXPECT_EQ(throttle.wait(user, address, t).count(), 0);
}

} // namespace
