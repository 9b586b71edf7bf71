#pragma once

#include <STEPSchema/STEPSchema_Select.hpp>

namespace orvek::internal {

//! What a document can be attached to.
struct STEPSchema_DocumentReferenceItem : P21Schema_BaseSelect
{
    using P21Schema_BaseSelect::P21Schema_BaseSelect;

    STEPSCHEMA_SELECT_ENTITY(AppliedDocumentReference)
    STEPSCHEMA_SELECT_ENTITY(AppliedExternalIdentificationAssignment)
    STEPSCHEMA_SELECT_ENTITY(AssemblyComponentUsage)
    STEPSCHEMA_SELECT_ENTITY(CharacterizedObject)
    STEPSCHEMA_SELECT_ENTITY(DescriptiveRepresentationItem)
    STEPSCHEMA_SELECT_ENTITY(DimensionalSize)
    STEPSCHEMA_SELECT_ENTITY(GeneralProperty)
    STEPSCHEMA_SELECT_ENTITY(MeasureRepresentationItem)
    STEPSCHEMA_SELECT_ENTITY(Product)
    STEPSCHEMA_SELECT_ENTITY(ProductCategory)
    STEPSCHEMA_SELECT_ENTITY(ProductDefinition)
    STEPSCHEMA_SELECT_ENTITY(ProductDefinitionContext)
    STEPSCHEMA_SELECT_ENTITY(ProductDefinitionFormation)
    STEPSCHEMA_SELECT_ENTITY(ProductDefinitionRelationship)
    STEPSCHEMA_SELECT_ENTITY(ProductDefinitionUsage)
    STEPSCHEMA_SELECT_ENTITY(ProductRelatedProductCategory)
    STEPSCHEMA_SELECT_ENTITY(PropertyDefinition)
    STEPSCHEMA_SELECT_ENTITY(PropertyDefinitionRepresentation)
    STEPSCHEMA_SELECT_ENTITY(Representation)
    STEPSCHEMA_SELECT_ENTITY(RepresentationItem)
    STEPSCHEMA_SELECT_ENTITY(RepresentationRelationship)
    STEPSCHEMA_SELECT_ENTITY(ShapeAspect)
    STEPSCHEMA_SELECT_ENTITY(ShapeAspectRelationship)
    STEPSCHEMA_SELECT_ENTITY(ValueRepresentationItem)
};

} // namespace orvek::internal
