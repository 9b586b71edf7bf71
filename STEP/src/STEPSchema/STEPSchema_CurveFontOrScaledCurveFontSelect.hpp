#pragma once

#include <STEPSchema/STEPSchema_Select.hpp>

namespace orvek::internal {

//! The line pattern of a curve style; it is carried along but never interpreted.
struct STEPSchema_CurveFontOrScaledCurveFontSelect : P21Schema_BaseSelect
{
    using P21Schema_BaseSelect::P21Schema_BaseSelect;
};

} // namespace orvek::internal
