#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>
#include <STEPSchema/STEPSchema_GeometricToleranceTarget.hpp>

namespace orvek::internal {

//! A limit on the form, orientation, location or run-out of a feature.
struct STEPSchema_GeometricTolerance : STEPSchema_BaseEntity
{
    Base_String name;
    std::optional<Base_String> description;
    std::optional<boost::intrusive_ptr<STEPSchema_LengthMeasureWithUnit>> magnitude;
    STEPSchema_GeometricToleranceTarget toleranced_shape_aspect;

    STEPSCHEMA_ENTITY(GeometricTolerance, "GEOMETRIC_TOLERANCE", "GMTTLR", (),
                      (name, description, magnitude, toleranced_shape_aspect))
};

} // namespace orvek::internal
