#pragma once

#include <STEPSchema/STEPSchema_GeometricRepresentationItem.hpp>

namespace orvek::internal {

//! A surface model made of connected face sets.
struct STEPSchema_FaceBasedSurfaceModel : STEPSchema_GeometricRepresentationItem
{
    Base_Vector<boost::intrusive_ptr<STEPSchema_ConnectedFaceSet>> fbsm_faces;

    STEPSCHEMA_ENTITY(FaceBasedSurfaceModel, "FACE_BASED_SURFACE_MODEL", "FBSM", (GeometricRepresentationItem),
                      (fbsm_faces))
};

} // namespace orvek::internal
