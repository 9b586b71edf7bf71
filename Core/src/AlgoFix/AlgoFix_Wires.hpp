#pragma once

#include <AlgoFix/AlgoFix_Loop.hpp>

#include <TopoDS_Face.hxx>

namespace orvek::internal {

//! The wires of a face as loops whose coedges follow one another, still without p-curves.
struct AlgoFix_Wires
{
    //! Reads the face without changing it.
    explicit AlgoFix_Wires(const TopoDS_Face& face);

    std::vector<AlgoFix_Loop> loops;
    std::vector<TopoDS_Vertex> loneVertices; //!< of vertex loops and other edges without a curve
    std::vector<gp_Pnt> probes;              //!< the middle of each edge
    double size = 0.0;                       //!< roughly how far the boundary is across

    bool isOpen = false;    //!< some wire has loose ends, or two vertices that an edge without length joins
    bool isDamaged = false; //!< some edge has no vertices, or numbers that nothing can be computed with
};

//! Whether the edge has a curve and vertices, but no length to speak of. It bounds nothing, and counts as a vertex.
bool AlgoFix_IsPointLike(const TopoDS_Edge& edge);

} // namespace orvek::internal
