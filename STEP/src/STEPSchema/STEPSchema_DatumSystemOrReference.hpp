#pragma once

#include <STEPSchema/STEPSchema_Select.hpp>

namespace orvek::internal {

//! The datums of a tolerance, in the newer or the older form.
struct STEPSchema_DatumSystemOrReference : P21Schema_BaseSelect
{
    using P21Schema_BaseSelect::P21Schema_BaseSelect;

    STEPSCHEMA_SELECT_ENTITY(DatumReference)
    STEPSCHEMA_SELECT_ENTITY(DatumSystem)
};

} // namespace orvek::internal
