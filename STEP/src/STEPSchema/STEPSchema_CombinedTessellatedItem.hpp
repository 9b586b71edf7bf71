#pragma once

#include <STEPSchema/STEPSchema_TessellatedItem.hpp>

namespace orvek::internal {

//! A tessellated item of several subtypes at once, typically a repositioned set.
struct STEPSchema_CombinedTessellatedItem : STEPSchema_TessellatedItem, P21Schema_CombinedEntity
{
    STEPSCHEMA_COMPLEX_INSTANCE(CombinedTessellatedItem, (TessellatedItem))
};

} // namespace orvek::internal
