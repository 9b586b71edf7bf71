#pragma once

#include <AlgoFix/AlgoFix_FacePlan.hpp>
#include <AlgoFix/AlgoFix_Topology.hpp>

namespace orvek::internal {

//! Removes all p-curves from the face's edges.
void AlgoFix_ClearPCurves(const TopoDS_Face& face);

//! Carries out a plan whose edges have been cut: attaches the p-curves, raises tolerances and puts the new wires into
//! the face. Returns a face for each region; the first is the given one. Changes edges and vertices that other faces
//! share, so only one thread may build the faces of a body.
AlgoFix_Shapes AlgoFix_BuildFaces(const TopoDS_Face& face, AlgoFix_FacePlan& plan, BRepTools_ReShape& history);

} // namespace orvek::internal
