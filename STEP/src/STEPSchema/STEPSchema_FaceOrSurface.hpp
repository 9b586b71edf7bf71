#pragma once

#include <STEPSchema/STEPSchema_Select.hpp>

namespace orvek::internal {

//! The exact geometry for which a tessellated face stands.
struct STEPSchema_FaceOrSurface : P21Schema_BaseSelect
{
    using P21Schema_BaseSelect::P21Schema_BaseSelect;

    STEPSCHEMA_SELECT_ENTITY(Face)
    STEPSCHEMA_SELECT_ENTITY(Surface)
};

} // namespace orvek::internal
