/*
 * Converts lines, conics and polylines into Open CASCADE curves, in model space or in a parameter
 * space. One template, CurveMaker, holds the geometry for both; the space supplies the types and
 * the scale. Each driver function makes a CurveMaker for its space, lets it build the curve and
 * gives the outcome to Store, which either wraps it as a result or reports invalid data. The
 * choice between the 3D and 2D functions has to be made by the caller.
 */
#include <STEPGGeom/STEPGGeom_AnalyticCurveDrivers.hpp>

#include <Algo/Algo_Limits.hpp>
#include <Algo/Algo_MakeBSplineHelper.hpp>
#include <STEPGGeom/STEPGGeom_Helper.hpp>
#include <STEPGGeom/STEPGGeom_Spaces.hpp>

#include <numeric>

namespace orvek::internal {
namespace {

//! Builds the curves of one space. Each function gives null for invalid data.
template <class Space>
class CurveMaker
{
public:
    using Curve = opencascade::handle<typename Space::Curve>;
    using Point = typename Space::Point;

    // The space decides the scale, which is then applied to coordinates and sizes alike.
    explicit CurveMaker(const Base_GeneratorV2& generator) : myScale(Space::Scale(generator)) {}

    // The point, the vector and its orientation must not be null; the dispatcher checks them when
    // it looks for the dimension. The length of the vector is not used: the direction is a unit
    // one, so the parameter of the new line measures distance.
    Curve Make(const STEPSchema_Line& line) const
    {
        Point location;
        if (!STEPGGeom_Helper::ConvertPoint(*line.pnt, location, myScale))
            return nullptr;
        typename Space::Direction direction;
        STEPGGeom_Helper::ConvertDirection(*line.dir->orientation, direction);
        return new typename Space::Line(location, direction);
    }

    Curve Make(const STEPSchema_Circle& circle) const
    {
        return MakeConic<typename Space::Circle>(circle, circle.radius);
    }

    // Open CASCADE wants the major radius first and no smaller than the minor one, while STEP ties
    // the two semi-axes to the X and Y of the placement, in any proportion. With semi-axes 2 and 5
    // the radii become 5 and 2, and the frame is turned so that the major axis lies along the
    // file's Y.
    Curve Make(const STEPSchema_Ellipse& ellipse) const
    {
        const auto [minor, major] = std::minmax(ellipse.semi_axis_1, ellipse.semi_axis_2);
        const auto curve = MakeConic<typename Space::Ellipse>(ellipse, major, minor);
        // Equal semi-axes need no turn. A turn shifts the parameter: the point at u in the file is
        // found at u + pi/2 on the turned curve.
        if (curve && ellipse.semi_axis_1 < ellipse.semi_axis_2)
            TurnQuarterBack(*curve);
        return curve.get();
    }

    // Unlike for an ellipse, the radii need no sorting, since a hyperbola's major radius may be
    // the smaller one.
    Curve Make(const STEPSchema_Hyperbola& hyperbola) const
    {
        return MakeConic<typename Space::Hyperbola>(hyperbola, hyperbola.semi_axis, hyperbola.semi_imag_axis);
    }

    Curve Make(const STEPSchema_Parabola& parabola) const
    {
        return MakeConic<typename Space::Parabola>(parabola, parabola.focal_dist);
    }

    // Meant for exactly two points. The result runs by length: from (0, 0, 0) to (3, 4, 0) at
    // scale 1, the parameter goes from 0 to 5.
    Curve MakeSegment(const STEPSchema_Polyline& polyline) const
    {
        Base_Vector<Point> ends;
        if (!STEPGGeom_Helper::ConvertPoints(polyline.points, 2, ends, myScale))
            return nullptr;
        const double length = ends[0].Distance(ends[1]);
        // Must precede the making of the direction, whose constructor throws for a vector without
        // length.
        if (!Algo_Limits::IsSize(length))
            return nullptr;
        const Curve line =
            new typename Space::Line(ends[0], typename Space::Direction(ends[1].Coord() - ends[0].Coord()));
        return new typename Space::TrimmedCurve(line, 0.0, length);
    }

    // A spline of degree 1 through the points, with point i at parameter i. Four points give the
    // knots 0, 1, 2, 3 with multiplicities 2, 1, 1, 2; their sum, 6, is the number of poles plus
    // the degree plus one, as a clamped spline requires.
    Curve MakeSpline(const STEPSchema_Polyline& polyline) const
    {
        Base_Vector<Point> poles;
        // An empty list has to stop here, because the first and last multiplicities are written
        // below.
        if (!STEPGGeom_Helper::ConvertPoints(polyline.points, polyline.points.size(), poles, myScale) || poles.empty())
            return nullptr;
        Base_Vector<double> knots(poles.size());
        std::iota(knots.begin(), knots.end(), 0.0);
        Base_Vector<int> multiplicities(poles.size(), 1);
        multiplicities.front() = multiplicities.back() = 2;
        return Algo_MakeBSplineHelper::MakeBSpline(1, poles, nullptr, knots, multiplicities, 0.0, nullptr);
    }

private:
    // The sizes are passed to the constructor in the order given, so an ellipse must name its
    // major radius first. All of them are tested after scaling, and one that is out of range is
    // enough to give null.
    template <class Conic, class... Sizes>
    opencascade::handle<Conic> MakeConic(const STEPSchema_Conic& conic, Sizes... sizes) const
    {
        typename Space::Frame frame;
        if (!STEPGGeom_Helper::ConvertAxis(conic.position, frame, myScale) ||
            !(Algo_Limits::IsSize(sizes * myScale) && ...))
            return nullptr;
        return new Conic(frame, sizes * myScale...);
    }

    // The new X is the old -Y. The normal is kept and gp_Ax2 stays right-handed, so the new Y
    // becomes the old X.
    static void TurnQuarterBack(Geom_Conic& conic)
    {
        gp_Ax2 frame = conic.Position();
        frame.SetXDirection(frame.YDirection().Reversed());
        conic.SetPosition(frame);
    }

    // In the plane both axes are given explicitly, -Y and X. This is a pure rotation, so a
    // left-handed placement stays left-handed and the curve keeps its sense.
    static void TurnQuarterBack(Geom2d_Conic& conic)
    {
        const gp_Ax22d& frame = conic.Position();
        conic.SetAxis(gp_Ax22d(frame.Location(), frame.YDirection().Reversed(), frame.XDirection()));
    }

    double myScale;
};

using In3D = CurveMaker<STEPGGeom_ModelSpace>;
using In2D = CurveMaker<STEPGGeom_ParameterSpace>;

// The static type of the handle selects the kind of result: Geom_Curve gives a BaseGGeom_Curve,
// the 2D type a BaseGGeom_PCurve. That is why the makers return the base curve and not, say, a
// circle.
template <class Curve, class Entity>
void Store(const opencascade::handle<Curve>& curve, const Entity& entity, STEPG_Result& result,
           Base_GeneratorV2& generator)
{
    if (!curve)
        return Fail(generator, entity, kInvalidData);
    result = new std::conditional_t<std::is_same_v<Curve, Geom_Curve>, BaseGGeom_Curve, BaseGGeom_PCurve>(curve);
}

} // namespace

// Reads through the line's point and vector unchecked, so it relies on the caller having tested
// them.
void STEPGGeom_LineDriver::Convert3D(const STEPG_Ref<STEPSchema_Line>& entity, STEPG_Result& result,
                                     Base_GeneratorV2& generator)
{
    Store(In3D(generator).Make(*entity), entity, result, generator);
}

void STEPGGeom_LineDriver::Convert2D(const STEPG_Ref<STEPSchema_Line>& entity, STEPG_Result& result,
                                     Base_GeneratorV2& generator)
{
    Store(In2D(generator).Make(*entity), entity, result, generator);
}

void STEPGGeom_CircleDriver::Convert3D(const STEPG_Ref<STEPSchema_Circle>& entity, STEPG_Result& result,
                                       Base_GeneratorV2& generator)
{
    Store(In3D(generator).Make(*entity), entity, result, generator);
}

void STEPGGeom_CircleDriver::Convert2D(const STEPG_Ref<STEPSchema_Circle>& entity, STEPG_Result& result,
                                       Base_GeneratorV2& generator)
{
    Store(In2D(generator).Make(*entity), entity, result, generator);
}

void STEPGGeom_EllipseDriver::Convert3D(const STEPG_Ref<STEPSchema_Ellipse>& entity, STEPG_Result& result,
                                        Base_GeneratorV2& generator)
{
    Store(In3D(generator).Make(*entity), entity, result, generator);
}

// The result is a p-curve, turned by a quarter like its 3D counterpart when the second semi-axis
// is the longer.
void STEPGGeom_EllipseDriver::Convert2D(const STEPG_Ref<STEPSchema_Ellipse>& entity, STEPG_Result& result,
                                        Base_GeneratorV2& generator)
{
    Store(In2D(generator).Make(*entity), entity, result, generator);
}

void STEPGGeom_HyperbolaDriver::Convert3D(const STEPG_Ref<STEPSchema_Hyperbola>& entity, STEPG_Result& result,
                                          Base_GeneratorV2& generator)
{
    Store(In3D(generator).Make(*entity), entity, result, generator);
}

void STEPGGeom_HyperbolaDriver::Convert2D(const STEPG_Ref<STEPSchema_Hyperbola>& entity, STEPG_Result& result,
                                          Base_GeneratorV2& generator)
{
    Store(In2D(generator).Make(*entity), entity, result, generator);
}

void STEPGGeom_ParabolaDriver::Convert3D(const STEPG_Ref<STEPSchema_Parabola>& entity, STEPG_Result& result,
                                         Base_GeneratorV2& generator)
{
    Store(In3D(generator).Make(*entity), entity, result, generator);
}

void STEPGGeom_ParabolaDriver::Convert2D(const STEPG_Ref<STEPSchema_Parabola>& entity, STEPG_Result& result,
                                         Base_GeneratorV2& generator)
{
    Store(In2D(generator).Make(*entity), entity, result, generator);
}

// For polylines of exactly two points; ends that lie too close together are reported as invalid
// data.
void STEPGGeom_PolylineDriver::ConvertSegment3D(const STEPG_Ref<STEPSchema_Polyline>& entity, STEPG_Result& result,
                                                Base_GeneratorV2& generator)
{
    Store(In3D(generator).MakeSegment(*entity), entity, result, generator);
}

void STEPGGeom_PolylineDriver::ConvertSegment2D(const STEPG_Ref<STEPSchema_Polyline>& entity, STEPG_Result& result,
                                                Base_GeneratorV2& generator)
{
    Store(In2D(generator).MakeSegment(*entity), entity, result, generator);
}

// For the other polylines. The corners are kept, as the spline is made of straight pieces.
void STEPGGeom_PolylineDriver::ConvertPoints3D(const STEPG_Ref<STEPSchema_Polyline>& entity, STEPG_Result& result,
                                               Base_GeneratorV2& generator)
{
    Store(In3D(generator).MakeSpline(*entity), entity, result, generator);
}

void STEPGGeom_PolylineDriver::ConvertPoints2D(const STEPG_Ref<STEPSchema_Polyline>& entity, STEPG_Result& result,
                                               Base_GeneratorV2& generator)
{
    Store(In2D(generator).MakeSpline(*entity), entity, result, generator);
}

} // namespace orvek::internal
