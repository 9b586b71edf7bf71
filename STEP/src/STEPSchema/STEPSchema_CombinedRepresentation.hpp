#pragma once

#include <STEPSchema/STEPSchema_Representation.hpp>

namespace orvek::internal {

//! A representation of several subtypes at once.
struct STEPSchema_CombinedRepresentation : STEPSchema_Representation, P21Schema_CombinedEntity
{
    STEPSCHEMA_COMPLEX_INSTANCE(CombinedRepresentation, (Representation))
};

} // namespace orvek::internal
