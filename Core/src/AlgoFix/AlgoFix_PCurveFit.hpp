#pragma once

#include <AlgoFix/AlgoFix_Loop.hpp>
#include <AlgoFix/AlgoFix_Projector.hpp>

#include <Adaptor3d_Curve.hxx>

namespace orvek::internal {

//! Projects a coedge's curve onto the surface and sets its p-curve, spans and deviation. The p-curve is a straight
//! line where one fits, else a cubic spline through projected points and tangents, refined until it is within
//! `precision` of the projection, or as close as the curve's own distance from the surface makes worthwhile.
//!
//! \param entryGuess where the coedge is likely to start, if that is known.
void AlgoFix_FitPCurve(AlgoFix_Coedge& coedge, const Adaptor3d_Curve& curve, const AlgoFix_Surface& surface,
                       AlgoFix_Projector& projector, const std::optional<gp_XY>& entryGuess, double precision);

} // namespace orvek::internal
