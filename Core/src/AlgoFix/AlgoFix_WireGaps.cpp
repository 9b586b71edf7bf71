#include <AlgoFix/AlgoFix_WireGaps.hpp>

#include <AlgoFix/AlgoFix_Limits.hpp>
#include <AlgoFix/AlgoFix_Sewing.hpp>
#include <AlgoFix/AlgoFix_Wires.hpp>
#include <AlgoProject/AlgoProject_PointOnCurve.hpp>

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_Line.hxx>
#include <Precision.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_MapOfOrientedShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Vertex.hxx>

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

namespace orvek::internal {
namespace {

using namespace AlgoFix_Limits;

using namespace AlgoFix_Topology;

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

//! Pairs the loose ends, nearest first.
std::vector<VertexPair> PairUp(std::vector<TopoDS_Vertex> ends)
{
    AlgoFix_Merger::SortByPlace(ends);
    std::vector<std::tuple<double, std::size_t, std::size_t>> candidates;
    for (std::size_t i = 0; i < ends.size(); ++i)
        for (std::size_t j = i + 1; j < std::min(ends.size(), i + AlgoFix_Merger::kWindow); ++j)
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

//! The edge that a neighbour has across the gap, unless the wire has it too.
TopoDS_Edge TakeNeighboursEdge(const VertexPair& gap, const TopTools_IndexedMapOfShape& own, AlgoFix_FreeEdges& free)
{
    AlgoFix_FreeEdges::Edges& edges = free.Between(gap[0], gap[1]);
    const auto found =
        std::find_if(edges.begin(), edges.end(), [&](const TopoDS_Edge& edge) { return !own.Contains(edge); });
    if (found == edges.end())
        return {};
    const TopoDS_Edge edge = *found;
    edges.erase(found);
    return edge;
}

//! Vertices of a wire that are one point: the ends of an edge without length, or copies of one vertex.
void MergeCoincident(const TopoDS_Shape& wire, double tolerance, AlgoFix_Merger& merger)
{
    TopTools_IndexedMapOfShape distinct;
    TopExp::MapShapes(wire, TopAbs_VERTEX, distinct);
    std::vector<TopoDS_Vertex> vertices;
    for (int index = 1; index <= distinct.Extent(); ++index)
        vertices.push_back(TopoDS::Vertex(distinct(index)));
    merger.MergeCoincident(std::move(vertices), std::min(tolerance, kCoincidentShare * Size(wire)));

    for (const TopoDS_Shape& child : Children(wire))
        if (const TopoDS_Edge& edge = TopoDS::Edge(child); AlgoFix_IsPointLike(edge))
            merger.MergeVertices(TopExp::FirstVertex(edge), TopExp::LastVertex(edge));
}

void MergeLooseEnds(const TopoDS_Shape& wire, double tolerance, AlgoFix_Merger& merger)
{
    const double widest = std::max({tolerance, kCoincidentShare * Size(wire), Precision::Confusion()});
    for (const VertexPair& pair : PairUp(LooseEnds(wire)))
        if (Distance(pair) <= widest)
            merger.MergeVertices(pair[0], pair[1]);
}

//! Whether a straight edge between the two would run back along an edge of the wire, and so bound nothing.
bool Retraces(const VertexPair& pair, const TopoDS_Shape& wire)
{
    const gp_Pnt middle = (BRep_Tool::Pnt(pair[0]).XYZ() + BRep_Tool::Pnt(pair[1]).XYZ()) / 2;
    const double nearest = kCoincidentShare * Distance(pair);
    for (TopExp_Explorer explorer(wire, TopAbs_EDGE); explorer.More(); explorer.Next()) {
        const TopoDS_Edge& edge = TopoDS::Edge(explorer.Current());
        double first, last, parameter;
        if (const auto curve = BRep_Tool::Curve(edge, first, last);
            curve &&
            AlgoProject_PointOnCurve::Perform(GeomAdaptor_Curve(curve, first, last), middle, 0.0, parameter) <= nearest)
            return true;
    }
    return false;
}

//! Joins the wire's loose ends, by the edges that neighbours have between them or by straight ones, which later wires
//! may share. A straight edge that would bound nothing is not made. Returns whether it took a straight edge.
bool FillGaps(const TopoDS_Shape& wire, AlgoFix_FreeEdges& free)
{
    TopTools_IndexedMapOfShape own;
    TopExp::MapShapes(wire, TopAbs_EDGE, own);

    bool isBridged = false;
    AlgoFix_Shapes edges = Children(wire);
    for (const VertexPair& pair : PairUp(LooseEnds(wire))) {
        if (const TopoDS_Edge edge = TakeNeighboursEdge(pair, own, free); !edge.IsNull()) {
            edges.push_back(edge);
        } else if (Distance(pair) > Precision::Confusion() && !Retraces(pair, wire)) {
            edges.push_back(MakeBridge(pair));
            free.Between(pair[0], pair[1]).push_back(TopoDS::Edge(edges.back()));
            isBridged = true;
        }
    }
    SetChildren(wire, edges);
    return isBridged;
}

//! An edge that two other faces share already, and that leads the wire to a loose end, is not the wire's own.
void DropForeignEdges(const TopoDS_Shape& wire, const std::unordered_map<const TopoDS_TShape*, int>& uses)
{
    const std::vector<TopoDS_Vertex> ends = LooseEnds(wire);
    if (ends.empty())
        return;

    const auto isLoose = [&](const TopoDS_Vertex& vertex) {
        return std::any_of(ends.begin(), ends.end(), [&](const TopoDS_Vertex& end) { return end.IsSame(vertex); });
    };
    AlgoFix_Shapes edges = Children(wire);
    std::erase_if(edges, [&](const TopoDS_Shape& edge) {
        const auto found = uses.find(edge.TShape().get());
        return found != uses.end() && found->second > 2 &&
               (isLoose(TopExp::FirstVertex(TopoDS::Edge(edge))) || isLoose(TopExp::LastVertex(TopoDS::Edge(edge))));
    });
    SetChildren(wire, edges);
}

std::unordered_map<const TopoDS_TShape*, int> CountUses(const TopoDS_Shape& body)
{
    std::unordered_map<const TopoDS_TShape*, int> uses;
    for (TopExp_Explorer edge(body, TopAbs_EDGE); edge.More(); edge.Next())
        ++uses[edge.Current().TShape().get()];
    return uses;
}

//! A wire runs along an edge at most once in each direction.
void DropRepeatedUses(const TopoDS_Shape& wire)
{
    TopTools_MapOfOrientedShape seen;
    AlgoFix_Shapes edges = Children(wire);
    std::erase_if(edges, [&](const TopoDS_Shape& edge) { return !seen.Add(edge); });
    SetChildren(wire, edges);
}

//! A new edge along a stretch of the given one.
TopoDS_Edge MakePiece(const TopoDS_Edge& edge, double from, double to, const TopoDS_Vertex& start,
                      const TopoDS_Vertex& end)
{
    double first, last;
    const BRep_Builder builder;
    TopoDS_Edge piece;
    builder.MakeEdge(piece, BRep_Tool::Curve(edge, first, last), Precision::Confusion());
    builder.Range(piece, from, to);
    SetChildren(piece, {start.Oriented(TopAbs_FORWARD), end.Oriented(TopAbs_REVERSED)});
    return piece;
}

//! Cuts the longer edge of a fold where the shorter ends. Its stretch beside the shorter becomes the shorter itself,
//! in every face, so that the neighbours stay joined; the folded wire is left with what lies beyond. Returns the
//! wire and the shorter edge, which the wire is to lose both ways once the cut is applied.
std::pair<TopoDS_Shape, TopoDS_Shape> Unfold(const AlgoFix_Fold& fold, const TopoDS_Face& face, AlgoFix_Merger& merger)
{
    const AlgoFix_Coedge& longer = fold.longer;
    const auto& [start, end] = longer.ends;
    const bool startsAtTurn = fold.shorter.ends[0].vertex.IsSame(fold.turn);
    const TopoDS_Vertex& far = fold.shorter.ends[startsAtTurn].vertex;

    // The longer edge, oriented forward, either leaves the turn or reaches it.
    if (start.vertex.IsSame(fold.turn)) {
        const TopoDS_Shape out = fold.shorter.edge.Oriented(startsAtTurn ? TopAbs_FORWARD : TopAbs_REVERSED);
        merger.SplitEdge(longer.edge, {out, MakePiece(longer.edge, fold.parameter, end.parameter, far, end.vertex)});
    } else {
        const TopoDS_Shape back = fold.shorter.edge.Oriented(startsAtTurn ? TopAbs_REVERSED : TopAbs_FORWARD);
        merger.SplitEdge(longer.edge,
                         {MakePiece(longer.edge, start.parameter, fold.parameter, start.vertex, far), back});
    }
    return {Children(face)[static_cast<std::size_t>(longer.wire)], fold.shorter.edge};
}

void DropEdge(const TopoDS_Shape& wire, const TopoDS_Shape& edge)
{
    AlgoFix_Shapes edges = Children(wire);
    std::erase_if(edges, [&](const TopoDS_Shape& one) { return one.IsSame(edge); });
    SetChildren(wire, edges);
}

//! Unfolds the folds of the faces, each edge in one fold at most, and returns the faces that had a fold.
AlgoFix_Shapes UnfoldOnce(const AlgoFix_Shapes& faces, const TopoDS_Shape& body, AlgoFix_Merger& merger)
{
    std::vector<std::pair<TopoDS_Shape, TopoDS_Shape>> drops;
    std::unordered_set<const TopoDS_TShape*> taken;
    AlgoFix_Shapes folded;
    for (const TopoDS_Shape& face : faces) {
        const std::vector<AlgoFix_Fold> folds = AlgoFix_Wires(TopoDS::Face(face)).folds;
        if (!folds.empty())
            folded.push_back(face);
        for (const AlgoFix_Fold& fold : folds)
            if (taken.insert(fold.longer.edge.TShape().get()).second &&
                taken.insert(fold.shorter.edge.TShape().get()).second)
                drops.push_back(Unfold(fold, TopoDS::Face(face), merger));
    }
    if (drops.empty())
        return {};

    merger.Apply(body);
    for (const auto& [wire, edge] : drops)
        DropEdge(wire, edge);
    return folded;
}

//! An edge can run back over several others, one at each end or a chain of them, and what is left of it after one
//! fold can fold again. Each round takes an edge out of a folded wire, so there are no more rounds than edges.
void UnfoldAll(AlgoFix_Shapes faces, const TopoDS_Shape& body, AlgoFix_Merger& merger)
{
    std::size_t rounds = 0;
    for (const TopoDS_Shape& face : faces)
        for (TopExp_Explorer edge(face, TopAbs_EDGE); edge.More(); edge.Next())
            ++rounds;
    for (; !faces.empty() && rounds > 0; --rounds)
        faces = UnfoldOnce(faces, body, merger);
}

} // namespace

bool AlgoFix_CloseWireGaps(const TopoDS_Shape& body, const AlgoFix_Shapes& openFaces, double tolerance,
                           AlgoFix_Merger& merger)
{
    AlgoFix_Shapes wires;
    for (const TopoDS_Shape& face : openFaces)
        for (TopExp_Explorer wire(face, TopAbs_WIRE); wire.More(); wire.Next())
            wires.push_back(wire.Current());

    for (const TopoDS_Shape& wire : wires)
        MergeCoincident(wire, tolerance, merger);
    merger.Apply(body);

    for (const TopoDS_Shape& wire : wires) {
        if (!LooseEnds(wire).empty())
            DropRepeatedUses(wire);
        MergeLooseEnds(wire, tolerance, merger);
    }
    merger.Apply(body);
    UnfoldAll(openFaces, body, merger);

    const auto uses = CountUses(body);
    for (const TopoDS_Shape& wire : wires)
        DropForeignEdges(wire, uses);

    AlgoFix_FreeEdges free(body);
    bool isBridged = false;
    for (const TopoDS_Shape& wire : wires)
        isBridged = FillGaps(wire, free) || isBridged;
    return isBridged;
}

} // namespace orvek::internal
