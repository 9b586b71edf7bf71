#pragma once

#include <AlgoFix/AlgoFix_Topology.hpp>

namespace orvek::internal {

//! Closes the wires of the open faces in place. Loose ends that nearly meet get one vertex, in every edge of the body;
//! others are joined by a straight edge. Returns whether such an edge was needed.
bool AlgoFix_CloseWireGaps(const TopoDS_Shape& body, const AlgoFix_Shapes& openFaces, double tolerance,
                           BRepTools_ReShape& history);

} // namespace orvek::internal
