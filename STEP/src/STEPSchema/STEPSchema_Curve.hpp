#pragma once

#include <STEPSchema/STEPSchema_GeometricRepresentationItem.hpp>

namespace orvek::internal {

//! The root of all curves.
struct STEPSchema_Curve : virtual STEPSchema_GeometricRepresentationItem
{
    STEPSCHEMA_ENTITY(Curve, "CURVE", "CURVE", (GeometricRepresentationItem), ())
};

} // namespace orvek::internal
