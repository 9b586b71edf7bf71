/*
 * Cuts a band that runs around a periodic surface open along a seam, so that its boundary becomes
 * one loop that closes in the parameter plane. The route supplies the stops where the seam meets
 * the rims and the holes in its way. The splicer first fixes a vertex for each stop, then walks
 * rims, seam pieces and hole halves in order, and unrolls the result. Holes that the route does
 * not touch follow as loops of their own. An empty list means that no seam could be placed.
 */
#include <AlgoFix/AlgoFix_Seam.hpp>

#include <AlgoFix/AlgoFix_Deviation.hpp>
#include <AlgoFix/AlgoFix_SeamRoute.hpp>
#include <AlgoFix/AlgoFix_Unrolling.hpp>

#include <Adaptor3d_CurveOnSurface.hxx>
#include <BRep_Builder.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2d_Line.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomConvert_ApproxCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_TrimmedCurve.hxx>

#include <algorithm>
#include <unordered_set>

namespace orvek::internal {
namespace {

using Coedges = std::vector<AlgoFix_Coedge>;

// Lets the code speak of along and across whichever parameter the band follows: `Place(kAxisV, 2,
// 5)` is u = 5, v = 2.
gp_XY Place(int axis, double along, double across)
{
    return axis == kAxisU ? gp_XY(along, across) : gp_XY(across, along);
}

//! An offset surface has no exact parameter lines, and its own approximations cover just the first period.
Handle(Geom_Curve)
    Approximate(const Handle(Geom2d_Curve) & pcurve, const AlgoFix_Surface& surface, double first, double last)
{
    constexpr double kAccuracy = 1e-6;
    constexpr int kMaxSegments = 100;
    constexpr int kMaxDegree = 9;
    const Handle(Adaptor3d_Curve) image = new Adaptor3d_CurveOnSurface(new Geom2dAdaptor_Curve(pcurve, first, last),
                                                                       new GeomAdaptor_Surface(surface.Geometry()));
    return GeomConvert_ApproxCurve(image, kAccuracy, GeomAbs_C1, kMaxSegments, kMaxDegree).Curve().get();
}

//! A new edge along which only the parameter `axis` changes, from first to last.
AlgoFix_Coedge MakeIsoEdge(const AlgoFix_Surface& surface, int axis, double constant, double first, double last)
{
    AlgoFix_Coedge coedge;
    coedge.kind = AlgoFix_Coedge::Kind::Seam;
    // Without a period the surface ends at its bounds, so the edge must too. On a periodic axis
    // the range may run past the first period.
    if (surface.Period(axis) == 0.0) {
        first = std::max(first, surface.Min(axis));
        last = std::min(last, surface.Max(axis));
    }
    coedge.ends[0].parameter = first;
    coedge.ends[1].parameter = last;

    // The line starts at zero and has unit speed, so its parameter is the surface's own, as on the
    // iso line below. With v running and u fixed at 1.5, parameter 3 gives (1.5, 3) on both.
    const gp_XY origin = Place(axis, 0.0, constant);
    coedge.pcurve = new Geom2d_Line(gp_Pnt2d(origin), gp_Dir2d(Place(axis, 1.0, 0.0)));
    if (surface.Adaptor().GetType() == GeomAbs_OffsetSurface)
        coedge.curve = Approximate(coedge.pcurve, surface, first, last);
    // Also catches an approximation that yielded no curve.
    if (!coedge.curve)
        coedge.curve = axis == kAxisU ? surface.Geometry()->VIso(constant) : surface.Geometry()->UIso(constant);
    // The edge carries its own range, which may reach past the ends of a trimmed curve.
    if (const auto trimmed = Handle(Geom_TrimmedCurve)::DownCast(coedge.curve))
        coedge.curve = trimmed->BasisCurve();
    coedge.deviation =
        AlgoFix_Deviation(GeomAdaptor_Curve(coedge.curve, first, last), *coedge.pcurve, surface.Adaptor());

    const BRep_Builder builder;
    builder.MakeEdge(coedge.edge, coedge.curve, Precision::Confusion());
    builder.Range(coedge.edge, first, last);
    return coedge;
}

// The copy refers to the same edge, so a seam piece taken up and down again is one edge used
// twice, not two coincident ones.
AlgoFix_Coedge Opposite(AlgoFix_Coedge coedge)
{
    coedge.reversed = !coedge.reversed;
    return coedge;
}

// Keeps references to the band, the surface and the route, which must outlive it. `Splice` moves
// the finished loop out, so a splicer serves once.
class Splicer
{
public:
    Splicer(const AlgoFix_Band& band, const AlgoFix_Surface& surface, const AlgoFix_SeamRoute& route)
        : myBand(band), mySurface(surface), myRoute(route), myAcross(OtherAxis(band.axis))
    {
        // Filled in order, since `VertexAt` may return the first vertex for a later stop.
        for (std::size_t stop = 0; stop < route.stops.size(); ++stop)
            myVertices.push_back(VertexAt(stop));
    }

    //! Along the lower rim, up the seam, back along the upper rim and down the seam, rounding half of each hole.
    AlgoFix_Loop Splice()
    {
        // Seam pieces run from even stops to odd ones, and hole stretches from odd to even. With
        // one hole there are stops 0 to 3: up go seam 0-1, stretch 1-2 and seam 2-3; down go seam
        // 3-2, stretch 2-1 and seam 1-0. Both stretches follow the hole's own direction, so
        // together they cover it once.
        const std::size_t top = myRoute.stops.size() - 1;
        Coedges seams;
        for (std::size_t stop = 0; stop < top; stop += 2)
            seams.push_back(MakeSeam(stop));

        AddRim(0);
        for (std::size_t stop = 0; stop < top; stop += 2) {
            AddSeam(seams[stop / 2]);
            if (stop + 1 < top)
                AddStretch(stop + 1, stop + 2);
        }
        AddRim(top);
        for (std::size_t pair = seams.size(); pair-- > 0;) {
            AddSeam(Opposite(seams[pair]));
            if (pair > 0)
                AddStretch(2 * pair, 2 * pair - 1);
        }
        AlgoFix_Unroll(myLoop, mySurface);
        return std::move(myLoop);
    }

private:
    TopoDS_Vertex VertexAt(std::size_t index) const
    {
        const AlgoFix_Crossing& stop = myRoute.stops[index];
        if (stop.loop) {
            const AlgoFix_Coedge& coedge = stop.loop->coedges[stop.coedge];
            // A pole is a single point in space, so its vertex serves at any fraction.
            if (stop.fraction == 0.0 || coedge.kind == AlgoFix_Coedge::Kind::Pole)
                return coedge.Entry().vertex;
            return AlgoFix_Coedge::MakeVertex(coedge.curve->Value(coedge.Parameter(stop.fraction)));
        }
        // Where the surface also closes across the band, the upper end is the lower one a period
        // further on, and both must share a vertex.
        if (index > 0 && mySurface.Period(myAcross) > 0.0)
            return myVertices.front();

        const TopoDS_Vertex& given = (index == 0 ? myBand.lower : myBand.upper).vertex;
        return given.IsNull()
                   ? AlgoFix_Coedge::MakeVertex(mySurface.Value(Place(myBand.axis, myRoute.position, stop.level)))
                   : given;
    }

    //! Without an edge where the two stops are one point.
    AlgoFix_Coedge MakeSeam(std::size_t stop) const
    {
        const double from = myRoute.stops[stop].level;
        const double to = myRoute.stops[stop + 1].level;
        // The empty coedge keeps its slot, so that `seams[stop / 2]` still finds the right piece;
        // `AddSeam` skips it by its null edge.
        if (!(from < to))
            return {};

        AlgoFix_Coedge seam = MakeIsoEdge(mySurface, myAcross, myRoute.position, from, to);
        seam.ends[0].vertex = myVertices[stop];
        seam.ends[1].vertex = myVertices[stop + 1];
        return seam;
    }

    void AddSeam(const AlgoFix_Coedge& seam)
    {
        if (!seam.edge.IsNull())
            myLoop.coedges.push_back(seam);
    }

    void AddRim(std::size_t index)
    {
        const AlgoFix_Crossing& stop = myRoute.stops[index];
        // With the same stop at both ends, `AddStretch` goes once around the rim.
        if (stop.loop)
            return AddStretch(index, index);

        // Keeps the band on the left of the walk. Along u the lower rim rises and the upper one
        // falls; along v it is the other way round, because the band then lies towards larger u.
        const bool rises = (index == 0) == (myBand.axis == kAxisU);
        const double start = myRoute.position;
        const double end = start + mySurface.Period(myBand.axis);
        if (mySurface.Period(myAcross) == 0.0) {
            myLoop.coedges.push_back(AlgoFix_Coedge::AlongPole(Place(myBand.axis, rises ? start : end, stop.level),
                                                               Place(myBand.axis, rises ? end : start, stop.level),
                                                               myVertices[index]));
        } else if (index == 0) {
            AlgoFix_Coedge rim = MakeIsoEdge(mySurface, myBand.axis, stop.level, start, end);
            rim.ends[0].vertex = rim.ends[1].vertex = myVertices[index];
            myLoop.coedges.push_back(rises ? rim : Opposite(rim));
        } else {
            // Relies on `AddRim(0)` having put the lower rim first in the loop. Using its edge
            // again joins the surface to itself there.
            myLoop.coedges.push_back(Opposite(myLoop.coedges.front()));
        }
    }

    //! Follows a loop from one stop on it to another, or all the way around.
    void AddStretch(std::size_t fromIndex, std::size_t toIndex)
    {
        const AlgoFix_Crossing& from = myRoute.stops[fromIndex];
        const AlgoFix_Crossing& to = myRoute.stops[toIndex];
        const Coedges& coedges = from.loop->coedges;
        // Wraps past the end of the list: from coedge 3 to coedge 1 of 4 takes (1 + 4 - 3) % 4 = 2
        // steps. Zero steps with an end that is not after the start means a full round.
        std::size_t steps = (to.coedge + coedges.size() - from.coedge) % coedges.size();
        if (steps == 0 && to.fraction <= from.fraction)
            steps = coedges.size();

        // A stop at fraction 0 lies at the start of its coedge, which then adds no piece. A full
        // round of 4 coedges cut at fraction 0.4 gives 5 pieces, the first and the last from the
        // same coedge.
        for (std::size_t step = 0; step < steps + (to.fraction > 0.0); ++step) {
            const AlgoFix_Coedge& whole = coedges[(from.coedge + step) % coedges.size()];
            AlgoFix_Coedge& piece = myLoop.coedges.emplace_back(whole);
            if (step == 0 && from.fraction > 0.0)
                piece.Entry() = {whole.Parameter(from.fraction), myVertices[fromIndex], 0.0, true};
            if (step == steps)
                piece.Exit() = {whole.Parameter(to.fraction), myVertices[toIndex], 0.0, true};
        }
    }

    const AlgoFix_Band& myBand;
    const AlgoFix_Surface& mySurface;
    const AlgoFix_SeamRoute& myRoute;
    int myAcross;
    std::vector<TopoDS_Vertex> myVertices; //!< one for each stop
    AlgoFix_Loop myLoop;
};

} // namespace

std::vector<AlgoFix_Loop> AlgoFix_InsertSeam(const AlgoFix_Band& band, const AlgoFix_Surface& surface, double snap)
{
    const std::optional<AlgoFix_SeamRoute> route = AlgoFix_FindSeamRoute(band, surface, snap);
    if (!route)
        return {};

    std::vector<AlgoFix_Loop> loops;
    loops.push_back(Splicer(band, surface, *route).Splice());
    // A loop that still winds has not been cut open, so the caller gets the same empty answer as
    // for a missing route.
    if (loops.front().Winds())
        return {};

    // Holes are recognised by address, so the stops must point into this very band. The null of a
    // stop without a loop matches no hole.
    std::unordered_set<const AlgoFix_Loop*> spliced;
    for (const AlgoFix_Crossing& stop : route->stops)
        spliced.insert(stop.loop);
    for (const AlgoFix_Loop& hole : band.holes)
        if (!spliced.contains(&hole))
            loops.push_back(hole);
    return loops;
}

} // namespace orvek::internal
