#pragma once

#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>

#include <algorithm>
#include <cmath>

namespace orvek::internal {

//! The numbers that may be handed to Open CASCADE, whose algorithms overflow or never end on others.
//! Every test is false for NaN.
struct Algo_Limits
{
    //! Ten thousand kilometres in millimetres; neighbouring doubles are then further apart than the modelling
    //! precision.
    static constexpr double kMaxValue = 1e10;
    static constexpr double kMinSize = 1e-10;

    //! Whether the value can be a coordinate, a signed distance or a parameter.
    static bool IsInRange(double value) { return std::abs(value) <= kMaxValue; }
    static bool IsInRange(const gp_Pnt2d& point) { return IsInRange(point.X()) && IsInRange(point.Y()); }
    static bool IsInRange(const gp_Pnt& point)
    {
        return IsInRange(point.X()) && IsInRange(point.Y()) && IsInRange(point.Z());
    }

    //! Whether the value can be a radius, a length or a scale.
    static bool IsSize(double value) { return value >= kMinSize && value <= kMaxValue; }

    //! A range of parameters that lies farther from 0 than this many times its length is far from its curve's
    //! origin: a line's point may lie hundreds of metres from its edge. What is evaluated there, and what is made
    //! along it such as p-curves, loses the digits that the tolerances need.
    static constexpr double kFarShare = 1e3;

    static bool IsFar(double first, double last)
    {
        return std::max(std::abs(first), std::abs(last)) > kFarShare * (last - first);
    }
};

} // namespace orvek::internal
