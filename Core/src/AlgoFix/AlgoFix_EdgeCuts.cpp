/*
 * Splits shared edges where face plans end coedges inside them, so that all loops using such an
 * edge go on sharing the same pieces. The work runs in three passes whose order matters: cut ends
 * are collected from all plans, then each edge is cut once at all its cuts, and last the loops
 * swap whole edges for pieces. The passes share a table of cut edges, found by the address of
 * their shape data, and a table of vertices that gave way to a neighbour.
 */
#include <AlgoFix/AlgoFix_EdgeCuts.hpp>

#include <AlgoFix/AlgoFix_Deviation.hpp>
#include <AlgoFix/AlgoFix_PCurve.hpp>
#include <AlgoFix/AlgoFix_Topology.hpp>

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <TopExp.hxx>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace orvek::internal {
namespace {

using End = AlgoFix_Coedge::End;

//! Cuts nearer to each other than this share of the edge's range are one cut.
constexpr double kSameCut = 1e-5;

// After cutting, piece i runs from station i to station i + 1, so there is one more station than
// pieces.
struct CutEdge
{
    TopoDS_Edge edge;
    std::vector<End> stations; //!< the cuts; once the edge is cut, all ends of the pieces in rising order
    std::vector<TopoDS_Edge> pieces;

    std::size_t Nearest(double parameter) const
    {
        // The first and last stations are left out of the search, so there is a station on either
        // side of the result. With stations 0, 4 and 10, parameter 5 finds 10 above and 4 below; 4
        // is nearer, so the index drops from 2 to 1.
        const auto above = std::partition_point(stations.begin() + 1, stations.end() - 1,
                                                [&](const End& station) { return station.parameter < parameter; });
        const bool belowIsNearer = parameter - above[-1].parameter < above->parameter - parameter;
        return static_cast<std::size_t>(above - stations.begin()) - belowIsNearer;
    }
};

template <typename Visit>
void ForEachLoop(std::vector<AlgoFix_FacePlan>& plans, const Visit& visit)
{
    for (AlgoFix_FacePlan& plan : plans)
        for (AlgoFix_Region& region : plan.regions)
            for (AlgoFix_Loop& loop : region)
                visit(plan, loop);
}

class Cutter
{
public:
    void Collect(const AlgoFix_Loop& loop)
    {
        for (const AlgoFix_Coedge& coedge : loop.coedges)
            for (const End& end : coedge.ends) {
                if (!end.isCut || coedge.kind != AlgoFix_Coedge::Kind::Given)
                    continue;
                // Keyed by the shape data, not the orientation, so uses of an edge by several
                // faces gather in one entry.
                const auto [entry, isNew] = myIndices.try_emplace(coedge.edge.TShape().get(), myEdges.size());
                if (isNew)
                    myEdges.emplace_back().edge = coedge.edge;
                myEdges[entry->second].stations.push_back(end);
            }
    }

    bool IsEmpty() const { return myEdges.empty(); }

    void Cut(BRepTools_ReShape& history)
    {
        for (CutEdge& cut : myEdges) {
            End first, last;
            const Handle(Geom_Curve) curve = BRep_Tool::Curve(cut.edge, first.parameter, last.parameter);
            // Ignores the edge's orientation, so the first vertex belongs to the lower parameter
            // even if the edge is reversed.
            TopExp::Vertices(cut.edge, first.vertex, last.vertex);
            ArrangeStations(cut, first, last);
            for (std::size_t i = 1; i < cut.stations.size(); ++i)
                cut.pieces.push_back(MakePiece(curve, cut.stations[i - 1], cut.stations[i]));
            AlgoFix_Topology::Record(history, cut.edge, {cut.pieces.begin(), cut.pieces.end()});
        }
    }

    void Substitute(const AlgoFix_FacePlan& plan, AlgoFix_Loop& loop) const
    {
        const auto isCut = [this](const AlgoFix_Coedge& coedge) {
            return myIndices.contains(coedge.edge.TShape().get());
        };
        if (std::none_of(loop.coedges.begin(), loop.coedges.end(), isCut))
            return;

        std::vector<AlgoFix_Coedge> coedges;
        // Vertices are replaced on uncut coedges too; otherwise a neighbour would still end at a
        // vertex that gave way, and the loop would come apart there.
        for (AlgoFix_Coedge& coedge : loop.coedges) {
            for (End& end : coedge.ends)
                if (const auto merged = myMerged.find(end.vertex.TShape().get()); merged != myMerged.end())
                    end.vertex = merged->second[1];
            if (isCut(coedge))
                AddPieces(coedge, GeomAdaptor_Surface(plan.surface), coedges);
            else
                coedges.push_back(coedge);
        }
        loop.coedges = std::move(coedges);
    }

private:
    void ArrangeStations(CutEdge& cut, const End& first, const End& last)
    {
        std::vector<End> cuts = std::exchange(cut.stations, {first});
        // Stable, so among cuts at equal parameters the one collected first keeps its vertex.
        std::stable_sort(cuts.begin(), cuts.end(),
                         [](const End& a, const End& b) { return a.parameter < b.parameter; });
        const double nearest = kSameCut * (last.parameter - first.parameter);
        // Each cut is compared with the last station kept, not with the last cut. On a range of 10
        // the limit is 0.0001: after a cut at 4, one at 4.00008 merges into it, but one at 4.00016
        // becomes a station. Cuts near an end of the edge give way to the edge's own vertex, and a
        // vertex listed twice at one place maps to itself.
        for (const End& end : cuts) {
            if (end.parameter - cut.stations.back().parameter <= nearest)
                myMerged[end.vertex.TShape().get()] = {end.vertex, cut.stations.back().vertex};
            else if (last.parameter - end.parameter <= nearest)
                myMerged[end.vertex.TShape().get()] = {end.vertex, last.vertex};
            else
                cut.stations.push_back(end);
        }
        cut.stations.push_back(last);
    }

    static TopoDS_Edge MakePiece(const Handle(Geom_Curve) & curve, End& from, End& to)
    {
        const BRep_Builder builder;
        TopoDS_Edge piece;
        // The pieces share one curve and differ only in their range and vertices.
        builder.MakeEdge(piece, curve, Precision::Confusion());
        builder.Range(piece, from.parameter, to.parameter);
        builder.Add(piece, from.vertex.Oriented(TopAbs_FORWARD));
        builder.Add(piece, to.vertex.Oriented(TopAbs_REVERSED));
        // The gap is written back into the stations, from which the coedges later copy their ends.
        // A merged vertex may lie off the curve.
        for (End* end : {&from, &to})
            end->gap = BRep_Tool::Pnt(end->vertex).Distance(curve->Value(end->parameter));
        return piece;
    }

    void AddPieces(const AlgoFix_Coedge& whole, const GeomAdaptor_Surface& surface,
                   std::vector<AlgoFix_Coedge>& coedges) const
    {
        const CutEdge& cut = myEdges[myIndices.at(whole.edge.TShape().get())];
        // The requested cut may have merged into another station, so the nearest one is taken
        // instead of an equal parameter. If both ends land on one station, the loop below adds
        // nothing and the coedge disappears.
        const std::size_t first = cut.Nearest(whole.ends[0].parameter);
        const std::size_t last = cut.Nearest(whole.ends[1].parameter);
        for (std::size_t step = first; step < last; ++step) {
            // A reversed coedge takes its pieces backwards to keep the loop's direction: with
            // first 1 and last 4, the indices are 3, 2, 1.
            const std::size_t index = whole.reversed ? first + last - 1 - step : step;
            AlgoFix_Coedge& piece = coedges.emplace_back(whole);
            piece.edge = cut.pieces[index];
            piece.ends = {cut.stations[index], cut.stations[index + 1]};

            // A piece is checked at other points than the whole edge was, in the period where its face has it.
            const GeomAdaptor_Curve curve(piece.curve, piece.ends[0].parameter, piece.ends[1].parameter);
            if (piece.pcurve)
                piece.pcurve = AlgoFix_CoverRange(piece.pcurve, curve.FirstParameter(), curve.LastParameter());
            // The deviation never drops below that of the whole edge. Without a p-curve the piece
            // is measured against a plane, so the face must lie on one.
            piece.deviation = std::max(piece.deviation,
                                       piece.pcurve ? AlgoFix_Deviation(curve, *AlgoFix_ShiftedPCurve(piece), surface)
                                                    : AlgoFix_Deviation(curve, surface.Plane()));
        }
    }

    std::vector<CutEdge> myEdges;
    // The keys are plain addresses; they stay valid because `myEdges` holds the edges themselves.
    std::unordered_map<const TopoDS_TShape*, std::size_t> myIndices;

    //! A vertex that gave way, held so that its address stays its own, and the vertex that took its place.
    std::unordered_map<const TopoDS_TShape*, std::array<TopoDS_Vertex, 2>> myMerged;
};

} // namespace

void AlgoFix_CutEdges(std::vector<AlgoFix_FacePlan>& plans, BRepTools_ReShape& history)
{
    Cutter cutter;
    ForEachLoop(plans, [&](const AlgoFix_FacePlan&, const AlgoFix_Loop& loop) { cutter.Collect(loop); });
    if (cutter.IsEmpty())
        return;

    cutter.Cut(history);
    ForEachLoop(plans, [&](const AlgoFix_FacePlan& plan, AlgoFix_Loop& loop) { cutter.Substitute(plan, loop); });
}

} // namespace orvek::internal
