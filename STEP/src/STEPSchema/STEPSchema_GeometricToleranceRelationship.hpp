#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>

namespace orvek::internal {

//! Relates two tolerances, such as the rows of a composite frame.
struct STEPSchema_GeometricToleranceRelationship : STEPSchema_BaseEntity
{
    Base_String name;
    Base_String description;
    boost::intrusive_ptr<STEPSchema_GeometricTolerance> relating_geometric_tolerance;
    boost::intrusive_ptr<STEPSchema_GeometricTolerance> related_geometric_tolerance;

    STEPSCHEMA_ENTITY(GeometricToleranceRelationship, "GEOMETRIC_TOLERANCE_RELATIONSHIP", "GMTLRL", (),
                      (name, description, relating_geometric_tolerance, related_geometric_tolerance))
};

} // namespace orvek::internal
