/*
 * A loop is a ring of coedges, each a stretch of an edge or of a pole, walked from entry to exit
 * by a fraction from 0 to 1. `At` turns that fraction into a place in the parameter plane, and an
 * outline samples it to make the polygon from which box, signed area and containment come. Shifts
 * move the p-curves by whole periods without touching the curves, so an outline made before a
 * shift or a reversal no longer matches its loop.
 */
#include <AlgoFix/AlgoFix_Loop.hpp>

#include <BRep_Builder.hxx>
#include <Geom2d_Line.hxx>
#include <Precision.hxx>

#include <algorithm>
#include <cmath>

namespace orvek::internal {

double AlgoFix_Coedge::Parameter(double fraction) const
{
    return std::lerp(Entry().parameter, Exit().parameter, fraction);
}

gp_XY AlgoFix_Coedge::At(double fraction, const AlgoFix_Surface& surface) const
{
    const double parameter = Parameter(fraction);
    // The shift applies to a p-curve only; without one, the place comes from inverting the point
    // in space.
    return pcurve ? pcurve->Value(parameter).XY() + shift : surface.Invert(curve->Value(parameter));
}

bool AlgoFix_Coedge::IsOpposite(const AlgoFix_Coedge& other) const
{
    // One edge may be used in several stretches, which their start parameter tells apart. The
    // comparison is exact, so both sides must hold the identical value.
    return kind != Kind::Pole && edge.IsSame(other.edge) && reversed != other.reversed &&
           ends[0].parameter == other.ends[0].parameter;
}

AlgoFix_Coedge AlgoFix_Coedge::AlongPole(const gp_XY& from, const gp_XY& to, const TopoDS_Vertex& vertex)
{
    AlgoFix_Coedge coedge;
    coedge.kind = Kind::Pole;
    // The direction is normalised, so the parameter is a length: from (0, 1) to (6, 1), the range
    // ends at 6. The two places must differ, as a zero vector has no direction.
    coedge.pcurve = new Geom2d_Line(gp_Pnt2d(from), gp_Dir2d(to - from));
    coedge.ends[1].parameter = (to - from).Modulus();
    coedge.ends[0].vertex = coedge.ends[1].vertex = vertex;
    return coedge;
}

TopoDS_Vertex AlgoFix_Coedge::MakeVertex(const gp_Pnt& point)
{
    TopoDS_Vertex vertex;
    BRep_Builder().MakeVertex(vertex, point, Precision::Confusion());
    return vertex;
}

bool AlgoFix_Loop::TouchesPole() const
{
    return std::any_of(coedges.begin(), coedges.end(),
                       [](const AlgoFix_Coedge& coedge) { return coedge.kind == AlgoFix_Coedge::Kind::Pole; });
}

bool AlgoFix_Loop::HasSeam() const
{
    std::vector<std::pair<const TopoDS_TShape*, double>> stretches;
    stretches.reserve(coedges.size());
    // Poles are left out because `AlongPole` gives them no edge, so two of them could pass for a
    // repeated one.
    for (const AlgoFix_Coedge& coedge : coedges)
        if (coedge.kind != AlgoFix_Coedge::Kind::Pole)
            stretches.emplace_back(coedge.edge.TShape().get(), coedge.ends[0].parameter);
    std::sort(stretches.begin(), stretches.end());
    return std::adjacent_find(stretches.begin(), stretches.end()) != stretches.end();
}

bool AlgoFix_Loop::RepeatsVertex() const
{
    std::vector<const TopoDS_TShape*> vertices;
    vertices.reserve(coedges.size());
    // Entries suffice, since each exit is the next coedge's entry. A pole has one vertex at both
    // ends, so it counts as a repeat together with the coedge that follows it.
    for (const AlgoFix_Coedge& coedge : coedges)
        vertices.push_back(coedge.Entry().vertex.TShape().get());
    std::sort(vertices.begin(), vertices.end(), std::less());
    return std::adjacent_find(vertices.begin(), vertices.end()) != vertices.end();
}

void AlgoFix_Loop::Reverse()
{
    std::reverse(coedges.begin(), coedges.end());
    for (AlgoFix_Coedge& coedge : coedges)
        coedge.reversed = !coedge.reversed;
    // The p-curves and their shifts stay as they are; only the direction of travel changes, and
    // with it the sign of the winding.
    winding.Reverse();
}

void AlgoFix_Loop::Shift(const gp_XY& periods)
{
    for (AlgoFix_Coedge& coedge : coedges)
        coedge.shift += periods;
}

AlgoFix_Outline::AlgoFix_Outline(const AlgoFix_Loop& loop, const AlgoFix_Surface& surface, int density)
{
    for (const AlgoFix_Coedge& coedge : loop.coedges) {
        // The exit is left to the next coedge's entry, unless a gap separates them: 3 spans at
        // density 2 give points at 0, 1/6 and so on to 5/6.
        const int sides = coedge.spans > 1 ? coedge.spans * density : 1;
        for (int side = 0; side < sides; ++side)
            points.push_back(coedge.At(static_cast<double>(side) / sides, surface));
        if (coedge.Exit().gap > Precision::Confusion())
            points.push_back(coedge.At(1.0, surface));
    }
    // The loop must have at least one coedge. One that goes round the surface ends a period away
    // from its start, which the winding adds; otherwise the polygon closes on its start.
    const gp_XY start = points.front();
    points.push_back(start + loop.winding);

    min = max = start;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const gp_XY& point = points[i];
        min = {std::min(min.X(), point.X()), std::min(min.Y(), point.Y())};
        max = {std::max(max.X(), point.X()), std::max(max.Y(), point.Y())};
        // Triangles fan out from the start, so the area is positive for a counter-clockwise loop
        // and negative for a clockwise one.
        area += (points[i - 1] - start).Crossed(point - start) / 2;
    }
}

bool AlgoFix_Outline::BoxContains(const gp_XY& point) const
{
    return point.X() >= min.X() && point.X() <= max.X() && point.Y() >= min.Y() && point.Y() <= max.Y();
}

bool AlgoFix_Outline::Contains(const gp_XY& point) const
{
    if (!BoxContains(point))
        return false;

    bool inside = false;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const gp_XY from = points[i - 1] - point;
        const gp_XY to = points[i] - point;
        // Counts the sides that cross the ray from the point towards greater X. Zero counts as
        // below for both ends, so a corner exactly on the ray is not counted twice where the
        // outline passes through it.
        if ((from.Y() > 0.0) != (to.Y() > 0.0) && (from.Crossed(to) > 0.0) == (to.Y() > 0.0))
            inside = !inside;
    }
    return inside;
}

} // namespace orvek::internal
