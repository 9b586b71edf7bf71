#pragma once

#include <STEPSchema/STEPSchema_GeometricRepresentationItem.hpp>

namespace orvek::internal {

//! The root of the axes and coordinate systems.
struct STEPSchema_Placement : STEPSchema_GeometricRepresentationItem
{
    boost::intrusive_ptr<STEPSchema_CartesianPoint> location;

    STEPSCHEMA_ENTITY(Placement, "PLACEMENT", "PLCMNT", (GeometricRepresentationItem), (location))
};

} // namespace orvek::internal
