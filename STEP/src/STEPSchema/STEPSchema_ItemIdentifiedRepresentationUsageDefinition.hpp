#pragma once

#include <STEPSchema/STEPSchema_Select.hpp>

namespace orvek::internal {

//! What items of a representation can stand for.
struct STEPSchema_ItemIdentifiedRepresentationUsageDefinition : P21Schema_BaseSelect
{
    using P21Schema_BaseSelect::P21Schema_BaseSelect;

    STEPSCHEMA_SELECT_ENTITY(AppliedDocumentReference)
    STEPSCHEMA_SELECT_ENTITY(AppliedExternalIdentificationAssignment)
    STEPSCHEMA_SELECT_ENTITY(CharacterizedObject)
    STEPSCHEMA_SELECT_ENTITY(DimensionalSize)
    STEPSCHEMA_SELECT_ENTITY(GeometricTolerance)
    STEPSCHEMA_SELECT_ENTITY(ProductDefinitionRelationship)
    STEPSCHEMA_SELECT_ENTITY(PropertyDefinition)
    STEPSCHEMA_SELECT_VALUE(RepresentedDefinition)
};

} // namespace orvek::internal
