#pragma once

#include <QByteArray>
#include <cstdio>
#include <memory>

// A FILE* the command writes its answer into, kept once in memory: as it is, or gzip-compressed on the fly
// when the client accepts that. Used on one thread.
class AnswerStream
{
public:
    enum class Encoding
    {
        Identity,
        Gzip
    };
    explicit AnswerStream(Encoding encoding);
    ~AnswerStream();
    AnswerStream(const AnswerStream&) = delete;
    AnswerStream& operator=(const AnswerStream&) = delete;

    std::FILE* file() const; // null if it could not be made
    // Ends the stream and hands the body over (compressed when Gzip); empty after a write error.
    QByteArray take();
    Encoding encoding() const;

private:
    struct Sink;
    Encoding m_encoding;
    std::unique_ptr<Sink> m_sink;
    std::FILE* m_file = nullptr;
};

// Whether an "Accept-Encoding" header value accepts gzip ("gzip", "gzip;q=0.5", "*", "deflate, gzip",
// but not "gzip;q=0", "identity", "" or "*;q=0"), per RFC 9110's rules for q-values.
bool AcceptsGzip(const QByteArray& acceptEncoding);
