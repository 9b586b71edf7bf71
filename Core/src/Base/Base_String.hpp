#pragma once

#include <Base/Base_Allocator.hpp>

#include <concepts>
#include <iosfwd>
#include <string>
#include <string_view>

namespace orvek {

//! UTF-8 bytes on the shared heap. Mixes freely with std::string and std::string_view.
class Base_String : public std::basic_string<char, std::char_traits<char>, Base_Allocator<char>>
{
public:
    using Bytes = std::basic_string<char, std::char_traits<char>, Base_Allocator<char>>;
    using Bytes::Bytes;

    Base_String() = default;
    Base_String(Bytes bytes) : Bytes(std::move(bytes)) {}
    Base_String(std::string_view text) : Bytes(text) {}
    Base_String(const std::string& text) : Bytes(text.data(), text.size()) {}

    const char* Data() const { return c_str(); }

    template <std::convertible_to<std::string_view> Text>
    bool operator==(const Text& other) const
    {
        return std::string_view(*this) == std::string_view(other);
    }
};

//! Hash of the containers keyed by text. With OrvekEqual, any kind of string can be looked up without a copy.
struct OrvekHash
{
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>()(text); }
};

struct OrvekEqual
{
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const noexcept { return a == b; }
};

} // namespace orvek

template <>
struct std::hash<orvek::Base_String> : orvek::OrvekHash
{
};
