#pragma once

#include <STEPG/STEPG_Driver.hpp>

#include <TopoDS_Shape.hxx>

// Like all topology drivers these give a TopoDS_HShape, and orient a copy of a shape, never the shape of a result.

namespace orvek::internal {

struct STEPGTopo_VertexPointDriver
{
    static void Convert(const STEPG_Ref<STEPSchema_VertexPoint>& entity, STEPG_Result& result,
                        Base_GDriverContext& context);
};

struct STEPGTopo_EdgeCurveDriver
{
    static void Convert(const STEPG_Ref<STEPSchema_EdgeCurve>& entity, STEPG_Result& result,
                        Base_GDriverContext& context);

    //! Whether the edge's curve has no extent. Such an edge does not convert, but its loop can do without it.
    static bool IsPointLike(const STEPSchema_EdgeCurve& edge, Base_GeneratorV2& generator);

    //! For an edge on a line that misses its vertices: the straight edge from its start to its end, on which the
    //! neighbouring edges, that share those vertices, agree. Null for an edge on any other curve.
    static TopoDS_Shape MakeChord(const STEPSchema_EdgeCurve& edge, Base_GeneratorV2& generator);
};

//! Under an STEPGTopo_FaceSurfaceDriverContext the edge also gets the file's p-curve on that face.
struct STEPGTopo_OrientedEdgeDriver
{
    static void Convert(const STEPG_Ref<STEPSchema_OrientedEdge>& entity, STEPG_Result& result,
                        Base_GDriverContext& context);
};

//! Gives a wire of one degenerated edge without a curve.
struct STEPGTopo_VertexLoopDriver
{
    static void Convert(const STEPG_Ref<STEPSchema_VertexLoop>& entity, STEPG_Result& result,
                        Base_GDriverContext& context);
};

} // namespace orvek::internal
