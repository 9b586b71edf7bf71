#pragma once

#include <ModelData/ModelData_Point.hpp>
#include <STEPSchema/STEPSchema.hpp>

namespace orvek::internal {

//! The point with each coordinate multiplied by `scale`. A coordinate that it lacks is 0.
inline ModelData_Point STEPModelG_ScaledPoint(const STEPSchema_CartesianPoint& point, double scale)
{
    const auto at = [&](std::size_t i) { return i < point.coordinates.size() ? point.coordinates[i] * scale : 0.0; };
    return {at(0), at(1), at(2)};
}

} // namespace orvek::internal
