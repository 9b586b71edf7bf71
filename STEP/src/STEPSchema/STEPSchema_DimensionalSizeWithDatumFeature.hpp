#pragma once

#include <STEPSchema/STEPSchema_DatumFeature.hpp>
#include <STEPSchema/STEPSchema_DimensionalSize.hpp>

namespace orvek::internal {

//! A size that is also a datum feature; it usually applies to itself.
struct STEPSchema_DimensionalSizeWithDatumFeature : STEPSchema_DatumFeature, STEPSchema_DimensionalSize
{
    STEPSCHEMA_ENTITY(DimensionalSizeWithDatumFeature, "DIMENSIONAL_SIZE_WITH_DATUM_FEATURE", "DSWDF",
                      (DatumFeature, DimensionalSize), ())
};

} // namespace orvek::internal
