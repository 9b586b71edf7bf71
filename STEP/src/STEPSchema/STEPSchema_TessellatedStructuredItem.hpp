#pragma once

#include <STEPSchema/STEPSchema_TessellatedItem.hpp>

namespace orvek::internal {

//! A tessellated item that stands for a face, an edge or a vertex.
struct STEPSchema_TessellatedStructuredItem : STEPSchema_TessellatedItem
{
    STEPSCHEMA_ENTITY(TessellatedStructuredItem, "TESSELLATED_STRUCTURED_ITEM", "TSSTIT", (TessellatedItem), ())
};

} // namespace orvek::internal
