#pragma once

#include <STEPSchema/STEPSchema_MeasureValue.hpp>
#include <STEPSchema/STEPSchema_RepresentationItem.hpp>

namespace orvek::internal {

//! A named value in the units of its context.
struct STEPSchema_ValueRepresentationItem : STEPSchema_RepresentationItem
{
    STEPSchema_MeasureValue value_component;

    STEPSCHEMA_ENTITY(ValueRepresentationItem, "VALUE_REPRESENTATION_ITEM", "VLRPIT", (RepresentationItem),
                      (value_component))
};

} // namespace orvek::internal
