#pragma once

#include <AlgoFix/AlgoFix_Loop.hpp>
#include <AlgoFix/AlgoFix_Projector.hpp>

namespace orvek::internal {

//! Notes where the loop meets poles of the surface, and cuts the edges that run through one, because a p-curve
//! jumps there. A point farther from a pole than `reach` is not at it, unless its own tolerance says so.
void AlgoFix_MarkPoles(AlgoFix_Loop& loop, const AlgoFix_Surface& surface, AlgoFix_Projector& projector, double reach);

} // namespace orvek::internal
