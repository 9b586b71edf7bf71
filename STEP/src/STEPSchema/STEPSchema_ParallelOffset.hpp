#pragma once

#include <STEPSchema/STEPSchema_DerivedShapeAspect.hpp>

namespace orvek::internal {

//! A shape aspect at a constant distance from a feature.
struct STEPSchema_ParallelOffset : STEPSchema_DerivedShapeAspect
{
    boost::intrusive_ptr<STEPSchema_MeasureWithUnit> offset;

    STEPSCHEMA_ENTITY(ParallelOffset, "PARALLEL_OFFSET", "PRLOFF", (DerivedShapeAspect), (offset))
};

} // namespace orvek::internal
