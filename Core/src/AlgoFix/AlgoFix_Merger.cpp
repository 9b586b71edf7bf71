/*
 * Notes which vertices and edges give way to which others, and rewrites a body and its history
 * from those notes. Merging and splitting leave wires and edges alone and fill maps keyed by
 * TShape, so that a shape is found in either orientation; a vertex merge also widens the kept
 * vertex at once. Survivor follows the merges and AddSurvivors the splits as well, so that a link
 * of a chain may itself be merged or split later. Apply carries out only what has been noted
 * before it is called.
 */
#include <AlgoFix/AlgoFix_Merger.hpp>

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

#include <algorithm>

namespace orvek::internal {

using namespace AlgoFix_Topology;

void AlgoFix_Merger::MergeVertices(const TopoDS_Vertex& one, const TopoDS_Vertex& other)
{
    const TopoDS_Vertex kept = TopoDS::Vertex(Survivor(one.Oriented(TopAbs_FORWARD)));
    const TopoDS_Vertex lost = TopoDS::Vertex(Survivor(other.Oriented(TopAbs_FORWARD)));
    // Without this, a vertex could become its own successor, and Survivor would never end.
    if (kept.IsSame(lost))
        return;

    const double distance = BRep_Tool::Pnt(kept).Distance(BRep_Tool::Pnt(lost));
    // The kept ball has to cover the lost one: 0.01 apart with a lost tolerance of 0.002 gives
    // 0.0121. UpdateVertex raises a tolerance but never lowers it.
    BRep_Builder().UpdateVertex(kept, 1.01 * distance + BRep_Tool::Tolerance(lost));
    mySuccessors.emplace(lost.TShape().get(), kept);
    myLosses.push_back(lost);
}

void AlgoFix_Merger::MergeCoincident(std::vector<TopoDS_Vertex> vertices, double tolerance)
{
    SortByPlace(vertices);

    // Merging raises tolerances, which must not draw in further vertices.
    std::vector<std::pair<gp_Pnt, double>> balls;
    for (const TopoDS_Vertex& vertex : vertices)
        balls.emplace_back(BRep_Tool::Pnt(vertex), BRep_Tool::Tolerance(vertex));

    // Pairs chain: if A meets B and B meets C, all three become one, even when A and C are too far
    // apart to meet.
    for (std::size_t i = 0; i < balls.size(); ++i)
        for (std::size_t j = i + 1; j < std::min(balls.size(), i + kWindow); ++j)
            if (balls[i].first.Distance(balls[j].first) <= std::max(tolerance, balls[i].second + balls[j].second))
                MergeVertices(vertices[i], vertices[j]);
}

void AlgoFix_Merger::MergeEdges(const TopoDS_Shape& kept, const TopoDS_Shape& lost)
{
    // The entry stands for the loss oriented forward, so a reversed loss is stored with the kept
    // edge turned round.
    mySuccessors.emplace(lost.TShape().get(), kept.Composed(lost.Orientation()));
    myLosses.push_back(lost.Oriented(TopAbs_FORWARD));
}

void AlgoFix_Merger::SplitEdge(const TopoDS_Shape& edge, const AlgoFix_Shapes& chain)
{
    myChains.emplace(edge.TShape().get(), mySplits.size());
    mySplits.emplace_back(edge.Oriented(TopAbs_FORWARD), chain);
}

void AlgoFix_Merger::Apply(const TopoDS_Shape& body) const
{
    // Wires go first, so that the edges mapped next are the survivors and pieces, whose own
    // vertices still have to be replaced.
    for (const TopAbs_ShapeEnum type : {TopAbs_WIRE, TopAbs_EDGE}) {
        TopTools_IndexedMapOfShape parents;
        TopExp::MapShapes(body, type, parents);
        for (int index = 1; index <= parents.Extent(); ++index) {
            AlgoFix_Shapes children;
            for (const TopoDS_Shape& child : Children(parents(index)))
                AddSurvivors(child, children);
            SetChildren(parents(index), children);
        }
    }
}

void AlgoFix_Merger::RecordIn(BRepTools_ReShape& history) const
{
    for (const TopoDS_Shape& lost : myLosses)
        Record(history, lost, Pieces(history, Survivor(lost)));
    // A piece of a split edge can be split again later; its own pieces are recorded first, so that they stand for it.
    for (auto split = mySplits.rbegin(); split != mySplits.rend(); ++split) {
        const auto& [edge, chain] = *split;
        AlgoFix_Shapes pieces;
        for (const TopoDS_Shape& link : chain)
            for (const TopoDS_Shape& piece : Pieces(history, Survivor(link)))
                pieces.push_back(piece);
        Record(history, edge, pieces);
    }
}

void AlgoFix_Merger::SortByPlace(std::vector<TopoDS_Vertex>& vertices)
{
    // The direction is nearly of unit length, so the keys of two vertices differ by hardly more
    // than their distance. Vertices far apart can still have equal keys, so callers must compare
    // the places themselves.
    const auto key = [](const TopoDS_Vertex& vertex) {
        return BRep_Tool::Pnt(vertex).XYZ() * gp_XYZ(0.8137, 0.5291, 0.2467);
    };
    std::stable_sort(vertices.begin(), vertices.end(),
                     [&](const auto& one, const auto& other) { return key(one) < key(other); });
}

void AlgoFix_Merger::AddSurvivors(const TopoDS_Shape& shape, AlgoFix_Shapes& survivors) const
{
    const TopoDS_Shape survivor = Survivor(shape);
    const auto split = myChains.find(survivor.TShape().get());
    if (split == myChains.end())
        return survivors.push_back(survivor);

    const AlgoFix_Shapes& chain = mySplits[split->second].second;
    const bool isReversed = survivor.Orientation() == TopAbs_REVERSED;
    // A reversed edge takes its chain backwards with each link turned: a, b, c becomes c, b, a,
    // all reversed.
    for (std::size_t i = 0; i < chain.size(); ++i)
        AddSurvivors(chain[isReversed ? chain.size() - 1 - i : i].Composed(survivor.Orientation()), survivors);
}

TopoDS_Shape AlgoFix_Merger::Survivor(TopoDS_Shape shape) const
{
    // Orientations combine on the way: if a gives way to reversed b, and b to reversed c, forward
    // a ends as forward c.
    for (auto next = mySuccessors.find(shape.TShape().get()); next != mySuccessors.end();
         next = mySuccessors.find(shape.TShape().get()))
        shape = next->second.Composed(shape.Orientation());
    return shape;
}

} // namespace orvek::internal
