#include <AlgoFix/AlgoFix_PeriodicSurface.hpp>

#include <AlgoFix/AlgoFix_Limits.hpp>

#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_ElementarySurface.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_TrimmedCurve.hxx>

#include <algorithm>
#include <array>

namespace orvek::internal {
namespace {

using namespace AlgoFix_Limits;

constexpr std::array kProbes = {0.0, 0.03, 0.31, 0.5, 0.77, 0.98, 1.0};

//! The ends of a closed curve are this many times nearer to each other than to its middle.
constexpr double kClosureRatio = 1.0 / kCoincidentShare;

//! Evaluates a surface at fractions of its parameter ranges, `along` in the direction under study.
class Patch
{
public:
    Patch(const Geom_Surface& surface, bool alongU) : myAlongU(alongU) { surface.Bounds(myU1, myU2, myV1, myV2); }

    gp_Pnt At(const Geom_Surface& surface, double along, double across) const
    {
        const double u = myAlongU ? along : across;
        const double v = myAlongU ? across : along;
        return surface.Value(myU1 + u * (myU2 - myU1), myV1 + v * (myV2 - myV1));
    }

private:
    bool myAlongU;
    double myU1 = 0.0, myU2 = 0.0, myV1 = 0.0, myV2 = 0.0;
};

bool IsClosed(const Geom_BSplineSurface& surface, bool alongU, double tolerance)
{
    if ((alongU ? surface.NbUPoles() : surface.NbVPoles()) < 3)
        return false;

    const Patch patch(surface, alongU);
    double gap = 0.0;
    double width = 0.0;
    for (const double across : {0.5, 0.0, 0.23, 0.77, 1.0}) {
        const gp_Pnt start = patch.At(surface, 0.0, across);
        gap = std::max(gap, start.Distance(patch.At(surface, 1.0, across)));
        if (!(gap <= tolerance))
            return false;
        width = std::max(width, start.Distance(patch.At(surface, 0.5, across)));
    }
    return width > gap * kClosureRatio;
}

bool Coincide(const Geom_Surface& original, const Geom_Surface& changed, bool alongU, double tolerance)
{
    const Patch patch(original, alongU);
    return std::all_of(kProbes.begin(), kProbes.end(), [&](double along) {
        return patch.At(original, along, 0.4).Distance(patch.At(changed, along, 0.4)) <= 2.0 * tolerance;
    });
}

bool IsClamped(const Geom_BSplineSurface& surface, bool alongU)
{
    const auto& multiplicities = alongU ? surface.UMultiplicities() : surface.VMultiplicities();
    return std::min(multiplicities.First(), multiplicities.Last()) > (alongU ? surface.UDegree() : surface.VDegree());
}

Handle(Geom_BSplineSurface) MakePeriodic(const Handle(Geom_BSplineSurface) & surface, bool alongU, double tolerance)
{
    if ((alongU ? surface->IsUPeriodic() : surface->IsVPeriodic()) || !IsClosed(*surface, alongU, tolerance))
        return surface;

    // Unclamped knots usually come with poles that wrap around, and then the periodic form is smooth.
    for (const bool clamp : {false, true}) {
        const auto copy = Handle(Geom_BSplineSurface)::DownCast(surface->Copy());
        if (clamp) {
            if (IsClamped(*surface, alongU))
                break;
            double u1, u2, v1, v2;
            copy->Bounds(u1, u2, v1, v2);
            copy->CheckAndSegment(u1, u2, v1, v2);
        }
        alongU ? copy->SetUPeriodic() : copy->SetVPeriodic();
        if (Coincide(*surface, *copy, alongU, tolerance))
            return copy;
    }
    return surface;
}

bool IsClosed(const Geom_BoundedCurve& curve, double tolerance)
{
    const gp_Pnt middle = curve.Value((curve.FirstParameter() + curve.LastParameter()) / 2);
    const double gap = curve.StartPoint().Distance(curve.EndPoint());
    return gap <= tolerance && curve.StartPoint().Distance(middle) > gap * kClosureRatio;
}

Handle(Geom_Curve) MakePeriodic(const Handle(Geom_Curve) & curve, double tolerance)
{
    if (const auto trimmed = Handle(Geom_TrimmedCurve)::DownCast(curve))
        return IsClosed(*trimmed, tolerance) ? MakePeriodic(trimmed->BasisCurve(), tolerance) : curve;

    const auto spline = Handle(Geom_BSplineCurve)::DownCast(curve);
    if (!spline || spline->IsPeriodic() || spline->NbPoles() < 3 || !IsClosed(*spline, tolerance))
        return curve;

    const double first = spline->FirstParameter();
    const double length = spline->LastParameter() - first;
    const auto copy = Handle(Geom_BSplineCurve)::DownCast(spline->Copy());
    if (spline->Multiplicity(1) <= spline->Degree() || spline->Multiplicity(spline->NbKnots()) <= spline->Degree())
        copy->Segment(first, first + length);
    copy->SetPeriodic();
    const bool coincide = std::all_of(kProbes.begin(), kProbes.end(), [&](double fraction) {
        const double t = first + fraction * length;
        return spline->Value(t).Distance(copy->Value(t)) <= 2.0 * tolerance;
    });
    return coincide ? Handle(Geom_Curve)(copy) : curve;
}

} // namespace

Handle(Geom_Surface) AlgoFix_PeriodicSurface(const Handle(Geom_Surface) & surface, double tolerance)
{
    if (surface->IsKind(STANDARD_TYPE(Geom_ElementarySurface)))
        return surface;

    if (const auto spline = Handle(Geom_BSplineSurface)::DownCast(surface))
        return MakePeriodic(MakePeriodic(spline, true, tolerance), false, tolerance);

    if (const auto trimmed = Handle(Geom_RectangularTrimmedSurface)::DownCast(surface))
        return AlgoFix_PeriodicSurface(trimmed->BasisSurface(), tolerance);

    if (const auto offset = Handle(Geom_OffsetSurface)::DownCast(surface)) {
        const auto basis = AlgoFix_PeriodicSurface(offset->BasisSurface(), tolerance);
        const bool skipContinuityCheck = true;
        if (basis != offset->BasisSurface())
            return new Geom_OffsetSurface(basis, offset->Offset(), skipContinuityCheck);
    }

    if (const auto swept = Handle(Geom_SweptSurface)::DownCast(surface)) {
        const auto curve = MakePeriodic(swept->BasisCurve(), tolerance);
        if (curve == swept->BasisCurve())
            return surface;
        if (const auto revolved = Handle(Geom_SurfaceOfRevolution)::DownCast(surface))
            return new Geom_SurfaceOfRevolution(curve, revolved->Axis());
        return new Geom_SurfaceOfLinearExtrusion(curve, swept->Direction());
    }
    return surface;
}

} // namespace orvek::internal
