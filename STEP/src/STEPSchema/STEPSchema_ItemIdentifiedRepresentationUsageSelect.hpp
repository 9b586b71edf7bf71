#pragma once

#include <STEPSchema/STEPSchema_Select.hpp>

namespace orvek::internal {

//! One representation item or a group of them.
struct STEPSchema_ItemIdentifiedRepresentationUsageSelect : P21Schema_BaseSelect
{
    using P21Schema_BaseSelect::P21Schema_BaseSelect;

    STEPSCHEMA_SELECT_VALUE(ListRepresentationItem)
    STEPSCHEMA_SELECT_ENTITY(RepresentationItem)
    STEPSCHEMA_SELECT_VALUE(SetRepresentationItem)
};

} // namespace orvek::internal
