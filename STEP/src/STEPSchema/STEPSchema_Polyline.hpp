#pragma once

#include <STEPSchema/STEPSchema_BoundedCurve.hpp>

namespace orvek::internal {

//! Straight segments through a list of points.
struct STEPSchema_Polyline : STEPSchema_BoundedCurve
{
    Base_Vector<boost::intrusive_ptr<STEPSchema_CartesianPoint>> points;

    STEPSCHEMA_ENTITY(Polyline, "POLYLINE", "PLYLN", (BoundedCurve), (points))
};

} // namespace orvek::internal
