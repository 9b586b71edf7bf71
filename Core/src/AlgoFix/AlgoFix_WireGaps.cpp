#include <AlgoFix/AlgoFix_WireGaps.hpp>

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <Geom_Line.hxx>
#include <Precision.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Vertex.hxx>

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <unordered_map>

namespace orvek::internal {
namespace {

using namespace AlgoFix_Topology;

//! A gap below this share of the wire's size is an inaccuracy; a wider one is a missing edge.
constexpr double kGapPerSize = 1e-3;

//! How many neighbours in a sorted list are looked at for a loose end's partner.
constexpr std::size_t kWindow = 64;

using VertexPair = std::array<TopoDS_Vertex, 2>;

//! The vertices at which an odd number of the wire's edges end.
std::vector<TopoDS_Vertex> LooseEnds(const TopoDS_Shape& wire)
{
    TopTools_IndexedMapOfShape vertices;
    std::vector<bool> isOdd;
    for (TopExp_Explorer vertex(wire, TopAbs_VERTEX); vertex.More(); vertex.Next()) {
        const auto index = static_cast<std::size_t>(vertices.Add(vertex.Current()));
        isOdd.resize(std::max(isOdd.size(), index + 1));
        isOdd[index].flip();
    }

    std::vector<TopoDS_Vertex> ends;
    for (int index = 1; index <= vertices.Extent(); ++index)
        if (isOdd[static_cast<std::size_t>(index)])
            ends.push_back(TopoDS::Vertex(vertices(index)));
    return ends;
}

double Distance(const VertexPair& pair)
{
    return BRep_Tool::Pnt(pair[0]).Distance(BRep_Tool::Pnt(pair[1]));
}

//! Pairs the loose ends, nearest first. Sorted along an oblique direction, near ends are near in the list too.
std::vector<VertexPair> PairUp(std::vector<TopoDS_Vertex> ends)
{
    const auto key = [](const TopoDS_Vertex& end) { return BRep_Tool::Pnt(end).XYZ() * gp_XYZ(0.81, 0.53, 0.25); };
    std::stable_sort(ends.begin(), ends.end(),
                     [&](const auto& one, const auto& other) { return key(one) < key(other); });

    std::vector<std::tuple<double, std::size_t, std::size_t>> candidates;
    for (std::size_t i = 0; i < ends.size(); ++i)
        for (std::size_t j = i + 1; j < std::min(ends.size(), i + kWindow); ++j)
            candidates.emplace_back(Distance({ends[i], ends[j]}), i, j);
    std::sort(candidates.begin(), candidates.end());

    std::vector<VertexPair> pairs;
    std::vector<bool> isTaken(ends.size());
    for (const auto& [distance, i, j] : candidates)
        if (!isTaken[i] && !isTaken[j]) {
            isTaken[i] = isTaken[j] = true;
            pairs.push_back({ends[i], ends[j]});
        }
    return pairs;
}

double Size(const TopoDS_Shape& wire)
{
    Bnd_Box box;
    for (TopExp_Explorer edge(wire, TopAbs_EDGE); edge.More(); edge.Next()) {
        double first, last;
        if (const auto curve = BRep_Tool::Curve(TopoDS::Edge(edge.Current()), first, last))
            for (const double parameter : {first, (first + last) / 2, last})
                box.Add(curve->Value(parameter));
    }
    return std::sqrt(box.SquareExtent());
}

class VertexMerger
{
public:
    void Merge(const VertexPair& pair)
    {
        const TopoDS_Vertex kept = Survivor(pair[0]);
        const TopoDS_Vertex lost = Survivor(pair[1]);
        if (kept.IsSame(lost))
            return;
        BRep_Builder().UpdateVertex(kept, 1.01 * Distance({kept, lost}) + BRep_Tool::Tolerance(lost));
        mySuccessors.emplace(lost.TShape().get(), kept);
    }

    void Apply(const TopoDS_Shape& body, BRepTools_ReShape& history) const
    {
        TopTools_IndexedMapOfShape edges;
        TopExp::MapShapes(body, TopAbs_EDGE, edges);
        for (int index = 1; index <= edges.Extent(); ++index) {
            AlgoFix_Shapes vertices = Children(edges(index));
            for (TopoDS_Shape& vertex : vertices) {
                const TopoDS_Vertex survivor = Survivor(TopoDS::Vertex(vertex));
                Record(history, vertex, {survivor.Oriented(TopAbs_FORWARD)});
                vertex = survivor.Oriented(vertex.Orientation());
            }
            SetChildren(edges(index), vertices);
        }
    }

private:
    TopoDS_Vertex Survivor(TopoDS_Vertex vertex) const
    {
        for (auto next = mySuccessors.find(vertex.TShape().get()); next != mySuccessors.end();
             next = mySuccessors.find(vertex.TShape().get()))
            vertex = next->second;
        return vertex;
    }

    std::unordered_map<const TopoDS_TShape*, TopoDS_Vertex> mySuccessors;
};

TopoDS_Edge MakeBridge(const VertexPair& pair)
{
    const gp_Pnt from = BRep_Tool::Pnt(pair[0]);
    const BRep_Builder builder;
    TopoDS_Edge edge;
    builder.MakeEdge(edge, new Geom_Line(from, gp_Vec(from, BRep_Tool::Pnt(pair[1]))), Precision::Confusion());
    builder.Range(edge, 0.0, Distance(pair));
    SetChildren(edge, {pair[0].Oriented(TopAbs_FORWARD), pair[1].Oriented(TopAbs_REVERSED)});
    return edge;
}

} // namespace

bool AlgoFix_CloseWireGaps(const TopoDS_Shape& body, const AlgoFix_Shapes& openFaces, double tolerance,
                           BRepTools_ReShape& history)
{
    AlgoFix_Shapes wires;
    for (const TopoDS_Shape& face : openFaces)
        for (TopExp_Explorer wire(face, TopAbs_WIRE); wire.More(); wire.Next())
            wires.push_back(wire.Current());

    VertexMerger merger;
    for (const TopoDS_Shape& wire : wires) {
        const double widest = std::max({tolerance, kGapPerSize * Size(wire), Precision::Confusion()});
        for (const VertexPair& pair : PairUp(LooseEnds(wire)))
            if (Distance(pair) <= widest)
                merger.Merge(pair);
    }
    merger.Apply(body, history);

    bool isBridged = false;
    for (const TopoDS_Shape& wire : wires) {
        AlgoFix_Shapes edges = Children(wire);
        for (const VertexPair& pair : PairUp(LooseEnds(wire)))
            if (Distance(pair) > Precision::Confusion()) {
                edges.push_back(MakeBridge(pair));
                isBridged = true;
            }
        SetChildren(wire, edges);
    }
    return isBridged;
}

} // namespace orvek::internal
