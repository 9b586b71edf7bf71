#pragma once

#include <STEPSchema/STEPSchema_GeometricRepresentationItem.hpp>

namespace orvek::internal {

//! The root of all tessellated geometry.
struct STEPSchema_TessellatedItem : STEPSchema_GeometricRepresentationItem
{
    STEPSCHEMA_ENTITY(TessellatedItem, "TESSELLATED_ITEM", "TSSITM", (GeometricRepresentationItem), ())
};

} // namespace orvek::internal
