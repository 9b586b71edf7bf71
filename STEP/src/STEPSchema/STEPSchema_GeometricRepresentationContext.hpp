#pragma once

#include <STEPSchema/STEPSchema_RepresentationContext.hpp>

namespace orvek::internal {

//! A coordinate space.
struct STEPSchema_GeometricRepresentationContext : STEPSchema_RepresentationContext
{
    int coordinate_space_dimension = 0;

    STEPSCHEMA_ENTITY(GeometricRepresentationContext, "GEOMETRIC_REPRESENTATION_CONTEXT", "GMRPCN",
                      (RepresentationContext), (coordinate_space_dimension))
};

} // namespace orvek::internal
