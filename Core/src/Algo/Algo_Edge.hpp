#pragma once

#include <Base/Base_Export.hpp>

#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Vertex.hxx>

#include <array>

namespace orvek::internal {

//! Builds edges. Vertices and edges may be shared with other threads that call these functions.
class ORVEK_CORE_EXPORT Algo_Edge
{
public:
    //! The edge that leads from the first vertex to the second, along the curve or, when `reversed`, against it.
    //!
    //! The vertices are projected onto the curve, and their tolerances widened to the gaps that remain. On a closed
    //! curve the edge may pass the curve's origin, and coincident vertices mean the whole curve. A line whose point
    //! lies far from the edge, by `Algo_Limits::IsFar`, gives way to a line of its own that starts at the edge. Null
    //! when a vertex is nowhere near the curve.
    static TopoDS_Edge MakeEdge(const Handle(Geom_Curve) & curve, const std::array<TopoDS_Vertex, 2>& vertices,
                                bool reversed);

    //! An edge over the whole curve, with vertices of its own; false when the curve has no ends.
    static bool MakeEdge(const Handle(Geom_Curve) & curve, TopoDS_Edge& edge);

    //! The edge that leads from the first vertex to the second along a 2D curve on a surface, or against it when
    //! `reversed`, with the 2D curve as its p-curve on that surface. Null when a vertex is nowhere near the curve.
    static TopoDS_Edge MakeEdge(const Handle(Geom2d_Curve) & curve, const Handle(Geom_Surface) & surface,
                                const std::array<TopoDS_Vertex, 2>& vertices, bool reversed);

    //! An edge over the 2D curve on a surface, from its first parameter to its last; the edge's 3D curve is an
    //! approximation, or on a plane the curve itself.
    static bool MakeEdge(const Handle(Geom2d_Curve) & curve, const Handle(Geom_Surface) & surface, TopoDS_Edge& edge);

    //! Gives the edge a p-curve on the surface; a second one on the same surface makes the edge a seam, and a third is
    //! refused. The p-curve is not fitted to the 3D curve, so the edge ceases to be marked as same-parameter.
    static bool AddPCurve(const TopoDS_Edge& edge, const Handle(Geom2d_Curve) & curve,
                          const Handle(Geom_Surface) & surface);
};

} // namespace orvek::internal
