#include <AlgoFix/AlgoFix_Corners.hpp>

#include <BRep_Tool.hxx>
#include <Precision.hxx>

#include <algorithm>
#include <cmath>

namespace orvek::internal {
namespace {

constexpr double kSharpCosine = 0.2;
constexpr double kStride = 1.3;
constexpr double kFarthestFraction = 0.5;
constexpr double kSmallestFraction = 1e-9;
constexpr std::ptrdiff_t kMaxArms = 8;
constexpr double kExact = 1e-10;

//! Edges that are this many gaps apart have parted for good.
constexpr double kParted = 3.0;

//! A coedge as seen from one of its vertices; fractions count from there.
struct Arm
{
    const AlgoFix_Coedge* coedge;
    bool fromEntry;

    const AlgoFix_Coedge::End& End() const { return fromEntry ? coedge->Entry() : coedge->Exit(); }
    const TopoDS_TShape* Key() const { return End().vertex.TShape().get(); }
    double Gap() const { return End().gap + coedge->deviation; }

    gp_XY At(double fraction, const AlgoFix_Surface& surface) const
    {
        return coedge->At(fromEntry ? fraction : 1.0 - fraction, surface);
    }

    gp_Pnt D1(double fraction, gp_Vec& tangent) const
    {
        gp_Pnt point;
        coedge->curve->D1(coedge->Parameter(fromEntry ? fraction : 1.0 - fraction), point, tangent);
        tangent *= (fromEntry ? coedge->Exit() : coedge->Entry()).parameter - End().parameter;
        return point;
    }

    //! Moves the fraction to the point nearest to the target, and returns the distance.
    double Approach(const gp_Pnt& target, double& fraction) const
    {
        double distance = 0.0;
        for (int step = 0; step < 3; ++step) {
            gp_Vec tangent;
            const gp_Vec offset(D1(fraction, tangent), target);
            const double change = offset.Dot(tangent) / tangent.SquareMagnitude();
            fraction = std::isfinite(change) ? std::clamp(fraction + change, 0.0, 1.0)
                                             : std::min(2.0 * fraction + kSmallestFraction, 1.0);
            distance = offset.Magnitude();
        }
        return distance;
    }
};

bool IsSharp(const Arm& one, const Arm& other)
{
    // A little way in, since a spline may start without speed.
    constexpr double kInset = 1e-4;
    gp_Vec first, second;
    one.D1(kInset, first);
    other.D1(kInset, second);
    return first.Dot(second) > kSharpCosine * first.Magnitude() * second.Magnitude();
}

//! Walks out along one arm until the two have parted. Returns how far from the vertex it last changed sides.
double LastCrossing(const Arm& one, const Arm& other, const AlgoFix_Surface& surface)
{
    constexpr double kNudge = 1e-6;
    const double gap = one.Gap() + other.Gap();
    const gp_Pnt vertex = BRep_Tool::Pnt(one.End().vertex);
    gp_Vec tangent;
    const double length = 2.0 * one.D1(kFarthestFraction, tangent).Distance(vertex) + gap;

    double crossing = 0.0;
    double side = 0.0;
    double foot = 0.0;
    for (double fraction = std::max(0.1 * gap / length, kSmallestFraction); fraction < kFarthestFraction;
         fraction *= kStride) {
        const gp_Pnt point = one.D1(fraction, tangent);
        const double distance = other.Approach(point, foot);
        const gp_XY base = other.At(foot, surface);
        const gp_XY along =
            other.At(std::min(foot + kNudge, 1.0), surface) - other.At(std::max(foot - kNudge, 0.0), surface);
        const double newSide = along.Crossed(one.At(fraction, surface) - base);
        if (side * newSide < 0.0 && foot < 1.0)
            crossing = point.Distance(vertex) + gap;
        side = newSide != 0.0 ? newSide : side;
        if (!(distance <= kParted * gap))
            break;
    }
    return crossing;
}

} // namespace

void AlgoFix_CoverCorners(const AlgoFix_Region& region, const AlgoFix_Surface& surface,
                          std::vector<AlgoFix_VertexTolerance>& tolerances)
{
    std::vector<Arm> arms;
    for (const AlgoFix_Loop& loop : region)
        for (const AlgoFix_Coedge& coedge : loop.coedges)
            if (coedge.curve)
                arms.insert(arms.end(), {{&coedge, true}, {&coedge, false}});
    if (std::all_of(arms.begin(), arms.end(), [](const Arm& arm) { return arm.Gap() < kExact; }))
        return;

    std::stable_sort(arms.begin(), arms.end(),
                     [](const Arm& one, const Arm& other) { return std::less()(one.Key(), other.Key()); });
    for (auto one = arms.begin(); one != arms.end(); ++one)
        for (auto other = one + 1; other != arms.end() && other->Key() == one->Key() && other - one < kMaxArms;
             ++other) {
            if (one->Gap() + other->Gap() < kExact || one->coedge->IsOpposite(*other->coedge) || !IsSharp(*one, *other))
                continue;
            if (const double crossing = LastCrossing(*one, *other, surface); crossing > Precision::Confusion())
                tolerances.push_back({one->End().vertex, crossing});
        }
}

} // namespace orvek::internal
