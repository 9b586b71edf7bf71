#pragma once

#include <AlgoFix/AlgoFix_Merger.hpp>

namespace orvek::internal {

//! Closes the wires of the open faces in place. Loose ends that nearly meet get one vertex, in every edge of the body;
//! a wire that runs back along an edge loses every fold, and one that takes an edge of two other faces loses that edge;
//! other ends are joined by the edge that a neighbour has there, or else by a straight one, which the faces with the
//! same gap share, unless it would run back along the wire. Returns whether a straight edge was taken.
bool AlgoFix_CloseWireGaps(const TopoDS_Shape& body, const AlgoFix_Shapes& openFaces, double tolerance,
                           AlgoFix_Merger& merger);

} // namespace orvek::internal
