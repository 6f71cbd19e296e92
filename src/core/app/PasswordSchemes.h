#pragma once

#include <QString>

// The two scrambled password forms the suite's modules share. They are not encryption; the mask and
// the offset are installation settings ([Security] PasswordMask / PasswordShift of the main INI file).

inline constexpr int kDefaultPasswordMask = 167;
inline constexpr int kDefaultPasswordShift = 7;

struct PasswordSettings
{
    int mask = kDefaultPasswordMask;
    int shift = kDefaultPasswordShift;
};

// Groups of four characters; the third and fourth are the hex digits of one byte, which is xor-ed with
// the mask. A pair that is no hex number gives the byte 80; an incomplete last group is ignored.
QString DecodeHexPassword(const QString& stored, int mask);
QString EncodeHexPassword(const QString& password, int mask);

// Character i is shifted back by the text length + i + offset; a value longer than 20 characters
// gives an empty password.
QString DecodeShiftPassword(const QString& stored, int shift);
QString EncodeShiftPassword(const QString& password, int shift);
