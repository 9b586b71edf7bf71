/*
 * Turns Open CASCADE surfaces into STEP entities, each paired with the scales that carry U and V
 * over to it. Elementary surfaces copy a placement and sizes, swept ones first convert their
 * curve, offset and trimmed ones their basis, and B-splines write poles, knots and weights. Nested
 * conversions go back through the generator, and a failure there is reported and passed up as
 * null. Lengths are divided by UnitCoef and angles by AngleCoef; the scales must follow the same
 * division, or parameters would no longer fit the written surface.
 */
#include <STEPGGeom/STEPGGeom_Helper.hpp>
#include <STEPWG/STEPWG_Drivers.hpp>
#include <STEPWG/STEPWG_Helper.hpp>
#include <STEPWGGeom/STEPWGGeom_Helper.hpp>
#include <STEPWGGeom/STEPWGGeom_Surface.hpp>

#include <Geom_BSplineSurface.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>

namespace orvek::internal {
namespace {

using Surface = boost::intrusive_ptr<STEPSchema_Surface>;
using Result = boost::intrusive_ptr<STEPWGGeom_Surface>;

//! One unit of the entity's U and V is `uUnit` and `vUnit` of the Open CASCADE surface's.
Result Wrap(const Surface& entity, double uUnit, double vUnit)
{
    Result result = new STEPWGGeom_Surface(entity);
    // The scales multiply an Open CASCADE parameter, hence the reciprocals: with a UnitCoef of
    // 25.4, a U of 50.8 on a plane becomes 2 on the entity. Neither unit may be zero.
    result->SetScales(1.0 / uUnit, 1.0 / vUnit);
    return result;
}

// Offset and trimmed surfaces keep the parameters of their basis, so they take over its map
// instead of working out scales of their own.
Result WrapLike(const Surface& entity, const STEPWGGeom_Surface& basis)
{
    Result result = new STEPWGGeom_Surface(entity);
    result->CopyMapping(basis);
    return result;
}

template <class Entity>
boost::intrusive_ptr<Entity> CreateElementary(const Geom_ElementarySurface& surface, const Base_GeneratorV2& generator)
{
    auto entity = Entity::Create();
    entity->position = STEPWG_Helper::CreateAxis2Placement3d(surface.Position().Ax2(), generator.UnitCoef());
    return entity;
}

// The caller still has to set the axis. It also reads swept_curve back to find the scale of the
// parameter along the curve, so an entity is returned only when the curve was converted.
template <class Entity>
boost::intrusive_ptr<Entity> CreateSwept(const Geom_SweptSurface& surface, Base_GeneratorV2& generator)
{
    const auto curve = STEPWG_Helper::Paste(generator, surface.BasisCurve());
    if (!curve)
        return STEPWG_Helper::AddFailMessage(generator, &surface, "Failed to convert basis curve");

    auto entity = Entity::Create();
    entity->swept_curve = curve;
    return entity;
}

// Returns the wrapper of the basis and not just its entity, since the caller needs the scales too.
// On null the message has been added already, so callers simply return.
template <class Derived>
Result PasteBasis(const Derived& surface, Base_GeneratorV2& generator)
{
    if (Result basis = STEPWG_Helper::Paste(generator, surface.BasisSurface()))
        return basis;
    return STEPWG_Helper::AddFailMessage(generator, &surface, "Failed to convert basis surface");
}

//! One list for each U index, with a value for each V index.
template <class Grid, class ValueAt>
void FillGrid(Grid& grid, const Geom_BSplineSurface& surface, const ValueAt& valueAt)
{
    // Poles count from 1 and the grid from 0: 3 by 2 poles give three lists of two values. Values
    // are appended, so the grid must arrive empty.
    const int uCount = surface.NbUPoles(), vCount = surface.NbVPoles();
    grid.resize(uCount);
    for (int u = 1; u <= uCount; ++u) {
        grid[u - 1].reserve(vCount);
        for (int v = 1; v <= vCount; ++v)
            grid[u - 1].push_back(valueAt(u, v));
    }
}

void SetPoles(STEPSchema_BSplineSurface& entity, const Geom_BSplineSurface& surface, double unit)
{
    entity.u_degree = surface.UDegree();
    entity.v_degree = surface.VDegree();
    FillGrid(entity.control_points_list, surface,
             [&](int u, int v) { return STEPWG_Helper::CreateCartesianPoint(surface.Pole(u, v).XYZ(), unit); });
    entity.surface_form = STEPSchema_BSplineSurfaceForm::UNSPECIFIED;
    entity.u_closed = STEPWGGeom_Helper::Logical(surface.IsUClosed());
    entity.v_closed = STEPWGGeom_Helper::Logical(surface.IsVClosed());
    // Nothing here tests for self-intersection, so the answer is unknown rather than false.
    entity.self_intersect = STEPSchema_Logical::U;
}

// Leaves degrees and poles to SetPoles. In each direction the multiplicities have to add up to
// degree + poles + 1: degree 3 with five poles can have 4, 1 and 4, which is 9.
boost::intrusive_ptr<STEPSchema_BSplineSurfaceWithKnots> CreateKnots(const Geom_BSplineSurface& surface)
{
    auto entity = STEPSchema_BSplineSurfaceWithKnots::Create();
    STEPWGGeom_Helper::Copy(surface.UKnots(), entity->u_knots);
    STEPWGGeom_Helper::Copy(surface.VKnots(), entity->v_knots);
    STEPWGGeom_Helper::Copy(surface.UMultiplicities(), entity->u_multiplicities);
    STEPWGGeom_Helper::Copy(surface.VMultiplicities(), entity->v_multiplicities);
    // The entity has one knot_spec for both directions, so a type is named only where U and V
    // agree.
    entity->knot_spec = surface.UKnotDistribution() == surface.VKnotDistribution()
                            ? STEPWGGeom_Helper::KnotType(surface.UKnotDistribution())
                            : STEPSchema_KnotType::UNSPECIFIED;
    return entity;
}

Surface ConvertOpenBSpline(const Geom_BSplineSurface& surface, double unit)
{
    const auto knots = CreateKnots(surface);
    if (!surface.IsURational() && !surface.IsVRational()) {
        SetPoles(*knots, surface, unit);
        return knots;
    }

    // Weights in either direction make the whole surface rational. Weights and knots then become
    // parts of one combined entity, and degrees and poles go on that entity instead of on a part.
    auto weights = STEPSchema_RationalBSplineSurface::Create();
    FillGrid(weights->weights_data, surface, [&](int u, int v) { return surface.Weight(u, v); });

    auto combined = STEPSchema_CombinedBSplineSurface::Create();
    SetPoles(*combined, surface, unit);
    combined->parts = {weights, knots};
    return combined;
}

} // namespace

template <>
STEPWG_DriverResult STEPWG_TransientDriver<Geom_Plane>::Convert(const Geom_Plane& surface, Base_GeneratorV2& generator)
{
    return Wrap(CreateElementary<STEPSchema_Plane>(surface, generator), generator.UnitCoef(), generator.UnitCoef());
}

template <>
STEPWG_DriverResult STEPWG_TransientDriver<Geom_CylindricalSurface>::Convert(const Geom_CylindricalSurface& surface,
                                                                             Base_GeneratorV2& generator)
{
    const auto entity = CreateElementary<STEPSchema_CylindricalSurface>(surface, generator);
    // U is an angle and V a length along the axis, so their units differ: with angles in degrees,
    // a U of pi / 2 becomes 90.
    entity->radius = surface.Radius() / generator.UnitCoef();
    return Wrap(entity, generator.AngleCoef(), generator.UnitCoef());
}

template <>
STEPWG_DriverResult STEPWG_TransientDriver<Geom_ConicalSurface>::Convert(const Geom_ConicalSurface& surface,
                                                                         Base_GeneratorV2& generator)
{
    const auto entity = CreateElementary<STEPSchema_ConicalSurface>(surface, generator);
    entity->radius = surface.RefRadius() / generator.UnitCoef();
    // The V unit below grows as the cone opens: with a semi-angle of 60 degrees and a UnitCoef of
    // 1 it is 1 / 0.5 = 2, so a V of 10 along the slope becomes 5 along the axis.
    entity->semi_angle = surface.SemiAngle() / generator.AngleCoef();
    // ISO 10303-42 measures V along the axis, Open CASCADE along the slope.
    return Wrap(entity, generator.AngleCoef(), generator.UnitCoef() / std::cos(surface.SemiAngle()));
}

template <>
STEPWG_DriverResult STEPWG_TransientDriver<Geom_SphericalSurface>::Convert(const Geom_SphericalSurface& surface,
                                                                           Base_GeneratorV2& generator)
{
    const auto entity = CreateElementary<STEPSchema_SphericalSurface>(surface, generator);
    entity->radius = surface.Radius() / generator.UnitCoef();
    return Wrap(entity, generator.AngleCoef(), generator.AngleCoef());
}

template <>
STEPWG_DriverResult STEPWG_TransientDriver<Geom_ToroidalSurface>::Convert(const Geom_ToroidalSurface& surface,
                                                                          Base_GeneratorV2& generator)
{
    const auto entity = CreateElementary<STEPSchema_ToroidalSurface>(surface, generator);
    entity->major_radius = surface.MajorRadius() / generator.UnitCoef();
    entity->minor_radius = surface.MinorRadius() / generator.UnitCoef();
    return Wrap(entity, generator.AngleCoef(), generator.AngleCoef());
}

template <>
STEPWG_DriverResult
STEPWG_TransientDriver<Geom_SurfaceOfLinearExtrusion>::Convert(const Geom_SurfaceOfLinearExtrusion& surface,
                                                               Base_GeneratorV2& generator)
{
    const auto entity = CreateSwept<STEPSchema_SurfaceOfLinearExtrusion>(surface, generator);
    if (!entity)
        return nullptr;

    // The direction has unit length, so V is a distance along it. U runs along the swept curve,
    // whose written entity decides the scale.
    entity->extrusion_axis = STEPWG_Helper::CreateVector(surface.Direction());
    return Wrap(entity, STEPGGeom_Helper::CurveParameterScale(*entity->swept_curve, generator), generator.UnitCoef());
}

template <>
STEPWG_DriverResult STEPWG_TransientDriver<Geom_SurfaceOfRevolution>::Convert(const Geom_SurfaceOfRevolution& surface,
                                                                              Base_GeneratorV2& generator)
{
    const auto entity = CreateSwept<STEPSchema_SurfaceOfRevolution>(surface, generator);
    if (!entity)
        return nullptr;

    // The roles swap against an extrusion: U is the angle about the axis, and V runs along the
    // swept curve.
    entity->axis_position = STEPWG_Helper::CreateAxis1Placement(surface.Axis(), generator.UnitCoef());
    return Wrap(entity, generator.AngleCoef(), STEPGGeom_Helper::CurveParameterScale(*entity->swept_curve, generator));
}

template <>
STEPWG_DriverResult STEPWG_TransientDriver<Geom_OffsetSurface>::Convert(const Geom_OffsetSurface& surface,
                                                                        Base_GeneratorV2& generator)
{
    const Result basis = PasteBasis(surface, generator);
    if (!basis)
        return nullptr;

    auto entity = STEPSchema_OffsetSurface::Create();
    entity->basis_surface = basis->entity;
    entity->distance = surface.Offset() / generator.UnitCoef();
    entity->self_intersect = STEPSchema_Logical::F;
    return WrapLike(entity, *basis);
}

template <>
STEPWG_DriverResult
STEPWG_TransientDriver<Geom_RectangularTrimmedSurface>::Convert(const Geom_RectangularTrimmedSurface& surface,
                                                                Base_GeneratorV2& generator)
{
    const Result basis = PasteBasis(surface, generator);
    if (!basis)
        return nullptr;

    auto entity = STEPSchema_RectangularTrimmedSurface::Create();
    entity->basis_surface = basis->entity;
    // The bounds are in the parameters of the basis, so its scales convert them: a cylinder cut
    // from 0 to pi / 2 runs from 0 to 90 when the file's angles are in degrees. With positive
    // scales u1 stays below u2, as both senses being true requires.
    surface.Bounds(entity->u1, entity->u2, entity->v1, entity->v2);
    entity->u1 *= basis->UScale();
    entity->u2 *= basis->UScale();
    entity->v1 *= basis->VScale();
    entity->v2 *= basis->VScale();
    entity->usense = true;
    entity->vsense = true;
    return WrapLike(entity, *basis);
}

template <>
STEPWG_DriverResult STEPWG_TransientDriver<Geom_BSplineSurface>::Convert(const Geom_BSplineSurface& surface,
                                                                         Base_GeneratorV2& generator)
{
    // Knots are written without division by a unit, so parameters carry over unchanged and both
    // units are 1.
    if (!surface.IsUPeriodic() && !surface.IsVPeriodic())
        return Wrap(ConvertOpenBSpline(surface, generator.UnitCoef()), 1.0, 1.0);

    // A periodic surface holds fewer poles than the entity's multiplicities call for, and opening
    // it adds them. That is done on a copy, because both calls change the surface in place and the
    // original belongs to the model.
    const auto copy = Handle(Geom_BSplineSurface)::DownCast(surface.Copy());
    copy->SetVNotPeriodic();
    copy->SetUNotPeriodic();
    return Wrap(ConvertOpenBSpline(*copy, generator.UnitCoef()), 1.0, 1.0);
}

} // namespace orvek::internal
