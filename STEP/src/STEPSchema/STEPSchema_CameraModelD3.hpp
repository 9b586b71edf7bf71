#pragma once

#include <STEPSchema/STEPSchema_CameraModel.hpp>

namespace orvek::internal {

//! A camera that projects a three-dimensional model.
struct STEPSchema_CameraModelD3 : STEPSchema_CameraModel
{
    boost::intrusive_ptr<STEPSchema_Axis2Placement3d> view_reference_system;
    boost::intrusive_ptr<STEPSchema_ViewVolume> perspective_of_volume;

    STEPSCHEMA_ENTITY(CameraModelD3, "CAMERA_MODEL_D3", "CMMDD3", (CameraModel),
                      (view_reference_system, perspective_of_volume))
};

} // namespace orvek::internal
