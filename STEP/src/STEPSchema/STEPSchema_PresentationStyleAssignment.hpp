#pragma once

#include <STEPSchema/STEPSchema_FoundedItem.hpp>
#include <STEPSchema/STEPSchema_PresentationStyleSelect.hpp>

namespace orvek::internal {

//! The styles that apply together to an item.
struct STEPSchema_PresentationStyleAssignment : STEPSchema_FoundedItem
{
    Base_Vector<STEPSchema_PresentationStyleSelect> styles;

    STEPSCHEMA_ENTITY(PresentationStyleAssignment, "PRESENTATION_STYLE_ASSIGNMENT", "PRSTAS", (FoundedItem), (styles))
};

} // namespace orvek::internal
