#pragma once

#include <STEPSchema/STEPSchema_GeometricTolerance.hpp>

namespace orvek::internal {

//! A profile tolerance whose zone is not centred on the ideal profile.
struct STEPSchema_UnequallyDisposedGeometricTolerance : STEPSchema_GeometricTolerance
{
    boost::intrusive_ptr<STEPSchema_LengthMeasureWithUnit> displacement;

    STEPSCHEMA_ENTITY(UnequallyDisposedGeometricTolerance, "UNEQUALLY_DISPOSED_GEOMETRIC_TOLERANCE", "UDGT",
                      (GeometricTolerance), (displacement))
};

} // namespace orvek::internal
