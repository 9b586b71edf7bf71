#pragma once

#include <STEPSchema/STEPSchema_FaceBound.hpp>

namespace orvek::internal {

//! The boundary that encloses all others of its face.
struct STEPSchema_FaceOuterBound : STEPSchema_FaceBound
{
    STEPSCHEMA_ENTITY(FaceOuterBound, "FACE_OUTER_BOUND", "FCOTBN", (FaceBound), ())
};

} // namespace orvek::internal
