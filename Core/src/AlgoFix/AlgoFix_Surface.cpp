/*
 * Describes a face's surface by the bounds of its parameters, the directions in which they repeat,
 * and the sides that shrink to a point. The constructor does all the set-up: it reads bounds and
 * periods, takes the local frame, then looks for poles in a way that suits the kind of surface,
 * which may move a bound or drop a period. The other public methods only read that state. On a
 * cone or a torus that meets its own axis, the boundary points choose one of two sheets, and the
 * sign kept for it steers the later inversion of points.
 */
#include <AlgoFix/AlgoFix_Surface.hpp>

#include <AlgoFix/AlgoFix_Limits.hpp>
#include <AlgoFix/AlgoFix_PeriodicSurface.hpp>

#include <Geom_ElementarySurface.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <gp_Cone.hxx>
#include <gp_Torus.hxx>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orvek::internal {
namespace {

using namespace AlgoFix_Limits;

constexpr double kPi = std::numbers::pi;

//! A collapsed side is this many times shorter than the surface is across.
constexpr double kCollapseRatio = 1.0 / kCoincidentShare;
// Used by Tip: a side that strays 1 from its midpoint passes only if the middle of the surface is
// more than 30 away.
constexpr double kTipRatio = 30.0;

//! A trimmed periodic curve calls itself periodic, and so does the surface swept from it, without closing.
//! Returns the parameter that follows such a curve, or zero.
int TrimmedProfileAxis(const Handle(Geom_Surface) & surface)
{
    if (const auto offset = Handle(Geom_OffsetSurface)::DownCast(surface))
        return TrimmedProfileAxis(offset->BasisSurface());
    const auto swept = Handle(Geom_SweptSurface)::DownCast(surface);
    if (!swept || !swept->BasisCurve()->IsKind(STANDARD_TYPE(Geom_TrimmedCurve)))
        return 0;
    // A revolved profile runs along v, with the angle in u; an extruded profile runs along u.
    return swept->IsKind(STANDARD_TYPE(Geom_SurfaceOfRevolution)) ? kAxisV : kAxisU;
}

} // namespace

AlgoFix_Surface::AlgoFix_Surface(const Handle(Geom_Surface) & surface, const std::vector<gp_Pnt>& probes,
                                 double tolerance)
    : myAdaptor(AlgoFix_PeriodicSurface(surface, tolerance)),
      myMin(myAdaptor.FirstUParameter(), myAdaptor.FirstVParameter()),
      myMax(myAdaptor.LastUParameter(), myAdaptor.LastVParameter())
{
    const int openAxis = TrimmedProfileAxis(Geometry());
    if (myAdaptor.IsUPeriodic() && openAxis != kAxisU)
        myPeriod.SetX(myAdaptor.UPeriod());
    if (myAdaptor.IsVPeriodic() && openAxis != kAxisV)
        myPeriod.SetY(myAdaptor.VPeriod());
    // The set-up of cones and tori below measures the probes in this frame, so it must be known
    // before the switch.
    if (IsElementary())
        myFrame = static_cast<const Geom_ElementarySurface&>(*Geometry()).Position();

    switch (myAdaptor.GetType()) {
    case GeomAbs_Plane:
    case GeomAbs_Cylinder:
    case GeomAbs_SurfaceOfExtrusion:
        break;
    case GeomAbs_Cone:
        SetUpCone(probes);
        break;
    case GeomAbs_Sphere:
        AddPole(kAxisV, -kPi / 2, false);
        AddPole(kAxisV, kPi / 2, true);
        break;
    case GeomAbs_Torus:
        SetUpTorus(probes, tolerance);
        break;
    default:
        if (myPeriod.X() > 0.0 && Precision::IsInfinite(myMax.Y()))
            SetUpRevolvedLine(probes, tolerance);
        else
            FindCollapsedSides(tolerance);
    }
}

void AlgoFix_Surface::SetUpCone(const std::vector<gp_Pnt>& probes)
{
    const gp_Cone cone = myAdaptor.Cone();
    myRadius = cone.RefRadius();

    // The radius at a probe's height turns negative beyond the apex. With radius 1 and a
    // half-angle of 45 degrees, height -3 gives -2, which votes for the far sheet.
    double signedRadii = 0.0;
    for (const gp_Pnt& probe : probes)
        signedRadii += myRadius + Local(probe).Z() * std::tan(cone.SemiAngle());
    mySheet = signedRadii < 0.0 ? -1.0 : 1.0;

    // The radius is zero at this v. On the near sheet of a widening cone the apex is the lower
    // bound; a narrowing cone or the far sheet swaps the ends.
    AddPole(kAxisV, -myRadius / std::sin(cone.SemiAngle()), mySheet * cone.SemiAngle() < 0.0);
}

void AlgoFix_Surface::SetUpTorus(const std::vector<gp_Pnt>& probes, double tolerance)
{
    const gp_Torus torus = myAdaptor.Torus();
    myRadius = torus.MajorRadius();
    const double tube = torus.MinorRadius();
    // A torus with a real hole has one sheet and no poles, and stays periodic both ways.
    if (myRadius > tube + std::min(tolerance, tube / kCollapseRatio))
        return;

    double offOuter = 0.0;
    double offInner = 0.0;
    for (const gp_Pnt& probe : probes) {
        const gp_XYZ local = Local(probe);
        const double fromAxis = std::hypot(local.X(), local.Y());
        offOuter += std::abs(std::hypot(fromAxis - myRadius, local.Z()) - tube);
        offInner += std::abs(std::hypot(fromAxis + myRadius, local.Z()) - tube);
    }
    // The inner sheet needs a clearly better fit, so a tie, or an empty list of probes, leaves the
    // outer one.
    mySheet = 2.0 * offInner + Precision::Confusion() < offOuter ? -1.0 : 1.0;

    // The tube meets the axis at this v. Radius 1 and tube 2 give 120 degrees: the outer sheet
    // spans -120 to 120, the inner one 120 to 240. The clamp keeps acos defined when the radius
    // slightly exceeds the tube.
    const double onAxis = std::acos(std::max(-1.0, -myRadius / tube));
    myPeriod.SetY(0.0);
    AddPole(kAxisV, mySheet > 0.0 ? -onAxis : onAxis, false);
    AddPole(kAxisV, mySheet > 0.0 ? onAxis : 2.0 * kPi - onAxis, true);
    // If a tiny hole remains, the side is a circle around it, and its diameter is the extent.
    for (AlgoFix_Pole& pole : myPoles)
        pole.extent = 2.0 * std::max(0.0, myRadius - tube);
}

void AlgoFix_Surface::SetUpRevolvedLine(const std::vector<gp_Pnt>& probes, double tolerance)
{
    // Where the line meets the axis, it also meets its own image after half a turn.
    gp_Pnt start, opposite;
    gp_Vec unused, along, oppositeAlong;
    myAdaptor.D1(0.0, 0.0, start, unused, along);
    myAdaptor.D1(kPi, 0.0, opposite, unused, oppositeAlong);
    const gp_Vec closing = along - oppositeAlong;
    if (closing.Magnitude() < Precision::Confusion())
        return;

    // Solves for the v at which the line and its image coincide. If they start 6 apart and close
    // by 1.2 per unit of v, the level is 5.
    const double level = gp_Vec(start, opposite).Dot(closing) / closing.SquareMagnitude();
    const gp_Pnt apex = Value({0.0, level});
    // A line that passes the axis askew has no apex. The negated test also turns away a distance
    // that is not a number.
    if (!(apex.Distance(Value({kPi, level})) <= tolerance))
        return;

    // The sheets of a flat cone coincide; the line's own start then tells which one is meant.
    double side = 0.0;
    // The sum of the two directions points along the axis, since their radial parts cancel, so
    // this adds up the probes' heights over the apex.
    for (const gp_Pnt& probe : probes)
        side += gp_Vec(apex, probe).Dot(along + oppositeAlong);
    AddPole(kAxisV, level, std::abs(side) > tolerance ? side < 0.0 : level > tolerance);
}

void AlgoFix_Surface::FindCollapsedSides(double tolerance)
{
    for (const int axis : {kAxisV, kAxisU})
        for (const bool isUpper : {false, true})
            if (const auto pole = CollapsedSide(axis, isUpper, tolerance, kCollapseRatio))
                myPoles.push_back(*pole);
}

std::optional<AlgoFix_Pole> AlgoFix_Surface::CollapsedSide(int axis, bool isUpper, double tolerance, double ratio) const
{
    // A periodic direction has no end sides, and an unbounded domain has no middle to compare
    // with.
    if (Period(axis) > 0.0 || Precision::IsInfinite((myMax - myMin).Modulus()))
        return {};

    const auto at = [&](double level, double fraction) {
        gp_XY uv = myMin + (myMax - myMin) * fraction;
        uv.SetCoord(axis, level);
        return Geometry()->Value(uv.X(), uv.Y());
    };
    const double level = isUpper ? Max(axis) : Min(axis);
    AlgoFix_Pole pole = {at(level, 0.5), axis, level, isUpper, 0.0};
    for (const double fraction : {0.0, 1.0, 0.25, 0.75}) {
        pole.extent = std::max(pole.extent, pole.point.Distance(at(level, fraction)));
        if (!(pole.extent <= tolerance))
            return {};
    }
    // A small extent alone is not enough, as the whole surface may be small; the side must also be
    // short beside the distance to the middle.
    if (!(pole.extent * ratio < pole.point.Distance(at((Min(axis) + Max(axis)) / 2, 0.5))))
        return {};
    return pole;
}

// Also moves the bound of the domain to the pole, so that the two agree. The other parameter is
// left at zero.
void AlgoFix_Surface::AddPole(int axis, double level, bool isUpper)
{
    (isUpper ? myMax : myMin).SetCoord(axis, level);
    gp_XY uv;
    uv.SetCoord(axis, level);
    myPoles.push_back({Value(uv), axis, level, isUpper, 0.0});
}

gp_XY AlgoFix_Surface::WholePeriods(const gp_XY& offset) const
{
    // Directions without a period stay zero. With a period of 10, an offset of 6 gives 10 and one
    // of 4 gives 0.
    gp_XY periods;
    for (const int axis : {kAxisU, kAxisV})
        if (Period(axis) > 0.0)
            periods.SetCoord(axis, std::round(offset.Coord(axis) / Period(axis)) * Period(axis));
    return periods;
}

bool AlgoFix_Surface::IsNearDomain(const gp_XY& uv) const
{
    constexpr double kDomainMargin = 0.01;
    const auto isNear = [&](int axis) {
        const double margin = kDomainMargin * (Max(axis) - Min(axis));
        return Period(axis) > 0.0 || (uv.Coord(axis) >= Min(axis) - margin && uv.Coord(axis) <= Max(axis) + margin);
    };
    return isNear(kAxisU) && isNear(kAxisV);
}

const AlgoFix_Pole* AlgoFix_Surface::Pole(int axis, bool isUpper) const
{
    // The result points into this object's own list and must not outlive it.
    for (const AlgoFix_Pole& pole : myPoles)
        if (pole.axis == axis && pole.isUpper == isUpper)
            return &pole;
    return nullptr;
}

std::optional<AlgoFix_Pole> AlgoFix_Surface::Tip(int axis, bool isUpper) const
{
    const AlgoFix_Pole* pole = Pole(axis, isUpper);
    // With an infinite tolerance, only the ratio limits how wide the side may be.
    return pole ? *pole : CollapsedSide(axis, isUpper, Precision::Infinite(), kTipRatio);
}

bool AlgoFix_Surface::IsWatertight() const
{
    // A direction closes by repeating or by a pole at both ends. A cone has just one pole, so it
    // stays open.
    const auto closes = [this](int axis) { return Period(axis) > 0.0 || (Pole(axis, false) && Pole(axis, true)); };
    return (Period(kAxisU) > 0.0 && closes(kAxisV)) || (Period(kAxisV) > 0.0 && closes(kAxisU));
}

gp_XYZ AlgoFix_Surface::Local(const gp_Pnt& point) const
{
    const gp_XYZ offset = point.XYZ() - myFrame.Location().XYZ();
    return {offset * myFrame.XDirection().XYZ(), offset * myFrame.YDirection().XYZ(),
            offset * myFrame.Direction().XYZ()};
}

gp_XY AlgoFix_Surface::Invert(const gp_Pnt& point) const
{
    const gp_XYZ local = Local(point);
    if (IsPlane())
        return {local.X(), local.Y()};

    // On the far sheet the point lies opposite to the direction of u, hence the sign. The angle
    // comes out between -pi and pi, with no whole periods added.
    const double u = std::atan2(mySheet * local.Y(), mySheet * local.X());
    if (myAdaptor.GetType() == GeomAbs_Cylinder)
        return {u, local.Z()};

    const double outward = mySheet * std::sqrt(local.X() * local.X() + local.Y() * local.Y()) - myRadius;
    double v = 0.0;
    if (myAdaptor.GetType() == GeomAbs_Cone) {
        const double angle = myAdaptor.Cone().SemiAngle();
        // Projects the point onto the cone's straight line, measured from the reference circle.
        v = outward * std::sin(angle) + local.Z() * std::cos(angle);
    } else {
        v = std::atan2(local.Z(), outward);
        // The inner sheet's range is centred on pi, so negative angles move up one turn: -150
        // degrees becomes 210.
        if (mySheet < 0.0 && v < 0.0)
            v += 2.0 * kPi;
    }
    return {u, Period(kAxisV) > 0.0 ? v : std::min(std::max(v, Min(kAxisV)), Max(kAxisV))};
}

} // namespace orvek::internal
