#pragma once

#include <STEPSchema/STEPSchema_FillStyleSelect.hpp>
#include <STEPSchema/STEPSchema_FoundedItem.hpp>

namespace orvek::internal {

//! The way in which areas are filled.
struct STEPSchema_FillAreaStyle : STEPSchema_FoundedItem
{
    Base_String name;
    Base_Vector<STEPSchema_FillStyleSelect> fill_styles;

    STEPSCHEMA_ENTITY(FillAreaStyle, "FILL_AREA_STYLE", "FLARST", (FoundedItem), (name, fill_styles))
};

} // namespace orvek::internal
