#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>

namespace orvek::internal {

//! A parameter of a curve or surface.
struct STEPSchema_ParameterValueEntity : STEPSchema_BaseEntity, P21Schema_ValueEntity<double>
{
    STEPSCHEMA_TYPED_VALUE(ParameterValueEntity, "PARAMETER_VALUE")
};

} // namespace orvek::internal
