/*
 * Formats reals and strings as values of a STEP file and compares the exact text. Fixed cases pin
 * down the notation, and random reals check that the text has the right form and loses nothing
 * when read back. Values that the notation cannot express must throw.
 */
#include <P21WM/P21WM_FormatterHelper.hpp>

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>
#include <regex>

namespace orvek::internal {
namespace {

template <class Value>
std::string TextOf(const Value& value)
{
    Base_String out;
    P21WM_FormatterHelper::Format(value, out);
    return std::string(out);
}

TEST(ValueText, RealsAreShortWithAPointAndACapitalE)
{
    // The point stays even without decimals and the exponent has at least two digits. Digits go as
    // far as reading back needs: one for 5e-324, 17 for the smallest normal number.
    const std::pair<double, const char*> cases[] = {
        {0.0, "0."},
        {-25.0, "-25."},
        {0.1, "0.1"},
        {1e-7, "1.E-07"},
        {1.5e300, "1.5E+300"},
        {5e-324, "5.E-324"},
        {-std::numeric_limits<double>::min(), "-2.2250738585072014E-308"},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(TextOf(value), expected);
}

TEST(ValueText, EveryRealIsWellFormedAndReadsBackExactly)
{
    const std::regex real(R"(-?\d+\.\d*(E[-+]\d+)?)");
    // The fixed seed repeats the same values on every run.
    std::mt19937_64 random(1);
    for (int i = 0; i < 20000; ++i) {
        // Random bits reach all magnitudes, subnormal ones included; about one pattern in 2048 is
        // infinite or not a number and is skipped.
        const auto value = std::bit_cast<double>(random());
        if (!std::isfinite(value))
            continue;
        const std::string text = TextOf(value);
        ASSERT_TRUE(std::regex_match(text, real)) << text;
        ASSERT_EQ(std::strtod(text.c_str(), nullptr), value) << text;
    }
}

TEST(ValueText, RealsThatAreNotFiniteAreRefused)
{
    EXPECT_THROW(TextOf(std::numeric_limits<double>::quiet_NaN()), P21WM_FormatError);
    EXPECT_THROW(TextOf(-std::numeric_limits<double>::infinity()), P21WM_FormatError);
}

TEST(ValueText, StringsBecomePureAscii)
{
    // Neighbouring characters share one escape, with four hex digits each after X2 and eight after
    // X4: "öß" gives 00F600DF. The explicit length 4 keeps the null character inside the string. A
    // byte that is not valid UTF-8 is written as the character of that code, E4 as 00E4.
    const std::pair<Base_String, const char*> cases[] = {
        {"", "''"},
        {R"(it's a\b)", R"('it''s a\\b')"},
        {"Größe", R"('Gr\X2\00F600DF\X0\e')"},
        {"球🔩", R"('\X2\7403\X0\\X4\0001F529\X0\')"},
        {Base_String("a\n\0\x7F", 4), R"('a\X2\000A0000007F\X0\')"},
        {"\xE4!", R"('\X2\00E4\X0\!')"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(TextOf(text), expected);
}

} // namespace
} // namespace orvek::internal
