#pragma once

#include <STEPSchema/STEPSchema_TessellatedItem.hpp>

namespace orvek::internal {

//! The points that tessellated items refer to by index, counted from 1.
struct STEPSchema_CoordinatesList : STEPSchema_TessellatedItem
{
    int npoints = 0;
    Base_Vector<Base_Vector<double>> position_coords;

    STEPSCHEMA_ENTITY(CoordinatesList, "COORDINATES_LIST", "CRDLST", (TessellatedItem), (npoints, position_coords))
};

} // namespace orvek::internal
