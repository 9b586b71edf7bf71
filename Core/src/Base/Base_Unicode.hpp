#pragma once

#include <Base/Base_String.hpp>

#include <optional>

//! Code points to and from UTF-8 and UTF-16.
namespace orvek::internal::Base_Unicode {

constexpr char32_t kReplacement = 0xFFFD;

//! Removes the first code point from a text that is not empty. A malformed sequence gives nothing and stays in place.
ORVEK_CORE_EXPORT std::optional<char32_t> TakeUTF8(std::string_view& text);

//! Removes the first code point from a text that is not empty. A lone surrogate is returned as it is.
ORVEK_CORE_EXPORT char32_t TakeUTF16(std::u16string_view& text);

//! What is no Unicode scalar value is appended as kReplacement.
ORVEK_CORE_EXPORT void Append(char32_t code, Base_String& utf8);
ORVEK_CORE_EXPORT void Append(char32_t code, std::u16string& utf16);

} // namespace orvek::internal::Base_Unicode
