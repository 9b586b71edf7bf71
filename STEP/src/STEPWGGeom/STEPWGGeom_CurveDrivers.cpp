/*
 * Converts Open CASCADE curves, both those in space and those in a surface's parameter space, to
 * STEP curve entities. One template serves the 2D and the 3D class of each kind; `kIsPlanar` and
 * the overloads of CreatePoint and CreatePlacement settle what differs between them. Offset and
 * trimmed curves first send their basis through the generator and then wrap the entity that comes
 * back. Clockwise 2D conics are written as reversed trims of a counter-clockwise conic, which
 * ConvertTrimmed has to recognise in its basis.
 */
#include <STEPGGeom/STEPGGeom_Helper.hpp>
#include <STEPWG/STEPWG_Drivers.hpp>
#include <STEPWG/STEPWG_Helper.hpp>
#include <STEPWGGeom/STEPWGGeom_Helper.hpp>

#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_OffsetCurve.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_TrimmedCurve.hxx>

#include <numbers>

namespace orvek::internal {
namespace {

using Curve = boost::intrusive_ptr<STEPSchema_Curve>;

constexpr double kFullTurn = 2 * std::numbers::pi;

template <class T>
constexpr bool kIsPlanar = std::is_base_of_v<Geom2d_Curve, T>;

//! Curves in a surface's parameter space have no length unit.
template <class T>
double UnitOf(const Base_GeneratorV2& generator)
{
    // Lengths are divided by this value: with a coefficient of 25.4, a radius of 50.8 is written
    // as 2 for a circle in space, but stays 50.8 for one in parameter space.
    return kIsPlanar<T> ? 1.0 : generator.UnitCoef();
}

auto CreatePoint(const gp_Pnt& point, double unit)
{
    return STEPWG_Helper::CreateCartesianPoint(point.XYZ(), unit);
}

// The unit is accepted and ignored, so that templates can call either overload alike. ConvertLine
// and ConvertBSpline rely on this: they pass the generator's coefficient for 2D curves too.
auto CreatePoint(const gp_Pnt2d& point, double)
{
    return STEPWG_Helper::CreateCartesianPoint(point.XY());
}

auto CreatePlacement(const gp_Ax2& axes, double unit)
{
    return STEPWG_Helper::CreateAxis2Placement3d(axes, unit);
}

auto CreatePlacement(const gp_Ax22d& axes, double)
{
    return STEPWG_Helper::CreateAxis2Placement2d(axes);
}

// A trim is a list because STEP lets one end be given by a parameter, a point or both; here it is
// the parameter alone.
Base_Vector<STEPSchema_TrimmingSelect> CreateTrim(double parameter)
{
    auto value = STEPSchema_ParameterValueEntity::Create();
    value->value = parameter;
    return {value};
}

//! The parameters are those of Open CASCADE.
Curve Trim(const Curve& basis, double from, double to, bool sense, Base_GeneratorV2& generator)
{
    // The scale is that of the entity already written, not of the Open CASCADE curve, so the basis
    // must be complete by now. With a scale of 2, a trim from 1 to 5 is written as 0.5 to 2.5.
    const double scale = STEPGGeom_Helper::CurveParameterScale(*basis, generator);
    auto entity = STEPSchema_TrimmedCurve::Create();
    entity->basis_curve = basis;
    entity->trim_1 = CreateTrim(from / scale);
    entity->trim_2 = CreateTrim(to / scale);
    entity->sense_agreement = sense;
    entity->master_representation = STEPSchema_TrimmingPreference::PARAMETER;
    return entity;
}

//! The arc of a clockwise conic, given its counter-clockwise twin.
Curve TrimBackwards(const Curve& twin, double first, double last, Base_GeneratorV2& generator)
{
    // The point at t on the clockwise conic is at a full turn minus t on its twin. A quarter from
    // 0 to pi/2 becomes a trim from 2 pi to 3 pi/2, and the false sense makes it run downwards
    // between them.
    return Trim(twin, kFullTurn - first, kFullTurn - last, false, generator);
}

// A 2D placement in STEP has a location and one reference direction, so it cannot say that a conic
// runs clockwise; a trim over the whole turn, from 2 pi down to 0, says it instead. In space the
// placement's axis gives the sense, and the entity is returned as it is.
template <class Conic>
Curve KeepSense(const Conic& conic, const Curve& entity, Base_GeneratorV2& generator)
{
    // The test must be resolved at compile time, as a spatial conic must not reach the check meant
    // for planar ones.
    if constexpr (kIsPlanar<Conic>)
        if (STEPWGGeom_Helper::IsClockwiseConic(conic))
            return TrimBackwards(entity, 0.0, kFullTurn, generator);
    return entity;
}

template <class Line>
Curve ConvertLine(const Line& line, Base_GeneratorV2& generator)
{
    auto entity = STEPSchema_Line::Create();
    entity->pnt = CreatePoint(line.Position().Location(), generator.UnitCoef());
    entity->dir = STEPWG_Helper::CreateVector(line.Position().Direction());
    return entity;
}

template <class Circle>
Curve ConvertCircle(const Circle& circle, Base_GeneratorV2& generator)
{
    const double unit = UnitOf<Circle>(generator);
    auto entity = STEPSchema_Circle::Create();
    entity->position = CreatePlacement(circle.Position(), unit);
    entity->radius = circle.Radius() / unit;
    return KeepSense(circle, entity, generator);
}

template <class Ellipse>
Curve ConvertEllipse(const Ellipse& ellipse, Base_GeneratorV2& generator)
{
    const double unit = UnitOf<Ellipse>(generator);
    auto entity = STEPSchema_Ellipse::Create();
    entity->position = CreatePlacement(ellipse.Position(), unit);
    // The major radius goes first because both systems measure it along the X axis of the
    // placement.
    entity->semi_axis_1 = ellipse.MajorRadius() / unit;
    entity->semi_axis_2 = ellipse.MinorRadius() / unit;
    return KeepSense(ellipse, entity, generator);
}

// Fills the attributes that plain and rational B-splines share. `entity` is the one that will
// carry the poles: the knots entity itself or the combined one.
template <class BSpline>
void SetPoles(STEPSchema_BSplineCurve& entity, const BSpline& curve, double unit)
{
    entity.degree = curve.Degree();
    entity.control_points_list.reserve(curve.NbPoles());
    for (const auto& pole : curve.Poles())
        entity.control_points_list.push_back(CreatePoint(pole, unit));
    entity.curve_form = STEPSchema_BSplineCurveForm::UNSPECIFIED;
    entity.closed_curve = STEPWGGeom_Helper::Logical(curve.IsClosed());
    entity.self_intersect = STEPSchema_Logical::U;
}

// The curve must not be periodic. Only then do the multiplicities add up to the number of poles
// plus the degree plus one, as STEP expects: a cubic with 4 poles and knots 0 and 1 has
// multiplicities 4 and 4, and 8 = 4 + 3 + 1.
template <class BSpline>
Curve ConvertOpenBSpline(const BSpline& curve, double unit)
{
    auto knots = STEPSchema_BSplineCurveWithKnots::Create();
    STEPWGGeom_Helper::Copy(curve.Knots(), knots->knots);
    STEPWGGeom_Helper::Copy(curve.Multiplicities(), knots->knot_multiplicities);
    knots->knot_spec = STEPWGGeom_Helper::KnotType(curve.KnotDistribution());
    if (!curve.IsRational()) {
        SetPoles(*knots, curve, unit);
        return knots;
    }

    // Open CASCADE has a weights array only for a rational curve, so it may be dereferenced only
    // after the test above.
    auto weights = STEPSchema_RationalBSplineCurve::Create();
    STEPWGGeom_Helper::Copy(*curve.Weights(), weights->weights_data);

    // A rational curve with knots is a complex instance: the poles and degree sit on the combined
    // entity, while the two parts hold just their own weights and knots.
    auto combined = STEPSchema_CombinedBSplineCurve::Create();
    SetPoles(*combined, curve, unit);
    combined->parts = {weights, knots};
    return combined;
}

template <class BSpline>
Curve ConvertBSpline(const BSpline& curve, Base_GeneratorV2& generator)
{
    if (!curve.IsPeriodic())
        return ConvertOpenBSpline(curve, generator.UnitCoef());

    // SetNotPeriodic changes the curve in place, and the original belongs to the shape being
    // written, so a copy is opened instead.
    const auto copy = Handle(BSpline)::DownCast(curve.Copy());
    copy->SetNotPeriodic();
    return ConvertOpenBSpline(*copy, generator.UnitCoef());
}

// Goes back through the generator, so the basis may be a curve of any kind that has a driver,
// another offset included. The failure is reported against the outer curve, and the callers stop
// when they get no basis.
template <class Derived>
Curve PasteBasis(const Derived& curve, Base_GeneratorV2& generator)
{
    if (Curve basis = STEPWG_Helper::Paste(generator, curve.BasisCurve()))
        return basis;
    return STEPWG_Helper::AddFailMessage(generator, &curve, "Failed to convert basis curve");
}

// The result type is a parameter because the 2D and 3D offsets are different STEP entities, with a
// reference direction in 3D only.
template <class Entity, class Offset>
boost::intrusive_ptr<Entity> ConvertOffset(const Offset& curve, Base_GeneratorV2& generator)
{
    const Curve basis = PasteBasis(curve, generator);
    if (!basis)
        return nullptr;

    auto entity = Entity::Create();
    entity->basis_curve = basis;
    // ISO 10303-42 offsets a 2D curve to the left of its tangent and a 3D one along V x T, the reference direction
    // crossed with the tangent; Open CASCADE offsets to the right and along T x V.
    entity->distance = -curve.Offset() / UnitOf<Offset>(generator);
    entity->self_intersect = STEPSchema_Logical::F;
    if constexpr (!kIsPlanar<Offset>)
        entity->ref_direction = STEPWG_Helper::CreateDirection(curve.Direction());
    return entity;
}

template <class Trimmed>
Curve ConvertTrimmed(const Trimmed& curve, Base_GeneratorV2& generator)
{
    const Curve basis = PasteBasis(curve, generator);
    if (!basis)
        return nullptr;

    // A clockwise conic has come back as a whole turn of its twin.
    if (const auto* turn = STEPSchema_As<STEPSchema_TrimmedCurve>(basis); turn && !turn->sense_agreement)
        return TrimBackwards(turn->basis_curve, curve.FirstParameter(), curve.LastParameter(), generator);
    // The sense is true since an Open CASCADE trimmed curve runs the way its parameter grows. The
    // branch above trims the twin itself, which avoids a trim of a trim.
    return Trim(basis, curve.FirstParameter(), curve.LastParameter(), true, generator);
}

} // namespace

// Specialises the driver's Convert for one curve class. `conversion` names a template whose curve
// type is deduced from the argument; the offset lines below also spell out their entity, which
// cannot be deduced.
#define STEPWGGEOM_CURVE_DRIVER(Class, conversion)                                                                     \
    template <>                                                                                                        \
    STEPWG_DriverResult STEPWG_TransientDriver<Class>::Convert(const Class& curve, Base_GeneratorV2& generator)        \
    {                                                                                                                  \
        return conversion(curve, generator);                                                                           \
    }

STEPWGGEOM_CURVE_DRIVER(Geom_BSplineCurve, ConvertBSpline)
STEPWGGEOM_CURVE_DRIVER(Geom2d_BSplineCurve, ConvertBSpline)
STEPWGGEOM_CURVE_DRIVER(Geom_Circle, ConvertCircle)
STEPWGGEOM_CURVE_DRIVER(Geom2d_Circle, ConvertCircle)
STEPWGGEOM_CURVE_DRIVER(Geom_Ellipse, ConvertEllipse)
STEPWGGEOM_CURVE_DRIVER(Geom2d_Ellipse, ConvertEllipse)
STEPWGGEOM_CURVE_DRIVER(Geom_Line, ConvertLine)
STEPWGGEOM_CURVE_DRIVER(Geom2d_Line, ConvertLine)
STEPWGGEOM_CURVE_DRIVER(Geom_OffsetCurve, ConvertOffset<STEPSchema_OffsetCurve3d>)
STEPWGGEOM_CURVE_DRIVER(Geom2d_OffsetCurve, ConvertOffset<STEPSchema_OffsetCurve2d>)
STEPWGGEOM_CURVE_DRIVER(Geom_TrimmedCurve, ConvertTrimmed)
STEPWGGEOM_CURVE_DRIVER(Geom2d_TrimmedCurve, ConvertTrimmed)

} // namespace orvek::internal
