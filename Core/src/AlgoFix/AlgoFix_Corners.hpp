#pragma once

#include <AlgoFix/AlgoFix_Loop.hpp>

namespace orvek::internal {

//! A tolerance that a vertex must have at least.
struct AlgoFix_VertexTolerance
{
    TopoDS_Vertex vertex;
    double tolerance = 0.0;
};

//! Inexact edges that leave a vertex at a sharp angle cross each other some way from it. The boundary is free of
//! self-intersections only if the vertex reaches that far. Adds the tolerances that this takes.
//!
//! Nearly tangent edges cross far out, however small the gap. Where the crossing lies farther than `farthest`, the
//! p-curve of the edge that misses the vertex is bent to end on it instead, when that is possible and cheaper: the
//! bend costs the edge only its gap.
//!
//! \param carrier the surface that the p-curves are on, which may be a reparametrised copy of `surface`.
void AlgoFix_CoverCorners(AlgoFix_Region& region, const AlgoFix_Surface& surface, const Adaptor3d_Surface& carrier,
                          double farthest, std::vector<AlgoFix_VertexTolerance>& tolerances);

} // namespace orvek::internal
