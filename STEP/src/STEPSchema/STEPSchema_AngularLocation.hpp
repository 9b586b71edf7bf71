/*
 * Extends a dimensional location by the choice of angle, which starts as the enumeration's zero
 * value rather than indeterminate.
 */
#pragma once

#include <STEPSchema/STEPSchema_AngleRelator.hpp>
#include <STEPSchema/STEPSchema_DimensionalLocation.hpp>

namespace orvek::internal {

//! The angle between two features.
struct STEPSchema_AngularLocation : STEPSchema_DimensionalLocation
{
    STEPSchema_AngleRelator angle_selection{};

    STEPSCHEMA_ENTITY(AngularLocation, "ANGULAR_LOCATION", "ANGLCT", (DimensionalLocation), (angle_selection))
};

} // namespace orvek::internal
