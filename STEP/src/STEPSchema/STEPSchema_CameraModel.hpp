#pragma once

#include <STEPSchema/STEPSchema_GeometricRepresentationItem.hpp>

namespace orvek::internal {

//! A way of projecting a model into a view.
struct STEPSchema_CameraModel : STEPSchema_GeometricRepresentationItem
{
    STEPSCHEMA_ENTITY(CameraModel, "CAMERA_MODEL", "CMRMDL", (GeometricRepresentationItem), ())
};

} // namespace orvek::internal
