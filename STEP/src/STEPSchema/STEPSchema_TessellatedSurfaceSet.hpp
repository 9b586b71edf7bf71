#pragma once

#include <STEPSchema/STEPSchema_TessellatedItem.hpp>

namespace orvek::internal {

//! The points and normals of a mesh without topology.
struct STEPSchema_TessellatedSurfaceSet : STEPSchema_TessellatedItem
{
    boost::intrusive_ptr<STEPSchema_CoordinatesList> coordinates;
    int pnmax = 0;
    Base_Vector<Base_Vector<double>> normals;

    STEPSCHEMA_ENTITY(TessellatedSurfaceSet, "TESSELLATED_SURFACE_SET", "TSSRST", (TessellatedItem),
                      (coordinates, pnmax, normals))
};

} // namespace orvek::internal
