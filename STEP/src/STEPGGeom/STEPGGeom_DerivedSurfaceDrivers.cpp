/*
 * Builds surfaces from a swept profile or from another surface: extrusions, revolutions, offsets
 * and rectangular trims. The converted surface may run differently from the file's in scale,
 * origin or orientation, so each result carries a mapping that later brings p-curves and
 * parameters over. Swept surfaces set up this mapping from the profile's parameter scale and
 * offset, while offsets and trims take it from their basis. Where the geometry had to be changed
 * too far for the mapping to hold, the result is marked to ignore p-curves instead.
 */
#include <STEPGGeom/STEPGGeom_DerivedSurfaceDrivers.hpp>

#include <Algo/Algo_Limits.hpp>
#include <Algo/Algo_Surface.hpp>
#include <BaseGGeom/BaseGGeom_Curve.hpp>
#include <STEPGGeom/STEPGGeom_Helper.hpp>

#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Precision.hxx>
#include <gp_Lin.hxx>

#include <algorithm>

namespace orvek::internal {
namespace {

// In radians, used for both the parallel and the perpendicular test.
constexpr double kFlatAngle = 1e-5;
constexpr const char* kBadSweptCurve = "Failed to convert swept curve";
constexpr const char* kBadBasisSurface = "Failed to convert basis surface";

void Shift(BaseGGeom_Surface& surface, const gp_Vec2d& offset)
{
    // Without an offset, no transformation is set at all.
    if (offset.SquareMagnitude() == 0.0)
        return;
    gp_Trsf2d translation;
    translation.SetTranslation(offset);
    surface.SetTransformation(translation);
}

//! A point, or a circle round the axis, sweeps no area.
bool IsDegenerateGeneratrix(const Geom_Curve& curve, const gp_Ax1& axis)
{
    // A circle of radius 5 round the Z axis, centred at (0, 0, 3), only slides along itself when
    // it is revolved about Z. Both tests are needed: a parallel axis beside the centre line gives
    // a torus. An opposite axis direction counts as parallel.
    if (const auto* circle = dynamic_cast<const Geom_Circle*>(&curve))
        return circle->Axis().IsParallel(axis, kFlatAngle) &&
               gp_Lin(axis).Contains(circle->Location(), Precision::Confusion());
    const auto* spline = dynamic_cast<const Geom_BSplineCurve*>(&curve);
    // Only a spline of two poles is tested for being a point; the poles coincide if they are no
    // more than Precision::Confusion apart.
    return spline && spline->NbPoles() == 2 && spline->Pole(1).Distance(spline->Pole(2)) <= Precision::Confusion();
}

//! A closed conic extruded within its own plane folds over and has no normal along the folds. Open CASCADE would
//! search for one at every evaluation of an offset.
bool IsFlatExtrusion(const Geom_Surface& surface)
{
    const auto* swept = dynamic_cast<const Geom_SurfaceOfLinearExtrusion*>(&surface);
    // A circle in the XY plane extruded along X is such a case. Its axis is normal to the
    // direction, so the direction lies in its plane. Parabolas and hyperbolas are not closed, and
    // a trimmed arc is not a Geom_Conic, so they pass.
    const auto* conic = swept ? dynamic_cast<const Geom_Conic*>(swept->BasisCurve().get()) : nullptr;
    return conic && conic->IsClosed() && conic->Axis().Direction().IsNormal(swept->Direction(), kFlatAngle);
}

struct Range
{
    double first = 0.0;
    double last = 0.0;
};

//! Rounding puts bounds a little outside the domain, or makes a full turn wrap round into a sliver.
Range Fit(const Range& range, const Range& domain, bool isPeriodic)
{
    constexpr double kRounding = 1e-4;
    const double length = domain.last - domain.first;
    // Over a domain of 0 to 1, bounds of -0.00001 and 1.00001 become 0 and 1. Open CASCADE refuses
    // to trim a non-periodic surface outside its domain.
    if (!isPeriodic)
        return {std::clamp(range.first, domain.first, domain.last), std::clamp(range.last, domain.first, domain.last)};
    // Over a period of 6.283185, the range 0.5 to 6.78319 is 5e-6 too long, which is well below
    // the limit of 6.3e-4. It becomes exactly one period from 0.5. Other ranges stay as they are,
    // even across the seam.
    return std::abs(range.last - range.first - length) < kRounding * length ? Range{range.first, range.first + length}
                                                                            : range;
}

//! The result for a surface that has the parameters and the normal of its basis.
Handle(BaseGGeom_Surface)
    MakeResultLike(const BaseGGeom_Surface& basis, const Handle(Geom_Surface) & surface, bool ignorePCurves = false)
{
    Handle(BaseGGeom_Surface) result = STEPG_Helper::MakeSurfaceResult(surface);
    result->SetReversed(basis.IsReversed());
    // Once a basis ignores p-curves, so does everything built on it, as there is no mapping worth
    // copying. The orientation is taken over in either case.
    if (ignorePCurves || basis.IgnoresPCurves())
        result->SetIgnoresPCurves(true);
    else
        result->CopyMapping(basis);
    return result;
}

//! A surface without creases in place of one with them; null when a failure was attached.
Handle(Geom_Surface) Smooth(const Handle(Geom_Surface) & surface, double distance, bool& significant,
                            const STEPG_Ref<STEPSchema_OffsetSurface>& entity, Base_GeneratorV2& generator)
{
    // The permitted deviation follows the size of the offset within limits: a distance of 0.2
    // gives 0.2, 50 gives 1, and 0 gives Precision::Confusion.
    const double tolerance = std::clamp(std::abs(distance), Precision::Confusion(), 1.0);
    Handle(Geom_Surface) smooth;
    if (!Algo_Surface::UpgradeContinuity(surface, GeomAbs_C1, tolerance, smooth, significant)) {
        Fail(generator, entity, "Failed to make the underlying surface C1-continuous");
        return nullptr;
    }

    STEPG_Helper::AddWarningMessage(generator, entity, "Basis C0-continuous surface has been converted into C1");
    // The flag also goes back to the caller, which then marks the offset surface to ignore
    // p-curves.
    if (significant)
        STEPG_Helper::AddWarningMessage(generator, entity,
                                        "Surface tolerance has been significantly changed - PCurves will be ignored");
    return smooth;
}

} // namespace

void STEPGGeom_SurfaceOfLinearExtrusionDriver::Convert(const STEPG_Ref<STEPSchema_SurfaceOfLinearExtrusion>& entity,
                                                       STEPG_Result& result, Base_GDriverContext& context)
{
    if (!entity->swept_curve || !entity->extrusion_axis || !entity->extrusion_axis->orientation)
        return Fail(context, entity, kInvalidData);

    Base_GeneratorV2& generator = context.Generator();
    const auto profile = STEPG_Helper::PasteEntity<BaseGGeom_Curve>(generator, entity->swept_curve);
    if (!profile)
        return Fail(context, entity, kBadSweptCurve);

    const gp_Dir direction = STEPGGeom_Helper::ConvertDirection3D(*entity->extrusion_axis->orientation);
    // U follows the profile and V the extrusion. Open CASCADE measures V as a length along a unit
    // direction, whereas the file counts in lengths of the axis vector. With a magnitude of 5 and
    // a unit factor of 25.4, V = 1 in the file is 127 here.
    const auto surface =
        STEPG_Helper::MakeSurfaceResult(new Geom_SurfaceOfLinearExtrusion(profile->Curve(), direction),
                                        STEPGGeom_Helper::CurveParameterScale(*entity->swept_curve, generator),
                                        entity->extrusion_axis->magnitude * generator.UnitCoef());
    // The profile's parameter may also start elsewhere than in the file, which moves U only.
    Shift(*surface, {STEPGGeom_Helper::CurveParameterOffset(*entity->swept_curve, generator), 0.0});
    result = surface;
}

void STEPGGeom_SurfaceOfRevolutionDriver::Convert(const STEPG_Ref<STEPSchema_SurfaceOfRevolution>& entity,
                                                  STEPG_Result& result, Base_GDriverContext& context)
{
    Base_GeneratorV2& generator = context.Generator();
    // The axis is tested for null before its location is examined, so the order of these
    // conditions matters.
    if (!entity->swept_curve || !entity->axis_position ||
        !STEPGGeom_Helper::HasValidLocation3D(*entity->axis_position, generator.UnitCoef()))
        return Fail(context, entity, kInvalidData);

    const auto profile = STEPG_Helper::PasteEntity<BaseGGeom_Curve>(generator, entity->swept_curve);
    if (!profile)
        return Fail(context, entity, kBadSweptCurve);
    const gp_Ax1 axis = STEPGGeom_Helper::ConvertAxis1(*entity->axis_position, generator.UnitCoef());
    // This must come before the surface is built, as such a profile would give one without area.
    if (IsDegenerateGeneratrix(*profile->Curve(), axis))
        return Fail(context, entity, "Swept curve is degenerated");

    Handle(BaseGGeom_Surface) surface;
    // A null handle means that the profile can be used whole. A trimmed one no longer matches the
    // file's parameters, so that branch sets no scale or shift and has p-curves ignored.
    if (const Handle(Geom_Curve) half = AdjustGeneratrix(profile->Curve(), axis)) {
        STEPG_Helper::AddWarningMessage(generator, entity, "Swept curve has been trimmed to avoid self overlapping");
        surface = STEPG_Helper::MakeSurfaceResult(new Geom_SurfaceOfRevolution(half, axis));
        surface->SetIgnoresPCurves(true);
    } else {
        // Here U is the angle and V follows the profile, so the scales and the shift change places
        // compared with an extrusion.
        surface =
            STEPG_Helper::MakeSurfaceResult(new Geom_SurfaceOfRevolution(profile->Curve(), axis), generator.AngleCoef(),
                                            STEPGGeom_Helper::CurveParameterScale(*entity->swept_curve, generator));
        Shift(*surface, {0.0, STEPGGeom_Helper::CurveParameterOffset(*entity->swept_curve, generator)});
    }
    result = surface;
}

void STEPGGeom_OffsetSurfaceDriver::Convert(const STEPG_Ref<STEPSchema_OffsetSurface>& entity, STEPG_Result& result,
                                            Base_GDriverContext& context)
{
    Base_GeneratorV2& generator = context.Generator();
    const double distance = entity->distance * generator.UnitCoef();
    if (!entity->basis_surface || !Algo_Limits::IsInRange(distance))
        return Fail(context, entity, kInvalidData);

    const auto basis = STEPG_Helper::PasteEntity<BaseGGeom_Surface>(generator, entity->basis_surface);
    // Tested on the converted surface, before an offset surface exists that could be evaluated.
    if (!basis || IsFlatExtrusion(*basis->Surface()))
        return Fail(context, entity, kBadBasisSurface);

    Handle(Geom_Surface) surface = basis->Surface();
    bool significant = false;
    // Open CASCADE raises an exception when a C0 surface is offset. Smoothing replaces only the
    // local handle, so the basis result that others may share keeps its surface. A null handle
    // after this means that the failure is already attached.
    if (surface->Continuity() == GeomAbs_C0)
        surface = Smooth(surface, distance, significant, entity, generator);
    // The offset goes along the normal of the file's surface, which a reversed basis turns round.
    if (surface)
        result = MakeResultLike(*basis, new Geom_OffsetSurface(surface, basis->IsReversed() ? -distance : distance),
                                significant);
}

void STEPGGeom_RectangularTrimmedSurfaceDriver::Convert(const STEPG_Ref<STEPSchema_RectangularTrimmedSurface>& entity,
                                                        STEPG_Result& result, Base_GDriverContext& context)
{
    if (!entity->basis_surface)
        return Fail(context, entity, kInvalidData);

    const auto basis = STEPG_Helper::PasteEntity<BaseGGeom_Surface>(context.Generator(), entity->basis_surface);
    if (!basis)
        return Fail(context, entity, kBadBasisSurface);

    // The file's bounds are first brought into the parameters of the converted basis. The range
    // and size tests have to follow, since they concern the values that are used for trimming.
    const gp_Pnt2d start = basis->TransformPoint({entity->u1, entity->v1});
    const gp_Pnt2d end = basis->TransformPoint({entity->u2, entity->v2});
    if (!Algo_Limits::IsInRange(start) || !Algo_Limits::IsInRange(end) ||
        !Algo_Limits::IsSize(std::abs(end.X() - start.X())) || !Algo_Limits::IsSize(std::abs(end.Y() - start.Y())))
        return Fail(context, entity, kInvalidData);

    // Open CASCADE keeps the part that ascends from the first bound to the second, and turns it round afterwards.
    // A basis that is mirrored is so in V.
    const bool uAscends = entity->usense;
    // With V mirrored, bounds of 1 and 3 become -1 and -3. If vsense is true, vAscends is then
    // false, the two are exchanged, and the range ascends from -3 to -1.
    const bool vAscends = entity->vsense != basis->Transformation().IsNegative();
    const Geom_Surface& whole = *basis->Surface();
    Range uDomain, vDomain;
    whole.Bounds(uDomain.first, uDomain.last, vDomain.first, vDomain.last);
    // The bounds are put in order before Fit, whose test for a full turn compares last - first
    // with the period and so needs an ascending range.
    const Range u = Fit({(uAscends ? start : end).X(), (uAscends ? end : start).X()}, uDomain, whole.IsUPeriodic());
    const Range v = Fit({(vAscends ? start : end).Y(), (vAscends ? end : start).Y()}, vDomain, whole.IsVPeriodic());
    const Handle(Geom_Surface) trimmed = new Geom_RectangularTrimmedSurface(basis->Surface(), u.first, u.last, v.first,
                                                                            v.last, entity->usense, entity->vsense);
    result = MakeResultLike(*basis, trimmed);
}

} // namespace orvek::internal
