#pragma once

#include <STEPSchema/STEPSchema_Point.hpp>

namespace orvek::internal {

//! A point given by its coordinates, normally two or three.
struct STEPSchema_CartesianPoint : STEPSchema_Point
{
    Base_Vector<double> coordinates;

    STEPSCHEMA_ENTITY(CartesianPoint, "CARTESIAN_POINT", "CRTPNT", (Point), (coordinates))
};

} // namespace orvek::internal
