#pragma once

#include <ModelAlgo/ModelAlgo_BRepMesherParameters.hpp>
#include <ModelData/ModelData_IndexedTriangleSet.hpp>

#include <TopoDS_Shape.hxx>

namespace orvek::internal {

//! Conversions between shapes and the vertex sets of polygonal representations.
class ORVEK_CORE_EXPORT Algo_Mesh
{
public:
    //! The faces of a shape as one triangle set; null when none can be meshed. The shape is only read.
    static ModelData_IndexedTriangleSet Triangulate(const TopoDS_Shape& shape,
                                                    const ModelAlgo_BRepMesherParameters& parameters);

    //! A shell of planar faces for triangles, a compound of wires for polylines and one of vertices for points.
    //! What has no extent is left out; null when that is everything.
    static TopoDS_Shape MakeShape(const ModelData_PolyVertexSet& set);
};

} // namespace orvek::internal
