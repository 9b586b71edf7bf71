/*
 * Converts the inside of a quoted string to UTF-8. DecodeString copies plain ASCII directly and
 * gives the rest to a Decoder, which eats its text from the front, trying doubled characters
 * first, then escapes, then a raw character. The code page chosen by one escape stays in force for
 * later ones until the string ends.
 */
#include <P21RM/P21RM_Lexer.hpp>

#include <Base/Base_Unicode.hpp>

#include <Resource_Unicode.hxx>
#include <TCollection_ExtendedString.hxx>

#include <algorithm>
#include <charconv>

namespace orvek::internal::P21RM_Lexer {
namespace {

//! Undoes the escapes of one string. What is not a complete escape stands for itself, as do the backslashes of the
//! Windows paths that many writers leave undoubled.
class Decoder
{
public:
    explicit Decoder(std::string_view text) : myRest(text) {}

    Base_String Decode()
    {
        while (!myRest.empty()) {
            if (Take("''"))
                myResult += '\'';
            else if (Take("\\\\"))
                myResult += '\\';
            else if (!TakeEscape())
                TakeRaw();
        }
        // Moves the result out, so a Decoder serves for one string.
        return std::move(myResult);
    }

private:
    bool Take(std::string_view prefix)
    {
        if (!myRest.starts_with(prefix))
            return false;
        myRest.remove_prefix(prefix.size());
        return true;
    }

    std::optional<char32_t> TakeHex(std::size_t digits)
    {
        std::uint32_t value = 0;
        if (myRest.size() < digits)
            return std::nullopt;
        // Requires all the digits: for "4G", from_chars stops early and nothing is consumed. Eight
        // digits just fill the 32 bits.
        const char* end = myRest.data() + digits;
        if (std::from_chars(myRest.data(), end, value, 16).ptr != end)
            return std::nullopt;
        myRest.remove_prefix(digits);
        return value;
    }

    bool TakeEscape()
    {
        // The readers append to the result only once they are sure to succeed, so restoring the
        // text is enough to undo a failed escape. Its backslash then goes to TakeRaw.
        const std::string_view start = myRest;
        const bool taken = Take("\\X\\")    ? TakeLatin1()
                           : Take("\\X2\\") ? TakeUnicode(4)
                           : Take("\\X4\\") ? TakeUnicode(8)
                           : Take("\\S\\")  ? TakeUpperHalf()
                                            : Take("\\P") && TakePage();
        if (!taken)
            myRest = start;
        return taken;
    }

    bool TakeLatin1()
    {
        const auto code = TakeHex(2);
        // Latin-1 codes equal their code points: E9 becomes U+00E9.
        if (code)
            Base_Unicode::Append(*code, myResult);
        return code.has_value();
    }

    bool TakeUnicode(std::size_t digits)
    {
        // By way of UTF-16, since writers put surrogate pairs into \X2\ although the standard has none there.
        std::u16string units;
        while (const auto code = TakeHex(digits)) {
            if (*code <= 0xFFFF)
                units += static_cast<char16_t>(*code);
            else
                Base_Unicode::Append(*code, units);
        }
        // The loop stops at this terminator because a backslash is no hex digit. Joining the units
        // afterwards lets D83D and DE00 become the single character U+1F600.
        if (!Take("\\X0\\"))
            return false;
        for (std::u16string_view rest = units; !rest.empty();)
            Base_Unicode::Append(Base_Unicode::TakeUTF16(rest), myResult);
        return true;
    }

    bool TakePage()
    {
        if (myRest.size() < 2 || myRest[0] < 'A' || myRest[0] > 'I' || myRest[1] != '\\')
            return false;
        // Relies on the enumerators for ISO 8859-1 to 8859-9 being consecutive: "B" selects
        // 8859-2.
        myPage = static_cast<Resource_FormatType>(Resource_FormatType_iso8859_1 + (myRest[0] - 'A'));
        myRest.remove_prefix(2);
        return true;
    }

    bool TakeUpperHalf()
    {
        if (myRest.empty())
            return false;
        // Setting the high bit turns "i" (0x69) into 0xE9. A quote gives 0xA7 and may be doubled,
        // in which case both characters are consumed. The zero ends the C string that the
        // converter expects.
        const char byte[] = {static_cast<char>(myRest.front() | 0x80), '\0'};
        if (!Take("''"))
            myRest.remove_prefix(1);

        TCollection_ExtendedString converted;
        Resource_Unicode::ConvertFormatToUnicode(myPage, byte, converted);
        Base_Unicode::Append(converted.IsEmpty() ? Base_Unicode::kReplacement : converted.Value(1), myResult);
        return true;
    }

    //! UTF-8 where the bytes form it, else Latin-1.
    void TakeRaw()
    {
        // Kept before TakeUTF8 moves the text, as the fallback is this byte's value as a code
        // point.
        const auto byte = static_cast<unsigned char>(myRest.front());
        const auto code = Base_Unicode::TakeUTF8(myRest);
        if (!code)
            myRest.remove_prefix(1);
        Base_Unicode::Append(code.value_or(byte), myResult);
    }

    std::string_view myRest;
    Base_String myResult;
    Resource_FormatType myPage = Resource_FormatType_iso8859_1;
};

} // namespace

Base_String DecodeString(std::string_view text)
{
    // The parameter must be unsigned: as a signed char, bytes from 0x80 up would be negative and
    // pass as ASCII.
    const auto isPlain = [](unsigned char c) { return c < 0x80 && c != '\\' && c != '\''; };
    return std::all_of(text.begin(), text.end(), isPlain) ? Base_String(text) : Decoder(text).Decode();
}

} // namespace orvek::internal::P21RM_Lexer
