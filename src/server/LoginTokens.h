#pragma once

#include "core/app/Login.h"

#include <QByteArray>
#include <QHash>
#include <chrono>
#include <mutex>
#include <optional>

// The bearer tokens of logged-in users: random, kept only as their hash, each ending after a time unused.
class LoginTokens
{
public:
    using Clock = std::chrono::steady_clock;
    explicit LoginTokens(std::chrono::minutes idle) : m_idle(idle) {}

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

    std::chrono::minutes m_idle;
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
