#pragma once

#include <cstdint>

// clang-format off

//! Declares an enumeration whose enumerators are its Part 21 names, in EXPRESS order.
//! STEPSchema_EnumCodec.hpp converts between the values and the names.
#define STEPSCHEMA_ENUM(Name, ...)                                                                                     \
    enum class STEPSchema_##Name : std::int32_t { __VA_ARGS__ };                                                       \
    constexpr const char* STEPSchema_Enumerators(STEPSchema_##Name) { return #__VA_ARGS__; }

// clang-format on
