#pragma once

#include <STEPSchema/STEPSchema_FoundedItem.hpp>
#include <STEPSchema/STEPSchema_MarkerSelect.hpp>
#include <STEPSchema/STEPSchema_SizeSelect.hpp>

namespace orvek::internal {

//! The marker, size and colour with which points are drawn.
struct STEPSchema_PointStyle : STEPSchema_FoundedItem
{
    Base_String name;
    std::optional<STEPSchema_MarkerSelect> marker;
    std::optional<STEPSchema_SizeSelect> marker_size;
    std::optional<boost::intrusive_ptr<STEPSchema_Colour>> marker_colour;

    STEPSCHEMA_ENTITY(PointStyle, "POINT_STYLE", "PNTSTY", (FoundedItem), (name, marker, marker_size, marker_colour))
};

} // namespace orvek::internal
