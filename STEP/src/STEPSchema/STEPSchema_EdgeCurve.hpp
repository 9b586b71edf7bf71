#pragma once

#include <STEPSchema/STEPSchema_Edge.hpp>
#include <STEPSchema/STEPSchema_GeometricRepresentationItem.hpp>

namespace orvek::internal {

//! An edge that runs along a curve.
struct STEPSchema_EdgeCurve : STEPSchema_Edge, STEPSchema_GeometricRepresentationItem
{
    boost::intrusive_ptr<STEPSchema_Curve> edge_geometry;
    bool same_sense = false;

    STEPSCHEMA_ENTITY(EdgeCurve, "EDGE_CURVE", "EDGCRV", (Edge, GeometricRepresentationItem),
                      (edge_geometry, same_sense))
};

} // namespace orvek::internal
