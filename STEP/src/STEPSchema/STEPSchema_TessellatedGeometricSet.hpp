/*
 * Groups tessellated items through pointers to their common base; as the group derives from that
 * base too, groups can be nested.
 */
#pragma once

#include <STEPSchema/STEPSchema_TessellatedItem.hpp>

namespace orvek::internal {

//! A group of tessellated items.
struct STEPSchema_TessellatedGeometricSet : STEPSchema_TessellatedItem
{
    Base_Vector<boost::intrusive_ptr<STEPSchema_TessellatedItem>> children;

    STEPSCHEMA_ENTITY(TessellatedGeometricSet, "TESSELLATED_GEOMETRIC_SET", "TSGMST", (TessellatedItem), (children))
};

} // namespace orvek::internal
