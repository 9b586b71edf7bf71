#pragma once

#include <STEPSchema/STEPSchema_GeometricTolerance.hpp>

namespace orvek::internal {

//! A tolerance whose kind, datums and modifiers are partial entities.
struct STEPSchema_CombinedGeometricTolerance : STEPSchema_GeometricTolerance, P21Schema_CombinedEntity
{
    STEPSCHEMA_COMPLEX_INSTANCE(CombinedGeometricTolerance, (GeometricTolerance))
};

} // namespace orvek::internal
