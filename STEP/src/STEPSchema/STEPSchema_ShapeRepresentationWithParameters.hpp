#pragma once

#include <STEPSchema/STEPSchema_ShapeRepresentation.hpp>

namespace orvek::internal {

//! A shape given by a placement and sizes, such as that of a datum target.
struct STEPSchema_ShapeRepresentationWithParameters : STEPSchema_ShapeRepresentation
{
    STEPSCHEMA_ENTITY(ShapeRepresentationWithParameters, "SHAPE_REPRESENTATION_WITH_PARAMETERS", "SRWP",
                      (ShapeRepresentation), ())
};

} // namespace orvek::internal
