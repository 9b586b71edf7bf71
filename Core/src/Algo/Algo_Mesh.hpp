#pragma once

#include <ModelData/ModelData_IndexedTriangleSet.hpp>

#include <TopoDS_Shape.hxx>

namespace orvek::internal {

//! Conversions between shapes and the vertex sets of polygonal representations.
class ORVEK_CORE_EXPORT Algo_Mesh
{
public:
    //! How far a mesh may stray from the faces.
    struct Deflection
    {
        double chord; //!< as a fraction of the shape's diagonal
        double angle; //!< in radians
    };
    static constexpr Deflection kCoarse{1e-2, 0.8};
    static constexpr Deflection kMedium{2e-3, 0.5};
    static constexpr Deflection kFine{5e-4, 0.25};

    //! The faces of a shape as one triangle set; null when none can be meshed. The shape is only read. With
    //! `parallel`, the faces may be meshed on several threads.
    static ModelData_IndexedTriangleSet Triangulate(const TopoDS_Shape& shape, const Deflection& deflection,
                                                    bool parallel);

    //! A shell of planar faces for triangles, a compound of wires for polylines and one of vertices for points.
    //! What has no extent is left out; null when that is everything.
    static TopoDS_Shape MakeShape(const ModelData_PolyVertexSet& set);
};

} // namespace orvek::internal
