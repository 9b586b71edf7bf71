#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>
#include <STEPSchema/STEPSchema_RepresentedDefinition.hpp>

namespace orvek::internal {

//! A property or shape aspect written as a typed parameter.
struct STEPSchema_RepresentedDefinitionEntity : STEPSchema_BaseEntity,
                                                P21Schema_ValueEntity<STEPSchema_RepresentedDefinition>
{
    STEPSCHEMA_TYPED_VALUE(RepresentedDefinitionEntity, "REPRESENTED_DEFINITION")
};

} // namespace orvek::internal
