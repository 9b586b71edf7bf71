#pragma once

#include <STEPSchema/STEPSchema_TessellatedItem.hpp>

namespace orvek::internal {

//! The tessellated faces and edges of a solid.
struct STEPSchema_TessellatedSolid : STEPSchema_TessellatedItem
{
    Base_Vector<boost::intrusive_ptr<STEPSchema_TessellatedStructuredItem>> items;
    std::optional<boost::intrusive_ptr<STEPSchema_ManifoldSolidBrep>> geometric_link;

    STEPSCHEMA_ENTITY(TessellatedSolid, "TESSELLATED_SOLID", "TSSSLD", (TessellatedItem), (items, geometric_link))
};

} // namespace orvek::internal
