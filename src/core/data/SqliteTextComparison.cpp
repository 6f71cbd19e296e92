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

char32_t NextChar(std::string_view text, size_t& i)
{
    const auto byte = [&text](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    const size_t length = lead >= 0xF5 ? 0 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    const auto broken = [&] {
        ++i;
        return kBrokenByte + lead;
    };
    if (length == 0 || text.size() - i < length)
        return broken();
    char32_t c = lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return broken();
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    const char32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (c < smallest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return broken();
    i += length;
    return c;
}

// ASCII as SQLite's own NOCASE folds it (to small letters), every other letter as Unicode does.
char32_t Folded(char32_t c)
{
    if (c < 0x80)
        return c >= U'A' && c <= U'Z' ? c + 32 : c;
    return c < kBrokenByte ? QChar::toCaseFolded(c) : c;
}

// The rest of the longer text against the blanks that PAD SPACE fills the shorter one with.
int TailAgainstBlanks(std::string_view text, size_t i)
{
    while (i < text.size()) {
        const char32_t c = NextChar(text, i);
        if (c != U' ')
            return c < U' ' ? -1 : 1;
    }
    return 0;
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

int CompareSuiteText(std::string_view a, std::string_view b)
{
    size_t i = 0;
    size_t j = 0;
    while (i < a.size() && j < b.size()) {
        const auto x = static_cast<unsigned char>(a[i]);
        const auto y = static_cast<unsigned char>(b[j]);
        if ((x | y) < 0x80) { // most keys are ASCII: no decoding
            if (x != y && Folded(x) != Folded(y))
                return Folded(x) < Folded(y) ? -1 : 1;
            ++i;
            ++j;
            continue;
        }
        const char32_t cx = Folded(NextChar(a, i));
        const char32_t cy = Folded(NextChar(b, j));
        if (cx != cy)
            return cx < cy ? -1 : 1;
    }
    return TailAgainstBlanks(a, i) - TailAgainstBlanks(b, j);
}

// The first place from `i` on where an ASCII character folded to `first` may begin (0: any place); a
// character beyond ASCII may fold to it (the Kelvin sign to "k") and is left to the full comparison.
size_t NextCandidate(std::string_view text, size_t i, char32_t first)
{
    if (first == 0)
        return i;
    while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80 &&
           Folded(static_cast<unsigned char>(text[i])) != first)
        ++i;
    return i;
}

// "%" remembers where to go on when the rest fails: one position to come back to is enough, so the
// work grows with the lengths of text and pattern, never exponentially.
bool SuiteTextLike(std::string_view pattern, std::string_view text, char32_t escape)
{
    constexpr size_t kNone = std::string_view::npos;
    size_t p = 0;
    size_t s = 0;
    size_t afterPercent = kNone;
    size_t retryAt = 0;
    char32_t first = 0; // the plain ASCII character that follows the "%", folded
    for (;;) {
        if (p < pattern.size()) {
            size_t next = p;
            char32_t c = NextChar(pattern, next);
            const bool literal = escape != 0 && c == escape;
            if (literal) {
                if (next == pattern.size())
                    return false; // as SQLite: an escape at the end matches nothing
                c = NextChar(pattern, next);
            }
            if (!literal && c == U'%') {
                if (next == pattern.size())
                    return true;
                size_t peek = next;
                const char32_t following = NextChar(pattern, peek);
                const bool plain =
                    following < 0x80 && following != U'%' && following != U'_' && following != escape;
                first = plain ? Folded(following) : 0;
                afterPercent = p = next;
                retryAt = s = NextCandidate(text, s, first);
                continue;
            }
            if (s < text.size()) {
                size_t after = s;
                const char32_t t = NextChar(text, after);
                if ((!literal && c == U'_') || Folded(c) == Folded(t)) {
                    p = next;
                    s = after;
                    continue;
                }
            }
        } else if (s == text.size()) {
            return true;
        }
        if (afterPercent == kNone || retryAt == text.size())
            return false;
        NextChar(text, retryAt);
        retryAt = NextCandidate(text, retryAt, first);
        p = afterPercent;
        s = retryAt;
    }
}

std::string_view TextOf(sqlite3_value* value)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return text ? std::string_view(text, static_cast<size_t>(sqlite3_value_bytes(value)))
                : std::string_view();
}

int Collate(void*, int aBytes, const void* a, int bBytes, const void* b)
{
    return CompareSuiteText(std::string_view(static_cast<const char*>(a), static_cast<size_t>(aBytes)),
                            std::string_view(static_cast<const char*>(b), static_cast<size_t>(bBytes)));
}

// Letters beyond the first 65536 stay as they are, as where the program upper-cases a text for a
// statement (character by character of UTF-16).
char32_t Upper(char32_t c)
{
    return c <= 0xFFFF ? QChar::toUpper(c) : c;
}

char32_t Lower(char32_t c)
{
    return c <= 0xFFFF ? QChar::toLower(c) : c;
}

template <char32_t (*Map)(char32_t)> void MapLetters(sqlite3_context* context, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return;
    const std::string_view text = TextOf(argv[0]);
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t start = i;
        const char32_t c = NextChar(text, i);
        if (c >= kBrokenByte)
            out += text[start];
        else
            Append(out, Map(c));
    }
    sqlite3_result_text64(context, out.data(), out.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// like(pattern, text [, escape]): the function behind "text LIKE pattern [ESCAPE escape]".
void Like(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    const std::string_view pattern = TextOf(argv[0]);
    if (pattern.size() > static_cast<size_t>(sqlite3_limit(sqlite3_context_db_handle(context),
                                                           SQLITE_LIMIT_LIKE_PATTERN_LENGTH, -1))) {
        sqlite3_result_error(context, "LIKE or GLOB pattern too complex", -1);
        return;
    }
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL)
        return;
    char32_t escape = 0;
    if (argc == 3) {
        if (sqlite3_value_type(argv[2]) == SQLITE_NULL)
            return;
        const std::string_view text = TextOf(argv[2]);
        size_t end = 0;
        escape = text.empty() ? 0 : NextChar(text, end);
        if (escape == 0 || end != text.size()) {
            sqlite3_result_error(context, "ESCAPE expression must be a single character", -1);
            return;
        }
    }
    sqlite3_result_int(context, SuiteTextLike(pattern, TextOf(argv[1]), escape) ? 1 : 0);
}

sqlite3* HandleOf(const QSqlDatabase& db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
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
    constexpr int kFlags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    const bool done =
        sqlite3_create_collation_v2(handle, "NOCASE", SQLITE_UTF8, nullptr, &Collate, nullptr) == SQLITE_OK &&
        sqlite3_create_function_v2(handle, "upper", 1, kFlags, nullptr, &MapLetters<Upper>, nullptr, nullptr,
                                   nullptr) == SQLITE_OK &&
        sqlite3_create_function_v2(handle, "lower", 1, kFlags, nullptr, &MapLetters<Lower>, nullptr, nullptr,
                                   nullptr) == SQLITE_OK &&
        sqlite3_create_function_v2(handle, "like", 2, kFlags, nullptr, &Like, nullptr, nullptr, nullptr) ==
            SQLITE_OK &&
        sqlite3_create_function_v2(handle, "like", 3, kFlags, nullptr, &Like, nullptr, nullptr, nullptr) ==
            SQLITE_OK;
    return done || fail(QString::fromUtf8(sqlite3_errmsg(handle)));
}
