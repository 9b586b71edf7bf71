#include "RawShapes.hpp"

#include <AlgoFix/AlgoFix_FixShape.hpp>
#include <AlgoFix/AlgoFix_Limits.hpp>
#include <Base/Base_ProgressScope.hpp>

#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRepTools.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <GProp_GProps.hxx>
#include <Geom2d_Line.hxx>
#include <GeomAPI_Interpolate.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <GeomConvert.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <ShapeAnalysis_ShapeTolerance.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Iterator.hxx>

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <sstream>

using namespace orvek;
using namespace orvek::internal;
using namespace raw;

namespace {

using Surface = Handle(Geom_Surface);

AlgoFix_Result Fix(const TopoDS_Shape& shape, bool parallel = false, double tolerance = 1e-6)
{
    Base_ProgressStatus status;
    Base_ProgressScope progress(status);
    return FixShape(shape, tolerance, parallel, progress);
}

TopTools_IndexedMapOfShape All(const TopoDS_Shape& shape, TopAbs_ShapeEnum type)
{
    TopTools_IndexedMapOfShape map;
    TopExp::MapShapes(shape, type, map);
    return map;
}

std::string Text(const TopoDS_Shape& shape)
{
    std::ostringstream text;
    BRepTools::Write(shape, text);
    return text.str();
}

struct Case
{
    const char* name;
    std::function<TopoDS_Shape()> make;
    double measure;
    double greatestTolerance = 1e-5;
    const char* finding = nullptr;
};

//! Each case comes out valid, with its measure, the same on many threads, and with a history that is true.
void ExpectRepaired(const std::vector<Case>& cases)
{
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        const TopoDS_Shape input = one.make();
        TopTools_IndexedMapOfShape before, after;
        TopExp::MapShapes(input, before);

        const AlgoFix_Result result = Fix(input);
        ASSERT_FALSE(result.shape.IsNull());
        EXPECT_EQ(result.findings, one.finding ? std::vector<std::string>{one.finding} : std::vector<std::string>());
        EXPECT_TRUE(BRepCheck_Analyzer(result.shape).IsValid());
        EXPECT_NEAR(Measure(result.shape), one.measure, 1e-4 * one.measure);
        EXPECT_LE(ShapeAnalysis_ShapeTolerance().Tolerance(result.shape, 1), one.greatestTolerance);
        EXPECT_TRUE(Text(Fix(one.make(), true).shape) == Text(result.shape));

        TopExp::MapShapes(result.shape, after);
        for (int i = 1; i <= before.Extent(); ++i) {
            const TopoDS_Shape successor = result.history->Value(before(i));
            EXPECT_FALSE(successor.IsNull() && before(i).ShapeType() <= TopAbs_FACE);
            const auto pieces =
                successor.IsNull() ? TopTools_IndexedMapOfShape() : All(successor, before(i).ShapeType());
            for (int j = 1; j <= pieces.Extent(); ++j)
                EXPECT_TRUE(after.Contains(pieces(j))) << "of type " << before(i).ShapeType();
        }
    }
}

gp_Ax2 Level(double z)
{
    return {{0, 0, z}, gp::DZ(), gp::DX()};
}

Surface Cylinder(double radius = 5)
{
    return new Geom_CylindricalSurface(gp::XOY(), radius);
}

Surface NurbsCylinder(double radius = 5)
{
    return Nurbs(new Geom_RectangularTrimmedSurface(Cylinder(radius), -1.0, 11.0, false));
}

//! Radius 5 and height 10, with the vertices of its circles at the given angles.
TopoDS_Shape Can(const Surface& side, double bottomAngle, double topAngle)
{
    const TopoDS_Shape bottom = Circle(Level(0), 5, bottomAngle);
    const TopoDS_Shape top = Circle(Level(10), 5, topAngle);
    return Solid({Face(side, {top.Reversed(), bottom}), Flat({0, 0, 0}, -gp::DZ(), {bottom.Reversed()}),
                  Flat({0, 0, 10}, gp::DZ(), {top})});
}

//! A can whose side has a seam in the file, and its edges in a useless order.
TopoDS_Shape CanWithSeam(const Surface& side, double topSense = 1)
{
    const TopoDS_Edge bottom = Circle(Level(0), 5);
    const TopoDS_Edge top = Circle({{0, 0, 10}, {0, 0, topSense}, gp::DX()}, 5);
    const TopoDS_Edge seam = Segment(TopExp::FirstVertex(bottom), TopExp::FirstVertex(top));
    return Solid({Face(side, {Wire({seam, seam.Reversed(), bottom, top.Reversed()})}),
                  Flat({0, 0, 0}, -gp::DZ(), {bottom.Reversed()}), Flat({0, 0, 10}, gp::DZ(), {top})});
}

//! Radius 5 at z = 0, apex at z = 10.
TopoDS_Shape Cone(const Surface& side, bool withVertexLoop)
{
    const TopoDS_Shape base = Circle(Level(0), 5, 1.0);
    Shapes bounds = {base};
    if (withVertexLoop)
        bounds.push_back(VertexLoop({0, 0, 10}));
    return Solid({Face(side, bounds), Flat({0, 0, 0}, -gp::DZ(), {base.Reversed()})});
}

Surface Sphere()
{
    return new Geom_SphericalSurface(gp::XOY(), 5);
}

//! What a plane at `offset` along the normal leaves of a ball of radius 5 behind it.
TopoDS_Shape CutBall(const Surface& sphere, const gp_Dir& normal, double offset)
{
    const gp_Pnt centre(normal.XYZ() * offset);
    const TopoDS_Shape rim = Circle({centre, normal}, std::sqrt(25 - offset * offset), 0.7);
    return Solid({Face(sphere, {rim.Reversed()}), Flat(centre, normal, {rim})});
}

double CutBallVolume(double offset)
{
    return kPi * (5 + offset) * (5 + offset) * (10 - offset) / 3;
}

Surface Torus(double major = 10, double minor = 2)
{
    return new Geom_ToroidalSurface(gp::XOY(), major, minor);
}

//! Three quarters of a ring, so that the short way between its ends is the wrong one.
TopoDS_Shape Bend(const Surface& torus)
{
    const TopoDS_Shape start = Circle({{10, 0, 0}, gp::DY()}, 2, 0.4);
    const TopoDS_Shape end = Circle({{0, -10, 0}, gp::DX()}, 2, 2.0);
    return Solid({Face(torus, {start, end.Reversed()}), Flat({10, 0, 0}, -gp::DY(), {start.Reversed()}),
                  Flat({0, -10, 0}, gp::DX(), {end})});
}

TColgp_Array1OfPnt Points(const std::vector<gp_Pnt>& points)
{
    TColgp_Array1OfPnt array(1, static_cast<int>(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i)
        array(static_cast<int>(i) + 1) = points[i];
    return array;
}

TColStd_Array1OfReal Reals(const std::vector<double>& values)
{
    TColStd_Array1OfReal array(1, static_cast<int>(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i)
        array(static_cast<int>(i) + 1) = values[i];
    return array;
}

TColStd_Array1OfInteger Integers(const std::vector<int>& values)
{
    TColStd_Array1OfInteger array(1, static_cast<int>(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i)
        array(static_cast<int>(i) + 1) = values[i];
    return array;
}

//! A clockwise ellipse in the parameter plane, as a spline in space.
TopoDS_Shape Hole(const Surface& surface, const gp_XY& centre, const gp_XY& radii)
{
    constexpr int kPoints = 200;
    const Handle(TColgp_HArray1OfPnt) points = new TColgp_HArray1OfPnt(1, kPoints);
    for (int i = 1; i <= kPoints; ++i) {
        const double angle = -2 * kPi * i / kPoints;
        points->SetValue(
            i, surface->Value(centre.X() + radii.X() * std::cos(angle), centre.Y() + radii.Y() * std::sin(angle)));
    }
    GeomAPI_Interpolate interpolation(points, true, 1e-9);
    interpolation.Perform();
    return Ring(interpolation.Curve());
}

//! The sliver as the top of a prism of height 1, whose sides cross where the sliver's do. The middle lobe faces the
//! other way, so the volume counts it against the other two.
TopoDS_Shape SliverPrism(double depth)
{
    const TopoDS_Vertex top[] = {Vertex({}), Vertex({3, 0, 0})}, bottom[] = {Vertex({0, 0, -1}), Vertex({3, 0, -1})};
    const TopoDS_Shape straight = Segment(top[0], top[1]), straightBelow = Segment(bottom[0], bottom[1]);
    const TopoDS_Shape wave = Edge(Wave(depth, 0), 0, 1, top[0], top[1]);
    const TopoDS_Shape waveBelow = Edge(Wave(depth, -1), 0, 1, bottom[0], bottom[1]);
    const TopoDS_Shape start = Segment(top[0], bottom[0]), end = Segment(top[1], bottom[1]);
    return Solid({Flat({}, gp::DZ(), {Wire({wave, straight.Reversed()})}),
                  Flat({0, 0, -1}, -gp::DZ(), {Wire({straightBelow, waveBelow.Reversed()})}),
                  Flat({}, gp::DY(), {Wire({straight, end, straightBelow.Reversed(), start.Reversed()})}),
                  Face(new Geom_SurfaceOfLinearExtrusion(Wave(depth, 0), gp::DZ()),
                       {Wire({wave.Reversed(), start, waveBelow, end.Reversed()})})});
}

} // namespace

TEST(FixShape, CylindersGetSeams)
{
    const double can = 250 * kPi;
    ExpectRepaired({
        {"aligned vertices", [] { return Can(Cylinder(), 0, 0); }, can},
        {"vertices apart", [] { return Can(Cylinder(), 1, 4); }, can},
        {"vertices a hair apart", [] { return Can(Cylinder(), 1, 1.00001); }, can},
        {"closed NURBS", [] { return Can(NurbsCylinder(), 1, 4); }, can},
        {"extruded",
         [] { return Can(new Geom_SurfaceOfLinearExtrusion(new Geom_Circle(Level(-300), 5), gp::DZ()), 1, 4); }, can},
        {"offset", [] { return Can(new Geom_OffsetSurface(Cylinder(4), 1), 1, 4); }, can},
        {"seam in the file", [] { return CanWithSeam(Cylinder()); }, can},
        {"seam in the file, NURBS", [] { return CanWithSeam(NurbsCylinder()); }, can},
        {"seam in the file, a rim the wrong way", [] { return CanWithSeam(Cylinder(), -1); }, can},
        {"revolved, with a gap at the seam",
         [] {
             return Can(new Geom_SurfaceOfRevolution(new Geom_Line({5, 0, 0}, gp::DZ()), gp::OZ()), 0, 1e-6);
         },
         can, 1e-3},
        {"edges off the surface", [] { return Can(Cylinder(5.0001), 1, 4); }, can, 3e-4},
        {"rims that touch",
         [] {
             const TopoDS_Edge base = Circle(Level(0), 5);
             const gp_Ax2 slope({0, 0, 5}, {1, 0, 1}, {1, 0, -1});
             const TopoDS_Vertex vertex = TopExp::FirstVertex(base);
             const TopoDS_Shape cut = Edge(new Geom_Ellipse(slope, 5 * std::sqrt(2.0), 5), 0, 2 * kPi, vertex, vertex);
             return Solid({Face(Cylinder(), {base, cut.Reversed()}), Flat({0, 0, 0}, -gp::DZ(), {base.Reversed()}),
                           Flat(slope.Location(), slope.Direction(), {cut})});
         },
         can / 2},
        {"holes wherever a seam could go",
         [] {
             const Surface side = Cylinder();
             return Face(side, {Circle(Level(0), 5), Circle(Level(10), 5).Reversed(), Hole(side, {0, 2}, {2, 1}),
                                Hole(side, {3, 5}, {2, 1}), Hole(side, {6, 8}, {0.5, 1})});
         },
         100 * kPi - 5 * kPi * 4.5},
        {"two bands in one face",
         [] {
             return Face(Cylinder(), {Circle(Level(0), 5), Circle(Level(2), 5).Reversed(), Circle(Level(7), 5),
                                      Circle(Level(10), 5).Reversed()});
         },
         50 * kPi},
    });
}

TEST(FixShape, PolesGetDegeneratedEdges)
{
    const auto cone = [] { return new Geom_ConicalSurface(gp::XOY(), -std::atan(0.5), 5); };
    const auto revolved = [] {
        return new Geom_SurfaceOfRevolution(new Geom_Line({5, 0, 0}, gp_Dir(-1, 0, 2)), gp::OZ());
    };
    const auto otherNappe = [] { return new Geom_ConicalSurface(gp_Ax3(Level(12)), std::atan(0.5), 1); };
    ExpectRepaired({
        {"cone", [&] { return Cone(cone(), false); }, 250 * kPi / 3},
        {"cone with a vertex loop", [&] { return Cone(cone(), true); }, 250 * kPi / 3},
        {"beyond the apex", [&] { return Cone(otherNappe(), true); }, 250 * kPi / 3},
        {"revolved line", [&] { return Cone(revolved(), true); }, 250 * kPi / 3},
        {"NURBS cone with a blunt tip",
         [&] { return Cone(Nurbs(new Geom_RectangularTrimmedSurface(cone(), 0.0, 11.17, false)), true); },
         250 * kPi / 3, 0.02},
        {"ball",
         [] {
             return Solid({Face(Sphere(), {VertexLoop({3, 0, 4})})});
         },
         CutBallVolume(5)},
        {"NURBS ball",
         [] {
             return Solid({Face(Nurbs(Sphere()), {VertexLoop({0, 0, 5})})});
         },
         CutBallVolume(5)},
        {"rim through both poles",
         [] {
             return CutBall(Sphere(), {1, 1, 0}, 0);
         },
         CutBallVolume(0)},
        {"rim through one pole",
         [] {
             return CutBall(Sphere(), {4, 0, 3}, 3);
         },
         CutBallVolume(3)},
        {"rim through one pole, small side",
         [] {
             return CutBall(Sphere(), {-4, 0, -3}, -3);
         },
         CutBallVolume(-3)},
        {"rim just past a pole",
         [] {
             return CutBall(Sphere(), {4, 0, 3}, 3.002);
         },
         CutBallVolume(3.002)},
        {"NURBS, rim through both poles",
         [] {
             return CutBall(Nurbs(Sphere()), {1, 1, 0}, 0);
         },
         CutBallVolume(0)},
    });
}

TEST(FixShape, TheDirectionOfALoopChoosesThePartOfAClosedSurface)
{
    const double ring = 2 * kPi * kPi * 10 * 4;
    ExpectRepaired({
        {"large cap, off the axis", [] { return CutBall(Sphere(), gp::DX(), 3); }, CutBallVolume(3)},
        {"small cap, off the axis", [] { return CutBall(Sphere(), gp::DX(), -3); }, CutBallVolume(-3)},
        {"large cap around a pole",
         [] {
             return CutBall(Sphere(), {1, 0, 3}, 3);
         },
         CutBallVolume(3)},
        {"small cap around a pole",
         [] {
             return CutBall(Sphere(), {1, 0, 3}, -3);
         },
         CutBallVolume(-3)},
        {"large NURBS cap", [] { return CutBall(Nurbs(Sphere()), gp::DX(), 3); }, CutBallVolume(3)},
        {"ring",
         [] {
             return Solid({Face(Torus(), {VertexLoop({12, 0, 0})})});
         },
         ring},
        {"bend", [] { return Bend(Torus()); }, 0.75 * ring},
        {"NURBS bend", [] { return Bend(Nurbs(Torus())); }, 0.75 * ring},
        {"ring with a hole",
         [] {
             return Face(Torus(), {Hole(Torus(), {0, kPi / 2}, {0.5, 0.5})});
         },
         ring - 5 * kPi},
        {"inner half of a ring",
         [] {
             return Face(Torus(), {Circle(Level(2), 10, 1), Circle(Level(-2), 10, 2).Reversed()});
         },
         40 * kPi * kPi - 16 * kPi},
        {"dimple of a torus without a hole", [] { return Face(Torus(3, 5), {Circle(Level(5), 3)}); },
         10 * kPi * (3 * std::asin(0.6) - 1)},
        {"tip of its spindle", [] { return Face(Torus(3, 5), {Circle(Level(3), 1)}); },
         10 * kPi * (1 - 3 * (std::asin(0.8) - std::asin(0.6)))},
    });
}

TEST(FixShape, WiresAreOrderedConnectedAndNested)
{
    ExpectRepaired({
        {"shuffled", [] { return Solid(Cube({}, 2, [](Shapes& edges) { std::swap(edges[0], edges[1]); })); }, 8},
        {"an edge the wrong way", [] { return Solid(Cube({}, 2, [](Shapes& edges) { edges[0].Reverse(); })); }, 8},
        {"loose ends",
         [] {
             return Flat(
                 {}, gp::DZ(),
                 {Wire({Segment(Vertex({0, 0, 0}), Vertex({4, 0, 0})), Segment(Vertex({0, 3, 0}), Vertex({0, 1e-5, 0})),
                        Segment(Vertex({4, 1e-5, 0}), Vertex({0, 3, 0}))})});
         },
         6, 1e-4},
        {"hole first, both the wrong way",
         [] {
             return Flat({}, gp::DZ(), {Circle(Level(0), 4.99, 0.2), Circle(Level(0), 5).Reversed()});
         },
         kPi * (25 - 4.99 * 4.99)},
        {"island in a hole, and a patch beside",
         [] {
             return Flat({}, gp::DZ(),
                         {Circle(Level(0), 3), Circle(Level(0), 2).Reversed(), Circle(Level(0), 1),
                          Polygon({{5, 0, 0}, {7, 0, 0}, {5, 1, 0}})});
         },
         6 * kPi + 1},
        {"loop that touches itself",
         [] {
             const TopoDS_Vertex middle = Vertex({});
             const auto lobe = [&](double x) {
                 return Edge(new Geom_Circle({{x, 0, 0}, -gp::DZ(), {-x, 0, 0}}, 1), 0, 2 * kPi, middle, middle);
             };
             return Flat({}, gp::DZ(), {Circle(Level(0), 3), Wire({lobe(1), lobe(-1)})});
         },
         7 * kPi},
        {"tangent edges that cross near their vertex",
         [] {
             const TopoDS_Vertex cusp = Vertex({}), corner = Vertex({1, 0, 0}), top = Vertex({1, 1, 0});
             const Handle(Geom_Curve) arc = new Geom_Circle({{0, 1 - 1e-5, 0}, gp::DZ(), -gp::DY()}, 1);
             return Flat(
                 {}, gp::DZ(),
                 {Wire({Segment(cusp, corner), Segment(corner, top), Edge(arc, 0, kPi / 2, cusp, top).Reversed()})});
         },
         1 - kPi / 4, 0.01},
        {"tangent spline that crosses far from its vertex",
         [] {
             // The parabola y = x * x, moved down by 1e-5: it crosses the x axis 3e-3 from the cusp.
             const TopoDS_Vertex cusp = Vertex({}), corner = Vertex({1, 0, 0}), top = Vertex({1, 1, 0});
             const TColgp_Array1OfPnt poles = Points({{0, -1e-5, 0}, {0.5, -1e-5, 0}, {1, 1 - 1e-5, 0}});
             const Handle(Geom_Curve) parabola = new Geom_BSplineCurve(poles, Reals({0, 1}), Integers({3, 3}), 2);
             return Flat(
                 {}, gp::DZ(),
                 {Wire({Segment(cusp, corner), Segment(corner, top), Edge(parabola, 0, 1, cusp, top).Reversed()})});
         },
         1.0 / 3, 2e-5},
        {"hole on a bridge",
         [] {
             const TopoDS_Edge outer = Circle(Level(0), 3);
             const TopoDS_Edge inner = Circle(Level(0), 2);
             const TopoDS_Edge bridge = Segment(TopExp::FirstVertex(outer), TopExp::FirstVertex(inner));
             return Flat({}, gp::DZ(), {Wire({outer, bridge, inner.Reversed(), bridge.Reversed()})});
         },
         5 * kPi},
    });
}

//! How a file may give the bottom arc of a shaft with a flat: from the vertex at angle 0 on to the one at 3 pi / 2, or
//! with those ends the other way round, so that the arc as written is the quarter that the flat cuts off.
struct FlatArc
{
    bool endsSwapped = false;
    bool isRunForwardByBase = false; //!< the base runs the arc the wrong way, as one wrong flag would
    bool isListedFirst = false;      //!< in the wires of the side and the base
    bool isSpline = false;           //!< the circle is a spline that closes without being periodic
};

//! Three quarters of a can of radius 5 and height 10, with a flat along the chord between angles 0 and 3 pi / 2.
TopoDS_Shape ShaftWithFlat(const FlatArc& arc)
{
    const Handle(Geom_Curve) upper = new Geom_Circle(Level(10), 5);
    Handle(Geom_Curve) lower = new Geom_Circle(Level(0), 5);
    if (arc.isSpline) {
        const Handle(Geom_BSplineCurve) spline = GeomConvert::CurveToBSplineCurve(lower);
        spline->SetNotPeriodic();
        lower = spline;
    }
    const double turn = lower->LastParameter();
    const double end = GeomAPI_ProjectPointOnCurve({0, -5, 0}, lower).LowerDistanceParameter();
    const TopoDS_Vertex b0 = Vertex(lower->Value(0)), b1 = Vertex(lower->Value(end));
    const TopoDS_Vertex t0 = Vertex(upper->Value(0)), t1 = Vertex(upper->Value(1.5 * kPi));
    const TopoDS_Shape bottom = arc.endsSwapped ? Edge(lower, end, turn, b1, b0) : Edge(lower, 0, end, b0, b1);
    const TopoDS_Shape top = Edge(upper, 0, 1.5 * kPi, t0, t1);
    const TopoDS_Shape rise0 = Segment(t0, b0), rise1 = Segment(b1, t1);
    const TopoDS_Shape chord = Segment(b0, b1), topChord = Segment(t1, t0);

    const auto wire = [&](const TopoDS_Shape& use, Shapes others) {
        others.insert(arc.isListedFirst ? others.begin() : others.end(), use);
        return Wire(others);
    };
    return Solid({Face(Cylinder(), {wire(bottom, {rise1, top.Reversed(), rise0})}),
                  Flat({}, -gp::DZ(), {wire(arc.isRunForwardByBase ? bottom : bottom.Reversed(), {chord})}),
                  Flat({0, 0, 10}, gp::DZ(), {Wire({top, topChord})}),
                  Flat({5, 0, 0}, {1, -1, 0},
                       {Wire({chord.Reversed(), rise0.Reversed(), topChord.Reversed(), rise1.Reversed()})})});
}

TEST(FixShape, AnArcThatEveryUseRunsTheOtherWayIsTheOtherArc)
{
    const double volume = 10 * 12.5 * (1.5 * kPi + 1);
    // Holes in a square of 10 under an arc of radius 2 from (2, 0) on to (0, -2), given with its ends the other way
    // round, or with the chord beneath it run the wrong way.
    const Handle(Geom_Curve) circle = new Geom_Circle(Level(0), 2);
    const auto plate = [&](bool isSector) {
        return [=] {
            const TopoDS_Vertex start = Vertex({2, 0, 0}), centre = Vertex({}), end = Vertex({0, -2, 0});
            const TopoDS_Shape hole =
                isSector ? Wire({Segment(start, centre), Segment(centre, end),
                                 Edge(circle, 1.5 * kPi, 2 * kPi, end, start).Reversed()})
                         : Wire({Edge(circle, 0, 1.5 * kPi, start, end).Reversed(), Segment(start, end).Reversed()});
            return Flat({}, gp::DZ(), {Polygon({{-5, -5, 0}, {5, -5, 0}, {5, 5, 0}, {-5, 5, 0}}), hole});
        };
    };
    const auto shaft = [](const FlatArc& arc) { return [arc] { return ShaftWithFlat(arc); }; };
    ExpectRepaired({
        {"ends swapped", shaft({.endsSwapped = true}), volume},
        {"ends swapped, the arc listed first", shaft({.endsSwapped = true, .isListedFirst = true}), volume},
        {"ends swapped on a spline", shaft({.endsSwapped = true, .isSpline = true}), volume},
        {"ends swapped in a hole", plate(true), 100 - 3 * kPi},
        {"one use the wrong way in a hole", plate(false), 100 - 3 * kPi - 2},
        {"one use the wrong way", shaft({.isRunForwardByBase = true}), volume},
        {"one use the wrong way, the arc listed first", shaft({.isRunForwardByBase = true, .isListedFirst = true}),
         volume},
    });
}

TEST(FixShape, LoopsThatRunOneCurveEachWayBoundNothing)
{
    // A patch of 0.5 by 0.5 radians where the torus is 10 from its axis, and one of 1 by 1 on the cylinder.
    const double torusPatch = 2 * 10 * kPi * 0.25;
    const double cylinderPatch = 5 * kPi;
    const auto onTorus = [](const Shapes& loops) {
        Shapes bounds = loops;
        bounds.push_back(Hole(Torus(), {0, kPi / 2}, {0.5, 0.5}).Reversed());
        return Face(Torus(), bounds);
    };
    const auto equator = [] { return Circle(Level(0), 12); };
    ExpectRepaired({
        {"one circle each way on a torus",
         [&] {
             const TopoDS_Shape circle = equator();
             return onTorus({circle, circle.Reversed()});
         },
         torusPatch},
        {"two arcs each way on a torus",
         [&] {
             const Handle(Geom_Curve) circle = new Geom_Circle(Level(0), 12);
             const TopoDS_Vertex one = Vertex(circle->Value(1)), other = Vertex(circle->Value(4));
             const TopoDS_Shape first = Edge(circle, 1, 4, one, other);
             const TopoDS_Shape second = Edge(circle, 4, 1 + 2 * kPi, other, one);
             return onTorus({Wire({first, second}), Wire({first.Reversed(), second.Reversed()})});
         },
         torusPatch},
        {"one circle each way on a cylinder",
         [] {
             const Surface side = Cylinder();
             const TopoDS_Shape circle = Circle(Level(8), 5);
             return Face(side, {circle, Hole(side, {3, 5}, {1, 1}).Reversed(), circle.Reversed()});
         },
         cylinderPatch},
    });
}

//! A block of 4 x 2 x 1 with a wall of no thickness on its end, 2 high; the two sides of the block fold back along it.
//! With `split`, the wall's top edges are apart from the sides' by an edge without length.
Shapes BlockWithFin(double split)
{
    const std::vector<gp_Pnt> corners = {{0, 0, 0}, {4, 0, 0}, {4, 2, 0},         {0, 2, 0},
                                         {0, 0, 1}, {4, 0, 1}, {4, 2, 1},         {0, 2, 1},
                                         {4, 0, 3}, {4, 2, 3}, {4, 0, 3 + split}, {4, 2, 3 + split}};
    const std::size_t e = split > 0 ? 10 : 8;
    const std::size_t f = split > 0 ? 11 : 9;
    std::vector<std::vector<std::size_t>> loops = {{0, 1, e, 8, 5, 4}, {2, 3, 7, 6, 9, f}, {1, 2, f, e}, {6, 5, 8, 9},
                                                   {4, 5, 6, 7},       {0, 3, 2, 1},       {3, 0, 4, 7}};
    if (split > 0)
        loops.push_back({8, e, f, 9});
    for (auto& loop : loops)
        loop.erase(std::unique(loop.begin(), loop.end()), loop.end());
    return Faces(corners, loops);
}

//! The face again, with the edges of its wire changed.
TopoDS_Shape Rewired(const TopoDS_Shape& face, const std::function<void(Shapes&)>& change)
{
    Shapes edges;
    for (TopExp_Explorer edge(face, TopAbs_EDGE); edge.More(); edge.Next())
        edges.push_back(edge.Current());
    change(edges);
    return Face(BRep_Tool::Surface(TopoDS::Face(face)), {Wire(edges)});
}

//! The edge of the shape that joins the two points.
TopoDS_Shape EdgeBetween(const TopoDS_Shape& shape, const gp_Pnt& one, const gp_Pnt& other)
{
    for (TopExp_Explorer explorer(shape, TopAbs_EDGE); explorer.More(); explorer.Next()) {
        const TopoDS_Edge& edge = TopoDS::Edge(explorer.Current());
        const gp_Pnt first = BRep_Tool::Pnt(TopExp::FirstVertex(edge));
        const gp_Pnt last = BRep_Tool::Pnt(TopExp::LastVertex(edge));
        if ((first.IsEqual(one, 1e-9) && last.IsEqual(other, 1e-9)) ||
            (first.IsEqual(other, 1e-9) && last.IsEqual(one, 1e-9)))
            return edge;
    }
    return {};
}

TEST(FixShape, GapsAreClosedByTheEdgesThatBelongThere)
{
    const gp_Pnt front(0, 0, 1), corner(1, 0, 1), below(1, 0, 0);
    const auto without = [](const TopoDS_Shape& lost) {
        return [=](Shapes& edges) { std::erase_if(edges, [&](const TopoDS_Shape& one) { return one.IsSame(lost); }); };
    };
    ExpectRepaired({
        {"an edge of two other faces in place of its own",
         [&] {
             Shapes faces = Cube({}, 1);
             const TopoDS_Shape own = EdgeBetween(faces[1], front, corner);
             const TopoDS_Shape foreign = EdgeBetween(faces[2], corner, below);
             faces[1] =
                 Rewired(faces[1], [&](Shapes& edges) { std::replace(edges.begin(), edges.end(), own, foreign); });
             return Solid(faces);
         },
         1},
        {"an edge missing from both of its faces",
         [&] {
             Shapes faces = Cube({}, 1);
             const TopoDS_Shape lost = EdgeBetween(faces[1], front, corner);
             faces[1] = Rewired(faces[1], without(lost));
             faces[2] = Rewired(faces[2], without(lost));
             return Solid(faces);
         },
         1, 1e-5, "A gap in the boundary of a face has been closed with a straight edge"},
    });
}

TEST(FixShape, ALoopThatDoublesBackLosesTheFold)
{
    ExpectRepaired({
        {"turning at a vertex", [] { return Solid(BlockWithFin(0)); }, 8},
        {"turning at an edge without length", [] { return Solid(BlockWithFin(1e-7)); }, 8},
        {"a face alone", [] { return BlockWithFin(1e-7).front(); }, 4},
    });
}

//! A cube of 10 with a wall of no thickness on its top, 2 high, whose sides have an edge each along its foot: the top
//! has a hole that runs out along the one and back along the other, `offset` to the left of the first.
Shapes CubeWithWall(double offset)
{
    Shapes faces = Cube({}, 10);
    const TopoDS_Vertex foot[] = {Vertex({3, 5, 10}), Vertex({7, 5, 10})};
    const TopoDS_Vertex head[] = {Vertex({3, 5, 12}), Vertex({7, 5, 12})};
    const TopoDS_Shape out = Segment(foot[0], foot[1]);
    const TopoDS_Shape back = Edge(new Geom_Line({7, 5 + offset, 10}, -gp::DX()), 0, 4, foot[1], foot[0]);
    const TopoDS_Shape up[] = {Segment(foot[0], head[0]), Segment(foot[1], head[1])};
    const TopoDS_Shape top = Segment(head[0], head[1]);
    faces[1] = Flat({0, 0, 10}, gp::DZ(), {TopoDS_Iterator(faces[1]).Value(), Wire({out, back})});
    faces.push_back(Flat({3, 5, 10}, gp::DY(), {Wire({out.Reversed(), up[0], top, up[1].Reversed()})}));
    faces.push_back(Flat({3, 5, 10}, -gp::DY(), {Wire({back.Reversed(), up[1], top.Reversed(), up[0].Reversed()})}));
    return faces;
}

TEST(FixShape, AHoleThatRunsOutAndBackAlongTwoEdgesMakesThemOne)
{
    // The hole bounds nothing, whichever way the analyzer takes it to run; once its edges are one, the wall's sides
    // meet at that edge and the hole goes.
    ExpectRepaired({
        {"back along the way out", [] { return Solid(CubeWithWall(0)); }, 1000},
        {"back to the left", [] { return Solid(CubeWithWall(5e-8)); }, 1000},
        {"back to the right", [] { return Solid(CubeWithWall(-5e-8)); }, 1000},
    });
}

//! A rectangle of 4 x 2 whose sides are moved out by `offset`, so that they end beside its corners.
TopoDS_Shape RectangleOfInexactSides(double offset)
{
    const gp_Pnt corners[] = {{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {0, 2, 0}};
    std::vector<TopoDS_Vertex> vertices;
    for (const gp_Pnt& corner : corners)
        vertices.push_back(Vertex(corner));
    Shapes edges;
    for (std::size_t i = 0; i < 4; ++i) {
        const gp_Vec along(corners[i], corners[(i + 1) % 4]);
        const gp_Vec out = gp_Vec(along.Y(), -along.X(), 0).Normalized() * offset;
        edges.push_back(Edge(new Geom_Line(corners[i].Translated(out), along), 0, along.Magnitude(), vertices[i],
                             vertices[(i + 1) % 4]));
    }
    return Flat({}, gp::DZ(), {Wire(edges)});
}

//! A cone of radius 5 and height 10 whose base ends in chords of `angle`, which stray from the cone by up to
//! 5 (1 - cos(angle / 2)); the second of them is a short one of `shortAngle`.
TopoDS_Shape ConeWithChords(double angle, double shortAngle)
{
    const std::vector<double> angles = {2 * kPi - 3 * angle, 2 * kPi - 3 * angle + shortAngle, 2 * kPi - 2 * angle,
                                        2 * kPi - angle};
    const TopoDS_Vertex start = Vertex({5, 0, 0});
    std::vector<TopoDS_Vertex> vertices;
    for (const double at : angles)
        vertices.push_back(Vertex({5 * std::cos(at), 5 * std::sin(at), 0}));
    vertices.push_back(start);

    Shapes edges = {Edge(new Geom_Circle(Level(0), 5), 0, angles.front(), start, vertices.front())};
    for (std::size_t i = 0; i + 1 < vertices.size(); ++i)
        edges.push_back(Segment(vertices[i], vertices[i + 1]));
    const TopoDS_Shape base = Wire(edges);
    return Solid(
        {Face(new Geom_ConicalSurface(gp::XOY(), -std::atan(0.5), 5), {base}), Flat({}, -gp::DZ(), {base.Reversed()})});
}

//! A can of radius 5 whose rims lie `offset` outside its side while their vertices lie on it, so that each rim misses
//! its vertex in the direction in which it misses the side.
TopoDS_Shape CanWithWideRims(double offset)
{
    const auto rim = [&](double z, double angle) {
        const TopoDS_Vertex vertex = Vertex({5 * std::cos(angle), 5 * std::sin(angle), z});
        return Edge(new Geom_Circle(Level(z), 5 + offset), angle, angle + 2 * kPi, vertex, vertex);
    };
    const TopoDS_Shape bottom = rim(0, 1);
    const TopoDS_Shape top = rim(10, 4);
    return Solid({Face(Cylinder(), {top.Reversed(), bottom}), Flat({0, 0, 0}, -gp::DZ(), {bottom.Reversed()}),
                  Flat({0, 0, 10}, gp::DZ(), {top})});
}

TEST(FixShape, VerticesCoverTheGapsOfInexactEdges)
{
    ExpectRepaired({
        {"sides that end beside their corners", [] { return RectangleOfInexactSides(1.2e-5); }, 8, 1e-4},
        {"chords off a cone beside a short one", [] { return ConeWithChords(4e-3, 2e-6); }, 250 * kPi / 3},
        // Each vertex lies on the side, where the side's p-curves put the rims' ends: it reaches as far as a rim's
        // gap, not as far as gap and deviation added up.
        {"rims that miss the side as they miss their vertices", [] { return CanWithWideRims(1e-4); }, 250 * kPi,
         1.5e-4},
    });
}

//! A face between the x axis and a cubic that leaves the corner at the origin along it, 1e-5 below, dips across it by
//! 1.4e-5 at most and crosses back 0.036 out, then rises to (1, 1). Moving the cubic's end onto the corner leaves the
//! dip. The loop starts with the cubic or ends with it.
TopoDS_Shape TangentCornerThatDipsAcross(bool dipsFirst)
{
    const TopoDS_Vertex corner = Vertex({}), right = Vertex({1, 0, 0}), top = Vertex({1, 1, 0});
    const TColgp_Array1OfPnt poles = Points({{0, -1e-5, 0}, {1.0 / 3, -1e-5, 0}, {2.0 / 3, -0.01, 0}, {1, 1, 0}});
    const TopoDS_Shape side =
        Edge(new Geom_BSplineCurve(poles, Reals({0, 1}), Integers({4, 4}), 3), 0, 1, corner, top).Reversed();
    Shapes edges = {Segment(corner, right), Segment(right, top), side};
    if (dipsFirst)
        std::rotate(edges.begin(), edges.begin() + 2, edges.end());
    return Flat({}, gp::DZ(), {Wire(edges)});
}

//! The same on a cylinder of radius 5, as if unrolled: a rim at z = 0, and a spline through points of the cylinder
//! whose height along the rim follows the cubic.
TopoDS_Shape TangentCornerThatDipsAcrossOnACylinder()
{
    constexpr int kPoints = 60;
    const auto height = [](double t) {
        return -1e-5 * (1 - t) * (1 - t) * (1 + 2 * t) - 0.03 * t * t * (1 - t) + t * t * t;
    };
    const Handle(TColgp_HArray1OfPnt) points = new TColgp_HArray1OfPnt(1, kPoints + 1);
    for (int i = 0; i <= kPoints; ++i) {
        const double t = std::pow(static_cast<double>(i) / kPoints, 2);
        points->SetValue(i + 1, {5 * std::cos(t), 5 * std::sin(t), height(t)});
    }
    GeomAPI_Interpolate interpolation(points, false, 1e-12);
    interpolation.Perform();
    const Handle(Geom_BSplineCurve) rising = interpolation.Curve();
    const TopoDS_Vertex corner = Vertex({5, 0, 0}), right = Vertex({5 * std::cos(1.0), 5 * std::sin(1.0), 0});
    const TopoDS_Vertex top = Vertex(rising->Value(rising->LastParameter()));
    const TopoDS_Shape side = Edge(rising, rising->FirstParameter(), rising->LastParameter(), corner, top).Reversed();
    return Face(Cylinder(),
                {Wire({Edge(new Geom_Circle(Level(0), 5), 0, 1, corner, right), Segment(right, top), side})});
}

//! The triangle (0, 0), (1, 0), (0, 10), whose first corner is a vertex at (-0.01, -0.01): its sides run on to end
//! 0.01 beside it, and cross 0.014 from it, farther than a hundredth of the shorter side.
TopoDS_Shape TriangleWhoseSidesOvershootTheirVertex()
{
    const TopoDS_Vertex corner = Vertex({-0.01, -0.01, 0}), right = Vertex({1, 0, 0}), top = Vertex({0, 10, 0});
    return Flat({}, gp::DZ(),
                {Wire({Edge(new Geom_Line(gp::Origin(), gp::DX()), -0.01, 1, corner, right), Segment(right, top),
                       Edge(new Geom_Line(gp::Origin(), -gp::DY()), -10, 0.01, top, corner)})});
}

//! Arcs, which no bend takes, that leave their corner along the x axis 0.02 below it, and cross it 1.4 out: more than
//! the largest tolerance, which the corner must not pass whatever becomes of the face.
TEST(FixShape, NoCornerIsWidenedPastTheLargestTolerance)
{
    const TopoDS_Vertex cusp = Vertex({}), corner = Vertex({50, 0, 0}), top = Vertex({50, 50, 0});
    const Handle(Geom_Curve) arc = new Geom_Circle({{0, 50 - 0.02, 0}, gp::DZ(), -gp::DY()}, 50);
    const TopoDS_Shape face =
        Flat({}, gp::DZ(),
             {Wire({Segment(cusp, corner), Segment(corner, top), Edge(arc, 0, kPi / 2, cusp, top).Reversed()})});
    const AlgoFix_Result result = Fix(face);
    ASSERT_FALSE(result.shape.IsNull());
    EXPECT_LE(ShapeAnalysis_ShapeTolerance().Tolerance(result.shape, 1), AlgoFix_Limits::kLargestTolerance);
}

//! A cone of radius and height 0.1 on the point, pointing along the axis and facing out.
Shapes Pocket(const gp_Pnt& base, const gp_Dir& axis)
{
    const gp_Ax3 frame(base, axis);
    const TopoDS_Shape rim = Circle(frame.Ax2(), 0.1);
    return {Face(new Geom_ConicalSurface(frame, -kPi / 4, 0.1), {rim}), Flat(base, axis.Reversed(), {rim.Reversed()})};
}

//! Two faces that bound one strip, 6 long and 4e-4 wide, facing into it as a crack's do: the one flat, the other turned
//! about the first side until the second lies as far off it as the vertices reach. Between them lies less than their
//! tolerances blur.
Shapes Crack(const gp_XYZ& corner)
{
    constexpr double kWidth = 4e-4;
    const gp_Pnt start(corner);
    TopoDS_Vertex ends[] = {Vertex(start.Translated({0, kWidth / 2, 0})), Vertex(start.Translated({6, kWidth / 2, 0}))};
    for (TopoDS_Vertex& end : ends)
        BRep_Builder().UpdateVertex(end, kWidth);
    const TopoDS_Shape sides[] = {
        Edge(new Geom_Line(start, gp::DX()), 0, 6, ends[0], ends[1]),
        Edge(new Geom_Line(start.Translated({6, kWidth, 0}), -gp::DX()), 0, 6, ends[1], ends[0])};
    return {Flat(start, gp::DZ(), {Wire({sides[0], sides[1]})}),
            Flat(start, {0, std::sin(0.35), -std::cos(0.35)}, {Wire({sides[1].Reversed(), sides[0].Reversed()})})};
}

TEST(FixShape, ShellsAndVoidsAreOriented)
{
    const auto flipped = [](Shapes faces, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i)
            faces[i].Reverse();
        return faces;
    };
    const auto joined = [](Shapes faces, const Shapes& more) {
        faces.insert(faces.end(), more.begin(), more.end());
        return faces;
    };
    ExpectRepaired({
        {"one face flipped", [&] { return Solid(flipped(Cube({}, 2), 1)); }, 8},
        {"inside out", [&] { return Solid(flipped(Cube({}, 2), 6)); }, 8},
        {"void",
         [] {
             return Solid(Cube({}, 3), {Shell(Cube({1, 1, 1}, 1)).Reversed()});
         },
         26},
        {"void that faces out",
         [] {
             return Solid(Cube({}, 3), {Shell(Cube({1, 1, 1}, 1))});
         },
         26},
        // Far from the middle of the body, the faces' estimates are large beside the volume that they enclose.
        {"void too small for the estimates",
         [&] {
             return Solid(Cube({}, 100), {Shell(flipped(Pocket({50, 50, 90}, -gp::DZ()), 2))});
         },
         1e6 - kPi * 1e-3 / 3},
        {"void in the outer shell",
         [&] {
             return Solid(joined(flipped(Cube({1, 1, 1}, 1), 6), Cube({}, 3)));
         },
         26},
        {"crack in the outer shell",
         [&] {
             return Solid(joined(Crack({2, 5, 5}), Cube({}, 10)));
         },
         1000, 5e-4},
        {"sliver in the outer shell",
         [&] {
             return Solid(joined(flipped(Crack({2, 5, 5}), 2), Cube({}, 10)));
         },
         1000, 5e-4},
        {"two bodies in one shell",
         [&] {
             return Solid(joined(Cube({5, 0, 0}, 1), Cube({}, 3)));
         },
         28},
    });
    // Whether a piece too thin for its volume to tell is a void or a body of its own, the way its faces point tells.
    for (const auto& [crack, solids] : {std::pair{Crack({2, 5, 5}), 1}, {flipped(Crack({2, 5, 5}), 2), 2}})
        EXPECT_EQ(All(Fix(Solid(joined(crack, Cube({}, 10)))).shape, TopAbs_SOLID).Extent(), solids);
}

TEST(FixShape, AGivenPCurveIsKeptOnlyIfItIsRight)
{
    for (const double error : {0.0, 0.01}) {
        const Surface surface =
            Nurbs(new Geom_RectangularTrimmedSurface(new Geom_Plane(gp::XOY()), 0.0, 9.0, 0.0, 9.0));
        const TopoDS_Shape face = Face(surface, {Polygon({{1, 1, 0}, {5, 1, 0}, {1, 4, 0}})});
        const TopoDS_Edge edge = TopoDS::Edge(All(face, TopAbs_EDGE)(1));
        const Handle(Geom2d_Curve) given = new Geom2d_Line({1, 1 + error}, gp_Dir2d(1, 0));
        BRep_Builder().UpdateEdge(edge, given, surface, {}, kTolerance);

        EXPECT_TRUE(BRepCheck_Analyzer(Fix(face).shape).IsValid());
        double first, last;
        EXPECT_EQ(BRep_Tool::CurveOnSurface(edge, TopoDS::Face(face), first, last) == given, error == 0.0);
        EXPECT_LT(BRep_Tool::Tolerance(edge), 1e-6);
    }
}

TEST(FixShape, WhatCannotBeMendedIsReported)
{
    const auto withFace = [](const TopoDS_Shape& face) {
        Shapes faces = Cube({}, 2);
        faces.push_back(face);
        return Solid(faces);
    };
    const TopoDS_Vertex corners[] = {Vertex({0, 0, 0}), Vertex({4, 0, 0}), Vertex({0, 3, 0})};
    Shapes openBox = Cube({}, 2);
    openBox.pop_back();

    const struct
    {
        TopoDS_Shape shape;
        const char* finding;
        int faces;
    } cases[] = {
        {Solid(openBox), "The shell of a solid is not closed", 5},
        {withFace(Flat({}, gp::DZ(), {Circle(Level(0), 1e200)})), "A face with damaged geometry has been left out", 6},
        {withFace(Face(Cylinder(1), {Circle(Level(0), 5)})), "A face with damaged geometry has been left out", 6},
        {Face(Cylinder(), {Circle(Level(0), 5)}), "The boundary of a face could not be repaired", 1},
        {Flat({0, 0, 3}, gp::DZ(), {Circle(Level(0), 5)}), "An edge lies far from the surface of its face", 1},
        {Flat({}, gp::DZ(), {Wire({Segment(corners[0], corners[1]), Segment(corners[1], corners[2])})}),
         "A gap in the boundary of a face has been closed with a straight edge", 1},
        {Solid(Cube({}, 3), {Shell(Cube({5, 0, 0}, 1)).Reversed()}),
         "A void of a solid does not lie inside its outer shell", 12},
        {Solid(Cube({}, 3), {Shell(Cube({2, 1, 1}, 2)).Reversed()}),
         "A void of a solid does not lie inside its outer shell", 12},
        {Solid(Cube({}, 5), {Shell(Cube({1, 1, 1}, 3)).Reversed(), Shell(Cube({2, 2, 2}, 1)).Reversed()}),
         "A void of a solid lies inside another void", 18},
        {Flat({}, gp::DZ(), {Wire({Segment(corners[0], corners[1])})}),
         "A face whose boundary has a gap that no edge can close has been left out", 0},
    };
    for (const auto& one : cases) {
        const AlgoFix_Result result = Fix(one.shape);
        EXPECT_EQ(result.findings, std::vector<std::string>{one.finding});
        EXPECT_EQ(All(result.shape, TopAbs_FACE).Extent(), one.faces) << one.finding;
    }
}

TEST(FixShape, LoopsThatCrossEachOtherAreReported)
{
    constexpr const char* kCrossing = "Two boundaries of a face cross each other";
    // The words by which the corpus check tells a body that is handed over invalid.
    const std::regex saysInvalid("invalid|not closed|could not be repaired|left out", std::regex::icase);

    const TopoDS_Vertex corners[] = {Vertex({0, 0, 0}), Vertex({2, 0, 0}), Vertex({2, 2, 0}), Vertex({0, 2, 0})};
    const auto square = [&](const TopoDS_Shape& loop) {
        return Flat({}, gp::DZ(), {Polygon({corners[0], corners[1], corners[2], corners[3]}), loop});
    };
    const Surface side = Cylinder();
    const auto patch = [&](const TopoDS_Shape& loop) {
        return Face(side, {Hole(side, {1, 5}, {1, 3}).Reversed(), loop});
    };
    // The circle in which a plane through the pole (0, 0, 5) cuts the sphere.
    const auto throughPole = [](const gp_Dir& normal) {
        const gp_Pnt centre(normal.XYZ() * normal.Z() * 5);
        return Circle({centre, normal, gp_Vec(centre, {0, 0, 5})}, std::sqrt(25 - centre.SquareDistance({})));
    };
    const struct
    {
        const char* name;
        TopoDS_Shape face;
        bool crosses;
    } cases[] = {
        {"a triangle across two sides", square(Polygon({{1, 1, 0}, {3, 1, 0}, {2, 3, 0}})), true},
        {"the same triangle as a hole", square(Polygon({{1, 1, 0}, {2, 3, 0}, {3, 1, 0}})), true},
        {"a loop that passes out and in through two corners",
         square(Polygon({corners[1], Vertex({2.5, 2.5, 0}), corners[3], Vertex({0.5, 0.5, 0})})), true},
        {"a hole", square(Polygon({{0.5, 0.5, 0}, {1, 1.5, 0}, {1.5, 0.5, 0}})), false},
        {"a hole at a corner", square(Polygon({corners[0], Vertex({0.5, 1, 0}), Vertex({1, 0.5, 0})})), false},
        {"a hole with a corner on a side", square(Polygon({{1, 0, 0}, {0.5, 1, 0}, {1.5, 1, 0}})), false},
        {"a round loop that overlaps another a little",
         Flat({}, gp::DZ(), {Circle(Level(0), 5, -kPi / 17), Circle({{5.45, 0, 0}, gp::DZ(), gp::DX()}, 0.5)}), true},
        {"a round hole that touches a round loop",
         Flat({}, gp::DZ(), {Circle(Level(0), 5, 0.185), Circle({{3, 0, 0}, gp::DZ(), gp::DX()}, 2).Reversed()}),
         false},
        {"a hole across the side of a patch", patch(Hole(side, {2, 5}, {0.6, 1})), true},
        {"a hole that touches the side of a patch", patch(Hole(side, {1.5, 5}, {0.5, 1})), false},
        {"a patch that overlaps another across the seam", patch(Hole(side, {6, 5}, {0.6, 1}).Reversed()), true},
        {"a patch beside another across the seam", patch(Hole(side, {5.6, 5}, {0.6, 1}).Reversed()), false},
        {"two caps that touch at the pole of a sphere",
         Face(Sphere(), {throughPole({1, 0, 3}), throughPole({0, 1, 3})}), false},
        {"a hole across the rim of a band",
         Face(side, {Circle(Level(0), 5), Circle(Level(10), 5).Reversed(), Hole(side, {2, 0}, {1, 1})}), true},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.name);
        const AlgoFix_Result result = Fix(one.face);
        const auto& findings = result.findings;
        EXPECT_EQ(std::count(findings.begin(), findings.end(), kCrossing), one.crosses ? 1 : 0);
        EXPECT_TRUE(BRepCheck_Analyzer(result.shape).IsValid() ||
                    std::any_of(findings.begin(), findings.end(),
                                [&](const std::string& finding) { return std::regex_search(finding, saysInvalid); }));
    }
}

//! A face whose repaired area is not what its loops bound comes with a finding that says so. Two loops that run one
//! equator of a torus once each way bound nothing, so the face is the patch alone; taken for the rims of a band, they
//! would make it the rest of the torus.
TEST(FixShape, AFaceThatCoversAnotherAreaThanItsLoopsBoundIsReported)
{
    constexpr const char* kOtherArea = "A face covers another area than its boundary encloses";
    const Surface torus = Torus();
    const TopoDS_Shape patch = Hole(torus, {1, 1}, {0.3, 0.2}).Reversed();
    const TopoDS_Edge equator = Circle(Level(0), 12);
    const double bound = Measure(Fix(Face(torus, {patch})).shape);
    const struct
    {
        const char* name;
        TopoDS_Shape face;
    } cases[] = {
        {"one edge each way", Face(torus, {patch, equator, equator.Reversed()})},
        {"two edges on one circle", Face(torus, {patch, equator, Circle(Level(0), 12).Reversed()})},
    };
    for (const auto& [name, face] : cases) {
        SCOPED_TRACE(name);
        const AlgoFix_Result result = Fix(face);
        const bool isReported =
            std::find(result.findings.begin(), result.findings.end(), kOtherArea) != result.findings.end();
        EXPECT_TRUE(std::abs(Measure(result.shape) - bound) <= 1e-3 * bound || isReported) << Measure(result.shape);
    }
}

//! Where the repair turns a hole that the file runs the wrong way, the face bounds what its loops do, and no finding
//! says otherwise.
TEST(FixShape, AHoleThatRunsTheWrongWayIsTurnedWithoutAFinding)
{
    const auto onBall = [] { return Hole(Sphere(), {1, -0.2}, {0.3, 0.2}).Reversed(); };
    const auto onSide = [] { return Hole(Cylinder(), {1, 5}, {0.5, 1}).Reversed(); };
    const double ballHole = Measure(Fix(Face(Sphere(), {onBall()})).shape);
    const double sideHole = Measure(Fix(Face(Cylinder(), {onSide()})).shape);
    ExpectRepaired({
        {"a cap of a ball",
         [&] {
             return Face(Sphere(), {Circle({{0, 0, 3}, gp::DZ()}, 4, 0.7).Reversed(), onBall()});
         },
         80 * kPi - ballHole},
        {"a band of a cylinder",
         [&] {
             return Face(Cylinder(), {Circle(Level(0), 5), Circle(Level(10), 5).Reversed(), onSide()});
         },
         100 * kPi - sideHole},
    });
}

TEST(FixShape, ACancelledRepairGivesNoShape)
{
    Base_ProgressStatus status;
    Base_ProgressScope progress(status);
    status.Cancel();
    EXPECT_TRUE(FixShape(Solid(Cube({}, 1)), 1e-6, true, progress).shape.IsNull());
}

namespace {

//! A slab of 6 x 2 x 1 with a tab of 2 x 1 x 1 on the back half of its top. The front face of the tab stands on the
//! slab's edge from (0, 1, 1) to (6, 1, 1) as a whole, and runs out and back along it at both ends, over the edges of
//! the top beside the tab; the tab's lower corners lie `offset` above that edge. With `chained`, the way back at the
//! right end is two edges.
TopoDS_Shape TabWithFins(double offset, bool chained)
{
    const std::vector<gp_Pnt> corners = {
        {0, 0, 0}, {6, 0, 0}, {6, 2, 0}, {0, 2, 0},          {0, 0, 1},          {6, 0, 1}, {6, 2, 1},
        {0, 2, 1}, {0, 1, 1}, {6, 1, 1}, {2, 1, 1 + offset}, {4, 1, 1 + offset}, {2, 2, 1}, {4, 2, 1},
        {2, 1, 2}, {4, 1, 2}, {2, 2, 2}, {4, 2, 2},          {5, 1, 1 + offset}};
    std::vector<std::vector<std::size_t>> loops = {{0, 3, 2, 1},     {0, 1, 5, 4},     {3, 7, 12, 16, 17, 13, 6, 2},
                                                   {0, 4, 8, 7, 3},  {1, 2, 6, 9, 5},  {4, 5, 9, 8},
                                                   {8, 10, 12, 7},   {11, 9, 6, 13},   {10, 8, 9, 11, 15, 14},
                                                   {10, 14, 16, 12}, {11, 13, 17, 15}, {14, 15, 17, 16}};
    if (chained) {
        loops[7].insert(loops[7].begin() + 1, 18);
        loops[8].insert(loops[8].begin() + 3, 18);
    }
    return Solid(Faces(corners, loops));
}

//! A triangle on a strip 1 long that narrows from 0.1 to a side 0.003 long, which turns back by a thousandth of its
//! length at its end. One side of the triangle comes along the diagonal of the parameter plane to the corner at that
//! end; another follows the strip's rim, up to 5e-4 above it, to a vertex beyond the turn.
TopoDS_Shape TriangleBesideAShortSide()
{
    constexpr double kNarrow = 0.003, kWide = 0.1;
    const double narrow[] = {0, kNarrow, kNarrow, 0.999 * kNarrow};
    TColgp_Array2OfPnt poles(1, 2, 1, 4);
    for (int i = poles.LowerRow(); i <= poles.UpperRow(); ++i)
        for (int j = 1; j <= 4; ++j)
            poles(i, j) = i == 1 ? gp_Pnt(0, narrow[j - 1], 0) : gp_Pnt(1, kWide * (j - 1) / 3, 0);
    const Surface strip =
        new Geom_BSplineSurface(poles, Reals({0, 1}), Reals({0, 1}), Integers({2, 2}), Integers({4, 4}), 1, 3);

    const Handle(TColgp_HArray1OfPnt) diagonal = new TColgp_HArray1OfPnt(1, 41);
    for (int i = 0; i <= 40; ++i)
        diagonal->SetValue(i + 1, strip->Value(1 - i / 40.0, i / 40.0));
    GeomAPI_Interpolate interpolation(diagonal, false, 1e-12);
    interpolation.Perform();
    const Handle(Geom_BSplineCurve) across = interpolation.Curve();
    const Handle(Geom_TrimmedCurve) rim =
        GC_MakeArcOfCircle(gp_Pnt(1, kWide, 0), gp_Pnt(0.5, (kWide + kNarrow) / 2, 5e-4), gp_Pnt(0, kNarrow, 0))
            .Value();

    const TopoDS_Vertex start = Vertex({1, 0, 0}), wide = Vertex({1, kWide, 0}), tip = Vertex({0, kNarrow, 0});
    return Face(
        strip,
        {Wire({Segment(start, wide), Edge(rim->BasisCurve(), rim->FirstParameter(), rim->LastParameter(), wide, tip),
               Edge(across, across->FirstParameter(), across->LastParameter(), start, tip).Reversed()})});
}

} // namespace

//! Where the file allows a mend, the repair makes the face valid at no more tolerance than the geometry needs.
TEST(FixShape, WhatTheFileAllowsIsMendedAtTheToleranceItNeeds)
{
    ExpectRepaired({
        // The miss and twice the dip: the end moves onto the corner, and the side is lifted clear of the other.
        {"a tangent side that dips across the other and crosses back",
         [] { return TangentCornerThatDipsAcross(false); }, (1 - 0.01 - 2e-5) / 4, 4e-5},
        {"the same, with the side that dips first in its loop", [] { return TangentCornerThatDipsAcross(true); },
         (1 - 0.01 - 2e-5) / 4, 4e-5},
        {"the same on a cylinder", TangentCornerThatDipsAcrossOnACylinder, 5 * (1 - 0.01 - 2e-5) / 4, 4e-5},
        // The crossing, 0.0141 from the vertex, and a tenth more for the analyzer.
        {"a triangle whose vertex lies off both sides that overshoot it", TriangleWhoseSidesOvershootTheirVertex, 5,
         0.016},
        {"a loop with a fin at each end of one edge", [] { return TabWithFins(5e-6, false); }, 14, 1e-5},
        {"a fin that runs back over two edges", [] { return TabWithFins(5e-6, true); }, 14, 1e-5},
        // The area above the diagonal, integrated apart over the parameter plane; the rim lies 5e-4 off the strip.
        {"a side that ends beside a short side of its surface", TriangleBesideAShortSide, 0.0334824, 6e-4},
        // Two sides that cross bound a lobe on each side of each crossing; cut there, each lobe is a face of its own.
        {"two sides that cross twice", [] { return Sliver(0.05); }, 49 * 0.05 / 30, 1e-6},
        {"a prism whose top and bottom are such faces", [] { return SliverPrism(0.05); }, 27 * 0.05 / 30, 1e-6},
    });
}
