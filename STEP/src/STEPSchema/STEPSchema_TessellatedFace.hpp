#pragma once

#include <STEPSchema/STEPSchema_FaceOrSurface.hpp>
#include <STEPSchema/STEPSchema_TessellatedStructuredItem.hpp>

namespace orvek::internal {

//! The points and normals of a mesh that stands for a face.
struct STEPSchema_TessellatedFace : STEPSchema_TessellatedStructuredItem
{
    boost::intrusive_ptr<STEPSchema_CoordinatesList> coordinates;
    int pnmax = 0;
    Base_Vector<Base_Vector<double>> normals;
    std::optional<STEPSchema_FaceOrSurface> geometric_link;

    STEPSCHEMA_ENTITY(TessellatedFace, "TESSELLATED_FACE", "TSSFC", (TessellatedStructuredItem),
                      (coordinates, pnmax, normals, geometric_link))
};

} // namespace orvek::internal
