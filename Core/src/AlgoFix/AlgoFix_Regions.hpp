#pragma once

#include <AlgoFix/AlgoFix_Loop.hpp>

namespace orvek::internal {

//! Groups loops that are closed in the parameter plane into connected regions, usually one. Outer loops come out
//! counter-clockwise and in the surface's first period, holes clockwise and in the period of their outer loop.
ORVEK_CORE_EXPORT std::vector<AlgoFix_Region> AlgoFix_MakeRegions(std::vector<AlgoFix_Loop> loops,
                                                                  const AlgoFix_Surface& surface);

//! Whether the loop runs out and back along one way, as far as its size tells: the two ways lie closer together on
//! average than two edges that count as one. The sign of its area is then noise.
bool AlgoFix_BoundsNothing(const AlgoFix_Loop& loop, const AlgoFix_Surface& surface);

//! An estimate of the volume of the cone that the region spans with the apex, signed by the surface's normal. Summed
//! over a closed shell, it is the volume inside.
double AlgoFix_ConeVolume(const AlgoFix_Region& region, const AlgoFix_Surface& surface, const gp_Pnt& apex);

} // namespace orvek::internal
