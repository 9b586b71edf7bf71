#include <AlgoFix/AlgoFix_Corners.hpp>

#include <AlgoFix/AlgoFix_Deviation.hpp>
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
//! that the spline leaves both ends in the directions that it had. The easing is a cubic in the parameter, which a
//! spline of degree three or more takes exactly: each pole gains the easing's blossom at the knots that it spans.
void Bend(Geom2d_BSplineCurve& spline, double near, double far, const gp_XY& offset)
{
    constexpr int kEasingDegree = 3;
    if (spline.Degree() < kEasingDegree)
        spline.IncreaseDegree(kEasingDegree);
    const int degree = spline.Degree();
    TColStd_Array1OfReal knots(1, spline.NbPoles() + degree + 1);
    spline.KnotSequence(knots);
    for (int i = 1; i <= spline.NbPoles(); ++i) {
        // The elementary symmetric sums of the knots, counted from `near` as a share of the way to `far`.
        double sums[kEasingDegree + 1] = {1.0, 0.0, 0.0, 0.0};
        for (int j = i + 1; j <= i + degree; ++j) {
            const double share = (knots(j) - near) / (far - near);
            for (int k = kEasingDegree; k > 0; --k)
                sums[k] += share * sums[k - 1];
        }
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
//! than the crossing. Returns what it takes.
double BendOntoVertex(Arm& one, Arm& other, double crossing, const AlgoFix_Surface& surface,
                      const Adaptor3d_Surface& carrier)
{
    const gp_Pnt vertex = BRep_Tool::Pnt(one.End().vertex);
    const auto miss = [&](const Arm& arm) {
        const gp_XY end = arm.At(0.0, surface);
        return carrier.Value(end.X(), end.Y()).Distance(vertex);
    };
    Arm& arm = miss(one) >= miss(other) ? one : other;
    AlgoFix_Coedge& coedge = *arm.coedge;
    // A seam's p-curves must keep to the edge of the domain.
    const Handle(Geom2d_BSplineCurve) bent =
        coedge.kind == AlgoFix_Coedge::Kind::Given ? BendablePCurve(coedge, surface) : Handle(Geom2d_BSplineCurve)();
    const gp_XY end = arm.At(0.0, surface);
    const std::optional<gp_XY> target = bent ? Place(vertex, end, carrier) : std::nullopt;
    if (!target)
        return crossing;

    const double near = arm.End().parameter;
    const double far = (arm.fromEntry ? coedge.Exit() : coedge.Entry()).parameter;
    Bend(*bent, near, far, *target - end);
    const Handle(Geom2d_Curve) pcurve = coedge.pcurve;
    const double deviation = coedge.deviation;
    coedge.pcurve = bent;
    coedge.deviation =
        std::max(deviation,
                 AlgoFix_Deviation(GeomAdaptor_Curve(coedge.curve, coedge.ends[0].parameter, coedge.ends[1].parameter),
                                   *AlgoFix_ShiftedPCurve(coedge), carrier, coedge.spans));
    const double remaining = LastCrossing(one, other, surface);
    if (std::max(remaining, coedge.deviation) < crossing)
        return remaining;
    coedge.pcurve = pcurve;
    coedge.deviation = deviation;
    return crossing;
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
            double crossing = LastCrossing(*one, *other, surface);
            if (crossing > farthest)
                crossing = BendOntoVertex(*one, *other, crossing, surface, carrier);
            if (crossing > Precision::Confusion())
                tolerances.push_back({one->End().vertex, crossing});
        }
}

} // namespace orvek::internal
