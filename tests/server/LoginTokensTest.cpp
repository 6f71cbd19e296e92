#include "server/LoginTokens.h"

#include "support/TempFiles.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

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

// Two instances sharing a login folder: a token of one is the other's too, a use on either keeps it alive on
// both, a logout on either ends it on both, and neither takes a token it did not sign.
TEST(LoginTokens, SharedThroughAFolderHoldOnEveryInstance)
{
    const TempFolder folder;
    const QString logins = folder.path(QStringLiteral("logins"));
    LoginTokens a(30min), b(30min);
    QString error;
    ASSERT_TRUE(a.shareThrough(logins, std::chrono::hours(2), error)) << error.toStdString();
    ASSERT_TRUE(b.shareThrough(logins, std::chrono::hours(2), error)) << error.toStdString();
    const Clock::time_point start = Clock::now();

    UserData demo = Demo();
    demo.iTalUserId = 7;
    demo.bUserDarfLagerWechseln = true;
    demo.strLangname = QStringLiteral("Dora Müller");
    const QByteArray token = a.issue(demo, start);
    ASSERT_FALSE(token.isEmpty());
    const std::optional<UserData> onB = b.user(token, start + 1min);
    ASSERT_TRUE(onB);
    EXPECT_EQ(onB->strKurzname, demo.strKurzname);
    EXPECT_EQ(onB->sFiliale, demo.sFiliale);
    EXPECT_EQ(onB->iTalUserId, 7);
    EXPECT_TRUE(onB->bUserDarfLagerWechseln);
    EXPECT_EQ(onB->strLangname, demo.strLangname);
    EXPECT_TRUE(onB->strPasswort.isEmpty());

    // Idle: used on B at 29 minutes, so still alive on A at 58; then unused for longer than 30 on both.
    EXPECT_TRUE(b.user(token, start + 29min));
    EXPECT_TRUE(a.user(token, start + 58min));
    EXPECT_FALSE(b.user(token, start + 89min));
    EXPECT_FALSE(a.user(token, start + 58min)); // gone for good

    // Absolute: used every 20 minutes, it still ends two hours after the login.
    const QByteArray busy = b.issue(demo, start);
    for (auto t = 20min; t < 120min; t += 20min)
        EXPECT_TRUE((t / 20min % 2 ? a : b).user(busy, start + t)) << t.count();
    EXPECT_FALSE(a.user(busy, start + 121min));

    // Logout on one instance ends the token on the other.
    const QByteArray leaving = a.issue(demo, start);
    EXPECT_TRUE(b.user(leaving, start));
    b.revoke(leaving);
    EXPECT_FALSE(a.user(leaving, start));
    EXPECT_FALSE(b.user(leaving, start));

    // Nothing but what this folder's key signed.
    const QByteArray live = a.issue(demo, start);
    const TempFolder elsewhere;
    LoginTokens stranger(30min);
    ASSERT_TRUE(
        stranger.shareThrough(elsewhere.path(QStringLiteral("logins")), std::chrono::hours(2), error));
    LoginTokens inMemory(30min);
    const QList<QByteArray> parts = live.split('.');
    ASSERT_EQ(parts.size(), 3);
    QByteArray otherPayload = parts[1];
    otherPayload[5] = otherPayload[5] == 'A' ? 'B' : 'A';
    QByteArray otherMac = parts[2];
    otherMac[5] = otherMac[5] == 'A' ? 'B' : 'A';
    const QByteArray refused[] = {
        stranger.issue(demo, start),
        inMemory.issue(demo, start),
        parts[0] + '.' + otherPayload + '.' + parts[2],
        parts[0] + '.' + parts[1] + '.' + otherMac,
        parts[0] + '.' + parts[1] + '.' + parts[2].left(parts[2].size() - 1),
        parts[0] + '.' + parts[1],
        "v2." + parts[1] + '.' + parts[2],
        parts[0] + '.' + parts[1] + '.' + parts[2] + ".x",
        "v1..",
        "v1.Li4vLi4va2V5.Li4vLi4va2V5",
        QByteArray(100000, 'A'),
        QByteArray(),
    };
    for (const QByteArray& token : refused) {
        SCOPED_TRACE(token.left(100).toStdString());
        EXPECT_FALSE(a.user(token, start));
        a.revoke(token); // refused alike, and the live token stays
    }
    EXPECT_TRUE(b.user(live, start));
    EXPECT_EQ(a.live(start), b.live(start));
    EXPECT_GE(a.live(start), 1);
    EXPECT_EQ(a.live(start + 200min), 0);
}

// The key is made once, readable by the service's user only; a folder or key that others may read is
// refused as ssh refuses such a key, and so is a key too short to sign with.
TEST(LoginTokens, KeyOnlyForTheServiceUser)
{
    const TempFolder folder;
    const QString logins = folder.path(QStringLiteral("logins"));
    QString error;
    LoginTokens first(30min);
    ASSERT_TRUE(first.shareThrough(logins, std::chrono::hours(12), error)) << error.toStdString();
    struct stat status;
    ASSERT_EQ(::stat(QFile::encodeName(logins + QStringLiteral("/key")).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(QFile::encodeName(logins).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);
    QFile keyFile(logins + QStringLiteral("/key"));
    ASSERT_TRUE(keyFile.open(QIODevice::ReadOnly));
    const QByteArray key = keyFile.readAll();
    keyFile.close();

    struct Case
    {
        const char* name;
        std::function<void(const QString&)> spoil;
        const char* error; // %1: the folder
    };
    const auto chmod = [](const QString& path, mode_t mode) {
        ::chmod(QFile::encodeName(path).constData(), mode);
    };
    const auto writeKey = [](const QString& folder, const QByteArray& content) {
        QFile file(folder + QStringLiteral("/key"));
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(content);
        file.close();
        ::chmod(QFile::encodeName(file.fileName()).constData(), 0600);
    };
    const Case cases[] = {
        {"fine", [](const QString&) {}, ""},
        {"folder for the group", [&](const QString& f) { chmod(f, 0750); },
         "Der Anmeldeordner %1 muss dem Benutzer des Dienstes gehören und nur ihm zugänglich sein (chmod "
         "700)."},
        {"folder for everyone", [&](const QString& f) { chmod(f, 0701); },
         "Der Anmeldeordner %1 muss dem Benutzer des Dienstes gehören und nur ihm zugänglich sein (chmod "
         "700)."},
        {"key for the group", [&](const QString& f) { chmod(f + QStringLiteral("/key"), 0640); },
         "Der Anmeldeschlüssel %1/key darf nur für den Benutzer des Dienstes lesbar sein (chmod 600)."},
        {"key for everyone", [&](const QString& f) { chmod(f + QStringLiteral("/key"), 0604); },
         "Der Anmeldeschlüssel %1/key darf nur für den Benutzer des Dienstes lesbar sein (chmod 600)."},
        {"short key", [&](const QString& f) { writeKey(f, QByteArray(31, 'k')); },
         "Der Anmeldeschlüssel %1/key muss 32 bis 4096 Byte lang sein."},
        {"key a link",
         [&](const QString& f) {
             QFile::remove(f + QStringLiteral("/key"));
             QFile::link(f + QStringLiteral("/elsewhere"), f + QStringLiteral("/key"));
         },
         "Der Anmeldeschlüssel %1/key kann nicht gelesen werden."},
        {"no parent",
         [](const QString& f) {
             QDir(f).removeRecursively();
             QDir().rmdir(QFileInfo(f).path());
         },
         ""}, // made anew below
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString f = folder.path(QStringLiteral("case%1/logins").arg(++n));
        QDir().mkpath(f);
        ::chmod(QFile::encodeName(f).constData(), 0700);
        writeKey(f, key);
        c.spoil(f);
        LoginTokens tokens(30min);
        error.clear();
        const bool shared = tokens.shareThrough(f, std::chrono::hours(12), error);
        if (QLatin1String(c.name) == QLatin1String("no parent")) {
            EXPECT_FALSE(shared);
            EXPECT_EQ(error,
                      QStringLiteral("Der Anmeldeordner %1 fehlt und kann nicht angelegt werden.").arg(f));
            continue;
        }
        EXPECT_EQ(error, *c.error ? QString::fromUtf8(c.error).arg(f) : QString());
        EXPECT_EQ(shared, error.isEmpty());
        if (shared) {
            EXPECT_TRUE(tokens.user(tokens.issue(Demo())));
        }
    }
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
