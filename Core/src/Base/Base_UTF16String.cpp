#include <Base/Base_UTF16String.hpp>

#include <Base/Base_Unicode.hpp>

#include <TCollection_ExtendedString.hxx>

#include <ostream>

namespace orvek {

using namespace internal;

Base_UTF16String::Base_UTF16String(std::string_view utf8)
{
    myUnits.reserve(utf8.size());
    while (!utf8.empty()) {
        const auto code = Base_Unicode::TakeUTF8(utf8);
        if (!code)
            utf8.remove_prefix(1);
        Base_Unicode::Append(code.value_or(Base_Unicode::kReplacement), myUnits);
    }
}

Base_UTF16String::Base_UTF16String(const std::filesystem::path& path)
{
    const std::u8string utf8 = path.u8string();
    *this = std::string(utf8.begin(), utf8.end());
}

Base_UTF16String::Base_UTF16String(const TCollection_ExtendedString& text)
    : myUnits(text.ToExtString(), static_cast<std::size_t>(text.Length()))
{
}

Base_String Base_UTF16String::ToUTF8() const
{
    Base_String utf8;
    utf8.reserve(myUnits.size());
    for (std::u16string_view rest = myUnits; !rest.empty();)
        Base_Unicode::Append(Base_Unicode::TakeUTF16(rest), utf8);
    return utf8;
}

std::filesystem::path Base_UTF16String::ToPath() const
{
    const Base_String utf8 = ToUTF8();
    return std::u8string(utf8.begin(), utf8.end());
}

TCollection_ExtendedString Base_UTF16String::ToExtendedString() const
{
    return TCollection_ExtendedString(myUnits.c_str());
}

std::ostream& Base_UTF16String::Print(std::ostream& stream) const
{
    return stream << ToUTF8();
}

} // namespace orvek
