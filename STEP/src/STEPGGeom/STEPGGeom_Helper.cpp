/*
 * Converts STEP points, directions and placements into gp types, and works out how the parameter
 * of a STEP curve relates to that of its converted curve. The functions that return a value
 * replace missing or unusable data by defaults, and the forms with an output argument build on
 * them and add a verdict. CurveScaleGetter serves the two curve parameter functions: it follows a
 * curve through its wrappers down to the basis and keeps the scale and offset found on the way.
 */
#include <STEPGGeom/STEPGGeom_Helper.hpp>

#include <Algo/Algo_Limits.hpp>

#include <Precision.hxx>
#include <gp.hxx>
#include <gp_Ax3.hxx>

#include <algorithm>
#include <cmath>
#include <optional>

namespace orvek::internal {
namespace {

double Component(const Base_Vector<double>& values, std::size_t index)
{
    return index < values.size() ? values[index] : 0.0;
}

//! A vector with the same direction whose square cannot overflow; empty when it has no direction.
std::optional<gp_XYZ> Tamed(const gp_XYZ& ratios)
{
    // The square may overflow to infinity here and still pass the test: (1e200, 0, 0) is then
    // divided by its largest component and gives (1, 0, 0). A vector of length 1e-8 has the square
    // 1e-16, below the limit of 1e-14, and counts as having no direction. The negated comparison
    // also refuses a NaN that std::max has passed over.
    const double largest = std::max({std::abs(ratios.X()), std::abs(ratios.Y()), std::abs(ratios.Z())});
    if (!std::isfinite(largest) || !(ratios.SquareModulus() > Precision::SquareConfusion()))
        return std::nullopt;
    return largest > Algo_Limits::kMaxValue ? ratios / largest : ratios;
}

gp_Dir AxisOf(const std::optional<boost::intrusive_ptr<STEPSchema_Direction>>& axis)
{
    return axis && *axis ? STEPGGeom_Helper::ConvertDirection3D(**axis) : gp::DZ();
}

// Opposite directions count as parallel too. Both vectors have unit length, so the cross product
// measures the sine of the angle, compared here as a square to save the root.
bool AreParallel(const gp_Dir& a, const gp_Dir& b)
{
    return a.XYZ().CrossSquareMagnitude(b.XYZ()) <= Precision::Angular() * Precision::Angular();
}

//! Whether a partial entity of a complex curve has attributes of its own; that of a subtype has none.
bool HoldsData(const STEPSchema_Curve& part)
{
    if (const auto* onSurface = STEPSchema_As<STEPSchema_SurfaceCurve>(part))
        return onSurface->curve_3d != nullptr;
    if (const auto* trimmed = STEPSchema_As<STEPSchema_TrimmedCurve>(part))
        return trimmed->basis_curve != nullptr;
    if (const auto* composite = STEPSchema_As<STEPSchema_CompositeCurve>(part))
        return !composite->segments.empty();
    // A part of another kind counts as holding no data, yet DefiningPart can still return it as
    // its fallback.
    const auto* polyline = STEPSchema_As<STEPSchema_Polyline>(part);
    return polyline && !polyline->points.empty();
}

//! Relates the parameter of a STEP curve to that of its Open CASCADE curve. A curve that wraps another has the
//! parameter of that one.
class CurveScaleGetter
{
public:
    // Measures each curve on the way from the outermost wrapper to the basis. Wrappers match no
    // case in Measure and leave the values alone, so those of the basis remain; a basis without a
    // case of its own keeps scale 1 and offset 0.
    CurveScaleGetter(const STEPSchema_Curve& curve, const Base_GeneratorV2& generator) : myGenerator(generator)
    {
        // The bound ends the walk when curves refer to each other in a circle.
        constexpr int kMaxWrappers = 1000;
        const STEPSchema_Curve* current = &curve;
        for (int i = 0; current && i < kMaxWrappers; ++i) {
            Measure(*current);
            current = Unwrap(*current);
        }
    }

    double Scale() const { return myScale; }
    double Offset() const { return myOffset; }

private:
    const STEPSchema_Curve* Unwrap(const STEPSchema_Curve& curve)
    {
        if (const auto* trimmed = STEPSchema_As<STEPSchema_TrimmedCurve>(curve)) {
            // Reversals add up along the chain, so two of them cancel. They must be known before
            // the basis is measured, because the sign of an ellipse's offset depends on them.
            myReversed ^= !trimmed->sense_agreement;
            return trimmed->basis_curve.get();
        }
        if (const auto* onSurface = STEPSchema_As<STEPSchema_SurfaceCurve>(curve))
            return onSurface->curve_3d.get();
        if (const auto* offset = STEPSchema_As<STEPSchema_OffsetCurve3d>(curve))
            return offset->basis_curve.get();
        if (const auto* offset = STEPSchema_As<STEPSchema_OffsetCurve2d>(curve))
            return offset->basis_curve.get();
        if (const auto* combined = STEPSchema_As<STEPSchema_CombinedCurve>(curve))
            return STEPGGeom_Helper::DefiningPart(*combined);

        // For a pcurve the walk goes on with the first item of its representation, if that is a
        // curve.
        const auto* pcurve = STEPSchema_As<STEPSchema_Pcurve>(curve);
        if (!pcurve || !pcurve->reference_to_curve || pcurve->reference_to_curve->items.empty())
            return nullptr;
        return STEPSchema_As<STEPSchema_Curve>(pcurve->reference_to_curve->items.front());
    }

    // An Open CASCADE line has a unit direction, so the vector's magnitude goes into the scale:
    // magnitude 2 with UnitCoef 25.4 gives 50.8. A parabola with focal distance 3 has the scale 6
    // when the length scale is 1; its STEP point at u = 2 is (12, 12), and 6 * 2 = 12 is the
    // second coordinate.
    void Measure(const STEPSchema_Curve& curve)
    {
        if (const auto* line = STEPSchema_As<STEPSchema_Line>(curve); line && line->pnt && line->dir) {
            myScale = line->dir->magnitude * LengthScale(line->pnt->coordinates.size() == 3);
        } else if (STEPSchema_As<STEPSchema_Circle>(curve)) {
            myScale = myGenerator.AngleCoef();
        } else if (const auto* ellipse = STEPSchema_As<STEPSchema_Ellipse>(curve)) {
            myScale = myGenerator.AngleCoef();
            // The major axis must be the first, which costs a quarter turn of the placement.
            if (ellipse->semi_axis_1 < ellipse->semi_axis_2)
                myOffset = myReversed ? -M_PI / 2 : M_PI / 2;
        } else if (const auto* parabola = STEPSchema_As<STEPSchema_Parabola>(curve)) {
            // ISO 10303-42 has the point (f u^2, 2 f u); Open CASCADE's parameter is the second coordinate.
            myScale = 2 * parabola->focal_dist * LengthScale(STEPGGeom_Helper::IsAxis2Placement3d(parabola->position));
        } else if (const auto* polyline = STEPSchema_As<STEPSchema_Polyline>(curve)) {
            MeasurePolyline(polyline->points);
        }
    }

    //! A polyline's parameter counts its segments. So do the knots of its spline, but a single segment is a line.
    void MeasurePolyline(const Base_Vector<boost::intrusive_ptr<STEPSchema_CartesianPoint>>& points)
    {
        // With more than two points the scale stays 1, as knots and segments count alike. Two
        // points (0, 0, 0) and (3, 4, 0) at length scale 1 give 5, so that u = 1 reaches the end
        // of the line.
        if (points.size() != 2 || !points[0] || !points[1])
            return;
        const double scale = LengthScale(points[0]->coordinates.size() == 3);
        myScale = STEPGGeom_Helper::ConvertPoint3D(*points[0], scale)
                      .Distance(STEPGGeom_Helper::ConvertPoint3D(*points[1], scale));
    }

    // Two-dimensional curves lie in a parameter space, where the model's unit does not apply.
    double LengthScale(bool inModelSpace) const { return inModelSpace ? myGenerator.UnitCoef() : 1.0; }

    const Base_GeneratorV2& myGenerator;
    double myScale = 1.0;
    double myOffset = 0.0;
    bool myReversed = false;
};

} // namespace

gp_Pnt STEPGGeom_Helper::ConvertPoint3D(const STEPSchema_CartesianPoint& point, double scale)
{
    const auto& values = point.coordinates;
    return {Component(values, 0) * scale, Component(values, 1) * scale, Component(values, 2) * scale};
}

gp_Pnt2d STEPGGeom_Helper::ConvertPoint2D(const STEPSchema_CartesianPoint& point)
{
    return {Component(point.coordinates, 0), Component(point.coordinates, 1)};
}

// The result is written even when the answer is false, with 0 for missing coordinates.
bool STEPGGeom_Helper::ConvertPoint(const STEPSchema_CartesianPoint& point, gp_Pnt& result, double scale)
{
    result = ConvertPoint3D(point, scale);
    return point.coordinates.size() >= 3 && Algo_Limits::IsInRange(result);
}

// The unnamed scale keeps both overloads callable alike, which the template ConvertPoints relies
// on. A third coordinate is ignored.
bool STEPGGeom_Helper::ConvertPoint(const STEPSchema_CartesianPoint& point, gp_Pnt2d& result, double)
{
    result = ConvertPoint2D(point);
    return point.coordinates.size() >= 2 && Algo_Limits::IsInRange(result);
}

gp_Dir STEPGGeom_Helper::ConvertDirection3D(const STEPSchema_Direction& direction)
{
    const auto& ratios = direction.direction_ratios;
    const auto vector = Tamed({Component(ratios, 0), Component(ratios, 1), Component(ratios, 2)});
    return vector ? gp_Dir(*vector) : gp::DZ();
}

gp_Dir2d STEPGGeom_Helper::ConvertDirection2D(const STEPSchema_Direction& direction)
{
    const auto& ratios = direction.direction_ratios;
    const auto vector = Tamed({Component(ratios, 0), Component(ratios, 1), 0.0});
    return vector ? gp_Dir2d(vector->X(), vector->Y()) : gp::DY2d();
}

void STEPGGeom_Helper::ConvertDirection(const STEPSchema_Direction& direction, gp_Dir& result)
{
    result = ConvertDirection3D(direction);
}

void STEPGGeom_Helper::ConvertDirection(const STEPSchema_Direction& direction, gp_Dir2d& result)
{
    result = ConvertDirection2D(direction);
}

gp_Ax2 STEPGGeom_Helper::ConvertAxis3D(const STEPSchema_Axis2Placement3d& placement, double scale)
{
    if (!placement.location)
        return {};

    const gp_Dir axis = AxisOf(placement.axis);
    const auto* given = STEPSchema_As<STEPSchema_Direction>(placement.ref_direction);
    gp_Dir reference = given ? ConvertDirection3D(*given) : gp::DX();
    // The constructor of gp_Ax2 throws when the reference is parallel to the axis. For an axis
    // along X without a given reference, the default X is parallel, so Y takes its place. Other
    // references need not be perpendicular, since gp_Ax2 projects them.
    if (AreParallel(axis, reference))
        reference = AreParallel(axis, gp::DX()) ? gp::DY() : gp::DX();
    return {ConvertPoint3D(*placement.location, scale), axis, reference};
}

gp_Ax22d STEPGGeom_Helper::ConvertAxis2D(const STEPSchema_Axis2Placement2d& placement)
{
    if (!placement.location)
        return {};
    const auto* given = STEPSchema_As<STEPSchema_Direction>(placement.ref_direction);
    // The last argument makes the frame right-handed.
    return gp_Ax22d(ConvertPoint2D(*placement.location), given ? ConvertDirection2D(*given) : gp::DX2d(), true);
}

gp_Ax1 STEPGGeom_Helper::ConvertAxis1(const STEPSchema_Axis1Placement& placement, double scale)
{
    if (!placement.location)
        return {};
    return {ConvertPoint3D(*placement.location, scale), AxisOf(placement.axis)};
}

// A location out of range gives false, but the result has been overwritten by then.
bool STEPGGeom_Helper::ConvertAxis(const STEPSchema_Axis2Placement& placement, gp_Ax2& result, double scale)
{
    const auto* spatial = STEPSchema_As<STEPSchema_Axis2Placement3d>(placement);
    if (!spatial)
        return false;
    result = ConvertAxis3D(*spatial, scale);
    return HasValidLocation3D(*spatial, scale);
}

bool STEPGGeom_Helper::ConvertAxis(const STEPSchema_Axis2Placement& placement, gp_Ax22d& result, double scale)
{
    const auto* planar = STEPSchema_As<STEPSchema_Axis2Placement2d>(placement);
    if (!planar)
        return false;
    result = ConvertAxis2D(*planar);
    gp_Pnt2d location;
    return !planar->location || ConvertPoint(*planar->location, location, scale);
}

bool STEPGGeom_Helper::IsAxis2Placement3d(const STEPSchema_Axis2Placement& placement)
{
    return STEPSchema_As<STEPSchema_Axis2Placement3d>(placement) != nullptr;
}

bool STEPGGeom_Helper::IsAxis2Placement2d(const STEPSchema_Axis2Placement& placement)
{
    return STEPSchema_As<STEPSchema_Axis2Placement2d>(placement) != nullptr;
}

bool STEPGGeom_Helper::HasValidLocation3D(const STEPSchema_Placement& placement, double scale)
{
    gp_Pnt location;
    return !placement.location || ConvertPoint(*placement.location, location, scale);
}

// SetDisplacement takes the start frame first, hence the swapped order. Each frame has its own
// scale, so placements from contexts with different units can be combined: a first location at 10
// with scale 25.4 and a second at the origin, axes alike, give a shift of 254.
gp_Trsf STEPGGeom_Helper::CreateTransformation(const STEPSchema_Axis2Placement3d& first, double firstScale,
                                               const STEPSchema_Axis2Placement3d& second, double secondScale)
{
    gp_Trsf motion;
    motion.SetDisplacement(gp_Ax3(ConvertAxis3D(second, secondScale)), gp_Ax3(ConvertAxis3D(first, firstScale)));
    return motion;
}

double STEPGGeom_Helper::CurveParameterScale(const STEPSchema_Curve& curve, const Base_GeneratorV2& generator)
{
    return CurveScaleGetter(curve, generator).Scale();
}

double STEPGGeom_Helper::CurveParameterOffset(const STEPSchema_Curve& curve, const Base_GeneratorV2& generator)
{
    return CurveScaleGetter(curve, generator).Offset();
}

// The first surface curve or bounded curve that holds data wins, whatever stood before it. If none
// does, the first such part without data is returned, so a result that is not null may still be
// empty.
STEPSchema_Curve* STEPGGeom_Helper::DefiningPart(const STEPSchema_CombinedCurve& curve)
{
    STEPSchema_Curve* empty = nullptr;
    for (const auto& part : curve.parts) {
        STEPSchema_Curve* candidate = STEPSchema_As<STEPSchema_SurfaceCurve>(part);
        if (!candidate)
            candidate = STEPSchema_As<STEPSchema_BoundedCurve>(part);
        if (candidate && HoldsData(*candidate))
            return candidate;
        if (!empty)
            empty = candidate;
    }
    return empty;
}

} // namespace orvek::internal
