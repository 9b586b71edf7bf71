#pragma once

#include <STEPSchema/STEPSchema_TessellatedItem.hpp>

namespace orvek::internal {

//! Polylines through the points of a coordinates list.
struct STEPSchema_TessellatedCurveSet : STEPSchema_TessellatedItem
{
    boost::intrusive_ptr<STEPSchema_CoordinatesList> coordinates;
    Base_Vector<Base_Vector<int>> line_strips;

    STEPSCHEMA_ENTITY(TessellatedCurveSet, "TESSELLATED_CURVE_SET", "TSCRST", (TessellatedItem),
                      (coordinates, line_strips))
};

} // namespace orvek::internal
