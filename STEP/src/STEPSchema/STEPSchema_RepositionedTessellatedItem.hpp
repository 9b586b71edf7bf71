#pragma once

#include <STEPSchema/STEPSchema_TessellatedItem.hpp>

namespace orvek::internal {

//! A tessellated item moved to a placement.
struct STEPSchema_RepositionedTessellatedItem : STEPSchema_TessellatedItem
{
    boost::intrusive_ptr<STEPSchema_Axis2Placement3d> location;

    STEPSCHEMA_ENTITY(RepositionedTessellatedItem, "REPOSITIONED_TESSELLATED_ITEM", "RPTSIT", (TessellatedItem),
                      (location))
};

} // namespace orvek::internal
