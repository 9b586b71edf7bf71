#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace orvek::internal {

//! The Part 21 names of an enumeration declared with STEPSCHEMA_ENUM, indexed by value.
template <class E>
inline constexpr auto STEPSchema_EnumNames = [] {
    constexpr std::string_view list = STEPSchema_Enumerators(E{});
    std::array<std::string_view, std::count(list.begin(), list.end(), ',') + 1> names;
    std::size_t position = 0;
    for (std::string_view& name : names) {
        const std::size_t begin = list.find_first_not_of(", ", position);
        position = list.find(',', begin);
        name = list.substr(begin, position - begin);
    }
    return names;
}();

//! Recognises the names of an enumeration.
template <class E>
struct STEPSchema_EnumParser
{
    //! The value with the longest name that begins the text, after any full stops: ".T." and ".TRUE." both give the
    //! LOGICAL T. Nothing when no name does; case matters.
    static constexpr std::optional<E> Parse(std::string_view text)
    {
        text.remove_prefix(std::min(text.find_first_not_of('.'), text.size()));

        std::optional<E> result;
        std::size_t longest = 0;
        for (std::size_t value = 0; value < STEPSchema_EnumNames<E>.size(); ++value) {
            const std::string_view name = STEPSchema_EnumNames<E>[value];
            if (name.size() > longest && text.starts_with(name)) {
                result = static_cast<E>(value);
                longest = name.size();
            }
        }
        return result;
    }
};

//! Gives the names of an enumeration.
template <class E>
struct STEPSchema_EnumGenerator
{
    //! The name without full stops; empty for a value that is no enumerator.
    static constexpr std::string_view Name(E value)
    {
        const auto index = static_cast<std::size_t>(value);
        return index < STEPSchema_EnumNames<E>.size() ? STEPSchema_EnumNames<E>[index] : std::string_view();
    }
};

} // namespace orvek::internal
