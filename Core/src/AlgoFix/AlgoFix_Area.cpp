#include <AlgoFix/AlgoFix_Area.hpp>

#include <AlgoFix/AlgoFix_Limits.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace orvek::internal {
namespace {

using namespace AlgoFix_Limits;

//! Sides of the polygon of a coedge, one per span, and no more than this.
constexpr int kMaxSides = 32;

//! The integral of the area element along one parameter, from a base level to a point: the integrand of Green's
//! theorem along the other parameter.
class Strips
{
public:
    Strips(const AlgoFix_Surface& surface, int along, double base)
        : mySurface(surface), myAlong(along), myBase(base), myRange(surface.Max(along) - surface.Min(along)),
          // That of the elementary surfaces other than the plane depends on v alone.
          myIsUniform(surface.IsElementary() && along == kAxisU)
    {
    }

    //! Where the area element varies, it does so along straight sides too.
    int FewestSides() const { return mySurface.IsPlane() ? 1 : kFewestCurvedSides; }

    double operator()(const gp_XY& point) const
    {
        const double length = point.Coord(myAlong) - myBase;
        if (mySurface.IsPlane())
            return length;
        if (myIsUniform)
            return Element(point) * length;

        constexpr std::array<std::array<double, 2>, 3> kGauss = {
            {{0.1127016654, 5.0 / 18}, {0.5, 8.0 / 18}, {0.8872983346, 5.0 / 18}}};
        const int panels =
            std::clamp(static_cast<int>(kPanelsPerDomain * std::abs(length) / myRange) + 1, 1, kPanelsPerDomain);
        double total = 0.0;
        gp_XY at = point;
        for (int panel = 0; panel < panels; ++panel)
            for (const auto& [place, weight] : kGauss) {
                at.SetCoord(myAlong, myBase + length * (panel + place) / panels);
                total += weight * Element(at);
            }
        return total * length / panels;
    }

private:
    //! Rule of three points on so many panels across the whole domain, or fewer on a shorter strip.
    static constexpr int kPanelsPerDomain = 4;
    static constexpr int kFewestCurvedSides = 4;

    double Element(const gp_XY& uv) const
    {
        gp_Pnt point;
        gp_Vec du, dv;
        mySurface.Adaptor().D1(uv.X(), uv.Y(), point, du, dv);
        return du.Crossed(dv).Magnitude();
    }

    const AlgoFix_Surface& mySurface;
    int myAlong;
    double myBase;
    double myRange;
    bool myIsUniform;
};

} // namespace

double AlgoFix_Area(const std::vector<AlgoFix_Loop>& loops, const AlgoFix_Surface& surface)
{
    constexpr double kUnknown = std::numeric_limits<double>::quiet_NaN();

    gp_XY winding;
    bool windsU = false, windsV = false;
    std::optional<gp_XY> first;
    std::vector<gp_XY> starts;
    for (const AlgoFix_Loop& loop : loops) {
        winding += loop.winding;
        windsU = windsU || loop.winding.X() != 0.0;
        windsV = windsV || loop.winding.Y() != 0.0;
        starts.push_back(loop.coedges.empty() ? gp_XY() : loop.coedges.front().At(0.0, surface));
        if (!first && !loop.coedges.empty())
            first = starts.back();
    }
    if (!first)
        return 0.0;
    if (windsU && windsV)
        return kUnknown;

    // Strips run across the way the loops go round, so that the seams that would close them add nothing.
    const int along = windsU ? kAxisV : kAxisU;
    const int across = OtherAxis(along);
    const double turns = winding.Coord(across);
    double base = first->Coord(along);
    if (turns != 0.0) {
        // What lies on the left of loops that go round reaches the side of the domain there.
        if (surface.Period(along) > 0.0)
            return kUnknown;
        base = (along == kAxisV) == (turns > 0.0) ? surface.Max(along) : surface.Min(along);
        if (!(std::abs(base) < kLargestValue))
            return kUnknown;
    }
    const Strips strip(surface, along, base);

    // Simpson's rule on the parabola through the ends and the middle of each side.
    double sum = 0.0;
    for (std::size_t i = 0; i < loops.size(); ++i) {
        const AlgoFix_Loop& loop = loops[i];
        if (loop.coedges.empty())
            continue;
        gp_XY from = starts[i];
        double atFrom = strip(from);
        const auto step = [&](const gp_XY& middle, const gp_XY& to) {
            const double atMiddle = strip(middle), atTo = strip(to);
            const double c0 = from.Coord(across), c1 = middle.Coord(across), c2 = to.Coord(across);
            sum += (atFrom * (4 * c1 - 3 * c0 - c2) + 4 * atMiddle * (c2 - c0) + atTo * (c0 - 4 * c1 + 3 * c2)) / 6;
            from = to;
            atFrom = atTo;
        };
        for (const AlgoFix_Coedge& coedge : loop.coedges) {
            if (const gp_XY entry = coedge.At(0.0, surface); !entry.IsEqual(from, 0.0))
                step((from + entry) / 2, entry);
            const int sides = std::clamp(coedge.spans, strip.FewestSides(), kMaxSides);
            for (int side = 1; side <= sides; ++side)
                step(coedge.At((side - 0.5) / sides, surface), coedge.At(static_cast<double>(side) / sides, surface));
        }
        if (const gp_XY end = starts[i] + loop.winding; !end.IsEqual(from, 0.0))
            step((from + end) / 2, end);
    }
    return along == kAxisU ? sum : -sum;
}

double AlgoFix_WholeArea(const AlgoFix_Surface& surface)
{
    constexpr int kSides = 32;
    const Strips strip(surface, kAxisU, surface.Min(kAxisU));
    const double from = surface.Min(kAxisV), to = surface.Max(kAxisV);
    // Simpson's rule across the strips of the whole range of u.
    double sum = 0.0;
    for (int side = 0; side <= 2 * kSides; ++side) {
        const double weight = side == 0 || side == 2 * kSides ? 1 : side % 2 == 1 ? 4 : 2;
        sum += weight * strip({surface.Max(kAxisU), std::lerp(from, to, side / (2.0 * kSides))});
    }
    return sum * (to - from) / (6 * kSides);
}

} // namespace orvek::internal
