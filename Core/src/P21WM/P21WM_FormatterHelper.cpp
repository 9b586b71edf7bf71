/*
 * Turns single values into Part 21 text, appended to the caller's string. Text literals are read
 * one code point at a time and pass through three steps that choose the encoding, open or close
 * its run and write the character. Entities become a reference, a typed value written in place
 * through the context's applier, or "$".
 */
#include <P21WM/P21WM_FormatterHelper.hpp>

#include <Base/Base_Unicode.hpp>
#include <P21Base/P21Base_ExportModel.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace orvek::internal {

namespace {

//! Holds any double or 64-bit integer, and a character more.
constexpr std::size_t kNumberLength = 32;

template <class Integer>
void AppendInteger(Integer value, Base_String& out)
{
    char text[kNumberLength];
    // to_chars writes no closing zero, so the length comes from the pointer it returns.
    const char* end = std::to_chars(text, text + kNumberLength, value).ptr;
    out.append(text, static_cast<std::size_t>(end - text));
}

char32_t TakeCodePoint(std::string_view& text)
{
    const auto firstByte = static_cast<unsigned char>(text.front());
    if (firstByte >= 0x80) {
        if (const auto code = Base_Unicode::TakeUTF8(text))
            return *code;
    }
    // Reached for ASCII and for a byte that does not decode, which stands for its own value: a
    // lone E9 becomes U+00E9.
    text.remove_prefix(1);
    return firstByte;
}

//! The hexadecimal digits that a character takes in a literal: none if it stands for itself, else those of \X2\ or
//! \X4\.
int HexDigitsFor(char32_t code)
{
    if (code >= ' ' && code <= '~')
        return 0;
    return code <= 0xFFFF ? 4 : 8;
}

void SwitchEncoding(int fromDigits, int toDigits, Base_String& out)
{
    if (fromDigits == toDigits)
        return;
    // A run is closed before the next one opens, so going from four to eight digits writes
    // \X0\\X4\.
    if (fromDigits != 0)
        out += "\\X0\\";
    if (toDigits != 0)
        out += toDigits == 4 ? "\\X2\\" : "\\X4\\";
}

void AppendCharacter(char32_t code, int hexDigits, Base_String& out)
{
    // Quote and backslash have a meaning of their own inside a literal, so they are doubled: it's
    // becomes 'it''s'.
    if (hexDigits == 0)
        out.append(code == '\'' || code == '\\' ? 2 : 1, static_cast<char>(code));
    for (int digit = hexDigits - 1; digit >= 0; --digit)
        out += "0123456789ABCDEF"[(code >> (4 * digit)) & 0xF];
}

} // namespace

void P21WM_FormatterHelper::Format(double value, Base_String& out)
{
    if (!std::isfinite(value))
        throw P21WM_FormatError("holds a number that is not finite");

    char text[kNumberLength];
    // The limit keeps one character free for the point inserted below.
    char* end = std::to_chars(text, text + kNumberLength - 1, value).ptr;
    char* exponent = std::find(text, end, 'e');
    if (exponent != end)
        *exponent = 'E';
    // A real needs a point before its exponent: 1e+05 is 1E+05 by now and becomes 1.E+05 by moving
    // the exponent one place to the right.
    if (std::find(text, exponent, '.') == exponent) {
        std::copy_backward(exponent, end, end + 1);
        *exponent = '.';
        ++end;
    }
    out.append(text, static_cast<std::size_t>(end - text));
}

void P21WM_FormatterHelper::Format(int value, Base_String& out)
{
    AppendInteger(value, out);
}

void P21WM_FormatterHelper::Format(bool value, Base_String& out)
{
    out += value ? ".T." : ".F.";
}

void P21WM_FormatterHelper::Format(const Base_String& text, Base_String& out)
{
    out += '\'';
    int openDigits = 0;
    // The text aéb gives 'a\X2\00E9\X0\b'; neighbours of the same width share one run.
    for (std::string_view rest = text; !rest.empty();) {
        const char32_t code = TakeCodePoint(rest);
        const int digits = HexDigitsFor(code);
        SwitchEncoding(openDigits, digits, out);
        AppendCharacter(code, digits, out);
        openDigits = digits;
    }
    SwitchEncoding(openDigits, 0, out);
    out += '\'';
}

void P21WM_FormatterHelper::Format(const P21Schema_BaseEntity* entity, Base_String& out,
                                   const P21WM_FormatterContext& context)
{
    if (!entity)
        out += '$';
    else if (const std::uint64_t number = context.model.NumberOf(*entity))
        FormatInstanceName(number, out);
    else if (entity->Type().kind == P21Schema_EntityKind::TypedValue)
        context.applier.Apply(*entity, out, context, true);
    else
        throw P21WM_FormatError("refers to a " + entity->Label() + " that is not in the file");
}

void P21WM_FormatterHelper::FormatEnum(std::string_view name, Base_String& out)
{
    if (name.empty())
        throw P21WM_FormatError("holds a value outside its enumeration");
    out.append(1, '.').append(name) += '.';
}

void P21WM_FormatterHelper::FormatInstanceName(std::uint64_t number, Base_String& out)
{
    out += '#';
    AppendInteger(number, out);
}

} // namespace orvek::internal
