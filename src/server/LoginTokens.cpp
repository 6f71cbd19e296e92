/*
 * Keeps who is logged in, in one of two modes, and slows down repeated failed logins. Without a
 * shared folder LoginTokens holds each login in memory under the SHA-256 of a random token, ended
 * by idle time. Once shareThrough succeeds, tokens instead carry the user, signed with an HMAC key
 * read from the folder, and each live login is a file under live/ whose modification time is its
 * last use, so every instance on the folder accepts, renews, revokes and sweeps the same logins.
 * LoginThrottle turns failures per user and address, and per address alone, into growing waits.
 */
#include "server/LoginTokens.h"

#include "server/ServiceLog.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <openssl/crypto.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Gives tr() under the LoginTokens translation context to the free functions and to Shared, which
// are not QObjects.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(LoginTokens)
};

// Base64url without padding: a 16-byte id becomes 22 characters and 32 random bytes become 43.
constexpr auto kEncoding = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;
// Bounds, in bytes, of the key file's trimmed content; the key this file generates is the base64
// text of 32 random bytes, 44 bytes long.
constexpr qsizetype kShortestKey = 32;
constexpr qsizetype kLongestKey = 4096;
// A longer token is refused before it is split or decoded.
constexpr qsizetype kLongestToken = 2048;
constexpr qsizetype kIdBytes = 16;
// A use renews the login's file only when it is older than this: a busy user costs no write per request.
constexpr std::chrono::seconds kRenewAfter(15);

// Each byte is drawn separately from the system generator; bounded(256) covers 0 to 255.
QByteArray RandomBytes(qsizetype count)
{
    QByteArray bytes(count, Qt::Uninitialized);
    for (qsizetype i = 0; i < count; ++i)
        bytes[i] = static_cast<char>(QRandomGenerator::system()->bounded(256));
    return bytes;
}

// Only this user may read or enter it (group and others have no bit), and it is this user's.
bool PrivateTo(const struct stat& status)
{
    // 077 masks every group and other bit, so 0700 or 0600 pass and 0750 fails.
    return status.st_uid == ::geteuid() && (status.st_mode & 077) == 0;
}

using Wall = std::chrono::system_clock;

// The wall time a steady time stands for: the logins' files and tokens are shared with other processes.
Wall::time_point WallTime(LoginTokens::Clock::time_point now)
{
    // Steady time has no epoch: the offset of `now` from the current steady time is added to the
    // current wall time, so Clock::now() maps to Wall::now() and a time 10 s ago to the wall time
    // 10 s ago.
    return Wall::now() + std::chrono::duration_cast<Wall::duration>(now - LoginTokens::Clock::now());
}

qint64 Seconds(Wall::time_point t)
{
    return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
}

QByteArray Hashed(const QByteArray& token)
{
    return QCryptographicHash::hash(token, QCryptographicHash::Sha256);
}

QString Key(const QString& user, const QString& address)
{
    // A newline separates the user's key from the address.
    return LoginUserKey(user) + QLatin1Char('\n') + address;
}

using Clock = LoginThrottle::Clock;

std::chrono::seconds Left(Clock::time_point until, Clock::time_point now)
{
    // Rounded up, so 0.2 s left reads as 1 s, and a wait that is over as 0.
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
    // With free = 3 the third failure waits 1 s, the fourth 2 s, the eleventh 256 s; from the
    // twelfth on, 512 s is capped to 300 s. Capping at 9 doublings also keeps the shift small.
    const int doublings = std::min(f.count - free, 9);
    f.until = now + std::min(kLongest, std::chrono::seconds(1 << doublings));
}

} // namespace

// The logins of every instance that shares the folder.
struct LoginTokens::Shared
{
    // The key file's trimmed bytes as they stand, used directly as the HMAC key.
    QByteArray key;
    QByteArray liveFolder; // one file per live login
    // Defaults; shareThrough sets both.
    std::chrono::hours absolute{12};
    std::chrono::minutes idle{30};
    // Starts at the epoch, so the first issue always sweeps.
    Wall::time_point lastSweep;

    QByteArray signature(const QByteArray& payload) const
    {
        // The fixed prefix is signed together with the payload's base64 text, not its decoded
        // JSON; read recomputes it from the token's middle part the same way.
        return QMessageAuthenticationCode::hash("vmdispo-login-1." + payload, key,
                                                QCryptographicHash::Sha256);
    }
    // The id is used directly as a file name, which is why read refuses ids holding '/' or '.'.
    QByteArray fileOf(const QByteArray& id) const { return liveFolder + '/' + id; }

    // The token's id and user when it was signed with this key and is within its absolute lifetime.
    std::optional<std::pair<QByteArray, UserData>> read(const QByteArray& token, Wall::time_point now) const
    {
        if (token.size() > kLongestToken)
            return std::nullopt;
        const QList<QByteArray> parts = token.split('.');
        // Exactly "v1.<payload>.<mac>"; a fourth part or another version is refused.
        if (parts.size() != 3 || parts[0] != "v1")
            return std::nullopt;
        // AbortOnBase64DecodingErrors makes a malformed part fail the check below instead of
        // decoding partly.
        const auto payload =
            QByteArray::fromBase64Encoding(parts[1], kEncoding | QByteArray::AbortOnBase64DecodingErrors);
        const auto mac =
            QByteArray::fromBase64Encoding(parts[2], kEncoding | QByteArray::AbortOnBase64DecodingErrors);
        if (!payload || !mac)
            return std::nullopt;
        const QByteArray expected = signature(parts[1]);
        // Lengths first, then CRYPTO_memcmp, whose time does not depend on where the bytes differ.
        if (mac.decoded.size() != expected.size() ||
            CRYPTO_memcmp(mac.decoded.constData(), expected.constData(),
                          static_cast<size_t>(expected.size())) != 0)
            return std::nullopt;
        // The JSON is parsed only after the signature matched.
        const QJsonObject o = QJsonDocument::fromJson(payload.decoded).object();
        const QByteArray id = o.value(QStringLiteral("j")).toString().toLatin1();
        const auto idBytes =
            QByteArray::fromBase64Encoding(id, kEncoding | QByteArray::AbortOnBase64DecodingErrors);
        // The id must decode to exactly 16 bytes and, as a file name under live/, hold no '/' or
        // '.'.
        if (!idBytes || idBytes.decoded.size() != kIdBytes || id.contains('/') || id.contains('.'))
            return std::nullopt;
        // A missing or non-number "t" becomes -1 and is refused below.
        const qint64 issued = static_cast<qint64>(o.value(QStringLiteral("t")).toDouble(-1));
        const qint64 age = Seconds(now) - issued;
        // An issue time up to 60 s ahead of this clock is accepted; with the default 12 h, a token
        // issued 43200 s ago or earlier is refused.
        if (issued < 0 || age < -60 ||
            age >= std::chrono::duration_cast<std::chrono::seconds>(absolute).count())
            return std::nullopt;
        // Fields missing from the payload read as 0, empty or false.
        UserData user;
        user.iTalUserId = o.value(QStringLiteral("u")).toInt();
        user.strKurzname = o.value(QStringLiteral("k")).toString();
        user.sFiliale = o.value(QStringLiteral("f")).toString();
        user.bUserDarfLagerWechseln = o.value(QStringLiteral("w")).toBool();
        user.strVorname = o.value(QStringLiteral("v")).toString();
        user.strNachname = o.value(QStringLiteral("n")).toString();
        user.strLangname = o.value(QStringLiteral("l")).toString();
        return std::pair{id, user};
    }

    QByteArray issue(const UserData& user, Wall::time_point now)
    {
        // 16 random bytes as 22 base64url characters: the login's id and its file's name.
        const QByteArray id = RandomBytes(kIdBytes).toBase64(kEncoding);
        const QJsonObject o{{QStringLiteral("j"), QString::fromLatin1(id)},
                            {QStringLiteral("t"), static_cast<double>(Seconds(now))},
                            {QStringLiteral("u"), user.iTalUserId},
                            {QStringLiteral("k"), user.strKurzname},
                            {QStringLiteral("f"), user.sFiliale},
                            {QStringLiteral("w"), user.bUserDarfLagerWechseln},
                            {QStringLiteral("v"), user.strVorname},
                            {QStringLiteral("n"), user.strNachname},
                            {QStringLiteral("l"), user.strLangname}};
        const QByteArray payload = QJsonDocument(o).toJson(QJsonDocument::Compact).toBase64(kEncoding);
        // O_EXCL refuses an existing name and O_NOFOLLOW a symbolic link, so a new login neither
        // reuses nor follows a file; 0600 keeps it to the service's user.
        const int file =
            ::open(fileOf(id).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (file < 0) {
            ServiceLog::instance().message(
                Text::tr("Die Anmeldung kann im Anmeldeordner %1 nicht vermerkt werden: %2")
                    .arg(QString::fromLocal8Bit(liveFolder), QString::fromLocal8Bit(std::strerror(errno))));
            // When the file cannot be made no token is given, so the login is recorded nowhere.
            return {};
        }
        ::close(file);
        // Sets the file's time to the `now` passed in rather than leaving the time of creation.
        touch(id, now);
        // Issuing is where idle files of every instance are cleared, at most once a minute.
        sweep(now);
        return "v1." + payload + '.' + signature(payload).toBase64(kEncoding);
    }

    void touch(const QByteArray& id, Wall::time_point now) const
    {
        // Splits the time into whole seconds and the nanosecond rest for timespec; access and
        // modification time are both set, and AT_SYMLINK_NOFOLLOW changes a link itself, not its
        // target.
        const auto since = now.time_since_epoch();
        const auto whole = std::chrono::duration_cast<std::chrono::seconds>(since);
        timespec at{};
        at.tv_sec = static_cast<time_t>(whole.count());
        at.tv_nsec =
            static_cast<long>(std::chrono::duration_cast<std::chrono::nanoseconds>(since - whole).count());
        const timespec times[2] = {at, at};
        ::utimensat(AT_FDCWD, fileOf(id).constData(), times, AT_SYMLINK_NOFOLLOW);
    }

    // When the login's file was last touched; nothing when it is gone (logged out, or swept as idle).
    std::optional<Wall::time_point> lastUse(const QByteArray& id) const
    {
        struct stat status;
        // lstat with S_ISREG: a link or folder under the id's name counts as no login.
        if (::lstat(fileOf(id).constData(), &status) != 0 || !S_ISREG(status.st_mode))
            return std::nullopt;
        return Wall::time_point(std::chrono::duration_cast<Wall::duration>(
            std::chrono::seconds(status.st_mtim.tv_sec) + std::chrono::nanoseconds(status.st_mtim.tv_nsec)));
    }

    // Removes the files of logins idle for longer than the idle time (unless `always`, at most once a
    // minute); counts those left.
    qsizetype sweep(Wall::time_point now, bool always = false)
    {
        // -1 tells the caller no sweep ran; live passes always = true and so always gets a count.
        if (!always && now - lastSweep < std::chrono::minutes(1))
            return -1;
        lastSweep = now;
        qsizetype left = 0;
        DIR* folder = ::opendir(liveFolder.constData());
        // An unreadable folder counts as no live logins.
        if (!folder)
            return 0;
        while (const dirent* entry = ::readdir(folder)) {
            const QByteArray name(entry->d_name);
            // Skips ".", ".." and any hidden name.
            if (name.startsWith('.'))
                continue;
            const std::optional<Wall::time_point> used = lastUse(name);
            // A file idle longer than `idle` is removed; entries that are not regular files are
            // neither removed nor counted.
            if (used && now - *used > idle)
                ::unlink(fileOf(name).constData());
            else if (used)
                ++left;
        }
        ::closedir(folder);
        return left;
    }
};

// The idle time serves both modes; shareThrough copies it into Shared.
LoginTokens::LoginTokens(std::chrono::minutes idle) : m_idle(idle) {}

LoginTokens::~LoginTokens() = default;

bool LoginTokens::shareThrough(const QString& folder, std::chrono::hours absolute, QString& error)
{
    // mkdir's result is ignored: an existing folder is fine, and the stat below decides.
    const QByteArray base = QFile::encodeName(QDir(folder).absolutePath());
    ::mkdir(base.constData(), 0700);
    struct stat status;
    if (::stat(base.constData(), &status) != 0 || !S_ISDIR(status.st_mode)) {
        error = Text::tr("Der Anmeldeordner %1 fehlt und kann nicht angelegt werden.").arg(folder);
        return false;
    }
    if (!PrivateTo(status)) {
        error = Text::tr("Der Anmeldeordner %1 muss dem Benutzer des Dienstes gehören und nur ihm zugänglich "
                         "sein (chmod 700).")
                    .arg(folder);
        return false;
    }
    const QByteArray keyFile = base + "/key";
    // A key is made only when no key file exists; an existing one is read as it is.
    if (::access(keyFile.constData(), F_OK) != 0) {
        // Written aside and linked in: an instance starting at the same time reads the whole key or makes
        // none, and both end with the one that was linked first.
        const QByteArray aside = keyFile + '.' + QByteArray::number(::getpid());
        const int file =
            ::open(aside.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (file >= 0) {
            // 32 random bytes as standard base64: 44 bytes, inside the accepted 32 to 4096.
            const QByteArray key = RandomBytes(kShortestKey).toBase64();
            const bool written =
                ::write(file, key.constData(), static_cast<size_t>(key.size())) == key.size() &&
                ::fsync(file) == 0;
            ::close(file);
            // link fails when another instance linked first, which keeps its key; the aside file
            // is removed either way.
            if (written)
                ::link(aside.constData(), keyFile.constData());
            ::unlink(aside.constData());
        }
    }
    const int file = ::open(keyFile.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    // Opened with O_NOFOLLOW and checked by fstat on the same descriptor, so the file checked is
    // the file read.
    if (file < 0 || ::fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
        if (file >= 0)
            ::close(file);
        error = Text::tr("Der Anmeldeschlüssel %1 kann nicht gelesen werden.")
                    .arg(QString::fromLocal8Bit(keyFile));
        return false;
    }
    if (!PrivateTo(status)) {
        ::close(file);
        error = Text::tr("Der Anmeldeschlüssel %1 darf nur für den Benutzer des Dienstes lesbar sein "
                         "(chmod 600).")
                    .arg(QString::fromLocal8Bit(keyFile));
        return false;
    }
    // One byte more than the longest key is read, so a longer file is refused as too long instead
    // of being cut to 4096.
    QByteArray key(kLongestKey + 1, Qt::Uninitialized);
    const ssize_t got = ::read(file, key.data(), static_cast<size_t>(key.size()));
    ::close(file);
    key.truncate(std::max<ssize_t>(got, 0));
    // Surrounding whitespace, such as a final newline, is not part of the key.
    key = key.trimmed();
    if (key.size() < kShortestKey || key.size() > kLongestKey) {
        error = Text::tr("Der Anmeldeschlüssel %1 muss 32 bis 4096 Byte lang sein.")
                    .arg(QString::fromLocal8Bit(keyFile));
        return false;
    }
    // Built in full before it is published under the lock, so no caller sees a half-set shared
    // mode.
    auto shared = std::make_unique<Shared>();
    shared->key = key;
    shared->liveFolder = base + "/live";
    shared->absolute = absolute;
    shared->idle = m_idle;
    ::mkdir(shared->liveFolder.constData(), 0700);
    if (::stat(shared->liveFolder.constData(), &status) != 0 || !S_ISDIR(status.st_mode) ||
        !PrivateTo(status)) {
        error = Text::tr("Der Anmeldeordner %1 muss dem Benutzer des Dienstes gehören und nur ihm zugänglich "
                         "sein (chmod 700).")
                    .arg(QString::fromLocal8Bit(shared->liveFolder));
        return false;
    }
    const std::lock_guard lock(m_mutex);
    m_shared = std::move(shared);
    return true;
}

// In shared mode a forced sweep counts the files left; in memory, the entries left after dropping
// idle ones.
qsizetype LoginTokens::live(Clock::time_point now)
{
    const std::lock_guard lock(m_mutex);
    if (m_shared)
        return m_shared->sweep(WallTime(now), true);
    dropExpired(now);
    return m_entries.size();
}

QByteArray LoginTokens::issue(const UserData& user, Clock::time_point now)
{
    if (m_shared) {
        const std::lock_guard lock(m_mutex);
        return m_shared->issue(user, WallTime(now));
    }
    // 8 words give 32 random bytes, a token of 43 characters.
    quint32 words[8];
    QRandomGenerator::system()->fillRange(words);
    const QByteArray token = QByteArray(reinterpret_cast<const char*>(words), sizeof(words))
                                 .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    const std::lock_guard lock(m_mutex);
    // Each issue drops idle entries, so the map holds only logins used within the idle time.
    dropExpired(now);
    // Only the hash is stored; user and revoke find the entry by hashing the token they are given.
    m_entries.insert(Hashed(token), Entry{user, now});
    return token;
}

std::optional<UserData> LoginTokens::user(const QByteArray& token, Clock::time_point now)
{
    const std::lock_guard lock(m_mutex);
    if (m_shared) {
        // read checks signature and absolute lifetime; the file then decides logout and idle time.
        const Wall::time_point wall = WallTime(now);
        const auto read = m_shared->read(token, wall);
        if (!read)
            return std::nullopt;
        const std::optional<Wall::time_point> used = m_shared->lastUse(read->first);
        if (!used)
            return std::nullopt;
        // A login idle too long loses its file at once instead of waiting for a sweep.
        if (wall - *used > m_idle) {
            ::unlink(m_shared->fileOf(read->first).constData());
            return std::nullopt;
        }
        // With 15 s, uses 5 s and 20 s after the last touch renew only on the second; the idle
        // check counts from the last touch, so it can run up to 15 s early.
        if (wall - *used > kRenewAfter)
            m_shared->touch(read->first, wall);
        return read->second;
    }
    const auto found = m_entries.find(Hashed(token));
    if (found == m_entries.end())
        return std::nullopt;
    // In memory every use renews, and an idle entry is erased when it is found.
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
    if (m_shared) {
        // Only a token that still reads (signed, within its absolute lifetime) names a file; any
        // other file is left to the sweep.
        if (const auto read = m_shared->read(token, Wall::now()))
            ::unlink(m_shared->fileOf(read->first).constData());
        return;
    }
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
    // The longer of two waits applies: the user at this address, and the address for any user.
    if (const auto found = m_failures.constFind(Key(user, address)); found != m_failures.constEnd())
        left = Left(found->until, now);
    if (const auto found = m_addresses.constFind(address); found != m_addresses.constEnd())
        left = std::max(left, Left(found->until, now));
    return left;
}

void LoginThrottle::failed(const QString& user, const QString& address, Clock::time_point now)
{
    // Waits start after 3 failures of one user at one address, and after 10 from one address.
    constexpr int kFreePerUser = 3;
    constexpr int kFreePerAddress = 10;
    constexpr std::chrono::minutes kAddressForgets(15);
    constexpr qsizetype kMostRemembered = 10000;
    const std::lock_guard lock(m_mutex);
    // Many names tried from many addresses must not fill the memory: the waits that are over go first.
    const auto over = [&](const auto& entry) { return entry.value().until <= now; };
    // Only entries whose wait is over are dropped, so a wait in force is never forgotten.
    if (m_failures.size() >= kMostRemembered)
        m_failures.removeIf(over);
    if (m_addresses.size() >= kMostRemembered)
        m_addresses.removeIf(over);
    // operator[] makes a zeroed entry for a first failure.
    Count(m_failures[Key(user, address)], kFreePerUser, now);
    Failures& fromAddress = m_addresses[address];
    // An office behind one address mistypes now and then: only failures close together add up.
    if (fromAddress.count > 0 && now - fromAddress.last > kAddressForgets && fromAddress.until <= now)
        fromAddress = Failures{};
    // Ten failures close together from one address start a 1 s wait for every name tried from it.
    Count(fromAddress, kFreePerAddress, now);
}

void LoginThrottle::succeeded(const QString& user, const QString& address)
{
    // The address's failures stay: one account of one's own must not open the way to try the others.
    const std::lock_guard lock(m_mutex);
    // Only this pair's entry goes; the user's failures at other addresses stay too.
    m_failures.remove(Key(user, address));
}
