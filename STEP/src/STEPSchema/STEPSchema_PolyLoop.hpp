#pragma once

#include <STEPSchema/STEPSchema_GeometricRepresentationItem.hpp>
#include <STEPSchema/STEPSchema_Loop.hpp>

namespace orvek::internal {

//! A loop that is a planar polygon.
struct STEPSchema_PolyLoop : STEPSchema_Loop, STEPSchema_GeometricRepresentationItem
{
    Base_Vector<boost::intrusive_ptr<STEPSchema_CartesianPoint>> polygon;

    STEPSCHEMA_ENTITY(PolyLoop, "POLY_LOOP", "PLYLP", (Loop, GeometricRepresentationItem), (polygon))
};

} // namespace orvek::internal
