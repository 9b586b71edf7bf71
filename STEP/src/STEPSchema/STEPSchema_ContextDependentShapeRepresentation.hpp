#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>

namespace orvek::internal {

//! Ties the placement of a component's shape to its use in an assembly.
struct STEPSchema_ContextDependentShapeRepresentation : STEPSchema_BaseEntity
{
    boost::intrusive_ptr<STEPSchema_ShapeRepresentationRelationship> representation_relation;
    boost::intrusive_ptr<STEPSchema_ProductDefinitionShape> represented_product_relation;

    STEPSCHEMA_ENTITY(ContextDependentShapeRepresentation, "CONTEXT_DEPENDENT_SHAPE_REPRESENTATION", "CDSR", (),
                      (representation_relation, represented_product_relation))
};

} // namespace orvek::internal
