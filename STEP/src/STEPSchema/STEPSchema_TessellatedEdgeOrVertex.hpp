#pragma once

#include <STEPSchema/STEPSchema_Select.hpp>

namespace orvek::internal {

//! What a tessellated wire can hold.
struct STEPSchema_TessellatedEdgeOrVertex : P21Schema_BaseSelect
{
    using P21Schema_BaseSelect::P21Schema_BaseSelect;

    STEPSCHEMA_SELECT_ENTITY(TessellatedEdge)
};

} // namespace orvek::internal
