#pragma once

#include <STEPSchema/STEPSchema_RepresentationContext.hpp>

namespace orvek::internal {

//! A context whose dimension, units and uncertainty are partial entities.
struct STEPSchema_CombinedRepresentationContext : STEPSchema_RepresentationContext, P21Schema_CombinedEntity
{
    STEPSCHEMA_COMPLEX_INSTANCE(CombinedRepresentationContext, (RepresentationContext))
};

} // namespace orvek::internal
