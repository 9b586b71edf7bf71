/*
 * Makes faces of a solid share their border edges, in two rounds through the caller's merger. The
 * first merges the end vertices of free edges, those used once; the second pairs free edges that
 * join the same two vertices and take the same course. The merger has to be applied between the
 * rounds, because edges are grouped by the identity of their vertices.
 */
#include <AlgoFix/AlgoFix_Sewing.hpp>

#include <AlgoFix/AlgoFix_Limits.hpp>

#include <AlgoProject/AlgoProject_PointOnCurve.hpp>

#include <BRep_Tool.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

#include <algorithm>
#include <cmath>
#include <optional>

namespace orvek::internal {
namespace {

using namespace AlgoFix_Limits;

// Counts the edge itself, so it is compared with 7 others at most.
constexpr std::size_t kMaxCandidates = 8;

//! False as soon as an edge is used an odd number of times.
bool AreEdgesPaired(const TopoDS_Shape& solid)
{
    std::vector<const TopoDS_TShape*> uses;
    for (TopExp_Explorer edge(solid, TopAbs_EDGE); edge.More(); edge.Next())
        if (!BRep_Tool::Degenerated(TopoDS::Edge(edge.Current())))
            uses.push_back(edge.Current().TShape().get());
    std::sort(uses.begin(), uses.end(), std::less());
    // Sorting puts the uses of an edge side by side: a a b b passes, while a a b c c fails at b.
    for (std::size_t i = 0; i < uses.size(); i += 2)
        if (i + 1 == uses.size() || uses[i] != uses[i + 1])
            return false;
    return true;
}

// The edge must have a curve and a rising range; the constructor of AlgoFix_FreeEdges admits no
// others.
GeomAdaptor_Curve CurveOf(const TopoDS_Edge& edge)
{
    double first, last;
    const Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, first, last);
    return {curve, first, last};
}

//! The other edge, oriented to run like the first, if it takes the same course.
std::optional<TopoDS_Shape> Twin(const TopoDS_Edge& edge, const TopoDS_Edge& other, double tolerance)
{
    const GeomAdaptor_Curve curve = CurveOf(edge);
    const GeomAdaptor_Curve otherCurve = CurveOf(other);
    const auto at = [&](double fraction) {
        return curve.Value(std::lerp(curve.FirstParameter(), curve.LastParameter(), fraction));
    };
    // Measured from the start to the middle, because a closed edge has no distance from end to
    // end.
    const double widest = std::max(tolerance, kCoincidentShare * at(0.0).Distance(at(0.5)));

    double early = 0.0;
    double late = 0.0;
    // The ends need no probe, as the caller compares only edges between the same vertices.
    if (!(AlgoProject_PointOnCurve::Perform(otherCurve, at(0.3), 0.0, early) <= widest) ||
        !(AlgoProject_PointOnCurve::Perform(otherCurve, at(0.6), 0.0, late) <= widest))
        return {};
    // An edge that runs the other way meets the probes at falling parameters, say 0.7 and then
    // 0.4, and is returned reversed.
    return other.Oriented(early < late ? TopAbs_FORWARD : TopAbs_REVERSED);
}

void MergeEnds(const AlgoFix_FreeEdges& free, double tolerance, AlgoFix_Merger& merger)
{
    TopTools_IndexedMapOfShape distinct;
    for (const TopoDS_Edge& edge : free.All())
        TopExp::MapShapes(edge, TopAbs_VERTEX, distinct);

    std::vector<TopoDS_Vertex> ends;
    for (int index = 1; index <= distinct.Extent(); ++index)
        ends.push_back(TopoDS::Vertex(distinct(index)));
    merger.MergeCoincident(std::move(ends), tolerance);
}

// Takes the free edges by value because it uses up the groups; the list that it loops over stays
// whole.
void MergeTwins(AlgoFix_FreeEdges free, double tolerance, AlgoFix_Merger& merger)
{
    for (const TopoDS_Edge& edge : free.All()) {
        // What is left of a group is in the order of the shape, so an edge that is still free leads its group.
        AlgoFix_FreeEdges::Edges& group = free.Between(TopExp::FirstVertex(edge), TopExp::LastVertex(edge));
        // If a takes b from the group a, b, c, only c is left: b is then skipped, as it no longer
        // leads.
        if (group.empty() || group.size() > kMaxCandidates || !group.front().IsSame(edge))
            continue;

        group.erase(group.begin());
        for (auto other = group.begin(); other != group.end(); ++other)
            if (const auto twin = Twin(edge, *other, tolerance)) {
                merger.MergeEdges(edge, *twin);
                group.erase(other);
                break;
            }
    }
}

} // namespace

AlgoFix_FreeEdges::AlgoFix_FreeEdges(const TopoDS_Shape& shape)
{
    // Counted in a pass of its own, since a later face may use the same edge again. A seam counts
    // twice and is not free.
    std::unordered_map<const TopoDS_TShape*, int> uses;
    for (TopExp_Explorer edge(shape, TopAbs_EDGE); edge.More(); edge.Next())
        ++uses[edge.Current().TShape().get()];

    for (TopExp_Explorer explorer(shape, TopAbs_EDGE); explorer.More(); explorer.Next()) {
        const TopoDS_Edge edge = TopoDS::Edge(explorer.Current().Oriented(TopAbs_FORWARD));
        double first, last;
        TopoDS_Vertex start, end;
        TopExp::Vertices(edge, start, end);
        if (uses[edge.TShape().get()] > 1 || !BRep_Tool::Curve(edge, first, last) || !(first < last) ||
            start.IsNull() || end.IsNull())
            continue;
        myEdges.push_back(edge);
        Between(start, end).push_back(edge);
    }
}

AlgoFix_FreeEdges::Edges& AlgoFix_FreeEdges::Between(const TopoDS_Vertex& one, const TopoDS_Vertex& other)
{
    const TopoDS_TShape* first = one.TShape().get();
    const TopoDS_TShape* second = other.TShape().get();
    // Ordering the pair lets both directions find one group. An unknown pair gets an empty group,
    // and references to other groups stay valid.
    return myByEnds[std::minmax(first, second, std::less())];
}

void AlgoFix_SewSolids(const TopoDS_Shape& body, double tolerance, AlgoFix_Merger& merger)
{
    for (TopExp_Explorer explorer(body, TopAbs_SOLID); explorer.More(); explorer.Next()) {
        const TopoDS_Shape& solid = explorer.Current();
        if (AreEdgesPaired(solid))
            continue;
        MergeEnds(AlgoFix_FreeEdges(solid), tolerance, merger);
        merger.Apply(solid);
        // Collected afresh: until the vertices are merged, twins with separate ends fall into
        // different groups.
        MergeTwins(AlgoFix_FreeEdges(solid), tolerance, merger);
        merger.Apply(solid);
    }
}

} // namespace orvek::internal
