#pragma once

#include <STEPSchema/STEPSchema_GeometricRepresentationItem.hpp>

namespace orvek::internal {

//! The root of all solids.
struct STEPSchema_SolidModel : STEPSchema_GeometricRepresentationItem
{
    STEPSCHEMA_ENTITY(SolidModel, "SOLID_MODEL", "SLDMDL", (GeometricRepresentationItem), ())
};

} // namespace orvek::internal
