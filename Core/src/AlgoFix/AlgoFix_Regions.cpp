/*
 * Turns closed loops in the parameter plane into regions, and integrates cone volumes over them. A
 * cheap test first tries the list as one outer loop with holes. If that fails, it has changed
 * nothing, and the loops are nested from the largest down and reversed where their direction
 * disagrees with their place. Both ways judge loops by outlines taken before the loops move, and
 * both end by moving a region as a whole, so holes stay with their outer loop. The outer loop
 * stands first in its region, which the volume estimate and the orientation check count on.
 */
#include <AlgoFix/AlgoFix_Regions.hpp>

#include <AlgoFix/AlgoFix_Limits.hpp>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numeric>
#include <optional>

namespace orvek::internal {
namespace {

using namespace AlgoFix_Limits;

constexpr int kFineDensity = 16;

using Outlines = std::vector<AlgoFix_Outline>;

Outlines MakeOutlines(const std::vector<AlgoFix_Loop>& loops, const AlgoFix_Surface& surface, int density)
{
    Outlines outlines;
    outlines.reserve(loops.size());
    for (const AlgoFix_Loop& loop : loops)
        outlines.emplace_back(loop, surface, density);
    return outlines;
}

// Ignores the sign, so that a loop running the wrong way still ranks by its size. As an ordering
// it puts larger outlines first: `std::min_element` yields the largest, and a sort runs downwards.
bool IsLarger(const AlgoFix_Outline& one, const AlgoFix_Outline& other)
{
    return std::abs(one.area) > std::abs(other.area);
}

//! `AlgoFix_BoundsNothing` for the loop's outline. Such a loop keeps the direction that the file gave it.
bool BoundsNothing(const AlgoFix_Loop& loop, const AlgoFix_Outline& outline)
{
    // The limit grows with the squared diagonal of the box, so the loop's scale does not matter:
    // for a box of 3 by 4 it is 25 times `kCoincidentShare`. A loop that winds does not close in
    // the plane, so its area tells nothing here.
    return !loop.Winds() && std::abs(outline.area) <= kCoincidentShare * (outline.max - outline.min).SquareModulus();
}

void MoveToFirstPeriod(AlgoFix_Region& region, const AlgoFix_Outline& outer, const AlgoFix_Surface& surface)
{
    // The centre of the outer loop is aimed at the middle of the first period. The outline must
    // show that loop where it lies at this moment.
    const gp_XY home(surface.Min(kAxisU) + surface.Period(kAxisU) / 2,
                     surface.Min(kAxisV) + surface.Period(kAxisV) / 2);
    const gp_XY periods = surface.WholePeriods(home - outer.Centre());
    for (AlgoFix_Loop& loop : region)
        loop.Shift(periods);
}

//! Takes the loops as they are when they look like one outer loop with holes, as in any sound file.
bool TakeAsGiven(std::vector<AlgoFix_Loop>& loops, const AlgoFix_Surface& surface)
{
    const Outlines outlines = MakeOutlines(loops, surface, 1);
    // The list must hold at least one loop, as the result is dereferenced at once.
    const auto outer = std::min_element(outlines.begin(), outlines.end(), IsLarger);
    if (!(outer->area > 0.0))
        return false;

    std::vector<gp_XY> shifts;
    for (const AlgoFix_Outline& hole : outlines) {
        shifts.push_back(surface.WholePeriods(outer->Centre() - hole.Centre()));
        if (&hole != &*outer && (!(hole.area < 0.0) || !outer->BoxContains(hole.Centre() + shifts.back())))
            return false;
    }
    for (const int axis : {kAxisU, kAxisV}) {
        const double period = surface.Period(axis);
        // An outer loop wider than a period may leave several places for a hole, which a shift by
        // centres cannot tell apart, so such faces go to `Nest`.
        if (loops.size() > 1 && period > 0.0 && (outer->max - outer->min).Coord(axis) > 1.001 * period)
            return false;
    }

    // The loops change only from here on, after the last test that can fail. The shifts follow the
    // old order, so they must be applied before the rotation.
    for (std::size_t i = 0; i < loops.size(); ++i)
        loops[i].Shift(shifts[i]);
    const auto place = loops.begin() + (outer - outlines.begin());
    std::rotate(loops.begin(), place, place + 1);
    MoveToFirstPeriod(loops, *outer, surface);
    return true;
}

//! The periods by which a loop must be shifted to lie inside an outline, if it can. Three of its points vote, since
//! it may touch the outline.
std::optional<gp_XY> ShiftInto(const AlgoFix_Outline& outer, const AlgoFix_Outline& inner,
                               const AlgoFix_Surface& surface)
{
    const int axis = surface.Period(kAxisU) > 0.0 ? kAxisU : kAxisV;
    const double period = surface.Period(axis);
    const double turns =
        period > 0.0 ? std::min<double>((outer.max - outer.min).Coord(axis) / period, kMaxShiftTurns) : 0.0;

    for (int turn = 0; turn <= static_cast<int>(turns) * 2; ++turn) {
        gp_XY shift = surface.WholePeriods(outer.Centre() - inner.Centre());
        // Tries 0, -1, 1, -2 and 2 periods in this order for an outline 2.5 periods wide, unless
        // `kMaxShiftTurns` allows fewer.
        shift.ChangeCoord(axis) += period * (turn % 2 == 0 ? turn / 2 : -(turn + 1) / 2);
        int votes = 0;
        for (std::size_t third = 0; third < 3; ++third) {
            // Spreads the votes around the loop: 13 points make 12 sides, of which sides 0, 4 and
            // 8 vote with their midpoints.
            const std::size_t side = third * (inner.points.size() - 1) / 3;
            votes += outer.Contains((inner.points[side] + inner.points[side + 1]) / 2 + shift);
        }
        if (votes >= 2)
            return shift;
    }
    return {};
}

//! Goes by what lies inside what, whatever the loops' directions.
std::vector<AlgoFix_Region> Nest(std::vector<AlgoFix_Loop>& loops, const AlgoFix_Surface& surface)
{
    const Outlines outlines = MakeOutlines(loops, surface, kFineDensity);
    std::vector<std::size_t> order(loops.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return IsLarger(outlines[a], outlines[b]); });

    std::vector<AlgoFix_Region> regions;
    std::vector<std::size_t> placed, outers;
    std::vector<std::optional<std::size_t>> regionOfOuter(loops.size());
    for (const std::size_t current : order) {
        AlgoFix_Loop& loop = loops[current];
        std::optional<std::size_t> region;
        // Only a loop that runs like an outer one is looked for inside the holes, which may be very many.
        const std::vector<std::size_t>& larger = outlines[current].area < 0.0 ? outers : placed;
        // Larger loops were placed earlier, so walking backwards meets the smallest container
        // first. If that is a hole, it has no entry in `regionOfOuter`, and the loop opens a
        // region of its own: with areas 100, -40 and 10 inside one another, the third becomes an
        // island.
        for (auto candidate = larger.rbegin(); candidate != larger.rend(); ++candidate)
            if (const auto shift = ShiftInto(outlines[*candidate], outlines[current], surface)) {
                region = regionOfOuter[*candidate];
                // A loop that opens a region stays where it is, because its outline is still used
                // to place later holes and to move the region at the end.
                loop.Shift(region ? *shift : gp_XY());
                break;
            }
        placed.push_back(current);

        if (!BoundsNothing(loop, outlines[current]) &&
            (region ? outlines[current].area > 0.0 : outlines[current].area < 0.0))
            loop.Reverse();
        if (!region) {
            // The index is taken before the region is added, and the outer loop is the first to be
            // pushed into it. `outers[i]` therefore belongs to `regions[i]`.
            region = regionOfOuter[current] = regions.size();
            regions.emplace_back();
            outers.push_back(current);
        }
        regions[*region].push_back(std::move(loop));
    }
    for (std::size_t i = 0; i < regions.size(); ++i)
        MoveToFirstPeriod(regions[i], outlines[outers[i]], surface);
    return regions;
}

//! Whether each region's outer loop runs counter-clockwise and its holes clockwise, as far as loops that close in the
//! parameter plane and bound something tell.
[[maybe_unused]] bool AreOriented(const std::vector<AlgoFix_Region>& regions, const AlgoFix_Surface& surface,
                                  int density)
{
    for (const AlgoFix_Region& region : regions)
        for (const AlgoFix_Loop& loop : region) {
            if (loop.Winds())
                continue;
            const AlgoFix_Outline outline(loop, surface, density);
            if (!BoundsNothing(loop, outline) && (&loop == &region.front() ? outline.area < 0.0 : outline.area > 0.0))
                return false;
        }
    return true;
}

//! The integral of the cone's volume element along a line of constant v, by Gauss's rule with three points.
double StripVolume(const AlgoFix_Surface& surface, const gp_Pnt& apex, double fromU, const gp_XY& to)
{
    constexpr std::array<std::array<double, 2>, 3> kRule = {
        {{0.1127016654, 5.0 / 18}, {0.5, 8.0 / 18}, {0.8872983346, 5.0 / 18}}};
    double sum = 0.0;
    for (const auto& [place, weight] : kRule) {
        gp_Pnt point;
        gp_Vec du, dv;
        surface.Adaptor().D1(std::lerp(fromU, to.X(), place), to.Y(), point, du, dv);
        // The triple product is the signed volume element, and a cone holds a third of it. On a
        // plane at height 3 over the apex, with unit derivatives and a strip 2 wide, that gives 3
        // * 2 / 3 = 2 per unit of v.
        sum += weight * gp_Vec(apex, point).DotCross(du, dv);
    }
    return sum * (to.X() - fromU) / 3;
}

} // namespace

std::vector<AlgoFix_Region> AlgoFix_MakeRegions(std::vector<AlgoFix_Loop> loops, const AlgoFix_Surface& surface)
{
    if (!TakeAsGiven(loops, surface)) {
        std::vector<AlgoFix_Region> regions = Nest(loops, surface);
        assert(AreOriented(regions, surface, kFineDensity) && "a region is oriented the wrong way");
        return regions;
    }

    std::vector<AlgoFix_Region> regions;
    regions.push_back(std::move(loops));
    // Checked with the density that `TakeAsGiven` judged by, since a finer outline could give a
    // thin loop another sign.
    assert(AreOriented(regions, surface, 1) && "a region is oriented the wrong way");
    return regions;
}

bool AlgoFix_BoundsNothing(const AlgoFix_Loop& loop, const AlgoFix_Surface& surface)
{
    return BoundsNothing(loop, AlgoFix_Outline(loop, surface, kFineDensity));
}

double AlgoFix_ConeVolume(const AlgoFix_Region& region, const AlgoFix_Surface& surface, const gp_Pnt& apex)
{
    constexpr int kMinSides = 3;
    constexpr int kMaxSides = 8;

    // On a plane the volume element is the same everywhere, so one sample times the net area is
    // enough. Holes run clockwise and subtract themselves.
    if (surface.IsPlane()) {
        double area = 0.0;
        for (const AlgoFix_Loop& loop : region)
            area += AlgoFix_Outline(loop, surface, 1).area;
        return area * StripVolume(surface, apex, 0.0, {1.0, 0.0});
    }

    // Green's theorem turns the integral over the region into one along its boundary.
    const double baseU = AlgoFix_Outline(region.front(), surface, 1).Centre().X();
    double volume = 0.0;
    for (const AlgoFix_Loop& loop : region)
        for (const AlgoFix_Coedge& coedge : loop.coedges) {
            const int sides = std::clamp(coedge.spans, kMinSides, kMaxSides);
            gp_XY from = coedge.At(0.0, surface);
            for (int side = 1; side <= sides; ++side) {
                // For a region from u = 1 to 3 with the base at 2, the right side climbs and adds
                // 1 * dv; the left side descends, and its two negative factors add as much again.
                const gp_XY to = coedge.At(static_cast<double>(side) / sides, surface);
                if (std::abs(to.Y() - from.Y()) > 1e-9)
                    volume += (to.Y() - from.Y()) * StripVolume(surface, apex, baseU, (from + to) / 2);
                from = to;
            }
        }
    return volume;
}

} // namespace orvek::internal
