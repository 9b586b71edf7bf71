#pragma once

#include <STEPSchema/STEPSchema_MeasureWithUnit.hpp>
#include <STEPSchema/STEPSchema_RepresentationItem.hpp>

namespace orvek::internal {

//! A named value with its unit.
struct STEPSchema_MeasureRepresentationItem : STEPSchema_RepresentationItem, STEPSchema_MeasureWithUnit
{
    STEPSCHEMA_ENTITY(MeasureRepresentationItem, "MEASURE_REPRESENTATION_ITEM", "MSRPIT",
                      (RepresentationItem, MeasureWithUnit), ())
};

} // namespace orvek::internal
