#pragma once

#include <STEPSchema/STEPSchema_RepresentationContext.hpp>

namespace orvek::internal {

//! A context whose coordinates are parameters and have no unit.
struct STEPSchema_ParametricRepresentationContext : STEPSchema_RepresentationContext
{
    STEPSCHEMA_ENTITY(ParametricRepresentationContext, "PARAMETRIC_REPRESENTATION_CONTEXT", "PRRPCN",
                      (RepresentationContext), ())
};

} // namespace orvek::internal
