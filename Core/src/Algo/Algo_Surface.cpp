/*
 * Raises the continuity of surfaces and halves conics that would be swept twice around an axis.
 * UpgradeContinuity first removes knots, which keeps the kind of surface, and approximates the
 * whole surface only when that fails. SmoothKnots works down through trimmed and swept surfaces to
 * the B-spline beneath and builds new ones around the result, so the input stays unchanged.
 * AdjustGeneratrix relies on MirrorDiameter to find where a circle or an ellipse can be cut.
 */
#include <Algo/Algo_Surface.hpp>

#include <GeomConvert_ApproxSurface.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Precision.hxx>

#include <cmath>
#include <optional>

namespace orvek::internal {
namespace {

// The largest change that UpgradeContinuity makes without setting `significant`. MirrorDiameter
// also uses it as the distance the axis may lie off the mirror plane.
constexpr double kInsignificantChange = 1e-5;

//! Lowers the multiplicities of a copy's inner knots until it has `order` continuous derivatives, if it can.
Handle(Geom_Curve) SmoothKnots(const Handle(Geom_Curve) & curve, int order, double tolerance)
{
    if (const auto trimmed = Handle(Geom_TrimmedCurve)::DownCast(curve)) {
        const Handle(Geom_Curve) basis = SmoothKnots(trimmed->BasisCurve(), order, tolerance);
        return basis ? new Geom_TrimmedCurve(basis, curve->FirstParameter(), curve->LastParameter()) : nullptr;
    }

    const auto spline = Handle(Geom_BSplineCurve)::DownCast(curve->Copy());
    if (!spline)
        return nullptr;
    // A spline of degree p has p - m continuous derivatives at a knot of multiplicity m, so degree
    // 3 and order 2 leave a multiplicity of 1. A degree below the order removes the knot
    // altogether. Going backwards keeps the indices of the knots still to come valid.
    for (int i = spline->LastUKnotIndex() - 1; i > spline->FirstUKnotIndex(); --i) {
        if (!spline->RemoveKnot(i, std::max(spline->Degree() - order, 0), tolerance))
            return nullptr;
    }
    return spline.get();
}

// Null when the surface does not rest on a B-spline or when a knot cannot be lowered within the
// tolerance.
Handle(Geom_Surface) SmoothKnots(const Handle(Geom_Surface) & surface, int order, double tolerance)
{
    if (const auto trimmed = Handle(Geom_RectangularTrimmedSurface)::DownCast(surface)) {
        double u1, u2, v1, v2;
        trimmed->Bounds(u1, u2, v1, v2);
        const Handle(Geom_Surface) basis = SmoothKnots(trimmed->BasisSurface(), order, tolerance);
        return basis ? new Geom_RectangularTrimmedSurface(basis, u1, u2, v1, v2) : nullptr;
    }
    // A swept surface is smooth along its sweep, so only the profile needs work. The sweep is then
    // rebuilt with the same axis or direction.
    if (const auto swept = Handle(Geom_SweptSurface)::DownCast(surface)) {
        const Handle(Geom_Curve) profile = SmoothKnots(swept->BasisCurve(), order, tolerance);
        if (!profile)
            return nullptr;
        if (const auto revolution = Handle(Geom_SurfaceOfRevolution)::DownCast(surface))
            return new Geom_SurfaceOfRevolution(profile, revolution->Axis());
        return new Geom_SurfaceOfLinearExtrusion(profile, swept->Direction());
    }

    const auto spline = Handle(Geom_BSplineSurface)::DownCast(surface->Copy());
    if (!spline)
        return nullptr;
    for (int i = spline->LastUKnotIndex() - 1; i > spline->FirstUKnotIndex(); --i) {
        if (!spline->RemoveUKnot(i, std::max(spline->UDegree() - order, 0), tolerance))
            return nullptr;
    }
    for (int i = spline->LastVKnotIndex() - 1; i > spline->FirstVKnotIndex(); --i) {
        if (!spline->RemoveVKnot(i, std::max(spline->VDegree() - order, 0), tolerance))
            return nullptr;
    }
    return spline.get();
}

Handle(Geom_Surface) Approximate(const Handle(Geom_Surface) & surface, GeomAbs_Shape continuity, double tolerance)
{
    constexpr int kMaxDegree = 9;
    constexpr int kMaxPatches = 64;
    double u1, u2, v1, v2;
    surface->Bounds(u1, u2, v1, v2);
    // The approximation samples a finite patch, so an untrimmed plane or cylinder is turned away.
    if (Precision::IsInfinite(u2 - u1) || Precision::IsInfinite(v2 - v1))
        return nullptr;

    const GeomConvert_ApproxSurface approximation(surface, tolerance, continuity, continuity, kMaxDegree, kMaxDegree,
                                                  kMaxPatches, 0);
    // A result may exist although the limits on degree and patches kept it from reaching the
    // tolerance, so the error is checked as well.
    return approximation.HasResult() && approximation.MaxError() <= tolerance ? approximation.Surface() : nullptr;
}

//! The parameter of a diameter across which the conic is its own mirror image in a plane that holds the axis.
std::optional<double> MirrorDiameter(const Geom_Conic& conic, bool isCircle, const gp_Ax1& axis)
{
    constexpr double kAngularTolerance = 1e-9;
    const gp_XYZ x = conic.Position().XDirection().XYZ();
    const gp_XYZ y = conic.Position().YDirection().XYZ();
    const gp_XYZ direction = axis.Direction().XYZ();
    const gp_XYZ toCentre = conic.Location().XYZ() - axis.Location().XYZ();
    const auto mirrorHoldsAxis = [&](double parameter) {
        // The normal lies in the conic's plane, at right angles to the diameter. The mirror plane
        // passes through the centre, so it holds the axis when the normal is perpendicular both to
        // the axis and to the line from the axis to the centre.
        const gp_XYZ normal = y * std::cos(parameter) - x * std::sin(parameter);
        return std::abs(normal * direction) <= kAngularTolerance && std::abs(normal * toCentre) <= kInsignificantChange;
    };

    // The two main diameters serve circles and ellipses alike, and an ellipse has no other lines
    // of symmetry.
    for (const double parameter : {0.0, M_PI / 2}) {
        if (mirrorHoldsAxis(parameter))
            return parameter;
    }
    // Each diameter of a circle is a line of symmetry, so the candidates come from projecting the
    // axis direction and the offset of the centre onto its plane. Where one projection vanishes,
    // the other may still settle the angle.
    for (const gp_XYZ& inMirror : {direction, toCentre}) {
        const double parameter = std::atan2(inMirror * y, inMirror * x);
        if (isCircle && mirrorHoldsAxis(parameter))
            return parameter;
    }
    return std::nullopt;
}

} // namespace

bool Algo_Surface::UpgradeContinuity(const Handle(Geom_Surface) & surface, GeomAbs_Shape continuity, double tolerance,
                                     Handle(Geom_Surface) & result, bool& significant)
{
    // Orders above 2 are not attempted by knot removal; the check of the final continuity decides
    // whether the result is enough.
    const int order = continuity > GeomAbs_C1 ? 2 : 1;
    Handle(Geom_Surface) smooth = SmoothKnots(surface, order, std::min(tolerance, kInsignificantChange));
    // Set before the outcome is known, so it can be true on failure too. With a tolerance of 1e-5
    // or less it stays false, as even the approximation then keeps within that limit.
    significant = !smooth && tolerance > kInsignificantChange;
    if (significant)
        smooth = SmoothKnots(surface, order, tolerance);
    if (!smooth)
        smooth = Approximate(surface, continuity, tolerance);
    if (!smooth || smooth->Continuity() < continuity)
        return false;

    result = smooth;
    return true;
}

// Mirror images in a plane through the axis sweep the same surface when revolved, so half the
// conic is enough. Null when the curve is no circle or ellipse, or has no such plane.
Handle(Geom_TrimmedCurve) AdjustGeneratrix(const Handle(Geom_Curve) & curve, const gp_Ax1& axis)
{
    const bool isCircle = curve->IsKind(STANDARD_TYPE(Geom_Circle));
    if (!isCircle && !curve->IsKind(STANDARD_TYPE(Geom_Ellipse)))
        return nullptr;
    const auto diameter = MirrorDiameter(static_cast<const Geom_Conic&>(*curve), isCircle, axis);
    if (!diameter)
        return nullptr;

    // The halves give opposite normals; the one on which the curve starts is the likelier to be meant.
    const double first = *diameter - M_PI * std::ceil(*diameter / M_PI);
    // The start lies above -pi and at most at 0, so the half holds parameter 0. A diameter at pi /
    // 2 gives the range from -pi / 2 to pi / 2, and one at 0 gives 0 to pi.
    return new Geom_TrimmedCurve(curve, first, first + M_PI);
}

} // namespace orvek::internal
