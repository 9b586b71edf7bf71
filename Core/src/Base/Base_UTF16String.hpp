#pragma once

#include <Base/Base_String.hpp>

#include <compare>
#include <filesystem>
#include <iosfwd>

class TCollection_ExtendedString;

namespace orvek {

//! The text of names and paths. Narrow text is always taken as UTF-8, whatever the locale; a malformed byte becomes
//! U+FFFD. Comparison is exact.
//!
//!     Base_UTF16String name = "Gehäuse";
//!     std::cout << name + ".stp";
class ORVEK_CORE_EXPORT Base_UTF16String
{
public:
    Base_UTF16String() = default;
    Base_UTF16String(std::string_view utf8);
    Base_UTF16String(const char* utf8) : Base_UTF16String(std::string_view(utf8 ? utf8 : "")) {}
    Base_UTF16String(const std::string& utf8) : Base_UTF16String(std::string_view(utf8)) {}
    Base_UTF16String(const Base_String& utf8) : Base_UTF16String(std::string_view(utf8)) {}
    Base_UTF16String(std::u16string units) : myUnits(std::move(units)) {}
    Base_UTF16String(const char16_t* units) : myUnits(units ? units : u"") {}
    Base_UTF16String(const std::filesystem::path& path);
    explicit Base_UTF16String(const TCollection_ExtendedString& text);

    bool IsEmpty() const { return myUnits.empty(); }
    std::size_t Length() const { return myUnits.size(); }
    const std::u16string& Units() const { return myUnits; }

    Base_String ToUTF8() const;
    std::filesystem::path ToPath() const;
    TCollection_ExtendedString ToExtendedString() const;

    Base_UTF16String& operator+=(const Base_UTF16String& other)
    {
        myUnits += other.myUnits;
        return *this;
    }

    friend Base_UTF16String operator+(const Base_UTF16String& a, const Base_UTF16String& b)
    {
        return a.myUnits + b.myUnits;
    }
    friend bool operator==(const Base_UTF16String&, const Base_UTF16String&) = default;
    friend std::strong_ordering operator<=>(const Base_UTF16String&, const Base_UTF16String&) = default;

    //! Writes UTF-8.
    friend std::ostream& operator<<(std::ostream& stream, const Base_UTF16String& text) { return text.Print(stream); }

private:
    std::ostream& Print(std::ostream& stream) const;

    std::u16string myUnits;
};

struct Base_UTF16StringHash
{
    std::size_t operator()(const Base_UTF16String& text) const noexcept
    {
        return std::hash<std::u16string>()(text.Units());
    }
};

} // namespace orvek
