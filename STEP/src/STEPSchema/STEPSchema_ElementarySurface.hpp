#pragma once

#include <STEPSchema/STEPSchema_Surface.hpp>

namespace orvek::internal {

//! An analytic surface placed by a coordinate system.
struct STEPSchema_ElementarySurface : STEPSchema_Surface
{
    boost::intrusive_ptr<STEPSchema_Axis2Placement3d> position;

    STEPSCHEMA_ENTITY(ElementarySurface, "ELEMENTARY_SURFACE", "ELMSRF", (Surface), (position))
};

} // namespace orvek::internal
