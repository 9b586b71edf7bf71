#pragma once

namespace orvek::internal {

//! The content of a typed value, such as the 2.5 of LENGTH_MEASURE(2.5).
template <class T>
struct P21Schema_ValueEntity
{
    using ValueType = T;

    T value{};
};

} // namespace orvek::internal
