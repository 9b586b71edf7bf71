#include <AlgoFix/AlgoFix_Unrolling.hpp>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace orvek::internal {
namespace {

//! Two edges that leave a pole within this share of a period leave it in the same direction, as far as can be told.
constexpr double kCuspAngle = 2e-3;

//! BRepCheck_Analyzer takes a gap below this share of a parameter's range for closed.
constexpr double kWideGap = 0.01;

//! How far to travel along a pole from one coedge to the next, counted in the pole's heading.
double Travel(const AlgoFix_Coedge& from, const AlgoFix_Coedge& to, const AlgoFix_Pole& pole,
              const AlgoFix_Surface& surface)
{
    const int along = OtherAxis(pole.axis);
    const double period = surface.Period(along);
    const auto between = [&](double inset) {
        return pole.Heading() * (to.At(inset, surface) - from.At(1.0 - inset, surface)).Coord(along);
    };
    const double direct = between(0.0);
    if (period == 0.0)
        return direct;

    const double offset = std::remainder(direct, period);
    if (std::abs(offset) > kCuspAngle * period)
        return offset > 0.0 ? offset : offset + period;

    // Either a sliver or nearly a full turn lies between the two. Where they part, it shows which.
    const double parting = std::remainder(between(0.25), period);
    const bool isSliver =
        !to.IsOpposite(from) && (parting > 1e-9 * period || (parting > -1e-9 * period && offset > 1e-9 * period));
    return isSliver ? offset : offset + period;
}

//! Where a surface narrows almost to a point, p-curves that meet in space can end far apart.
bool IsWide(const gp_XY& gap, const AlgoFix_Surface& surface)
{
    return std::abs(gap.X()) > kWideGap * (surface.Max(kAxisU) - surface.Min(kAxisU)) ||
           std::abs(gap.Y()) > kWideGap * (surface.Max(kAxisV) - surface.Min(kAxisV));
}

//! The periods by which `to` must be shifted to follow `from`; adds a coedge along the pole if one lies between.
gp_XY Join(const AlgoFix_Coedge& from, const AlgoFix_Coedge& to, const AlgoFix_Surface& surface,
           std::vector<AlgoFix_Coedge>& coedges)
{
    const gp_XY exit = from.At(1.0, surface);
    const gp_XY entry = to.At(0.0, surface);
    if (from.Exit().pole < 0 || from.Exit().pole != to.Entry().pole) {
        const gp_XY periods = surface.WholePeriods(exit - entry);
        if (IsWide(entry + periods - exit, surface))
            coedges.push_back(AlgoFix_Coedge::AlongPole(exit, entry + periods, to.Entry().vertex));
        return periods;
    }

    const AlgoFix_Pole& pole = surface.Poles()[static_cast<std::size_t>(from.Exit().pole)];
    gp_XY target = exit;
    target.ChangeCoord(OtherAxis(pole.axis)) += pole.Heading() * Travel(from, to, pole, surface);
    const gp_XY periods = surface.WholePeriods(target - entry);
    if ((target - exit).Modulus() > 1e-8)
        coedges.push_back(AlgoFix_Coedge::AlongPole(exit, entry + periods, to.Entry().vertex));
    return periods;
}

bool IsSlit(const AlgoFix_Coedge& out, const AlgoFix_Coedge& back, const AlgoFix_Surface& surface)
{
    return out.IsOpposite(back) &&
           surface.WholePeriods(out.At(0.5, surface) - back.At(0.5, surface)).IsEqual(gp_XY(), 0.0);
}

//! Moves what lies between the two runs of each slit into a loop of its own.
void SplitAtSlits(AlgoFix_Loop& loop, const AlgoFix_Surface& surface, std::vector<AlgoFix_Loop>& enclosed)
{
    std::vector<AlgoFix_Coedge> kept;
    std::unordered_map<const TopoDS_TShape*, std::size_t> places;
    for (AlgoFix_Coedge& coedge : loop.coedges) {
        const auto [place, isNew] = places.try_emplace(coedge.edge.TShape().get(), kept.size());
        if (isNew || place->second >= kept.size() || !IsSlit(kept[place->second], coedge, surface)) {
            kept.push_back(std::move(coedge));
            continue;
        }
        const auto out = kept.begin() + static_cast<std::ptrdiff_t>(place->second);
        enclosed.emplace_back().coedges.assign(out + 1, kept.end());
        kept.erase(out, kept.end());
    }
    loop.coedges = std::move(kept);
}

} // namespace

void AlgoFix_Unroll(AlgoFix_Loop& loop, const AlgoFix_Surface& surface)
{
    if (surface.IsPlane())
        return;

    std::vector<AlgoFix_Coedge> unrolled;
    unrolled.reserve(loop.coedges.size() + surface.Poles().size());
    for (std::size_t i = 0; i < loop.coedges.size(); ++i) {
        const bool isLast = i + 1 == loop.coedges.size();
        AlgoFix_Coedge& next = loop.coedges[isLast ? 0 : i + 1];
        unrolled.push_back(loop.coedges[i]);
        const gp_XY periods = Join(loop.coedges[i], next, surface, unrolled);
        if (isLast)
            loop.winding = periods;
        else
            next.shift += periods;
    }
    for (AlgoFix_Coedge& coedge : unrolled)
        coedge.ends[0].pole = coedge.ends[1].pole = -1;
    loop.coedges = std::move(unrolled);
}

bool AlgoFix_RemoveSlits(std::vector<AlgoFix_Loop>& loops, const AlgoFix_Surface& surface)
{
    std::vector<AlgoFix_Loop> enclosed;
    for (AlgoFix_Loop& loop : loops)
        if (loop.HasSeam())
            SplitAtSlits(loop, surface, enclosed);

    loops.insert(loops.end(), enclosed.begin(), enclosed.end());
    std::erase_if(loops, [](const AlgoFix_Loop& loop) { return loop.coedges.empty(); });
    return !enclosed.empty();
}

} // namespace orvek::internal
