#pragma once

#include <AlgoFix/AlgoFix_Loop.hpp>

namespace orvek::internal {

//! Groups loops that are closed in the parameter plane into connected regions, usually one. Outer loops come out
//! counter-clockwise and in the surface's first period, holes clockwise and in the period of their outer loop.
std::vector<AlgoFix_Region> AlgoFix_MakeRegions(std::vector<AlgoFix_Loop> loops, const AlgoFix_Surface& surface);

//! An estimate of the volume of the cone that the region spans with the apex, signed by the surface's normal. Summed
//! over a closed shell, it is the volume inside.
double AlgoFix_ConeVolume(const AlgoFix_Region& region, const AlgoFix_Surface& surface, const gp_Pnt& apex);

} // namespace orvek::internal
