/*
 * Finds the parameter at which a curve comes nearest to a point, and the distance there. Conics
 * and lines get a closed-form start, infinite curves start from the parameter nearest zero, and
 * other curves are sampled once their two ends have failed the tolerance. These starts are then
 * polished by the same damped iteration, which finds only a local minimum, so the quality of the
 * start decides which minimum is reached. A tolerance above zero lets the search stop at the first
 * place close enough, which need not be the nearest; with zero, only an exact hit ends it early.
 */
#include <AlgoProject/AlgoProject_PointOnCurve.hpp>

#include <Adaptor2d_Curve2d.hxx>
#include <Adaptor3d_CurveOnSurface.hxx>
#include <ElCLib.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Precision.hxx>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace orvek::internal {
namespace {

//! Exact for a point on the curve, and a good start for one beside it.
std::optional<double> AnalyticParameter(const Adaptor3d_Curve& curve, const gp_Pnt& point)
{
    switch (curve.GetType()) {
    case GeomAbs_Line:
        return ElCLib::Parameter(curve.Line(), point);
    case GeomAbs_Circle:
        return ElCLib::Parameter(curve.Circle(), point);
    case GeomAbs_Ellipse:
        return ElCLib::Parameter(curve.Ellipse(), point);
    case GeomAbs_Hyperbola:
        return ElCLib::Parameter(curve.Hyperbola(), point);
    case GeomAbs_Parabola:
        return ElCLib::Parameter(curve.Parabola(), point);
    default:
        return std::nullopt;
    }
}

// Clamping alone would be wrong for a circle or ellipse, whose parameter repeats each turn. On an
// arc from 5 to 8, parameter 1 becomes 1 + 2π, about 7.28, and lies inside.
double IntoRange(const Adaptor3d_Curve& curve, double parameter)
{
    constexpr double kTurn = 2 * M_PI;
    const double first = curve.FirstParameter();
    const double last = curve.LastParameter();
    if (curve.GetType() != GeomAbs_Circle && curve.GetType() != GeomAbs_Ellipse)
        return std::clamp(parameter, first, last);

    parameter -= kTurn * std::floor((parameter - first) / kTurn);
    if (parameter <= last)
        return parameter;
    // In the part of the turn that the arc leaves out, the end fewer radians away wins. For an arc
    // from 0 to 1, parameter 6 is 5 past the last but only 0.28 short of a full turn, so it goes
    // to the first.
    return parameter - last < first + kTurn - parameter ? last : first;
}

//! The knots of the curve, or of the 2D curve that it is traced by; null when it is no spline.
const TColStd_Array1OfReal* Knots(const Adaptor3d_Curve& curve)
{
    // The traced curve runs by the parameter of its 2D curve, so the 2D knots divide its range
    // unchanged.
    if (const auto* onSurface = dynamic_cast<const Adaptor3d_CurveOnSurface*>(&curve)) {
        const Adaptor2d_Curve2d& curve2d = *onSurface->GetCurve();
        return curve2d.GetType() == GeomAbs_BSplineCurve ? &curve2d.BSpline()->Knots() : nullptr;
    }
    return curve.GetType() == GeomAbs_BSplineCurve ? &curve.BSpline()->Knots() : nullptr;
}

std::vector<double> SampleParameters(const Adaptor3d_Curve& curve)
{
    constexpr std::size_t kMinSamples = 32;
    constexpr std::size_t kMinSamplesPerSpan = 4;
    const double first = curve.FirstParameter();
    const double last = curve.LastParameter();

    std::vector<double> breaks{first};
    // Strict comparisons keep out knots equal to either end, which would add spans of no length.
    if (const TColStd_Array1OfReal* knots = Knots(curve))
        std::copy_if(knots->begin(), knots->end(), std::back_inserter(breaks),
                     [&](double knot) { return knot > first && knot < last; });
    breaks.push_back(last);

    // Without inner knots the one span gets 32 steps, hence 33 samples. With 10 spans, 32 / 10
    // gives 3, so the minimum of 4 applies and there are 41.
    const std::size_t perSpan = std::max(kMinSamplesPerSpan, kMinSamples / (breaks.size() - 1));
    std::vector<double> samples;
    samples.reserve(breaks.size() * perSpan);
    for (std::size_t span = 0; span + 1 < breaks.size(); ++span) {
        for (std::size_t i = 0; i < perSpan; ++i)
            samples.push_back(breaks[span] + (breaks[span + 1] - breaks[span]) * double(i) / double(perSpan));
    }
    samples.push_back(last);
    return samples;
}

//! Where the polygon through the samples passes the point.
struct Approach
{
    double squareDistance;
    double parameter;
};

//! Refines the best few approaches, as a curve that nearly meets itself has several.
double Search(const Adaptor3d_Curve& curve, const gp_Pnt& point, double tolerance, double& parameter)
{
    constexpr std::size_t kCandidates = 4;
    const std::vector<double> samples = SampleParameters(curve);

    std::vector<Approach> approaches;
    approaches.reserve(samples.size());
    gp_XYZ from = curve.Value(samples.front()).XYZ();
    for (std::size_t i = 1; i < samples.size(); ++i) {
        const gp_XYZ chord = curve.Value(samples[i]).XYZ() - from;
        const double along = (point.XYZ() - from) * chord;
        // A chord without length gives a product of 0 and takes the second branch, which avoids
        // dividing by zero.
        const double share = along > 0 ? std::min(along / chord.SquareModulus(), 1.0) : 0.0;
        const double squareDistance = point.SquareDistance(from + chord * share);
        // A NaN here would break the ordering that the sort below relies on.
        if (std::isfinite(squareDistance))
            approaches.push_back({squareDistance, samples[i - 1] + share * (samples[i] - samples[i - 1])});
        from += chord;
    }

    const std::size_t count = std::min(kCandidates, approaches.size());
    std::partial_sort(approaches.begin(), approaches.begin() + std::ptrdiff_t(count), approaches.end(),
                      [](const Approach& a, const Approach& b) { return a.squareDistance < b.squareDistance; });
    // Stays infinite if no approach was usable; the parameter then keeps the value the caller
    // passed in.
    double best = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < count && best > tolerance; ++i) {
        const double distance = AlgoProject_PointOnCurve::Refine(curve, point, approaches[i].parameter);
        if (distance < best) {
            best = distance;
            parameter = approaches[i].parameter;
        }
    }
    return best;
}

} // namespace

double AlgoProject_PointOnCurve::Perform(const Adaptor3d_Curve& curve, const gp_Pnt& point, double tolerance,
                                         double& parameter)
{
    if (const auto analytic = AnalyticParameter(curve, point)) {
        parameter = IntoRange(curve, *analytic);
        const double distance = point.Distance(curve.Value(parameter));
        // The closed form need not be the nearest place for a point off an ellipse, for instance,
        // so it is refined unless already within tolerance.
        return distance <= tolerance ? distance : Refine(curve, point, parameter);
    }

    const double first = curve.FirstParameter();
    const double last = curve.LastParameter();
    if (Precision::IsInfinite(first) || Precision::IsInfinite(last)) {
        parameter = std::clamp(0.0, first, last);
        return Refine(curve, point, parameter);
    }

    for (const double end : {first, last}) {
        parameter = end;
        if (const double distance = point.Distance(curve.Value(end)); distance <= tolerance)
            return distance;
    }
    return Search(curve, point, tolerance, parameter);
}

// The parameter is both start and result. It changes only when the distance drops, so the result
// is never further away than the start.
double AlgoProject_PointOnCurve::Refine(const Adaptor3d_Curve& curve, const gp_Pnt& point, double& parameter)
{
    constexpr int kMaxSteps = 50;
    constexpr double kNegligibleMove = 1e-11;
    // Past a foot point found to this share of its distance, the distance itself no longer changes.
    constexpr double kNegligibleShare = 1e-6;

    gp_Pnt foot;
    gp_Vec tangent;
    curve.D1(parameter, foot, tangent);
    double distance = point.Distance(foot);

    // Steps along the tangent, halved while they lead further away.
    double damping = 1.0;
    for (int step = 0; step < kMaxSteps; ++step) {
        const double speed = tangent.Magnitude();
        // This is a length along the tangent; dividing by the speed again turns it into a
        // parameter step. At speed 2 with the point 6 ahead, the product is 12, the move 6 and the
        // step 3.
        const double move = damping * gp_Vec(foot, point).Dot(tangent) / speed;
        // Written as a negation so that the NaN from a zero tangent also ends the loop.
        if (!(std::abs(move) > kNegligibleMove + kNegligibleShare * distance))
            break;
        const double next = std::clamp(parameter + move / speed, curve.FirstParameter(), curve.LastParameter());
        // Reached when the step pushes outwards at an end of the range, or is too small to change
        // the number.
        if (next == parameter)
            break;

        gp_Pnt nextFoot;
        gp_Vec nextTangent;
        curve.D1(next, nextFoot, nextTangent);
        if (const double nextDistance = point.Distance(nextFoot); nextDistance < distance) {
            parameter = next;
            foot = nextFoot;
            tangent = nextTangent;
            distance = nextDistance;
            damping = 1.0;
        } else {
            // The foot and tangent stay as they were, so the next pass retries from the same place
            // with half the move.
            damping /= 2;
        }
    }
    return distance;
}

} // namespace orvek::internal
