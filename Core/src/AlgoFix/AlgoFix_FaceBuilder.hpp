#pragma once

#include <AlgoFix/AlgoFix_FacePlan.hpp>
#include <AlgoFix/AlgoFix_Topology.hpp>
#include <Base/Base_Export.hpp>

namespace orvek::internal {

//! Removes all p-curves from the face's edges.
void AlgoFix_ClearPCurves(const TopoDS_Face& face);

//! Sets the deviation of each coedge to that of its p-curve as it is to be attached, over the final range: that is
//! what a validity check finds, and what tolerances are raised to (a negligible deviation is kept as it is). The
//! deviation found while the p-curve was made can be far greater (a projection that went astray on the way) or a little
//! smaller (it was sampled elsewhere). Call it once the edges have been cut; it changes only the plan, so the plans of
//! a body can be measured at once.
ORVEK_CORE_EXPORT void AlgoFix_MeasureDeviations(AlgoFix_FacePlan& plan);

//! Whether a measured plan needs a tolerance far past the file's uncertainty that its curves' distance from the
//! surface does not explain: a p-curve that strays where projecting found the curve close, or a corner whose edges
//! cross far from their vertex. Such a face is worth building another way too.
ORVEK_CORE_EXPORT bool AlgoFix_NeedsFarTolerance(const AlgoFix_FacePlan& plan, double tolerance);

//! The tolerances that the edges and vertices of a plan have now: before it is carried out, what the faces built
//! before it need of them.
AlgoFix_Tolerances AlgoFix_PresentTolerances(const AlgoFix_FacePlan& plan);

//! Carries out a plan whose edges have been cut: attaches the p-curves, raises tolerances and puts the new wires into
//! the face. Returns a face for each region; the first is the given one. Changes edges and vertices that other faces
//! share, so only one thread may build the faces of a body.
AlgoFix_Shapes AlgoFix_BuildFaces(const TopoDS_Face& face, AlgoFix_FacePlan& plan, BRepTools_ReShape& history);

} // namespace orvek::internal
