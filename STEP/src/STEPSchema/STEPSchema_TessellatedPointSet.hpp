/*
 * Picks points by integer index from a coordinates list held by pointer, so the coordinates
 * themselves are not stored in this struct.
 */
#pragma once

#include <STEPSchema/STEPSchema_TessellatedItem.hpp>

namespace orvek::internal {

//! Points chosen from a coordinates list.
struct STEPSchema_TessellatedPointSet : STEPSchema_TessellatedItem
{
    boost::intrusive_ptr<STEPSchema_CoordinatesList> coordinates;
    Base_Vector<int> pnindices;

    STEPSCHEMA_ENTITY(TessellatedPointSet, "TESSELLATED_POINT_SET", "TSPNST", (TessellatedItem),
                      (coordinates, pnindices))
};

} // namespace orvek::internal
