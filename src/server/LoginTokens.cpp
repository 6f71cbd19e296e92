#include "server/LoginTokens.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <algorithm>

namespace {

QByteArray Hashed(const QByteArray& token)
{
    return QCryptographicHash::hash(token, QCryptographicHash::Sha256);
}

QString Key(const QString& user, const QString& address)
{
    return LoginUserKey(user) + QLatin1Char('\n') + address;
}

using Clock = LoginThrottle::Clock;

std::chrono::seconds Left(Clock::time_point until, Clock::time_point now)
{
    if (until <= now)
        return std::chrono::seconds(0);
    return std::chrono::ceil<std::chrono::seconds>(until - now);
}

// One more failure: after `free` of them each further one doubles the wait, up to five minutes.
template <typename Entry> void Count(Entry& f, int free, Clock::time_point now)
{
    constexpr std::chrono::seconds kLongest(300);
    ++f.count;
    f.last = now;
    if (f.count < free)
        return;
    const int doublings = std::min(f.count - free, 9);
    f.until = now + std::min(kLongest, std::chrono::seconds(1 << doublings));
}

} // namespace

QByteArray LoginTokens::issue(const UserData& user, Clock::time_point now)
{
    quint32 words[8];
    QRandomGenerator::system()->fillRange(words);
    const QByteArray token = QByteArray(reinterpret_cast<const char*>(words), sizeof(words))
                                 .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    const std::lock_guard lock(m_mutex);
    dropExpired(now);
    m_entries.insert(Hashed(token), Entry{user, now});
    return token;
}

std::optional<UserData> LoginTokens::user(const QByteArray& token, Clock::time_point now)
{
    const std::lock_guard lock(m_mutex);
    const auto found = m_entries.find(Hashed(token));
    if (found == m_entries.end())
        return std::nullopt;
    if (now - found->lastUse > m_idle) {
        m_entries.erase(found);
        return std::nullopt;
    }
    found->lastUse = now;
    return found->user;
}

void LoginTokens::revoke(const QByteArray& token)
{
    const std::lock_guard lock(m_mutex);
    m_entries.remove(Hashed(token));
}

void LoginTokens::dropExpired(Clock::time_point now)
{
    m_entries.removeIf([&](const auto& entry) { return now - entry.value().lastUse > m_idle; });
}

std::chrono::seconds LoginThrottle::wait(const QString& user, const QString& address, Clock::time_point now)
{
    const std::lock_guard lock(m_mutex);
    std::chrono::seconds left(0);
    if (const auto found = m_failures.constFind(Key(user, address)); found != m_failures.constEnd())
        left = Left(found->until, now);
    if (const auto found = m_addresses.constFind(address); found != m_addresses.constEnd())
        left = std::max(left, Left(found->until, now));
    return left;
}

void LoginThrottle::failed(const QString& user, const QString& address, Clock::time_point now)
{
    constexpr int kFreePerUser = 3;
    constexpr int kFreePerAddress = 10;
    constexpr std::chrono::minutes kAddressForgets(15);
    constexpr qsizetype kMostRemembered = 10000;
    const std::lock_guard lock(m_mutex);
    // Many names tried from many addresses must not fill the memory: the waits that are over go first.
    const auto over = [&](const auto& entry) { return entry.value().until <= now; };
    if (m_failures.size() >= kMostRemembered)
        m_failures.removeIf(over);
    if (m_addresses.size() >= kMostRemembered)
        m_addresses.removeIf(over);
    Count(m_failures[Key(user, address)], kFreePerUser, now);
    Failures& fromAddress = m_addresses[address];
    // An office behind one address mistypes now and then: only failures close together add up.
    if (fromAddress.count > 0 && now - fromAddress.last > kAddressForgets && fromAddress.until <= now)
        fromAddress = Failures{};
    Count(fromAddress, kFreePerAddress, now);
}

void LoginThrottle::succeeded(const QString& user, const QString& address)
{
    // The address's failures stay: one account of one's own must not open the way to try the others.
    const std::lock_guard lock(m_mutex);
    m_failures.remove(Key(user, address));
}
