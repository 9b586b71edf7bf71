#pragma once

#include <AlgoFix/AlgoFix_Loop.hpp>

namespace orvek::internal {

//! Makes a loop continuous in the parameter plane: shifts each p-curve by whole periods to where the one before it
//! ends, puts a degenerated coedge wherever the loop travels along a pole, or has a wide gap on a surface that is not
//! elementary, and sets the loop's winding. Afterwards no step from one coedge to the next is wider than
//! `AlgoFix_Limits::kClosedShare`, except a gap away from the poles of an elementary surface.
ORVEK_CORE_EXPORT void AlgoFix_Unroll(AlgoFix_Loop& loop, const AlgoFix_Surface& surface);

//! The widest step in the parameter plane from the end of a coedge to the start of the next, the loop's winding
//! included, as a share of the surface's range in that direction.
ORVEK_CORE_EXPORT double AlgoFix_WidestStep(const AlgoFix_Loop& loop, const AlgoFix_Surface& surface);

//! Removes from unrolled loops every edge that is run out and back without a period between the two runs. Such an
//! edge bounds nothing: it is a spur, or a bridge that joins two loops into one wire. Returns whether there was one.
//!
//! \param andSeams removes the edges with a period between their runs as well.
bool AlgoFix_RemoveSlits(std::vector<AlgoFix_Loop>& loops, const AlgoFix_Surface& surface, bool andSeams);

//! Splits loops that are closed in the parameter plane wherever they touch themselves in a vertex. An edge that never
//! leaves the tolerance of its one vertex touches nothing.
ORVEK_CORE_EXPORT void AlgoFix_SplitAtPinches(std::vector<AlgoFix_Loop>& loops, const AlgoFix_Surface& surface);

} // namespace orvek::internal
