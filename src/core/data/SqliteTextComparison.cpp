/*
 * Registers VMDISPO_UPPER on an open SQLite connection, taking the raw sqlite3 handle from the Qt
 * driver. The function decodes its UTF-8 argument character by character, upper-cases each
 * character below 0x10000 with QChar and encodes it again. Bytes that form no valid UTF-8 sequence
 * are copied unchanged, so no input is rejected or lost. UseSuiteTextComparison must run on each
 * connection before a statement that calls the function.
 */
#include "core/data/SqliteTextComparison.h"

#include <QCoreApplication>
#include <QSqlDriver>
#include <QVariant>
#include <sqlite3.h>
#include <string>
#include <string_view>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(SqliteTextComparison)
};

// Above every character, so that a broken byte never equals one.
constexpr char32_t kBrokenByte = 0x110000;

// Decodes one UTF-8 character at `i` and advances `i` past it; a byte that starts no valid
// sequence advances by one and returns kBrokenByte plus that byte.
char32_t NextChar(std::string_view text, size_t& i)
{
    const auto byte = [&text](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    // Leads C0 and C1 (always overlong) and F5 and above (beyond U+10FFFF) have no valid length; a
    // continuation byte 80 to BF as the lead also gives 0.
    const size_t length = lead >= 0xF5 ? 0 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    const auto broken = [&] {
        ++i;
        return kBrokenByte + lead;
    };
    // The loop guarantees i < size, so the subtraction cannot wrap.
    if (length == 0 || text.size() - i < length)
        return broken();
    // Keeps the payload bits of the lead: for "é" (C3 A9) 0xC3 & 0x1F is 0x03, then (0x03 << 6) |
    // 0x29 gives 0xE9.
    char32_t c = lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return broken();
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    // Rejects overlong forms such as E0 80 80 (value 0, below 0x800) and the UTF-16 surrogate
    // range.
    const char32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (c < smallest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return broken();
    i += length;
    return c;
}

void Append(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Letters beyond the first 65536 stay as they are, as where the program upper-cases a text for a
// statement (character by character of UTF-16).
char32_t Upper(char32_t c)
{
    return c <= 0xFFFF ? QChar::toUpper(c) : c;
}

void UpperLetters(sqlite3_context* context, int, sqlite3_value** argv)
{
    // Returning without a result makes SQLite's value NULL, so NULL stays NULL.
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return;
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const std::string_view text =
        bytes ? std::string_view(bytes, static_cast<size_t>(sqlite3_value_bytes(argv[0])))
              : std::string_view();
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t start = i;
        const char32_t c = NextChar(text, i);
        // The original byte is copied, not the marker value, so broken input passes through byte
        // for byte.
        if (c >= kBrokenByte)
            out += text[start];
        else
            Append(out, Upper(c));
    }
    sqlite3_result_text64(context, out.data(), out.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

sqlite3* HandleOf(const QSqlDatabase& db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    // Only a driver whose handle is of type "sqlite3*" gives a usable pointer; any other driver
    // yields null.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

} // namespace

bool UseSuiteTextComparison(const QSqlDatabase& db, QString* error)
{
    sqlite3* handle = HandleOf(db);
    const auto fail = [error](const QString& reason) {
        if (error)
            *error = Text::tr("Die Textvergleiche der SQLite-Datenbank konnten nicht eingerichtet werden: %1")
                         .arg(reason);
        return false;
    };
    if (!handle)
        return fail(QStringLiteral("keine offene SQLite-Verbindung."));
    // Deterministic and innocuous flags let SQLite use the function in index expressions, views
    // and triggers; the upper-case mapping depends on its argument alone.
    constexpr int kFlags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    const bool done = sqlite3_create_function_v2(handle, "VMDISPO_UPPER", 1, kFlags, nullptr, &UpperLetters,
                                                 nullptr, nullptr, nullptr) == SQLITE_OK;
    return done || fail(QString::fromUtf8(sqlite3_errmsg(handle)));
}
