#include "server/AnswerStream.h"

#include <QList>
#include <algorithm>
#include <optional>
#include <utility>
#include <zlib.h>

namespace {

// Level 1 already takes 96 % off a day table (150 KB: 5.6 KB, level 6: 3.0 KB; both go out in the first
// TCP flight) at a third of level 6's time, which a worker would otherwise spend instead of computing.
constexpr int kGzipLevel = 1;
constexpr int kGzipWindowBits = 15 + 16; // 32 KB window, gzip header and trailer
constexpr int kMemLevel = 8;             // zlib's default
constexpr qsizetype kOutputChunk = 16 * 1024;
constexpr size_t kMaxPerCall = size_t{1} << 30; // z_stream counts in 32 bits

} // namespace

struct AnswerStream::Sink
{
    QByteArray body;
    z_stream zip{};
    bool gzip = false;
    bool zipOpen = false;
    bool failed = false;

    ~Sink()
    {
        if (zipOpen)
            deflateEnd(&zip);
    }

    // Runs deflate until it has taken all input (or, finishing, written the trailer), growing the body
    // as it goes.
    bool deflateInto(int flush)
    {
        int rc = Z_OK;
        do {
            if (body.capacity() - body.size() < kOutputChunk)
                body.reserve(std::max(body.capacity() * 2, body.size() + kOutputChunk));
            const qsizetype before = body.size();
            const qsizetype room = std::min<qsizetype>(body.capacity() - before, kMaxPerCall);
            body.resize(before + room);
            zip.next_out = reinterpret_cast<Bytef*>(body.data() + before);
            zip.avail_out = static_cast<uInt>(room);
            rc = deflate(&zip, flush);
            body.resize(before + room - zip.avail_out);
            // With room to write into, anything else means a broken stream that looping would not mend.
            if (rc != Z_OK && rc != Z_STREAM_END)
                return false;
        } while (flush == Z_FINISH ? rc != Z_STREAM_END : zip.avail_in > 0);
        return true;
    }

    bool append(const char* data, size_t size)
    {
        if (!gzip) {
            body.append(data, static_cast<qsizetype>(size));
            return true;
        }
        while (size > 0) {
            const size_t part = std::min(size, kMaxPerCall);
            zip.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
            zip.avail_in = static_cast<uInt>(part);
            if (!deflateInto(Z_NO_FLUSH))
                return false;
            data += part;
            size -= part;
        }
        return true;
    }

    // The FILE's callbacks: C code calls them, so nothing may be thrown through.
    static ssize_t write(void* cookie, const char* data, size_t size)
    {
        auto* sink = static_cast<Sink*>(cookie);
        if (sink->failed)
            return 0;
        try {
            if (sink->append(data, size))
                return static_cast<ssize_t>(size);
        } catch (...) {
        }
        sink->failed = true;
        sink->body.clear();
        return 0;
    }

    static int close(void* cookie)
    {
        auto* sink = static_cast<Sink*>(cookie);
        if (sink->zipOpen) {
            if (!sink->failed) {
                try {
                    sink->zip.next_in = nullptr;
                    sink->zip.avail_in = 0;
                    sink->failed = !sink->deflateInto(Z_FINISH);
                } catch (...) {
                    sink->failed = true;
                }
            }
            deflateEnd(&sink->zip);
            sink->zipOpen = false;
        }
        if (sink->failed)
            sink->body.clear();
        return sink->failed ? -1 : 0;
    }
};

AnswerStream::AnswerStream(Encoding encoding) : m_encoding(encoding), m_sink(std::make_unique<Sink>())
{
    if (encoding == Encoding::Gzip) {
        m_sink->gzip = true;
        if (deflateInit2(&m_sink->zip, kGzipLevel, Z_DEFLATED, kGzipWindowBits, kMemLevel,
                         Z_DEFAULT_STRATEGY) != Z_OK)
            return;
        m_sink->zipOpen = true;
    }
    const cookie_io_functions_t io{nullptr, &Sink::write, nullptr, &Sink::close};
    m_file = fopencookie(m_sink.get(), "w", io);
}

AnswerStream::~AnswerStream()
{
    if (m_file)
        std::fclose(m_file);
}

std::FILE* AnswerStream::file() const
{
    return m_file;
}

QByteArray AnswerStream::take()
{
    if (m_file) {
        if (std::ferror(m_file))
            m_sink->failed = true;
        // Writes what the FILE still buffers, then finishes the gzip trailer.
        std::fclose(std::exchange(m_file, nullptr));
    }
    if (m_sink->failed)
        return {};
    return std::exchange(m_sink->body, QByteArray());
}

AnswerStream::Encoding AnswerStream::encoding() const
{
    return m_encoding;
}

namespace {

// A q-value in thousandths; none when it breaks the rule "0", "0.5", "0.123", "1", "1.000".
std::optional<int> QValue(const QByteArray& text)
{
    if (text.isEmpty() || (text[0] != '0' && text[0] != '1'))
        return std::nullopt;
    int thousandths = text[0] == '1' ? 1000 : 0;
    if (text.size() == 1)
        return thousandths;
    if (text[1] != '.' || text.size() > 5)
        return std::nullopt;
    int scale = 100;
    for (qsizetype i = 2; i < text.size(); ++i, scale /= 10) {
        const char c = text[i];
        if (c < '0' || c > '9' || (thousandths == 1000 && c != '0'))
            return std::nullopt;
        thousandths += (c - '0') * scale;
    }
    return thousandths;
}

} // namespace

bool AcceptsGzip(const QByteArray& acceptEncoding)
{
    // Best weight named for gzip and for "*"; -1 when not named. A coding not named is taken only
    // through "*"; an element with a broken weight counts as not sent.
    int gzip = -1;
    int any = -1;
    for (const QByteArray& element : acceptEncoding.split(',')) {
        const QList<QByteArray> parts = element.split(';');
        const QByteArray coding = parts.front().trimmed().toLower();
        if (coding.isEmpty())
            continue;
        std::optional<int> weight = 1000;
        for (qsizetype i = 1; i < parts.size() && weight; ++i) {
            const QByteArray parameter = parts[i].trimmed();
            const qsizetype equals = parameter.indexOf('=');
            if (equals > 0 && parameter.left(equals).trimmed().toLower() == "q")
                weight = QValue(parameter.mid(equals + 1).trimmed());
        }
        if (!weight)
            continue;
        if (coding == "gzip" || coding == "x-gzip")
            gzip = std::max(gzip, *weight);
        else if (coding == "*")
            any = std::max(any, *weight);
    }
    return gzip >= 0 ? gzip > 0 : any > 0;
}
