#pragma once

#include <STEPSchema/STEPSchema_GeometricRepresentationItem.hpp>

namespace orvek::internal {

//! A direction given by ratios that need not be normalised.
struct STEPSchema_Direction : STEPSchema_GeometricRepresentationItem
{
    Base_Vector<double> direction_ratios;

    STEPSCHEMA_ENTITY(Direction, "DIRECTION", "DRCTN", (GeometricRepresentationItem), (direction_ratios))
};

} // namespace orvek::internal
