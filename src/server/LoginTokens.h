#pragma once

#include "core/app/Login.h"

#include <QByteArray>
#include <QHash>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>

// The bearer tokens of logged-in users, each ending after a time unused.
//
// Alone, an instance keeps its tokens in memory: random, known only by their hash. Given a login folder
// that the instances of one installation share, a token is the user and the time of issue signed with
// the folder's key (HMAC-SHA-256), so every instance reads it; the folder also holds one empty file per
// live login, named by the token's random id, whose modification time is the last use: a logout removes it,
// and a login unused for the idle time is gone for all instances alike. The files hold no user, no
// password and no token: a copy of the folder without the key opens nothing.
class LoginTokens
{
public:
    using Clock = std::chrono::steady_clock;
    explicit LoginTokens(std::chrono::minutes idle);
    ~LoginTokens();

    // Shares the logins through `folder` (made when missing, with its key). False and a one-line reason
    // when the folder or the key may be read by anyone but this user, as ssh refuses such a key, or the
    // key is too short. A token ends `absolute` after its login however much it is used.
    bool shareThrough(const QString& folder, std::chrono::hours absolute, QString& error);
    // How many logins are live (not yet idle for the idle time).
    qsizetype live(Clock::time_point now = Clock::now());

    // A new token for the user (URL-safe text).
    QByteArray issue(const UserData& user, Clock::time_point now = Clock::now());
    // The token's user, when it is known and was used within the idle time; using it renews it.
    std::optional<UserData> user(const QByteArray& token, Clock::time_point now = Clock::now());
    void revoke(const QByteArray& token);

private:
    struct Entry
    {
        UserData user;
        Clock::time_point lastUse;
    };
    void dropExpired(Clock::time_point now);
    struct Shared;

    std::chrono::minutes m_idle;
    std::unique_ptr<Shared> m_shared;
    std::mutex m_mutex;
    QHash<QByteArray, Entry> m_entries; // by the token's SHA-256
};

// Failed logins slow the next tries of the same user from the same address: after the third failure each
// further one doubles the wait, up to five minutes. A success forgets them. The user is the one the name
// reaches (LoginUserKey), so spellings of one name share their failures. An address also waits after ten
// failures over all names, doubling alike, until a quarter of an hour passes without a failure from it:
// trying many names from one address is slowed as well, and other addresses are never slowed by it.
class LoginThrottle
{
public:
    using Clock = std::chrono::steady_clock;
    // How long this user from this address must still wait; zero when a try is allowed now.
    std::chrono::seconds wait(const QString& user, const QString& address,
                              Clock::time_point now = Clock::now());
    void failed(const QString& user, const QString& address, Clock::time_point now = Clock::now());
    void succeeded(const QString& user, const QString& address);

private:
    struct Failures
    {
        int count = 0;
        Clock::time_point until;
        Clock::time_point last;
    };
    std::mutex m_mutex;
    QHash<QString, Failures> m_failures;  // by user and address
    QHash<QString, Failures> m_addresses; // by address, over all names
};
