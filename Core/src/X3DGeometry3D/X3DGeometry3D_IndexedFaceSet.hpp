#pragma once

#include <gp_Pnt.hxx>

#include <vector>

namespace orvek::internal {

//! A mesh node: convex polygons over shared points.
struct X3DGeometry3D_IndexedFaceSet
{
    std::vector<gp_Pnt> points;

    //! The vertices of one polygon after the other, as indices into the points.
    std::vector<int> indices;

    //! The number of vertices of each polygon; they add up to the number of indices.
    std::vector<int> polygonSizes;
};

} // namespace orvek::internal
