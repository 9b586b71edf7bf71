#pragma once

#include <STEPSchema/STEPSchema_NamedUnit.hpp>

namespace orvek::internal {

//! A unit whose quantity and definition are partial entities, such as an SI length unit.
struct STEPSchema_CombinedNamedUnit : STEPSchema_NamedUnit, P21Schema_CombinedEntity
{
    STEPSCHEMA_COMPLEX_INSTANCE(CombinedNamedUnit, (NamedUnit))
};

} // namespace orvek::internal
