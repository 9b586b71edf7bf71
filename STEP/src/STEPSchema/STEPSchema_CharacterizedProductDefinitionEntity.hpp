#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>
#include <STEPSchema/STEPSchema_CharacterizedProductDefinition.hpp>

namespace orvek::internal {

//! A product definition or relationship written as a typed parameter.
struct STEPSchema_CharacterizedProductDefinitionEntity
    : STEPSchema_BaseEntity,
      P21Schema_ValueEntity<STEPSchema_CharacterizedProductDefinition>
{
    STEPSCHEMA_TYPED_VALUE(CharacterizedProductDefinitionEntity, "CHARACTERIZED_PRODUCT_DEFINITION")
};

} // namespace orvek::internal
