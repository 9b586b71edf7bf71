#pragma once

#include <STEPSchema/STEPSchema_TessellatedSurfaceSet.hpp>

namespace orvek::internal {

//! A tessellated surface set made of triangle strips and fans.
struct STEPSchema_ComplexTriangulatedSurfaceSet : STEPSchema_TessellatedSurfaceSet
{
    Base_Vector<int> pnindex;
    Base_Vector<Base_Vector<int>> triangle_strips;
    Base_Vector<Base_Vector<int>> triangle_fans;

    STEPSCHEMA_ENTITY(ComplexTriangulatedSurfaceSet, "COMPLEX_TRIANGULATED_SURFACE_SET", "CTSS",
                      (TessellatedSurfaceSet), (pnindex, triangle_strips, triangle_fans))
};

} // namespace orvek::internal
