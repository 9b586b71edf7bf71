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
void AlgoFix_CoverCorners(const AlgoFix_Region& region, const AlgoFix_Surface& surface,
                          std::vector<AlgoFix_VertexTolerance>& tolerances);

} // namespace orvek::internal
