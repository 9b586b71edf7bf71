#pragma once

#include <STEPSchema/STEPSchema_CurveFontOrScaledCurveFontSelect.hpp>
#include <STEPSchema/STEPSchema_FoundedItem.hpp>
#include <STEPSchema/STEPSchema_SizeSelect.hpp>

namespace orvek::internal {

//! The font, width and colour with which curves are drawn.
struct STEPSchema_CurveStyle : STEPSchema_FoundedItem
{
    Base_String name;
    std::optional<STEPSchema_CurveFontOrScaledCurveFontSelect> curve_font;
    std::optional<STEPSchema_SizeSelect> curve_width;
    std::optional<boost::intrusive_ptr<STEPSchema_Colour>> curve_colour;

    STEPSCHEMA_ENTITY(CurveStyle, "CURVE_STYLE", "CRVSTY", (FoundedItem), (name, curve_font, curve_width, curve_colour))
};

} // namespace orvek::internal
