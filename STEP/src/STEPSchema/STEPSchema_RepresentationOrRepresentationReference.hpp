#pragma once

#include <STEPSchema/STEPSchema_Select.hpp>

namespace orvek::internal {

//! One end of a relationship of representations.
struct STEPSchema_RepresentationOrRepresentationReference : P21Schema_BaseSelect
{
    using P21Schema_BaseSelect::P21Schema_BaseSelect;

    STEPSCHEMA_SELECT_ENTITY(Representation)
};

} // namespace orvek::internal
