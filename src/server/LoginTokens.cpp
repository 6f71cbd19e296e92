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
    return user.toUpper() + QLatin1Char('\n') + address;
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
    const auto found = m_failures.constFind(Key(user, address));
    if (found == m_failures.constEnd() || found->until <= now)
        return std::chrono::seconds(0);
    return std::chrono::ceil<std::chrono::seconds>(found->until - now);
}

void LoginThrottle::failed(const QString& user, const QString& address, Clock::time_point now)
{
    constexpr int kFree = 3;
    constexpr std::chrono::seconds kLongest(300);
    constexpr qsizetype kMostRemembered = 10000;
    const std::lock_guard lock(m_mutex);
    // Many names tried from many addresses must not fill the memory: the waits that are over go first.
    if (m_failures.size() >= kMostRemembered)
        m_failures.removeIf([&](const auto& entry) { return entry.value().until <= now; });
    Failures& f = m_failures[Key(user, address)];
    ++f.count;
    if (f.count < kFree)
        return;
    const int doublings = std::min(f.count - kFree, 9);
    f.until = now + std::min(kLongest, std::chrono::seconds(1 << doublings));
}

void LoginThrottle::succeeded(const QString& user, const QString& address)
{
    const std::lock_guard lock(m_mutex);
    m_failures.remove(Key(user, address));
}
