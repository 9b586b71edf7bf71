#pragma once

#include <BRepTools_ReShape.hxx>
#include <TopoDS_Shape.hxx>

#include <utility>
#include <vector>

namespace orvek::internal {

using AlgoFix_Shapes = std::vector<TopoDS_Shape>;

//! Edges and vertices, each with a tolerance.
using AlgoFix_Tolerances = std::vector<std::pair<TopoDS_Shape, double>>;

//! Small operations on shapes that the steps of the repair share.
namespace AlgoFix_Topology {

//! The direct sub-shapes as they are stored, whatever the shape's own orientation.
AlgoFix_Shapes Children(const TopoDS_Shape& shape);

//! Replaces the stored sub-shapes in place, so that the shape keeps its identity in every parent.
void SetChildren(const TopoDS_Shape& shape, const AlgoFix_Shapes& children);

//! Null for no shapes, the shape for one, else their compound.
TopoDS_Shape Bundle(const AlgoFix_Shapes& shapes);

//! Records that the pieces stand for the shape, oriented forward; without pieces, that it is gone.
void Record(BRepTools_ReShape& history, const TopoDS_Shape& shape, const AlgoFix_Shapes& pieces);

//! What stands for a shape according to the history, oriented like it.
AlgoFix_Shapes Pieces(const BRepTools_ReShape& history, const TopoDS_Shape& shape);

} // namespace AlgoFix_Topology
} // namespace orvek::internal
