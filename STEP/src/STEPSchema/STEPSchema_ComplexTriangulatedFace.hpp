#pragma once

#include <STEPSchema/STEPSchema_TessellatedFace.hpp>

namespace orvek::internal {

//! A tessellated face made of triangle strips and fans.
struct STEPSchema_ComplexTriangulatedFace : STEPSchema_TessellatedFace
{
    Base_Vector<int> pnindex;
    Base_Vector<Base_Vector<int>> triangle_strips;
    Base_Vector<Base_Vector<int>> triangle_fans;

    STEPSCHEMA_ENTITY(ComplexTriangulatedFace, "COMPLEX_TRIANGULATED_FACE", "CMTRFC", (TessellatedFace),
                      (pnindex, triangle_strips, triangle_fans))
};

} // namespace orvek::internal
