#include "server/AnswerStream.h"

#include "server/Gunzip.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

// A day table's lines, the same keys over and over.
QByteArray RepetitiveJson(qsizetype atLeast)
{
    QByteArray json = "[";
    for (int day = 0; json.size() < atLeast; ++day)
        json += "{\"day\":\"" + QByteArray::number(day) + "\",\"free\":" + QByteArray::number(day % 17) +
                ",\"booked\":" + QByteArray::number(day % 5) + ",\"kind\":\"order\"},\n";
    return json + "]";
}

QByteArray RandomBytes(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator random(4711);
    for (char& c : bytes)
        c = static_cast<char>(random.bounded(256));
    return bytes;
}

// Writes the text the way commands do: small pieces through the FILE's buffer, and pieces larger than
// the buffer that go past it.
void WriteInPieces(std::FILE* file, const QByteArray& text)
{
    qsizetype at = 0;
    qsizetype piece = 1;
    while (at < text.size()) {
        const qsizetype size = std::min(piece, text.size() - at);
        if (size == 1)
            std::fputc(text[at], file);
        else
            std::fwrite(text.constData() + at, 1, static_cast<size_t>(size), file);
        at += size;
        piece = piece > 50000 ? 1 : piece * 3 + 1;
    }
}

struct StreamCase
{
    const char* name;
    QByteArray text;
};

std::vector<StreamCase> StreamCases()
{
    return {{"empty", QByteArray()},
            {"small", QByteArray("{\"error\":\"Artikel nicht gefunden\"}\n")},
            {"large JSON", RepetitiveJson(3 * 1024 * 1024)},
            {"incompressible", RandomBytes(1536 * 1024)}};
}

} // namespace

// Whatever the command writes, in one call or many, comes out unchanged, kept as it is or gzipped; the
// body is handed over once.
TEST(AnswerStream, HandsOverExactlyWhatWasWrittenPlainOrGzipped)
{
    for (const StreamCase& c : StreamCases()) {
        for (const AnswerStream::Encoding encoding :
             {AnswerStream::Encoding::Identity, AnswerStream::Encoding::Gzip}) {
            const bool gzip = encoding == AnswerStream::Encoding::Gzip;
            SCOPED_TRACE(std::string(c.name) + (gzip ? ", gzip" : ", identity"));
            AnswerStream stream(encoding);
            EXPECT_EQ(stream.encoding(), encoding);
            ASSERT_NE(stream.file(), nullptr);
            WriteInPieces(stream.file(), c.text);
            const QByteArray body = stream.take();
            if (gzip) {
                ASSERT_TRUE(body.startsWith("\x1f\x8b")) << "not the gzip format";
                const std::optional<QByteArray> plain = Gunzip(body);
                ASSERT_TRUE(plain);
                EXPECT_TRUE(*plain == c.text);
            } else {
                EXPECT_TRUE(body == c.text);
            }
            EXPECT_TRUE(stream.take().isEmpty());
            EXPECT_EQ(stream.file(), nullptr);
        }
    }
}

TEST(AnswerStream, OneLargeWriteComesOutWhole)
{
    const QByteArray text = RepetitiveJson(1536 * 1024);
    AnswerStream plain(AnswerStream::Encoding::Identity);
    AnswerStream zipped(AnswerStream::Encoding::Gzip);
    for (const AnswerStream* stream : {&plain, &zipped})
        ASSERT_EQ(std::fwrite(text.constData(), 1, static_cast<size_t>(text.size()), stream->file()),
                  static_cast<size_t>(text.size()));
    EXPECT_TRUE(plain.take() == text);
    const QByteArray body = zipped.take();
    EXPECT_TRUE(Gunzip(body) == text);
    // What gzip is for: a large day table shrinks to a small part of itself.
    EXPECT_LT(body.size(), text.size() / 10);
}

// A stream left without take() (the command failed half-way) is closed without a leak or a crash.
TEST(AnswerStream, DroppedWithoutTakeOrAfterTakeTwice)
{
    {
        AnswerStream stream(AnswerStream::Encoding::Gzip);
        std::fputs("half an answer", stream.file());
    }
    AnswerStream stream(AnswerStream::Encoding::Gzip);
    std::fputs("answer", stream.file());
    EXPECT_TRUE(Gunzip(stream.take()) == QByteArray("answer"));
    EXPECT_TRUE(stream.take().isEmpty());
}

TEST(AcceptsGzip, ReadsTheHeaderAsRfc9110Weighs)
{
    const struct
    {
        const char* header;
        bool accepts;
    } cases[] = {
        {"gzip", true},
        {"GZip", true},
        {"x-gzip", true},
        {"gzip;q=0.5", true},
        {"gzip ; Q=0.001", true},
        {"gzip;q=1.000", true},
        {"*", true},
        {"*;q=0.1", true},
        {"deflate, gzip", true},
        {"br;q=1.0, gzip;q=0.8, *;q=0.1", true},
        {" , ,gzip", true},
        {"deflate, *", true},
        {"gzip;q=0", false},
        {"gzip;q=0.000", false},
        {"gzip;q=0, *", false}, // named codings win over "*"
        {"*, gzip;q=0", false},
        {"identity", false},
        {"", false},
        {"*;q=0", false},
        {"deflate, br", false},
        {"gzipped", false},
        {"gzip;q=2", false}, // a weight out of its range makes the element void
        {"gzip;q=0.5000", false},
        {"gzip;q=1.5", false},
        {"gzip;q=", false},
        {"gzip;q=abc", false},
        {"gzip;q=-1", false},
        {"gzip;q=1.5, *", true}, // ... and "*" decides
    };
    for (const auto& c : cases)
        EXPECT_EQ(AcceptsGzip(QByteArray(c.header)), c.accepts) << '"' << c.header << '"';
}
