#pragma once

#include <STEPSchema/STEPSchema_Select.hpp>

namespace orvek::internal {

//! What a geometric tolerance can apply to.
struct STEPSchema_GeometricToleranceTarget : P21Schema_BaseSelect
{
    using P21Schema_BaseSelect::P21Schema_BaseSelect;

    STEPSCHEMA_SELECT_ENTITY(DimensionalLocation)
    STEPSCHEMA_SELECT_ENTITY(DimensionalSize)
    STEPSCHEMA_SELECT_ENTITY(ProductDefinitionShape)
    STEPSCHEMA_SELECT_ENTITY(ShapeAspect)
};

} // namespace orvek::internal
