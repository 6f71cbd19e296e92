#pragma once

#include <QByteArray>
#include <optional>
#include <zlib.h>

// The whole of one gzip member, or none when it is not exactly that (bad data, a missing trailer, bytes
// behind it).
inline std::optional<QByteArray> Gunzip(const QByteArray& compressed)
{
    z_stream zip{};
    if (inflateInit2(&zip, 15 + 32) != Z_OK)
        return std::nullopt;
    zip.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
    zip.avail_in = static_cast<uInt>(compressed.size());
    QByteArray plain;
    char chunk[65536];
    int rc = Z_OK;
    while (rc == Z_OK) {
        zip.next_out = reinterpret_cast<Bytef*>(chunk);
        zip.avail_out = sizeof chunk;
        rc = inflate(&zip, Z_NO_FLUSH);
        plain.append(chunk, static_cast<qsizetype>(sizeof chunk - zip.avail_out));
    }
    const bool whole = rc == Z_STREAM_END && zip.avail_in == 0;
    inflateEnd(&zip);
    return whole ? std::optional<QByteArray>(plain) : std::nullopt;
}
