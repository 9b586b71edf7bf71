#pragma once

#include <AlgoFix/AlgoFix_Seam.hpp>

namespace orvek::internal {

//! Whether unrolled loops bound a face that goes around the surface: some loop winds, or the surface is watertight
//! and every loop is a hole in it.
bool AlgoFix_IsBand(const std::vector<AlgoFix_Loop>& loops, const AlgoFix_Surface& surface);

//! Sorts such loops into rims and holes and supplies missing rims. Where the loops divide the surface into two parts
//! that could each be the face, their direction decides; elsewhere a wrong direction is corrected.
//! Gives one band as a rule, and none for loops that bound no band.
//!
//! \param loneVertices those of the face's vertex loops; a pole within `reach` of one takes it as its vertex.
std::vector<AlgoFix_Band> AlgoFix_MakeBands(std::vector<AlgoFix_Loop> loops,
                                            const std::vector<TopoDS_Vertex>& loneVertices,
                                            const AlgoFix_Surface& surface, double reach);

} // namespace orvek::internal
