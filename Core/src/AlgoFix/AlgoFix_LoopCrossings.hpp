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

} // namespace orvek::internal
