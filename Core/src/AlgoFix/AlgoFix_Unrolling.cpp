#include <AlgoFix/AlgoFix_Unrolling.hpp>

#include <AlgoFix/AlgoFix_Limits.hpp>

#include <BRep_Tool.hxx>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <map>
#include <unordered_map>

namespace orvek::internal {
namespace {

//! Two edges that leave a pole within this share of a period leave it in the same direction, as far as can be told.
constexpr double kCuspAngle = 2e-3;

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
double StepShare(const gp_XY& gap, const AlgoFix_Surface& surface)
{
    double widest = 0.0;
    for (const int axis : {kAxisU, kAxisV})
        if (const double step = std::abs(gap.Coord(axis)); step > 0.0)
            widest = std::max(widest, step / (surface.Max(axis) - surface.Min(axis)));
    return widest;
}

bool IsWide(const gp_XY& gap, const AlgoFix_Surface& surface)
{
    return StepShare(gap, surface) > AlgoFix_Limits::kClosedShare;
}

//! The periods by which `to` must be shifted to follow `from`; adds a coedge along the pole if one lies between.
gp_XY Join(const AlgoFix_Coedge& from, const AlgoFix_Coedge& to, const AlgoFix_Surface& surface,
           std::vector<AlgoFix_Coedge>& coedges)
{
    const gp_XY exit = from.At(1.0, surface);
    const gp_XY entry = to.At(0.0, surface);
    if (from.Exit().pole < 0 || from.Exit().pole != to.Entry().pole) {
        // The poles of an elementary surface are known, and elsewhere a degenerated edge would stand for a stretch
        // that has a length. Other surfaces may shrink to a side too wide to count as a pole.
        const gp_XY periods = surface.WholePeriods(exit - entry);
        if (IsWide(entry + periods - exit, surface) && !surface.IsElementary())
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

using Coedges = std::vector<AlgoFix_Coedge>;

//! Moves the coedges from the given place on into a loop of their own.
AlgoFix_Loop Detach(Coedges& coedges, std::size_t place)
{
    AlgoFix_Loop loop;
    loop.coedges.assign(coedges.begin() + static_cast<std::ptrdiff_t>(place), coedges.end());
    coedges.resize(place);
    return loop;
}

//! Moves what lies between the two runs of each slit into a loop of its own.
void SplitAtSlits(AlgoFix_Loop& loop, const AlgoFix_Surface& surface, bool andSeams,
                  std::vector<AlgoFix_Loop>& enclosed)
{
    const auto isSlit = [&](const AlgoFix_Coedge& out, const AlgoFix_Coedge& back) {
        if (!out.IsOpposite(back))
            return false;
        // The runs are neighbours either between the loop's ends or across them.
        const gp_XY periods = surface.WholePeriods(back.At(0.5, surface) - out.At(0.5, surface));
        return andSeams || periods.IsEqual(gp_XY(), 0.0) || periods.IsEqual(loop.winding, 0.0);
    };
    Coedges kept;
    std::map<std::pair<const TopoDS_TShape*, double>, std::size_t> places;
    for (AlgoFix_Coedge& coedge : loop.coedges) {
        const std::size_t place =
            places.try_emplace({coedge.edge.TShape().get(), coedge.ends[0].parameter}, kept.size()).first->second;
        if (place < kept.size() && isSlit(kept[place], coedge)) {
            enclosed.push_back(Detach(kept, place + 1));
            kept.pop_back();
        } else {
            kept.push_back(std::move(coedge));
        }
    }
    loop.coedges = std::move(kept);
}

//! Whether the coedge comes back to its vertex without ever leaving the vertex's tolerance. As far as the model can
//! tell, it is a point, and pinches no loop.
bool StaysAtItsVertex(const AlgoFix_Coedge& coedge)
{
    constexpr int kSamples = 4;
    const TopoDS_Vertex& vertex = coedge.Entry().vertex;
    if (!coedge.curve || vertex.IsNull() || !vertex.IsSame(coedge.Exit().vertex))
        return false;
    const gp_Pnt point = BRep_Tool::Pnt(vertex);
    const double tolerance = BRep_Tool::Tolerance(vertex);
    for (int i = 0; i <= kSamples; ++i)
        if (coedge.curve->Value(coedge.Parameter(double(i) / kSamples)).Distance(point) > tolerance)
            return false;
    return true;
}

void SplitAtPinches(AlgoFix_Loop& loop, const AlgoFix_Surface& surface, std::vector<AlgoFix_Loop>& lobes)
{
    Coedges kept;
    std::unordered_map<const TopoDS_TShape*, std::size_t> places;
    for (AlgoFix_Coedge& coedge : loop.coedges) {
        if (StaysAtItsVertex(coedge)) {
            kept.push_back(std::move(coedge));
            continue;
        }
        const TopoDS_Vertex& vertex = coedge.Entry().vertex;
        std::size_t& place = places.try_emplace(vertex.TShape().get(), kept.size()).first->second;
        if (place < kept.size() && kept[place].kind != AlgoFix_Coedge::Kind::Pole &&
            kept[place].Entry().vertex.IsSame(vertex) &&
            !IsWide(kept[place].At(0.0, surface) - coedge.At(0.0, surface), surface))
            lobes.push_back(Detach(kept, place));
        place = kept.size();
        kept.push_back(std::move(coedge));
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
    assert((surface.IsElementary() || AlgoFix_WidestStep(loop, surface) <= AlgoFix_Limits::kClosedShare) &&
           "an unrolled loop has a gap that an edge along a side could close");
}

double AlgoFix_WidestStep(const AlgoFix_Loop& loop, const AlgoFix_Surface& surface)
{
    if (loop.coedges.empty())
        return 0.0;

    double widest = 0.0;
    gp_XY exit = loop.coedges.back().At(1.0, surface) - loop.winding;
    for (const AlgoFix_Coedge& coedge : loop.coedges) {
        widest = std::max(widest, StepShare(coedge.At(0.0, surface) - exit, surface));
        exit = coedge.At(1.0, surface);
    }
    return widest;
}

bool AlgoFix_RemoveSlits(std::vector<AlgoFix_Loop>& loops, const AlgoFix_Surface& surface, bool andSeams)
{
    std::vector<AlgoFix_Loop> enclosed;
    for (AlgoFix_Loop& loop : loops)
        if (loop.HasSeam())
            SplitAtSlits(loop, surface, andSeams, enclosed);
    if (enclosed.empty())
        return false;

    loops.insert(loops.end(), enclosed.begin(), enclosed.end());
    std::erase_if(loops, [](const AlgoFix_Loop& loop) {
        return std::none_of(loop.coedges.begin(), loop.coedges.end(),
                            [](const AlgoFix_Coedge& one) { return bool(one.curve); });
    });
    for (AlgoFix_Loop& loop : loops)
        AlgoFix_Unroll(loop, surface);
    return true;
}

void AlgoFix_SplitAtPinches(std::vector<AlgoFix_Loop>& loops, const AlgoFix_Surface& surface)
{
    std::vector<AlgoFix_Loop> lobes;
    for (AlgoFix_Loop& loop : loops)
        if (loop.RepeatsVertex())
            SplitAtPinches(loop, surface, lobes);
    loops.insert(loops.end(), lobes.begin(), lobes.end());
}

} // namespace orvek::internal
