#pragma once

#include <STEPSchema/STEPSchema_AngleRelator.hpp>
#include <STEPSchema/STEPSchema_DimensionalSize.hpp>

namespace orvek::internal {

//! The angle that one feature spans.
struct STEPSchema_AngularSize : STEPSchema_DimensionalSize
{
    STEPSchema_AngleRelator angle_selection{};

    STEPSCHEMA_ENTITY(AngularSize, "ANGULAR_SIZE", "ANGSZ", (DimensionalSize), (angle_selection))
};

} // namespace orvek::internal
