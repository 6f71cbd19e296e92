#include "core/app/PasswordSchemes.h"

#include <cctype>

namespace {

constexpr int kInvalidHexByte = 80;
constexpr qsizetype kMaxShiftLength = 20;

// Bytes shift modulo 256. Unsigned arithmetic wraps modulo 2^32, a multiple of 256, so any offset the INI
// file holds (up to 2147483647) gives the same byte as its remainder would, without a signed overflow.
uchar ShiftedByte(uchar value, unsigned delta)
{
    return static_cast<uchar>(value + delta);
}

unsigned ShiftOf(int length, int index, int shift)
{
    return static_cast<unsigned>(length) + static_cast<unsigned>(index) + static_cast<unsigned>(shift);
}

} // namespace

QString DecodeHexPassword(const QString& stored, int mask)
{
    const QByteArray bytes = stored.toLatin1();
    QByteArray result;
    for (qsizetype group = 0; group + 4 <= bytes.size(); group += 4) {
        const char high = bytes[group + 2];
        const char low = bytes[group + 3];
        const int value = std::isxdigit(static_cast<uchar>(high)) && std::isxdigit(static_cast<uchar>(low))
                              ? bytes.mid(group + 2, 2).toInt(nullptr, 16)
                              : kInvalidHexByte;
        result.append(static_cast<char>((value ^ mask) & 0xFF));
    }
    return QString::fromLatin1(result);
}

QString EncodeHexPassword(const QString& password, int mask)
{
    const QByteArray bytes = password.toLatin1();
    QByteArray result;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // The first two characters of a group carry nothing; vary them so equal letters do not repeat.
        result.append(static_cast<char>('A' + i % 26));
        result.append(static_cast<char>('a' + (i * 7) % 26));
        const int value = (static_cast<uchar>(bytes[i]) ^ mask) & 0xFF;
        result.append(QByteArray::number(value, 16).rightJustified(2, '0').toUpper());
    }
    return QString::fromLatin1(result);
}

QString DecodeShiftPassword(const QString& stored, int shift)
{
    const QByteArray bytes = stored.toLatin1();
    if (bytes.size() > kMaxShiftLength)
        return {};
    QByteArray result;
    const int length = static_cast<int>(bytes.size());
    for (int i = 0; i < length; ++i)
        result.append(
            static_cast<char>(ShiftedByte(static_cast<uchar>(bytes[i]), 0U - ShiftOf(length, i, shift))));
    return QString::fromLatin1(result);
}

QString EncodeShiftPassword(const QString& password, int shift)
{
    const QByteArray bytes = password.toLatin1();
    QByteArray result;
    const int length = static_cast<int>(bytes.size());
    for (int i = 0; i < length; ++i)
        result.append(
            static_cast<char>(ShiftedByte(static_cast<uchar>(bytes[i]), ShiftOf(length, i, shift))));
    return QString::fromLatin1(result);
}
