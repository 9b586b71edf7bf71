/*
 * For each periodic direction, the first loop of the only region is measured against the knots. If
 * it overhangs them, all loops are shifted by whole periods so that it starts within the knots,
 * and then the knot origin of a copy is moved to suit. Other surfaces, several regions and regions
 * that already fit get the surface's own geometry back.
 */
#include <AlgoFix/AlgoFix_KnotOrigin.hpp>

#include <Geom_BSplineSurface.hxx>

#include <algorithm>
#include <cmath>

namespace orvek::internal {
namespace {

//! A region may overhang the knots by this share of the period.
constexpr double kOverhang = 1e-4;

//! Makes the knots start at or before `min` and reach `max` if they can, with a new knot only where none serves.
void StartAt(Geom_BSplineSurface& spline, bool alongU, double min, double max, double period)
{
    // The last knot is left out, because it is the first one a period later and cannot serve as an
    // origin.
    const auto knotBefore = [&](double parameter) {
        const auto& knots = alongU ? spline.UKnots() : spline.VKnots();
        int index = knots.Upper() - 1;
        while (index > knots.Lower() && knots(index) > parameter)
            --index;
        return index;
    };
    const double slack = kOverhang * period;
    int index = knotBefore(min + slack);
    const double knot = alongU ? spline.UKnot(index) : spline.VKnot(index);
    // With knots every 90 and a period of 360, a region from 100 to 400 can start at knot 90,
    // which reaches 450. One from 100 to 455 cannot, so a knot is inserted at 100.
    if (knot < min - slack && knot + period < max - slack) {
        alongU ? spline.InsertUKnot(min, 1, slack / 2) : spline.InsertVKnot(min, 1, slack / 2);
        index = knotBefore(min + slack);
    }
    if (index > 1)
        alongU ? spline.SetUOrigin(index) : spline.SetVOrigin(index);
}

} // namespace

Handle(Geom_Surface) AlgoFix_MoveKnotOrigin(std::vector<AlgoFix_Region>& regions, const AlgoFix_Surface& surface)
{
    Handle(Geom_Surface) result = surface.Geometry();
    if (!result->IsKind(STANDARD_TYPE(Geom_BSplineSurface)) || regions.size() != 1)
        return result;

    for (const int axis : {kAxisU, kAxisV}) {
        const double period = surface.Period(axis);
        if (period == 0.0)
            continue;
        const AlgoFix_Outline outline(regions.front().front(), surface, 2);
        const double min = outline.min.Coord(axis);
        const double max = outline.max.Coord(axis);
        const double slack = kOverhang * period;
        if (!(min < surface.Min(axis) - slack || max > surface.Max(axis) + slack) || !(max - min < 2.0 * period))
            continue;

        gp_XY shift;
        // For knots from 0 to 360, a region from -30 to 60 moves to 330 to 420. The slack keeps a
        // start just below the first knot from being moved by a whole period.
        shift.SetCoord(axis, -period * std::floor((min + slack - surface.Min(axis)) / period));
        for (AlgoFix_Loop& loop : regions.front())
            loop.Shift(shift);
        // The copy is taken from `result`, so a change already made along U is kept when V
        // follows.
        result = Handle(Geom_Surface)::DownCast(result->Copy());
        StartAt(static_cast<Geom_BSplineSurface&>(*result), axis == kAxisU, min + shift.Coord(axis),
                max + shift.Coord(axis), period);
    }
    return result;
}

} // namespace orvek::internal
