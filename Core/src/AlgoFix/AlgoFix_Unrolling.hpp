#pragma once

#include <AlgoFix/AlgoFix_Loop.hpp>

namespace orvek::internal {

//! Makes a loop continuous in the parameter plane: shifts each p-curve by whole periods to where the one before it
//! ends, puts a degenerated coedge wherever the loop travels along a pole or has a wide gap, and sets the loop's
//! winding.
void AlgoFix_Unroll(AlgoFix_Loop& loop, const AlgoFix_Surface& surface);

//! Removes from unrolled loops every edge that is run out and back without a period between the two runs. Such an
//! edge bounds nothing: it is a spur, or a bridge that joins two loops into one wire. Returns whether there was one.
//!
//! \param andSeams removes the edges with a period between their runs as well.
bool AlgoFix_RemoveSlits(std::vector<AlgoFix_Loop>& loops, const AlgoFix_Surface& surface, bool andSeams);

//! Splits loops that are closed in the parameter plane wherever they touch themselves in a vertex.
void AlgoFix_SplitAtPinches(std::vector<AlgoFix_Loop>& loops, const AlgoFix_Surface& surface);

} // namespace orvek::internal
