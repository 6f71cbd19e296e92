#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// The fuzzer's bytes as text (UTF-8; broken sequences become U+FFFD, as a decoder in the program would
// make them), split into fields at NUL bytes where a parser takes several texts.
inline QString FuzzText(const uint8_t* data, size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

inline QStringList FuzzFields(const uint8_t* data, size_t size)
{
    return FuzzText(data, size).split(QChar(0));
}

// A broken promise of the parser is a finding like a crash: libFuzzer keeps the input that aborts.
#define FUZZ_CHECK(condition)                                                                                \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);               \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (false)
