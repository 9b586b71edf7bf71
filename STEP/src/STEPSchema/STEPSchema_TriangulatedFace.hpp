#pragma once

#include <STEPSchema/STEPSchema_TessellatedFace.hpp>

namespace orvek::internal {

//! A tessellated face made of single triangles.
struct STEPSchema_TriangulatedFace : STEPSchema_TessellatedFace
{
    Base_Vector<int> pnindex;
    Base_Vector<Base_Vector<int>> triangles;

    STEPSCHEMA_ENTITY(TriangulatedFace, "TRIANGULATED_FACE", "TRNFC", (TessellatedFace), (pnindex, triangles))
};

} // namespace orvek::internal
