#pragma once

#include <STEPSchema/STEPSchema_Select.hpp>

namespace orvek::internal {

//! An open or a closed shell.
struct STEPSchema_Shell : P21Schema_BaseSelect
{
    using P21Schema_BaseSelect::P21Schema_BaseSelect;

    STEPSCHEMA_SELECT_ENTITY(ClosedShell)
    STEPSCHEMA_SELECT_ENTITY(OpenShell)
};

} // namespace orvek::internal
