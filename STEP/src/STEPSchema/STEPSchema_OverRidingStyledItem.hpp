#pragma once

#include <STEPSchema/STEPSchema_StyledItem.hpp>

namespace orvek::internal {

//! A styled item that takes precedence over another.
struct STEPSchema_OverRidingStyledItem : STEPSchema_StyledItem
{
    boost::intrusive_ptr<STEPSchema_StyledItem> over_ridden_style;

    STEPSCHEMA_ENTITY(OverRidingStyledItem, "OVER_RIDING_STYLED_ITEM", "ORSI", (StyledItem), (over_ridden_style))
};

} // namespace orvek::internal
