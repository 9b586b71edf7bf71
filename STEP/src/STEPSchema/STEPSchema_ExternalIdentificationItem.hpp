#pragma once

#include <STEPSchema/STEPSchema_Select.hpp>

namespace orvek::internal {

//! What can have an external identifier.
struct STEPSchema_ExternalIdentificationItem : P21Schema_BaseSelect
{
    using P21Schema_BaseSelect::P21Schema_BaseSelect;

    STEPSCHEMA_SELECT_ENTITY(AppliedExternalIdentificationAssignment)
    STEPSCHEMA_SELECT_ENTITY(AssemblyComponentUsage)
    STEPSCHEMA_SELECT_ENTITY(CompositeCurve)
    STEPSCHEMA_SELECT_ENTITY(Curve)
    STEPSCHEMA_SELECT_ENTITY(DerivedUnit)
    STEPSCHEMA_SELECT_ENTITY(DocumentFile)
    STEPSCHEMA_SELECT_ENTITY(ExternalSource)
    STEPSCHEMA_SELECT_ENTITY(GeneralProperty)
    STEPSCHEMA_SELECT_ENTITY(Loop)
    STEPSCHEMA_SELECT_ENTITY(NamedUnit)
    STEPSCHEMA_SELECT_ENTITY(Product)
    STEPSCHEMA_SELECT_ENTITY(ProductDefinition)
    STEPSCHEMA_SELECT_ENTITY(ProductDefinitionContext)
    STEPSCHEMA_SELECT_ENTITY(ProductDefinitionFormation)
    STEPSCHEMA_SELECT_ENTITY(PropertyDefinition)
    STEPSCHEMA_SELECT_ENTITY(Representation)
    STEPSCHEMA_SELECT_ENTITY(RepresentationItem)
    STEPSCHEMA_SELECT_ENTITY(ShapeRepresentation)
    STEPSCHEMA_SELECT_ENTITY(Surface)
    STEPSCHEMA_SELECT_ENTITY(TrimmedCurve)
    STEPSCHEMA_SELECT_ENTITY(TypeQualifier)
    STEPSCHEMA_SELECT_ENTITY(VertexPoint)
};

} // namespace orvek::internal
