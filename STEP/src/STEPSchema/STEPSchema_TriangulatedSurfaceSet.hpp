#pragma once

#include <STEPSchema/STEPSchema_TessellatedSurfaceSet.hpp>

namespace orvek::internal {

//! A tessellated surface set made of single triangles.
struct STEPSchema_TriangulatedSurfaceSet : STEPSchema_TessellatedSurfaceSet
{
    Base_Vector<int> pnindex;
    Base_Vector<Base_Vector<int>> triangles;

    STEPSCHEMA_ENTITY(TriangulatedSurfaceSet, "TRIANGULATED_SURFACE_SET", "TRSRST", (TessellatedSurfaceSet),
                      (pnindex, triangles))
};

} // namespace orvek::internal
