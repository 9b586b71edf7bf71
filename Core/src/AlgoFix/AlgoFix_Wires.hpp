#pragma once

#include <AlgoFix/AlgoFix_Loop.hpp>

#include <TopoDS_Face.hxx>

namespace orvek::internal {

//! Two coedges in a row of which one runs back over the other: the shorter lies along the start of the longer, seen
//! from the vertex between them.
struct AlgoFix_Fold
{
    AlgoFix_Coedge longer;
    AlgoFix_Coedge shorter;
    TopoDS_Vertex turn;     //!< between the two
    double parameter = 0.0; //!< on the longer's curve, where the shorter's far end lies
};

//! An edge on a closed curve that chains with its neighbours in a loop only when run against the file's direction.
struct AlgoFix_TurnedArc
{
    TopoDS_Edge edge; //!< oriented forward
    //! False where as many coedges of the loop had to be turned as not, so that the others may be the wrong ones.
    bool isSure = true;
};

//! The wires of a face as loops whose coedges follow one another, still without p-curves. Two loops that run the same
//! edges each the other way bound nothing, and are left out where other loops remain.
struct AlgoFix_Wires
{
    //! Reads the face without changing it.
    explicit AlgoFix_Wires(const TopoDS_Face& face);

    std::vector<AlgoFix_Loop> loops;
    std::vector<TopoDS_Vertex> loneVertices;   //!< of vertex loops and other edges without a curve
    std::vector<gp_Pnt> probes;                //!< the middle of each edge
    std::vector<AlgoFix_Fold> folds;           //!< at most one for each edge
    std::vector<AlgoFix_TurnedArc> turnedArcs; //!< once for each such use
    double size = 0.0;                         //!< roughly how far the boundary is across

    //! Some wire has loose ends, or two vertices that an edge without length joins, or a fold.
    bool isOpen = false;
    bool isDamaged = false;          //!< some edge has no vertices, or numbers that nothing can be computed with
    bool hasCancellingLoops = false; //!< two loops that ran the same edges each the other way have been left out
};

//! Whether the edge has a curve and vertices, but no length to speak of. It bounds nothing, and counts as a vertex.
bool AlgoFix_IsPointLike(const TopoDS_Edge& edge);

} // namespace orvek::internal
