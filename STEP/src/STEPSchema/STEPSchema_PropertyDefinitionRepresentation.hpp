/*
 * Links a property or shape aspect, held in a select, to the representation with its values;
 * STEPSchema_ShapeDefinitionRepresentation reuses the pair for shapes without adding attributes.
 */
#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>
#include <STEPSchema/STEPSchema_RepresentedDefinition.hpp>

namespace orvek::internal {

//! Gives a property its values.
struct STEPSchema_PropertyDefinitionRepresentation : STEPSchema_BaseEntity
{
    STEPSchema_RepresentedDefinition definition;
    boost::intrusive_ptr<STEPSchema_Representation> used_representation;

    STEPSCHEMA_ENTITY(PropertyDefinitionRepresentation, "PROPERTY_DEFINITION_REPRESENTATION", "PRDFRP", (),
                      (definition, used_representation))
};

} // namespace orvek::internal
