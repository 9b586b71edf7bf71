/*
 * Ties a list of style assignments to one target, which is a select because the item may be of
 * several unrelated kinds.
 */
#pragma once

#include <STEPSchema/STEPSchema_RepresentationItem.hpp>
#include <STEPSchema/STEPSchema_StyledItemTarget.hpp>

namespace orvek::internal {

//! Attaches styles to an item.
struct STEPSchema_StyledItem : virtual STEPSchema_RepresentationItem
{
    Base_Vector<boost::intrusive_ptr<STEPSchema_PresentationStyleAssignment>> styles;
    STEPSchema_StyledItemTarget item;

    STEPSCHEMA_ENTITY(StyledItem, "STYLED_ITEM", "STYITM", (RepresentationItem), (styles, item))
};

} // namespace orvek::internal
