/*
 * Gives a coedge its p-curve, either the one that its edge already carries or a newly fitted one,
 * and notes how far that strays from the 3D curve. Make chooses between the two, and hands the
 * place where one coedge ends to the fit of the next as a first guess. A given p-curve is taken
 * only if it passes the checks in TakeGiven, which leaves the coedge untouched otherwise. Where a
 * B-spline's range falls short of the edge's, its knots are stretched and its poles stay.
 */
#include <AlgoFix/AlgoFix_PCurve.hpp>

#include <AlgoFix/AlgoFix_Deviation.hpp>
#include <AlgoFix/AlgoFix_Limits.hpp>
#include <AlgoFix/AlgoFix_PCurveFit.hpp>

#include <BRep_Tool.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_BSplineCurve.hxx>

#include <algorithm>
#include <cmath>

namespace orvek::internal {
namespace {

using namespace AlgoFix_Limits;

constexpr int kMaxSpans = 2000;

//! A short edge is followed more closely than the working precision: within this share of its length.
constexpr double kPrecisionPerLength = 1e-4;

//! A long edge is followed no more closely than this share of its length, which takes about a hundred spans.
constexpr double kFinestPerLength = 1e-8;

//! How many sides a polygon needs to follow the curve roughly.
int Spans(const Adaptor3d_Curve& curve)
{
    switch (curve.GetType()) {
    case GeomAbs_Line:
        return 1;
    case GeomAbs_Circle:
    case GeomAbs_Ellipse:
        // The cap is applied before the cast, so a circle or ellipse gets at most 18 sides.
        return 2 + static_cast<int>(std::min((curve.LastParameter() - curve.FirstParameter()) / kRadiansPerSide, 16.0));
    case GeomAbs_BSplineCurve:
        return curve.NbPoles() == 2 ? 1 : std::min(2 * curve.NbPoles(), kMaxSpans);
    default:
        return 16;
    }
}

// Maps the knots linearly onto the new range, which keeps the shape and changes only the pace:
// knots 0, 0.5, 1 stretched to 2..6 become 2, 4, 6. Returns null if knots would collapse.
Handle(Geom2d_Curve) Stretched(const Geom2d_BSplineCurve& pcurve, double first, double last)
{
    TColStd_Array1OfReal knots(pcurve.Knots());
    const double scale = (last - first) / (pcurve.LastParameter() - pcurve.FirstParameter());
    for (double& knot : knots)
        knot = first + (knot - pcurve.FirstParameter()) * scale;
    // Knots must still increase by more than rounding, or SetKnots would refuse them. The negated
    // comparison also catches NaN.
    for (int i = knots.Lower(); i < knots.Upper(); ++i)
        if (!(knots(i + 1) - knots(i) > 4.0 * Epsilon(std::abs(knots(i)))))
            return {};

    const auto copy = Handle(Geom2d_BSplineCurve)::DownCast(pcurve.Copy());
    copy->SetKnots(knots);
    return copy.get();
}

} // namespace

Handle(Geom2d_Curve) AlgoFix_ShiftedPCurve(const AlgoFix_Coedge& coedge)
{
    // Without a shift the coedge's own curve is returned, not a copy, so changing the result would
    // change the coedge.
    if (coedge.shift.IsEqual(gp_XY(), 0.0))
        return coedge.pcurve;
    return Handle(Geom2d_Curve)::DownCast(coedge.pcurve->Translated(gp_Vec2d(coedge.shift)));
}

Handle(Geom2d_Curve) AlgoFix_CoverRange(const Handle(Geom2d_Curve) & pcurve, double first, double last)
{
    const double slack = Precision::PConfusion() / 2;
    if (pcurve->IsPeriodic() || (pcurve->FirstParameter() <= first + slack && pcurve->LastParameter() >= last - slack))
        return pcurve;

    const auto spline = Handle(Geom2d_BSplineCurve)::DownCast(pcurve);
    // An end that already reaches far enough stays put: a spline on 0..1 that is asked for
    // 0.2..1.5 is stretched to 0..1.5. If this fails, or the curve is no B-spline, the p-curve
    // comes back as it was and does not cover the range.
    const auto stretched =
        spline ? Stretched(*spline, std::min(first, spline->FirstParameter()), std::max(last, spline->LastParameter()))
               : Handle(Geom2d_Curve)();
    return stretched ? stretched : pcurve;
}

bool AlgoFix_PCurveMaker::TakeGiven(AlgoFix_Coedge& coedge, const Adaptor3d_Curve& curve, int detail) const
{
    double first, last;
    Handle(Geom2d_Curve) given = BRep_Tool::CurveOnSurface(coedge.edge, myOriginal, {}, first, last);
    if (const auto trimmed = Handle(Geom2d_TrimmedCurve)::DownCast(given))
        given = trimmed->BasisCurve();

    const auto spline = Handle(Geom2d_BSplineCurve)::DownCast(given);
    if (spline && !spline->IsPeriodic()) {
        const double slack = Precision::PConfusion() / 2;
        if (spline->FirstParameter() > curve.FirstParameter() + slack ||
            spline->LastParameter() < curve.LastParameter() - slack)
            given = Stretched(*spline, curve.FirstParameter(), curve.LastParameter());
        // A spline with many poles can wiggle between the samples that the 3D curve alone would
        // call for.
        detail = std::max(detail, std::min(spline->NbPoles(), kMaxSpans));
    } else if (!Handle(Geom2d_Line)::DownCast(given)) {
        // An edge without a p-curve ends here too, as do periodic splines and curves of other
        // kinds.
        return false;
    }
    // A surface that is swept from an arc repeats its points outside its domain.
    if (!given || !mySurface.IsNearDomain(given->Value(coedge.Parameter(0.5)).XY()))
        return false;

    const double deviation = AlgoFix_Deviation(curve, *given, mySurface.Adaptor(), detail, myPrecision);
    if (deviation > myPrecision)
        return false;

    coedge.pcurve = given;
    coedge.deviation = deviation;
    coedge.spans = !spline || spline->NbPoles() == 2 ? 1 : std::min(spline->NbPoles() + 4, kMaxSpans);
    return true;
}

void AlgoFix_PCurveMaker::Make(AlgoFix_Coedge& coedge)
{
    const GeomAdaptor_Curve curve(coedge.curve, coedge.ends[0].parameter, coedge.ends[1].parameter);
    const int detail = Spans(curve);
    // A plane gets no p-curve here, only the measurements, and leaves the last exit as it was.
    if (mySurface.IsPlane()) {
        coedge.spans = detail;
        coedge.deviation = AlgoFix_Deviation(curve, mySurface.Adaptor().Plane(), detail);
        coedge.distance = coedge.deviation;
        return;
    }

    // On an elementary surface, projecting is as quick as checking and gives the better curve.
    if (mySurface.IsElementary() || !TakeGiven(coedge, curve, detail)) {
        // Twice the distance from start to middle, since a closed edge has no distance between its
        // ends.
        const double length = 2.0 * curve.Value(coedge.Parameter(0.0)).Distance(curve.Value(coedge.Parameter(0.5)));
        // With a working precision of 1e-5, a length of 0.01 gives 1e-6, a length of 10 gives 1e-5
        // and one of 10000 gives 1e-4. The working precision must not be below
        // Precision::Confusion(), or the clamp is undefined.
        const double precision = std::max(std::clamp(kPrecisionPerLength * length, Precision::Confusion(), myPrecision),
                                          kFinestPerLength * length);
        AlgoFix_FitPCurve(coedge, curve, mySurface, myProjector, myLastExit, precision);
    }
    myLastExit = coedge.At(1.0, mySurface);
}

} // namespace orvek::internal
