#pragma once

#include <AlgoFix/AlgoFix_Loop.hpp>

namespace orvek::internal {

//! Whether two loops of a face's regions cross each other in the parameter plane. Loops that only touch, at a vertex
//! they share or anywhere else, do not: places count as one that are no farther apart than a share of the face's
//! range, or than the places where the coedges of one vertex end. Regions in different periods are compared across
//! the period boundary too.
//!
//! Loops that wind are left out, as are two loops that both run along a pole: the parameter plane spreads that one
//! point into a line, on which two loops that meet only there may overlap.
bool AlgoFix_LoopsCross(const std::vector<AlgoFix_Region>& regions, const AlgoFix_Surface& surface);

//! Cuts the given coedges of each loop that is closed in the parameter plane wherever two of them cross, with one new
//! vertex for both, so that the loop then touches itself there and splits at its pinches into lobes, each bounding
//! what the file's loop bounds on its side. Crossings beside a vertex are the corner's own, which its vertex covers:
//! those near it, and those from which the two coedges run on to a vertex they share no farther than `cornerWidth`
//! apart. Returns whether a loop was cut.
bool AlgoFix_CutAtCrossings(std::vector<AlgoFix_Loop>& loops, const AlgoFix_Surface& surface, double cornerWidth);

} // namespace orvek::internal
