#pragma once

#include <STEPSchema/STEPSchema_ShapeRepresentationRelationship.hpp>

namespace orvek::internal {

//! A relationship of shapes whose transformation is a partial entity.
struct STEPSchema_CombinedShapeRepresentationRelationship : STEPSchema_ShapeRepresentationRelationship,
                                                            P21Schema_CombinedEntity
{
    STEPSCHEMA_COMPLEX_INSTANCE(CombinedShapeRepresentationRelationship, (ShapeRepresentationRelationship))
};

} // namespace orvek::internal
