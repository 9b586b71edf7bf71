/*
 * Repairs faces with ShapeFix_Face in three passes over one shared set of changes. Cut edges are
 * first swapped into the wires of all the faces, then each face is fixed and checked, and last the
 * changes are composed with the earlier history, so that each original face, wire, edge or vertex
 * maps to its final pieces.
 */
#include <AlgoFix/AlgoFix_Fallback.hpp>

#include <BRepCheck_Analyzer.hxx>
#include <BRepLib.hxx>
#include <ShapeBuild_ReShape.hxx>
#include <ShapeFix.hxx>
#include <ShapeFix_Face.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <algorithm>

namespace orvek::internal {
namespace {

using namespace AlgoFix_Topology;

constexpr double kLargestTolerance = 1.0;

//! Puts the pieces of edges that were cut for a neighbour's seam into the face's wires.
void UseCutEdges(const TopoDS_Shape& face, const BRepTools_ReShape& history)
{
    for (const TopoDS_Shape& wire : Children(face)) {
        AlgoFix_Shapes edges;
        for (const TopoDS_Shape& edge : Children(wire)) {
            AlgoFix_Shapes pieces = Pieces(history, edge);
            // A reversed edge is run from its far end, so pieces a, b, c must enter the wire as c,
            // b, a.
            if (edge.Orientation() == TopAbs_REVERSED)
                std::reverse(pieces.begin(), pieces.end());
            edges.insert(edges.end(), pieces.begin(), pieces.end());
        }
        SetChildren(wire, edges);
    }
}

// False covers two results: a face that is removed, because it came out empty or the fixer threw,
// and one that stays in the changes although the analyzer rejects it.
bool FixFace(const TopoDS_Shape& face, double tolerance, const Handle(ShapeBuild_ReShape) & changes)
{
    try {
        ShapeFix_Face fixer(TopoDS::Face(face));
        fixer.SetContext(changes);
        fixer.SetPrecision(std::clamp(tolerance, Precision::Confusion(), kLargestTolerance));
        fixer.SetMaxTolerance(kLargestTolerance);
        fixer.Perform();

        const TopoDS_Shape fixed = changes->Apply(face);
        if (fixed.IsNull() || !TopExp_Explorer(fixed, TopAbs_EDGE).More()) {
            changes->Remove(face);
            return false;
        }
        // Tolerances are brought up to date before the analyzer judges the face by them.
        ShapeFix::SameParameter(fixed, false);
        BRepLib::UpdateTolerances(fixed);
        return BRepCheck_Analyzer(fixed).IsValid();
    } catch (const Standard_Failure&) {
        changes->Remove(face);
        return false;
    }
}

} // namespace

bool AlgoFix_FixUnusualFaces(const AlgoFix_Shapes& faces, const AlgoFix_Shapes& originals, double tolerance,
                             BRepTools_ReShape& history)
{
    const Handle(ShapeBuild_ReShape) changes = new ShapeBuild_ReShape;
    for (const TopoDS_Shape& face : faces)
        UseCutEdges(face, history);

    bool allValid = true;
    // The call stands left of `&&`, so faces after a failed one are still fixed.
    for (const TopoDS_Shape& face : faces)
        allValid = FixFace(face, tolerance, changes) && allValid;

    for (const TopoDS_Shape& original : originals) {
        if (original.ShapeType() < TopAbs_FACE)
            continue;
        AlgoFix_Shapes pieces;
        // A replacement may be a compound or shell, so the explorer takes out just the parts of
        // the original's own type; a removed piece yields none.
        for (const TopoDS_Shape& piece : Pieces(history, original.Oriented(TopAbs_FORWARD)))
            for (TopExp_Explorer changed(changes->Apply(piece), original.ShapeType()); changed.More(); changed.Next())
                pieces.push_back(changed.Current());
        Record(history, original, pieces);
    }
    return allValid;
}

} // namespace orvek::internal
