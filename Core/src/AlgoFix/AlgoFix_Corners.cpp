#include <AlgoFix/AlgoFix_Corners.hpp>

#include <AlgoFix/AlgoFix_Deviation.hpp>
#include <AlgoFix/AlgoFix_Limits.hpp>
#include <AlgoFix/AlgoFix_PCurve.hpp>

#include <BRep_Tool.hxx>
#include <ElSLib.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>

namespace orvek::internal {
namespace {

constexpr double kSharpCosine = 0.2;
//! How far each step of a walk along an arm goes, as a share of the way so far. A bend is checked closely: what it
//! leaves of a crossing is narrow.
constexpr double kStride = 1.3;
constexpr double kCloseStride = 1.03;
constexpr double kFarthestFraction = 0.5;
constexpr double kSmallestFraction = 1e-9;
constexpr std::ptrdiff_t kMaxArms = 8;
constexpr double kExact = 1e-10;

//! Edges that are this many gaps apart have parted for good.
constexpr double kParted = 3.0;

//! A coedge as seen from one of its vertices; fractions count from there.
struct Arm
{
    AlgoFix_Coedge* coedge;
    bool fromEntry;
    std::size_t rank = 0; //!< of its vertex, in the order in which the loops come to it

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

//! Where two arms last change sides, and how far the first lies on the wrong side of the other before that.
struct Crossing
{
    double distance = 0.0;    //!< from the vertex; zero where they never cross
    double fractions[2] = {}; //!< of the way along the first arm and the other, where they cross
    gp_XY dip;                //!< in the parameter plane, from the other arm to the deepest point of the first
};

//! Walks out along one arm until the two have parted, and finds where it last changed sides.
Crossing LastCrossing(const Arm& one, const Arm& other, const AlgoFix_Surface& surface, double stride = kStride)
{
    constexpr double kNudge = 1e-6;
    const double gap = one.Gap() + other.Gap();
    const gp_Pnt vertex = BRep_Tool::Pnt(one.End().vertex);
    gp_Vec tangent;
    const double length = 2.0 * one.D1(kFarthestFraction, tangent).Distance(vertex) + gap;

    Crossing crossing;
    double side = 0.0;
    double foot = 0.0;
    // On either side of the other arm, the deepest point so far and the deepest before the last change of sides.
    double deepest[2] = {0.0, 0.0};
    gp_XY dips[2], dipsBefore[2];
    for (double fraction = std::max(0.1 * gap / length, kSmallestFraction); fraction < kFarthestFraction;
         fraction *= stride) {
        const gp_Pnt point = one.D1(fraction, tangent);
        const double distance = other.Approach(point, foot);
        const gp_XY base = other.At(foot, surface);
        const gp_XY along =
            other.At(std::min(foot + kNudge, 1.0), surface) - other.At(std::max(foot - kNudge, 0.0), surface);
        const gp_XY offset = one.At(fraction, surface) - base;
        const double newSide = along.Crossed(offset);
        if (side * newSide < 0.0 && foot < 1.0) {
            crossing.distance = point.Distance(vertex) + gap;
            crossing.fractions[0] = fraction;
            crossing.fractions[1] = foot;
            std::copy(std::begin(dips), std::end(dips), std::begin(dipsBefore));
        }
        side = newSide != 0.0 ? newSide : side;
        const int index = side > 0.0;
        if (distance > deepest[index]) {
            deepest[index] = distance;
            dips[index] = offset;
        }
        if (!(distance <= kParted * gap))
            break;
    }
    if (crossing.distance > 0.0)
        crossing.dip = dipsBefore[side <= 0.0];
    return crossing;
}

//! A straight segment between two places, with the given parameters at its ends.
Handle(Geom2d_BSplineCurve) Segment(const gp_Pnt2d& start, const gp_Pnt2d& end, double first, double last)
{
    TColgp_Array1OfPnt2d poles(1, 2);
    poles(1) = start;
    poles(2) = end;
    TColStd_Array1OfReal knots(1, 2);
    knots(1) = first;
    knots(2) = last;
    TColStd_Array1OfInteger multiplicities(1, 2);
    multiplicities.Init(2);
    return new Geom2d_BSplineCurve(poles, knots, multiplicities, 1);
}

//! A copy of a spline of polynomials, or of a line over the range; null for other curves.
Handle(Geom2d_BSplineCurve) Polynomial(Handle(Geom2d_Curve) pcurve, double first, double last)
{
    if (const auto trimmed = Handle(Geom2d_TrimmedCurve)::DownCast(pcurve))
        pcurve = trimmed->BasisCurve();
    if (Handle(Geom2d_Line)::DownCast(pcurve))
        return Segment(pcurve->Value(first), pcurve->Value(last), first, last);

    const auto spline = Handle(Geom2d_BSplineCurve)::DownCast(pcurve);
    if (!spline || spline->IsRational())
        return {};
    const auto copy = Handle(Geom2d_BSplineCurve)::DownCast(spline->Copy());
    copy->SetNotPeriodic();
    return copy;
}

//! The curve's image in the plane's parameters, which is its p-curve there, if it is a line or a spline of
//! polynomials: the image of such a spline has the images of its poles for poles.
Handle(Geom2d_BSplineCurve) Shadow(Handle(Geom_Curve) curve, const gp_Pln& plane, double first, double last)
{
    const auto place = [&](const gp_Pnt& point) {
        double u = 0.0, v = 0.0;
        ElSLib::Parameters(plane, point, u, v);
        return gp_Pnt2d(u, v);
    };
    if (const auto trimmed = Handle(Geom_TrimmedCurve)::DownCast(curve))
        curve = trimmed->BasisCurve();
    if (Handle(Geom_Line)::DownCast(curve))
        return Segment(place(curve->Value(first)), place(curve->Value(last)), first, last);

    const auto spline = Handle(Geom_BSplineCurve)::DownCast(curve);
    if (!spline || spline->IsRational())
        return {};
    TColgp_Array1OfPnt2d poles(1, spline->NbPoles());
    for (int i = 1; i <= spline->NbPoles(); ++i)
        poles(i) = place(spline->Pole(i));
    const Handle(Geom2d_BSplineCurve) shadow = new Geom2d_BSplineCurve(poles, spline->Knots(), spline->Multiplicities(),
                                                                       spline->Degree(), spline->IsPeriodic());
    shadow->SetNotPeriodic();
    return shadow;
}

//! The coedge's p-curve as a spline that takes a bend exactly; null where there is none.
Handle(Geom2d_BSplineCurve) BendablePCurve(const AlgoFix_Coedge& coedge, const AlgoFix_Surface& surface)
{
    const double first = coedge.ends[0].parameter;
    const double last = coedge.ends[1].parameter;
    if (coedge.pcurve)
        return Polynomial(coedge.pcurve, first, last);
    return surface.IsPlane() ? Shadow(coedge.curve, surface.Adaptor().Plane(), first, last)
                             : Handle(Geom2d_BSplineCurve)();
}

//! Adds to the spline an offset that eases from all of it at `near` to none at `far`, with no slope at either end, so
//! that the spline leaves both ends in the directions that it had, and none beyond `far`. The easing is a cubic in the
//! parameter, which a spline of degree three or more takes exactly: each pole gains the easing's blossom at the knots
//! that it spans. Where `far` lies inside the spline, it becomes a knot that leaves the spline free to change its
//! curvature there, and the poles beyond gain nothing.
void Bend(Geom2d_BSplineCurve& spline, double near, double far, const gp_XY& offset)
{
    constexpr int kEasingDegree = 3;
    if (spline.Degree() < kEasingDegree)
        spline.IncreaseDegree(kEasingDegree);
    const int degree = spline.Degree();
    if (far > spline.FirstParameter() && far < spline.LastParameter())
        spline.InsertKnot(far, degree - 1);
    TColStd_Array1OfReal knots(1, spline.NbPoles() + degree + 1);
    spline.KnotSequence(knots);
    for (int i = 1; i <= spline.NbPoles(); ++i) {
        // The elementary symmetric sums of the knots, counted from `near` as a share of the way to `far`.
        double sums[kEasingDegree + 1] = {1.0, 0.0, 0.0, 0.0};
        bool isBeyond = false;
        for (int j = i + 1; j <= i + degree; ++j) {
            const double share = (knots(j) - near) / (far - near);
            isBeyond = isBeyond || share > 1.0;
            for (int k = kEasingDegree; k > 0; --k)
                sums[k] += share * sums[k - 1];
        }
        if (isBeyond)
            continue;
        // The blossom of 1 - 3 s^2 + 2 s^3 takes each power k of s to its sum over the binomial coefficient.
        const double pairs = degree * (degree - 1) / 2.0;
        const double triples = pairs * (degree - 2) / 3.0;
        const double easing = 1.0 - 3.0 * sums[2] / pairs + 2.0 * sums[3] / triples;
        spline.SetPole(i, spline.Pole(i).XY() + offset * easing);
    }
}

//! The parameters of the point, found from nearby ones; none where the surface is singular.
std::optional<gp_XY> Place(const gp_Pnt& point, gp_XY uv, const Adaptor3d_Surface& surface)
{
    constexpr int kSteps = 3;
    for (int step = 0; step < kSteps; ++step) {
        gp_Pnt at;
        gp_Vec du, dv;
        surface.D1(uv.X(), uv.Y(), at, du, dv);
        const gp_Vec offset(at, point);
        const double uu = du.SquareMagnitude(), uv2 = du.Dot(dv), vv = dv.SquareMagnitude();
        const double determinant = uu * vv - uv2 * uv2;
        if (!(determinant > kExact * uu * vv))
            return {};
        const double alongU = offset.Dot(du), alongV = offset.Dot(dv);
        uv += gp_XY(vv * alongU - uv2 * alongV, uu * alongV - uv2 * alongU) / determinant;
    }
    return uv;
}

//! Bends the p-curve of the arm that misses the vertex onto it, and keeps the bend if the corner then takes less
//! than the crossing. Where the arm dips across the other before they part, moving its end leaves the dip; the bend
//! then also lifts it back across, by the dip with a margin, and eases out a little beyond the crossing. Returns what
//! the corner takes.
double BendOntoVertex(Arm& one, Arm& other, const Crossing& crossing, const AlgoFix_Surface& surface,
                      const Adaptor3d_Surface& carrier)
{
    // The first try moves the end alone, eased over the whole edge. The dip is sampled, and a lift eases off towards
    // the crossing, so it may need more than the dip; but a bend moves the face's boundary off the edge that its
    // neighbour keeps, so the least margin that clears the dip is kept, and the bend eases out soon after.
    constexpr double kDipMargins[] = {0.0, 1.25, 1.5, 2.0, 3.0};
    constexpr double kLiftBeyondCrossing = 1.5; //!< of the way to the crossing, where a lift has eased out
    const gp_Pnt vertex = BRep_Tool::Pnt(one.End().vertex);
    const auto miss = [&](const Arm& arm) {
        const gp_XY end = arm.At(0.0, surface);
        return carrier.Value(end.X(), end.Y()).Distance(vertex);
    };
    const bool bendsOne = miss(one) >= miss(other);
    Arm& arm = bendsOne ? one : other;
    AlgoFix_Coedge& coedge = *arm.coedge;
    // A seam's p-curves must keep to the edge of the domain.
    if (coedge.kind != AlgoFix_Coedge::Kind::Given || !BendablePCurve(coedge, surface))
        return crossing.distance;
    const gp_XY end = arm.At(0.0, surface);
    const std::optional<gp_XY> target = Place(vertex, end, carrier);
    if (!target)
        return crossing.distance;

    const double near = arm.End().parameter;
    const double far = (arm.fromEntry ? coedge.Exit() : coedge.Entry()).parameter;
    const double liftEnds = std::min(kLiftBeyondCrossing * crossing.fractions[bendsOne ? 0 : 1], 1.0);
    const double liftFar = coedge.Parameter(arm.fromEntry ? liftEnds : 1.0 - liftEnds);
    const gp_XY dip = bendsOne ? -crossing.dip : crossing.dip;
    const Handle(Geom2d_Curve) original = coedge.pcurve;
    const double deviation = coedge.deviation;
    Handle(Geom2d_Curve) best = original;
    double bestDeviation = deviation;
    double least = crossing.distance;
    for (const double margin : kDipMargins) {
        if (margin > 0.0 && (dip.Modulus() == 0.0 || liftFar == near))
            break;
        coedge.pcurve = original;
        const Handle(Geom2d_BSplineCurve) bent = BendablePCurve(coedge, surface);
        if (margin > 0.0)
            Bend(*bent, near, liftFar, *target - end + margin * dip);
        else
            Bend(*bent, near, far, *target - end);
        coedge.pcurve = bent;
        coedge.deviation = std::max(
            deviation,
            AlgoFix_Deviation(GeomAdaptor_Curve(coedge.curve, coedge.ends[0].parameter, coedge.ends[1].parameter),
                              *AlgoFix_ShiftedPCurve(coedge), carrier, coedge.spans));
        const double remaining = LastCrossing(one, other, surface, kCloseStride).distance;
        if (const double taken = std::max(remaining, coedge.deviation); taken < least) {
            least = taken;
            best = bent;
            bestDeviation = coedge.deviation;
        }
        // A wider lift would only stray farther.
        if (remaining == 0.0)
            break;
    }
    coedge.pcurve = best;
    coedge.deviation = bestDeviation;
    return least;
}

} // namespace

void AlgoFix_CoverCorners(AlgoFix_Region& region, const AlgoFix_Surface& surface, const Adaptor3d_Surface& carrier,
                          double farthest, std::vector<AlgoFix_VertexTolerance>& tolerances)
{
    std::vector<Arm> arms;
    for (AlgoFix_Loop& loop : region)
        for (AlgoFix_Coedge& coedge : loop.coedges)
            if (coedge.curve)
                arms.insert(arms.end(), {{&coedge, true}, {&coedge, false}});
    if (std::all_of(arms.begin(), arms.end(), [](const Arm& arm) { return arm.Gap() < kExact; }))
        return;

    // Bends change the arms, so the vertices are taken in the order of the loops, never in that of their addresses.
    std::unordered_map<const TopoDS_TShape*, std::size_t> ranks;
    for (Arm& arm : arms)
        arm.rank = ranks.emplace(arm.Key(), ranks.size()).first->second;
    std::stable_sort(arms.begin(), arms.end(), [](const Arm& one, const Arm& other) { return one.rank < other.rank; });
    for (auto one = arms.begin(); one != arms.end(); ++one)
        for (auto other = one + 1; other != arms.end() && other->Key() == one->Key() && other - one < kMaxArms;
             ++other) {
            if (one->Gap() + other->Gap() < kExact || one->coedge->IsOpposite(*other->coedge) || !IsSharp(*one, *other))
                continue;
            const Crossing last = LastCrossing(*one, *other, surface);
            double crossing = last.distance;
            if (crossing > farthest)
                crossing = BendOntoVertex(*one, *other, last, surface, carrier);
            if (crossing > Precision::Confusion())
                tolerances.push_back({one->End().vertex, std::min(crossing, AlgoFix_Limits::kLargestTolerance)});
        }
}

} // namespace orvek::internal
