#include "core/app/PasswordSchemes.h"

#include "core/app/MainIni.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

TEST(PasswordSchemes, HexSchemeDecoding)
{
    struct Case
    {
        const char* stored;
        QString expected;
    };
    const Case cases[] = {
        {"", QString()},
        {"xxC6yyC5", QStringLiteral("ab")}, // 0x61 ^ 167, 0x62 ^ 167
        {"xxc6yyc5", QStringLiteral("ab")}, // lower-case hex digits
        {"xxC6yyC", QStringLiteral("a")},   // an incomplete last group is ignored
        {"xxZZ", QString(QChar(80 ^ 167))}, // no hex pair: the byte 80
        {"xx+F", QString(QChar(80 ^ 167))}, // a sign is no hex digit
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecodeHexPassword(QString::fromLatin1(c.stored), 167), c.expected) << c.stored;
    EXPECT_EQ(DecodeHexPassword(QStringLiteral("xx00"), 0x41), QStringLiteral("A")); // the mask is a setting
}

TEST(PasswordSchemes, ShiftSchemeDecoding)
{
    EXPECT_EQ(DecodeShiftPassword(QStringLiteral("jl"), 7), QStringLiteral("ab")); // a+2+0+7, b+2+1+7
    EXPECT_EQ(DecodeShiftPassword(QStringLiteral("jm"), 6), QStringLiteral("bd"));
    EXPECT_EQ(DecodeShiftPassword(QString(21, QLatin1Char('z')), 7), QString());
    EXPECT_EQ(DecodeShiftPassword(QString(20, QLatin1Char('z')), 7).size(), 20);
}

TEST(PasswordSchemes, EncodersRoundTrip)
{
    for (const QString& password :
         {QStringLiteral("DEMO"), QStringLiteral("geheim!"), QStringLiteral("Äpfel ß")}) {
        EXPECT_EQ(DecodeHexPassword(EncodeHexPassword(password, 167), 167), password);
        EXPECT_EQ(DecodeShiftPassword(EncodeShiftPassword(password, 7), 7), password);
    }
}

// The mask and the offset come from the main INI file, so any int; bytes shift modulo 256.
TEST(PasswordSchemes, AnyIniValueIsAByteShift)
{
    const std::pair<int, int> equivalents[] = {
        {std::numeric_limits<int>::max(), 255},
        {std::numeric_limits<int>::min(), 0},
        {-1, 255},
        {256 + 7, 7},
    };
    for (const QString& password : {QStringLiteral("DEMO"), QString(20, QLatin1Char('\xff'))}) {
        for (const auto& [setting, shift] : equivalents) {
            EXPECT_EQ(EncodeShiftPassword(password, setting), EncodeShiftPassword(password, shift))
                << setting;
            EXPECT_EQ(DecodeShiftPassword(EncodeShiftPassword(password, setting), setting), password)
                << setting;
            EXPECT_EQ(DecodeHexPassword(EncodeHexPassword(password, setting), setting), password) << setting;
        }
    }
}

TEST(PasswordSchemes, DatabasePasswordChoosesFirstNonEmptyScheme)
{
    const PasswordSettings s;
    const QString hex = EncodeHexPassword(QStringLiteral("HEX"), s.mask);
    const QString shift = EncodeShiftPassword(QStringLiteral("SHIFT"), s.shift);
    EXPECT_EQ(DatabasePassword(hex, shift, QStringLiteral("plain"), s), QStringLiteral("HEX"));
    EXPECT_EQ(DatabasePassword(QString(), shift, QStringLiteral("plain"), s), QStringLiteral("SHIFT"));
    EXPECT_EQ(DatabasePassword(QString(), QString(), QStringLiteral("plain"), s), QStringLiteral("plain"));
    // DPW longer than 20 characters decodes to nothing, so the plain value is used.
    EXPECT_EQ(DatabasePassword(QStringLiteral("x"), QString(25, QLatin1Char('q')), QStringLiteral("p"), s),
              QStringLiteral("p"));
}

} // namespace
