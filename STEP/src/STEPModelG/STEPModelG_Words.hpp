#pragma once

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace orvek::internal {

//! Whether the text contains each of the words, in any case and whatever the locale. The words are in lower case.
inline bool Mentions(std::string_view text, std::initializer_list<std::string_view> words)
{
    const auto matches = [](char c, char lower) { return (c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) == lower; };
    return std::all_of(words.begin(), words.end(), [&](std::string_view word) {
        return std::search(text.begin(), text.end(), word.begin(), word.end(), matches) != text.end();
    });
}

} // namespace orvek::internal
