/*
 * Turns STEP planes, cylinders, cones, spheres and tori into Open CASCADE surfaces, each with the
 * factors that carry its U and V over. Every Convert scales lengths by UnitCoef and angles by
 * AngleCoef, gets the placement from FrameOf and checks the values before it constructs the
 * surface, since Geom constructors throw on bad radii or cone angles. Bad data end in Fail with
 * kInvalidData, before the driver has assigned the result.
 */
#include <STEPGGeom/STEPGGeom_ElementarySurfaceDrivers.hpp>

#include <Algo/Algo_Limits.hpp>
#include <STEPGGeom/STEPGGeom_Helper.hpp>

#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <gp.hxx>
#include <gp_Ax2d.hxx>

#include <cmath>
#include <limits>
#include <optional>

namespace orvek::internal {
namespace {

// A surface without a position gives no frame, whereas a position without a location passes and
// gives the standard frame.
std::optional<gp_Ax3> FrameOf(const STEPSchema_ElementarySurface& surface, double scale)
{
    if (!surface.position || !STEPGGeom_Helper::HasValidLocation3D(*surface.position, scale))
        return std::nullopt;
    return STEPGGeom_Helper::ConvertAxis3D(*surface.position, scale);
}

// The sign is free. Angles near zero or a right angle are refused because Geom_ConicalSurface
// throws there and the driver divides by the cosine. With a factor of 0.0174532925, 90 degrees
// become 1.570796325, about 1.8e-9 short of the right angle; without the margin that would pass
// and stretch V some 5.6e8 times.
bool IsConeAngle(double angle)
{
    // A right angle in degrees misses its value by the rounding of the file's factor.
    constexpr double kFlatMargin = 1e-7;
    return std::abs(angle) >= std::numeric_limits<double>::epsilon() && std::abs(angle) < M_PI / 2 - kFlatMargin;
}

//! Where the point (u, v) of a torus with signed radii lies on the torus with their absolute values.
gp_Trsf2d TorusTransformation(bool negativeMajor, bool negativeMinor)
{
    gp_Trsf2d transformation;
    if (!negativeMajor && !negativeMinor)
        return transformation;

    // A negative major radius maps (u, v) to (u + pi, pi - v), a negative minor one to (u, v +
    // pi), both together to (u + pi, -v). For radii -5 and 2 the point (0, 0) lies at -5 + 2 = -3
    // along X, and so does (pi, pi) on the torus with 5 and 2.
    transformation.SetTranslation(gp_Vec2d(negativeMajor ? M_PI : 0.0, negativeMajor != negativeMinor ? M_PI : 0.0));
    gp_Trsf2d mirror;
    if (negativeMajor)
        mirror.SetMirror(gp::OX2d());
    // The mirror acts first, then the translation.
    return transformation * mirror;
}

} // namespace

void STEPGGeom_PlaneDriver::Convert(const STEPG_Ref<STEPSchema_Plane>& entity, STEPG_Result& result,
                                    Base_GDriverContext& context)
{
    const double unit = context.Generator().UnitCoef();
    const auto frame = FrameOf(*entity, unit);
    if (!frame)
        return Fail(context, entity, kInvalidData);

    result = STEPG_Helper::MakeSurfaceResult(new Geom_Plane(*frame), unit, unit);
}

void STEPGGeom_CylindricalSurfaceDriver::Convert(const STEPG_Ref<STEPSchema_CylindricalSurface>& entity,
                                                 STEPG_Result& result, Base_GDriverContext& context)
{
    const double unit = context.Generator().UnitCoef();
    const auto frame = FrameOf(*entity, unit);
    const double radius = entity->radius * unit;
    if (!frame || !Algo_Limits::IsSize(radius))
        return Fail(context, entity, kInvalidData);

    result = STEPG_Helper::MakeSurfaceResult(new Geom_CylindricalSurface(*frame, radius),
                                             context.Generator().AngleCoef(), unit);
}

// With a half angle of 60 degrees the cosine is 0.5, so a STEP V of 10 becomes 20 along the
// surface when UnitCoef is 1. A radius of zero is accepted and puts the apex at the placement.
void STEPGGeom_ConicalSurfaceDriver::Convert(const STEPG_Ref<STEPSchema_ConicalSurface>& entity, STEPG_Result& result,
                                             Base_GDriverContext& context)
{
    const double unit = context.Generator().UnitCoef();
    const double angleUnit = context.Generator().AngleCoef();
    const auto frame = FrameOf(*entity, unit);
    const double radius = entity->radius * unit;
    const double angle = entity->semi_angle * angleUnit;
    if (!frame || radius < 0 || !Algo_Limits::IsInRange(radius) || !IsConeAngle(angle))
        return Fail(context, entity, kInvalidData);

    // STEP measures V along the axis, Open CASCADE along the surface.
    result = STEPG_Helper::MakeSurfaceResult(new Geom_ConicalSurface(*frame, angle, radius), angleUnit,
                                             unit / std::cos(angle));
}

void STEPGGeom_SphericalSurfaceDriver::Convert(const STEPG_Ref<STEPSchema_SphericalSurface>& entity,
                                               STEPG_Result& result, Base_GDriverContext& context)
{
    const double unit = context.Generator().UnitCoef();
    const double angleUnit = context.Generator().AngleCoef();
    const auto frame = FrameOf(*entity, unit);
    const double radius = entity->radius * unit;
    if (!frame || !Algo_Limits::IsSize(radius))
        return Fail(context, entity, kInvalidData);

    result = STEPG_Helper::MakeSurfaceResult(new Geom_SphericalSurface(*frame, radius), angleUnit, angleUnit);
}

void STEPGGeom_ToroidalSurfaceDriver::Convert(const STEPG_Ref<STEPSchema_ToroidalSurface>& entity, STEPG_Result& result,
                                              Base_GDriverContext& context)
{
    const double unit = context.Generator().UnitCoef();
    const double angleUnit = context.Generator().AngleCoef();
    const auto frame = FrameOf(*entity, unit);
    // Geom_ToroidalSurface throws on negative radii, so it gets absolute values; the signs are
    // read from the entity again below.
    const double major = std::abs(entity->major_radius * unit);
    const double minor = std::abs(entity->minor_radius * unit);
    if (!frame || !Algo_Limits::IsInRange(major) || !Algo_Limits::IsSize(minor))
        return Fail(context, entity, kInvalidData);

    const auto torus =
        STEPG_Helper::MakeSurfaceResult(new Geom_ToroidalSurface(*frame, major, minor), angleUnit, angleUnit);
    // Mirroring V turns the natural normal around, which happens just for a negative major radius;
    // a negative minor radius merely shifts V.
    torus->SetReversed(entity->major_radius < 0);
    torus->SetTransformation(TorusTransformation(entity->major_radius < 0, entity->minor_radius < 0));
    result = torus;
}

} // namespace orvek::internal
