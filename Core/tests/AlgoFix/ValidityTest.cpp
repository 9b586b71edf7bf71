#include "RawShapes.hpp"

#include <AlgoFix/AlgoFix_CornerCrossings.hpp>
#include <AlgoFix/AlgoFix_FaceCheck.hpp>
#include <AlgoFix/AlgoFix_FixShape.hpp>
#include <AlgoFix/AlgoFix_Rebuild.hpp>
#include <AlgoFix/AlgoFix_ShellCheck.hpp>
#include <AlgoFix/AlgoFix_Validity.hpp>
#include <AlgoFix/AlgoFix_Voids.hpp>
#include <Base/Base_ProgressScope.hpp>

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRep_PointOnCurve.hxx>
#include <BRep_TVertex.hxx>
#include <GProp_GProps.hxx>
#include <Geom2dAPI_Interpolate.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Line.hxx>
#include <GeomAPI_Interpolate.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_HArray1OfPnt.hxx>
#include <TColgp_HArray1OfPnt2d.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Iterator.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace orvek;
using namespace orvek::internal;
using namespace raw;

namespace {

AlgoFix_Result Fix(const TopoDS_Shape& shape)
{
    Base_ProgressStatus status;
    Base_ProgressScope progress(status);
    return FixShape(shape, 1e-6, false, progress);
}

TopoDS_Face FirstFace(const TopoDS_Shape& shape)
{
    return TopoDS::Face(TopExp_Explorer(shape, TopAbs_FACE).Current());
}

Shapes Wires(const TopoDS_Face& face)
{
    Shapes wires;
    for (TopoDS_Iterator wire(face, false); wire.More(); wire.Next())
        wires.push_back(wire.Value());
    return wires;
}

double Area(const TopoDS_Shape& shape)
{
    GProp_GProps properties;
    BRepGProp::SurfaceProperties(shape, properties, 1e-8);
    return properties.Mass();
}

TopoDS_Shape Square(double size = 10)
{
    return Polygon({{0, 0, 0}, {size, 0, 0}, {size, size, 0}, {0, size, 0}});
}

TopoDS_Vertex Widened(const TopoDS_Vertex& vertex, double tolerance)
{
    BRep_Builder().UpdateVertex(vertex, tolerance);
    return vertex;
}

//! Two sides of a square that overshoot their corner at (10, 0) and cross there. Their vertex lies off the corner,
//! within the tolerance of both ends but not of the crossing.
TopoDS_Shape OvershotCorner(double tolerance)
{
    const TopoDS_Vertex corners[] = {Vertex({0, 0, 0}), Widened(Vertex({10.03, -0.03, 0}), tolerance),
                                     Vertex({10, 10, 0}), Vertex({0, 10, 0})};
    const TopoDS_Edge bottom = Edge(new Geom_Line({0, 0, 0}, gp::DX()), 0.0, 10.03, corners[0], corners[1]);
    const TopoDS_Edge right = Edge(new Geom_Line({10, -0.03, 0}, gp::DY()), 0.0, 10.03, corners[1], corners[2]);
    return Flat({}, gp::DZ(),
                {Wire({bottom, right, Segment(corners[2], corners[3]), Segment(corners[3], corners[0])})});
}

//! A rectangle of a real pin, 0.426 by 0.2, whose edges lie up to 3.7e-5 off its plane. Its left side ends on the
//! bottom a hair short of it, 2.8e-4 from the corner, which lies where the bottom ends; the corner's tolerance covers
//! that end, but the analyzer takes the touch for the boundary crossing itself.
TopoDS_Shape EndsBesideTheCorner(double cornerTolerance = 3.104e-4)
{
    const auto vertex = [](const gp_Pnt& point, double tolerance) { return Widened(Vertex(point), tolerance); };
    const auto line = [](const gp_Pnt& from, const gp_Pnt& to, const TopoDS_Vertex& start, const TopoDS_Vertex& end) {
        const TopoDS_Edge edge = Edge(new Geom_Line(from, gp_Vec(from, to)), 0.0, from.Distance(to), start, end);
        BRep_Builder().UpdateEdge(edge, 3.25e-5);
        return edge;
    };
    const gp_Pnt bottomRight(0.426126635, 0, 2.95e-5);
    const gp_Pnt topRight(0.426126658, 0.2, 2.95e-5);
    const gp_Pnt topLeft(-0.000137593719, 0.2, -2.948e-5);
    const TopoDS_Vertex corners[] = {vertex({-0.000417351245, 0, -3.673e-5}, cornerTolerance),
                                     vertex(bottomRight, 4.35e-5), vertex(topRight, 4.35e-5), vertex(topLeft, 3.25e-5)};
    const TopoDS_Edge bottom = line(bottomRight, {-0.000417352242, 0, -2.952e-5}, corners[1], corners[0]);
    return Flat({}, gp::DZ(),
                {Wire({bottom.Reversed(), line(bottomRight, topRight, corners[1], corners[2]),
                       line(topRight, topLeft, corners[2], corners[3]),
                       line(topLeft, {-0.000137588111, 7.845e-12, -2.948e-5}, corners[3], corners[0])})});
}

//! A p-curve of its own for the edge, a single span with the given poles over the edge's range.
void Attach(const TopoDS_Edge& edge, const TopoDS_Shape& face, const std::vector<gp_Pnt2d>& points)
{
    double first = 0.0;
    double last = 0.0;
    BRep_Tool::Range(edge, first, last);
    TColgp_Array1OfPnt2d poles(1, static_cast<int>(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i)
        poles.SetValue(static_cast<int>(i) + 1, points[i]);
    TColStd_Array1OfReal knots(1, 2);
    knots.SetValue(1, first);
    knots.SetValue(2, last);
    TColStd_Array1OfInteger multiplicities(1, 2);
    multiplicities.Init(poles.Length());
    BRep_Builder().UpdateEdge(edge, new Geom2d_BSplineCurve(poles, knots, multiplicities, poles.Length() - 1),
                              TopoDS::Face(face), BRep_Tool::Tolerance(edge));
}

//! A square whose bottom stops 0.04 short of its corner at (10, 0), of tolerance 0.05, while its p-curve runs on to
//! the corner, and whose right side starts at (9.97, -0.02). The p-curves cross at (9.97, 0), 0.03 from the corner on
//! the plane; the bottom is at (9.93, 0, 0) there, 0.07 from it in space.
TopoDS_Shape CrossingBesideTheCornerInSpace()
{
    const TopoDS_Vertex corners[] = {Widened(Vertex({0, 0, 0}), 0.05), Widened(Vertex({10, 0, 0}), 0.05),
                                     Vertex({10, 10, 0}), Vertex({0, 10, 0})};
    const TopoDS_Edge bottom = Edge(new Geom_Line({0, 0, 0}, gp::DX()), 0.0, 9.96, corners[0], corners[1]);
    BRep_Builder().UpdateEdge(bottom, 0.045);
    const gp_Pnt start(9.97, -0.02, 0);
    const TopoDS_Edge right = Edge(new Geom_Line(start, gp_Vec(start, {10, 10, 0})), 0.0, start.Distance({10, 10, 0}),
                                   corners[1], corners[2]);
    const TopoDS_Shape face =
        Flat({}, gp::DZ(), {Wire({bottom, right, Segment(corners[2], corners[3]), Segment(corners[3], corners[0])})});
    Attach(bottom, face, {{0, 0}, {10, 0}});
    return face;
}

//! The quarter of a cone's side of `ConeQuarter`, with p-curves of its own: along u for the arcs, along v for the
//! rulings, but for one ruling's that is turned by `turn` about its start.
TopoDS_Shape TurnedOffItsAxis(double far, double scale, double turn)
{
    const TopoDS_Shape face = ConeQuarter(far, scale);
    for (TopExp_Explorer explorer(face, TopAbs_EDGE); explorer.More(); explorer.Next()) {
        const TopoDS_Edge& edge = TopoDS::Edge(explorer.Current());
        const gp_Pnt start = BRep_Tool::Pnt(TopExp::FirstVertex(edge));
        Handle(Geom2d_Line) pcurve = new Geom2d_Line({0, start.Z() * std::sqrt(2.0)}, gp::DX2d());
        double first = 0.0;
        double last = 0.0;
        if (BRep_Tool::Curve(edge, first, last)->IsKind(STANDARD_TYPE(Geom_Line))) {
            const gp_Dir2d along(turn, 1);
            pcurve = new Geom2d_Line(gp_Pnt2d(std::atan2(start.Y(), start.X()), 0).Translated(-far * gp_Vec2d(along)),
                                     along);
            turn = 0.0;
        }
        BRep_Builder().UpdateEdge(edge, pcurve, TopoDS::Face(face), kTolerance);
    }
    return face;
}

//! A square whose bottom is a cubic spline of 40 equal spans along it, but for one pole raised past the top: the spike
//! between them lies within four spans, between the points where a curve followed by a few chords is sampled.
TopoDS_Shape SpikedSquare()
{
    constexpr int kPoles = 40;
    constexpr int kRaised = 22;
    TColgp_Array1OfPnt poles(1, kPoles);
    for (int i = 0; i < kPoles; ++i)
        poles.SetValue(i + 1, {10.0 * i / (kPoles - 1), i == kRaised ? 25.0 : 0.0, 0});
    TColStd_Array1OfReal knots(1, kPoles - 2);
    TColStd_Array1OfInteger multiplicities(1, kPoles - 2);
    for (int i = 1; i <= kPoles - 2; ++i) {
        knots.SetValue(i, i - 1);
        multiplicities.SetValue(i, i == 1 || i == kPoles - 2 ? 4 : 1);
    }
    const TopoDS_Vertex corners[] = {Vertex({0, 0, 0}), Vertex({10, 0, 0}), Vertex({10, 10, 0}), Vertex({0, 10, 0})};
    const TopoDS_Edge bottom =
        Edge(new Geom_BSplineCurve(poles, knots, multiplicities, 3), 0, kPoles - 3, corners[0], corners[1]);
    return Flat({}, gp::DZ(),
                {Wire({bottom, Segment(corners[1], corners[2]), Segment(corners[2], corners[3]),
                       Segment(corners[3], corners[0])})});
}

//! A square whose bottom has a p-curve of its own that follows its line at equal parameters, as a spline of ten spans
//! with its poles at their mean knots, but for one raised by 0.001: the p-curve strays from the edge only near a
//! fifth of its length, and keeps to it at its middle.
TopoDS_Shape StrayingAwayFromTheMiddle()
{
    constexpr int kSpans = 10;
    constexpr int kPoles = kSpans + 3;
    TColStd_Array1OfReal knots(1, kSpans + 1);
    TColStd_Array1OfInteger multiplicities(1, kSpans + 1);
    std::vector<double> sequence = {0, 0, 0};
    for (int i = 0; i <= kSpans; ++i) {
        knots.SetValue(i + 1, i);
        multiplicities.SetValue(i + 1, i == 0 || i == kSpans ? 4 : 1);
        sequence.push_back(i);
    }
    sequence.insert(sequence.end(), {kSpans, kSpans, kSpans});
    TColgp_Array1OfPnt2d poles(1, kPoles);
    for (int i = 0; i < kPoles; ++i) {
        const double mean = (sequence[i + 1] + sequence[i + 2] + sequence[i + 3]) / 3;
        poles.SetValue(i + 1, {mean, i == 3 ? 0.001 : 0.0});
    }
    const TopoDS_Shape face = Flat({}, gp::DZ(), {Square()});
    const TopoDS_Edge bottom = TopoDS::Edge(TopExp_Explorer(face, TopAbs_EDGE).Current());
    BRep_Builder().UpdateEdge(bottom, new Geom2d_BSplineCurve(poles, knots, multiplicities, 3), TopoDS::Face(face),
                              kTolerance);
    return face;
}

//! A closed edge on a plane whose curve, and so its p-curve, loops round once more inside itself, crossing itself
//! at the origin; the loop still runs anticlockwise.
TopoDS_Shape LoopInALoop()
{
    constexpr int kPoints = 24;
    const Handle(TColgp_HArray1OfPnt) points = new TColgp_HArray1OfPnt(1, kPoints);
    const Handle(TColgp_HArray1OfPnt2d) uvs = new TColgp_HArray1OfPnt2d(1, kPoints);
    for (int i = 1; i <= kPoints; ++i) {
        const double angle = 2 * kPi * (i - 1) / kPoints;
        const double radius = 3 * (1 + 2 * std::cos(angle));
        points->SetValue(i, {radius * std::cos(angle), radius * std::sin(angle), 0});
        uvs->SetValue(i, {radius * std::cos(angle), radius * std::sin(angle)});
    }
    GeomAPI_Interpolate curve(points, true, 1e-9);
    curve.Perform();
    Geom2dAPI_Interpolate pcurve(uvs, true, 1e-9);
    pcurve.Perform();
    const TopoDS_Edge edge = Ring(curve.Curve());
    const TopoDS_Shape face = Flat({}, gp::DZ(), {edge});
    BRep_Builder().UpdateEdge(edge, pcurve.Curve(), TopoDS::Face(face), kTolerance);
    return face;
}

//! A square whose first vertex also says where it lies on the curve of the first edge, at a parameter that puts it
//! elsewhere; the edge itself ends at the vertex.
TopoDS_Shape VertexWithAFalsePoint()
{
    const TopoDS_Shape face = Flat({}, gp::DZ(), {Square()});
    const TopoDS_Edge edge = TopoDS::Edge(TopExp_Explorer(face, TopAbs_EDGE).Current());
    double first = 0.0;
    double last = 0.0;
    const Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, first, last);
    auto& vertex = static_cast<BRep_TVertex&>(*TopExp::FirstVertex(edge).TShape());
    vertex.ChangePoints().Append(new BRep_PointOnCurve(first + 1.0, curve, {}));
    return face;
}

//! The side of a cylinder bounded by two circles and two lines, with p-curves of its own: the circles come back a turn
//! away from where the loop started, so that it closes in space but not in the parameters.
TopoDS_Shape UnclosedOnTheFace()
{
    const Handle(Geom_Surface) cylinder = new Geom_CylindricalSurface(gp::XOY(), 5);
    const TopoDS_Vertex low = Vertex({5, 0, 0});
    const TopoDS_Vertex high = Vertex({5, 0, 4});
    const TopoDS_Edge bottom = Edge(new Geom_Circle(gp::XOY(), 5), 0.0, kPi, low, Vertex({-5, 0, 0}));
    const TopoDS_Vertex across = TopExp::LastVertex(bottom);
    const TopoDS_Vertex acrossHigh = Vertex({-5, 0, 4});
    const TopoDS_Edge far = Edge(new Geom_Line({-5, 0, 0}, gp::DZ()), 0.0, 4.0, across, acrossHigh);
    const TopoDS_Edge top = Edge(new Geom_Circle({{0, 0, 4}, gp::DZ(), gp::DX()}, 5), 0.0, kPi, high, acrossHigh);
    const TopoDS_Edge near = Edge(new Geom_Line({5, 0, 0}, gp::DZ()), 0.0, 4.0, low, high);
    const TopoDS_Shape face = Face(cylinder, {Wire({bottom, far, top.Reversed(), near.Reversed()})});
    const auto attach = [&](const TopoDS_Edge& edge, const gp_Pnt2d& start, const gp_Dir2d& direction) {
        BRep_Builder().UpdateEdge(edge, new Geom2d_Line(start, direction), TopoDS::Face(face), kTolerance);
    };
    attach(bottom, {0, 0}, gp::DX2d());
    attach(far, {kPi, 0}, gp::DY2d());
    attach(top, {0, 4}, gp::DX2d());
    attach(near, {2 * kPi, 0}, gp::DY2d());
    return face;
}

//! An L-shaped prism with a cubic void at the given corner.
TopoDS_Shape LWithAVoid(const gp_XYZ& corner, bool facingOut = false)
{
    std::vector<gp_Pnt> corners = {{0, 0, 0}, {10, 0, 0}, {10, 4, 0}, {4, 4, 0}, {4, 10, 0}, {0, 10, 0}};
    for (std::size_t i = 0; i < 6; ++i)
        corners.push_back(corners[i].Translated({0, 0, 5}));
    std::vector<std::vector<std::size_t>> loops = {{0, 5, 4, 3, 2, 1}, {6, 7, 8, 9, 10, 11}};
    for (std::size_t i = 0; i < 6; ++i)
        loops.push_back({i, (i + 1) % 6, (i + 1) % 6 + 6, i + 6});
    Shapes inward;
    for (const TopoDS_Shape& face : Cube(corner, 2))
        inward.push_back(facingOut ? face : face.Reversed());
    return Solid(Faces(corners, loops), {Shell(inward)});
}

//! In the notch of the L: outside the prism, but inside its box.
TopoDS_Shape VoidInTheNotch()
{
    return LWithAVoid({6, 6, 1});
}

//! A plate with a round hole, and the side of a cylinder, as the repair makes them.
std::vector<TopoDS_Face> SoundFaces()
{
    const TopoDS_Edge hole = Circle({{5, 5, 0}, gp::DZ(), gp::DX()}, 2);
    const TopoDS_Shape plate = Fix(Flat({}, gp::DZ(), {Square(), hole.Reversed()})).shape;
    const Handle(Geom_Surface) cylinder = new Geom_CylindricalSurface(gp::XOY(), 5);
    const TopoDS_Shape side =
        Fix(Face(cylinder, {Circle(gp::XOY(), 5), Circle({{0, 0, 4}, gp::DZ(), gp::DX()}, 5).Reversed()})).shape;

    std::vector<TopoDS_Face> faces;
    for (const TopoDS_Shape& shape : {plate, side, Fix(Solid(Cube({}, 2))).shape})
        for (TopExp_Explorer face(shape, TopAbs_FACE); face.More(); face.Next())
            faces.push_back(TopoDS::Face(face.Current()));
    return faces;
}

TEST(Validity, SoundFacesPassTheCheapTest)
{
    const std::vector<TopoDS_Face> faces = SoundFaces();
    ASSERT_EQ(faces.size(), 8u);
    for (const TopoDS_Face& face : faces) {
        ASSERT_TRUE(BRepCheck_Analyzer(face).IsValid());
        EXPECT_TRUE(AlgoFix_LooksValid(face));
        EXPECT_EQ(AlgoFix_FaceFault(face), "");
    }
}

//! Planes give their edges p-curves of their own, so these faces come straight from their wires.
TEST(Validity, EveryFaultOfABoundaryIsDoubtedAndNamed)
{
    const TopoDS_Vertex corners[] = {Vertex({0, 0, 0}), Vertex({10, 0, 0}), Vertex({10, 10, 0})};
    const TopoDS_Edge overlong = Edge(new Geom_Line({10, 10, 0}, -gp::DX()), 0.0, 11.0, corners[2], corners[0]);

    const struct
    {
        const char* name;
        TopoDS_Shape face;
        const char* fault;
    } cases[] = {
        {"loop crosses itself", Flat({}, gp::DZ(), {Polygon({{0, 0, 0}, {10, 10, 0}, {10, 0, 0}, {0, 10, 0}})}),
         "the boundary of a face crosses itself"},
        {"hole crosses the outline", Flat({}, gp::DZ(), {Square(), Circle({{10, 5, 0}, -gp::DZ(), gp::DX()}, 2)}),
         "two boundaries of a face cross"},
        {"hole outside", Flat({}, gp::DZ(), {Square(), Circle({{20, 5, 0}, -gp::DZ(), gp::DX()}, 2)}),
         "a hole lies outside its face"},
        {"hole the wrong way", Flat({}, gp::DZ(), {Square(), Circle({{5, 5, 0}, gp::DZ(), gp::DX()}, 2)}),
         "a boundary runs the wrong way"},
        {"loop open", Flat({}, gp::DZ(), {Wire({Segment(corners[0], corners[1]), Segment(corners[1], corners[2])})}),
         "a boundary of a face is not closed"},
        {"vertex off its edge",
         Flat({}, gp::DZ(), {Wire({Segment(corners[0], corners[1]), Segment(corners[1], corners[2]), overlong})}),
         "a vertex lies off its edge beyond its tolerance"},
        {"sides cross beside their corner", OvershotCorner(0.035), "the boundary of a face crosses itself"},
        {"side ends on its neighbour beside the corner", EndsBesideTheCorner(),
         "the boundary of a face crosses itself"},
        {"sides cross beside their corner on the face but not in space", CrossingBesideTheCornerInSpace(),
         "the boundary of a face crosses itself"},
        {"spike within a few spans of a spline", SpikedSquare(), "the boundary of a face crosses itself"},
        {"p-curve strays away from its middle", StrayingAwayFromTheMiddle(),
         "an edge strays from its face beyond its tolerance"},
        {"edge crosses itself", LoopInALoop(), "the boundary of a face crosses itself"},
        {"vertex off its own point", VertexWithAFalsePoint(), "a vertex lies off its edge beyond its tolerance"},
        {"loop open on the face", UnclosedOnTheFace(), "a boundary of a face is not closed"},
    };
    for (const auto& [name, shape, fault] : cases) {
        const TopoDS_Face face = TopoDS::Face(shape);
        ASSERT_FALSE(BRepCheck_Analyzer(face).IsValid()) << name;
        EXPECT_FALSE(AlgoFix_LooksValid(face)) << name;
        EXPECT_EQ(AlgoFix_FaceFault(face), fault) << name;
    }
}

//! Straight edges without p-curves of their own, on planes that lie askew or are moved, where the parameters of the
//! plane run neither along the axes nor from the origin.
TEST(Validity, StraightEdgesOnAPlaneAreJudgedWhereverThePlaneLies)
{
    const gp_Dir normal(1, 2, 3);
    const gp_Ax3 frame({1, -2, 5}, normal);
    const auto at = [&](double x, double y) {
        return gp_Pnt(frame.Location().XYZ() + x * frame.XDirection().XYZ() + y * frame.YDirection().XYZ());
    };
    const auto askew = [&](const std::vector<gp_Pnt>& corners) {
        std::vector<gp_Pnt> placed;
        for (const gp_Pnt& corner : corners)
            placed.push_back(at(corner.X(), corner.Y()));
        return Polygon(placed);
    };
    const TopoDS_Vertex ends[] = {Vertex(at(0, 0)), Vertex(at(10, 0)), Vertex(at(10, 10)), Vertex(at(0, 10))};
    const TopoDS_Edge lifted = Edge(new Geom_Line(at(10, 10).Translated(0.01 * gp_Vec(normal)), -frame.XDirection()),
                                    0.0, 10.0, ends[2], ends[3]);
    gp_Trsf turn;
    turn.SetRotation({{3, 1, -2}, gp_Dir(1, -1, 2)}, 0.7);
    gp_Trsf shift;
    shift.SetTranslation({-4, 7, 2});
    const TopLoc_Location moved(shift * turn);
    const TopoDS_Shape square =
        Flat(frame.Location(), normal, {askew({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}})});
    const TopoDS_Shape wrongHole = Flat(
        frame.Location(), normal,
        {askew({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}), askew({{2, 2, 0}, {4, 2, 0}, {4, 4, 0}, {2, 4, 0}})});

    const struct
    {
        const char* name;
        TopoDS_Shape face;
        bool isValid;
    } cases[] = {
        {"askew", square, true},
        {"askew and moved", square.Moved(moved), true},
        {"hole the wrong way, moved", wrongHole.Moved(moved), false},
        {"edge off the plane",
         Flat(frame.Location(), normal,
              {Wire({Segment(ends[0], ends[1]), Segment(ends[1], ends[2]), lifted, Segment(ends[3], ends[0])})}),
         false},
    };
    for (const auto& [name, shape, isValid] : cases) {
        const TopoDS_Face face = TopoDS::Face(shape);
        ASSERT_EQ(BRepCheck_Analyzer(face).IsValid(), isValid) << name;
        EXPECT_EQ(AlgoFix_LooksValid(face), isValid) << name;
    }
}

//! The analyzer takes a straight p-curve that runs within a hair of an axis for the line along the axis through the
//! p-curve's origin, which misses the edge by about the hair times the distance from the origin and the radius: 1e-5
//! for a turn of 2e-13 100 m away on a cone of radius 500, where the p-curve itself keeps within 3e-8 of the edge.
//! Where the origin lies 705 m away from a ruling of 2, only the analyzer can tell.
TEST(Validity, AStraightPCurveFarFromItsOriginIsJudgedAsTheAnalyzerJudgesIt)
{
    const struct
    {
        double far;
        double scale;
        double turn;
        const char* fault;
        bool isSure;
    } cases[] = {
        {1e5, 100, 0.0, "", true},
        {1e5, 100, 2e-13, "an edge strays from its face beyond its tolerance", false},
        {705681, 1, 0.0, "", false},
        {705681, 1, 1e-12, "an edge strays from its face beyond its tolerance", false},
    };
    for (const auto& [far, scale, turn, fault, isSure] : cases) {
        const TopoDS_Face face = TopoDS::Face(TurnedOffItsAxis(far, scale, turn));
        EXPECT_EQ(AlgoFix_Fault(face), fault) << far << ", " << turn;
        EXPECT_EQ(AlgoFix_FaceFault(face), fault) << far << ", " << turn;
        EXPECT_EQ(AlgoFix_LooksValid(face), isSure) << far << ", " << turn;
    }
}

//! A p-curve whose derivative vanishes at its start turns there however finely it is followed.
TEST(Validity, APCurveThatStopsAtItsStartIsJudgedAllTheSame)
{
    const TopoDS_Shape face = Flat({}, gp::DZ(), {Square()});
    const TopoDS_Edge edge = TopoDS::Edge(TopExp_Explorer(face, TopAbs_EDGE).Current());
    const gp_Pnt start = BRep_Tool::Pnt(TopExp::FirstVertex(edge, true));
    const gp_Pnt end = BRep_Tool::Pnt(TopExp::LastVertex(edge, true));
    Attach(edge, face, {{start.X(), start.Y()}, {start.X(), start.Y()}, {end.X(), end.Y()}});

    EXPECT_EQ(AlgoFix_FaceFault(TopoDS::Face(face)), AlgoFix_Fault(face));
}

TEST(Validity, AShellIsClosedWhenEachEdgeBoundsTwoFacesTheOppositeWay)
{
    Shapes open = Cube({}, 2);
    open.pop_back();
    Shapes turned = Cube({}, 2);
    turned.front().Reverse();
    EXPECT_TRUE(AlgoFix_IsClosedShell(Shell(Cube({}, 2))));
    EXPECT_FALSE(AlgoFix_IsClosedShell(Shell(open)));
    EXPECT_FALSE(AlgoFix_IsClosedShell(Shell(turned)));
}

TEST(Validity, AVoidLiesInsideItsOuterShellOnlyWhereTheShellEnclosesIt)
{
    for (const bool parallel : {false, true}) {
        EXPECT_TRUE(AlgoFix_VoidsLieInside(TopoDS::Solid(LWithAVoid({1, 1, 1})), parallel));
        EXPECT_FALSE(AlgoFix_VoidsLieInside(TopoDS::Solid(VoidInTheNotch()), parallel));
        EXPECT_TRUE(AlgoFix_VoidsLieInside(TopoDS::Solid(Solid(Cube({}, 2))), parallel));
    }
    EXPECT_FALSE(BRepCheck_Analyzer(VoidInTheNotch()).IsValid());
}

TEST(Validity, AVoidFacesInwards)
{
    for (const bool parallel : {false, true}) {
        EXPECT_TRUE(AlgoFix_VoidsFaceInwards(TopoDS::Solid(LWithAVoid({1, 1, 1})), parallel));
        EXPECT_FALSE(AlgoFix_VoidsFaceInwards(TopoDS::Solid(LWithAVoid({1, 1, 1}, true)), parallel));
        EXPECT_TRUE(AlgoFix_VoidsFaceInwards(TopoDS::Solid(Solid(Cube({}, 2))), parallel));
    }
    EXPECT_FALSE(BRepCheck_Analyzer(LWithAVoid({1, 1, 1}, true)).IsValid());
    EXPECT_EQ(AlgoFix_FacesInwards(Shell(Cube({}, 2))), false);
    EXPECT_EQ(AlgoFix_FacesInwards(Shell(Cube({}, 2)).Reversed()), true);
}

TEST(Validity, ASheetIsSoundWhenItsFacesAreConnectedAndAlikeOriented)
{
    const std::vector<gp_Pnt> corners = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {2, 0, 0}, {2, 1, 0}};
    Shapes joined = Faces(corners, {{0, 1, 2, 3}, {1, 4, 5, 2}});
    const Shapes apart =
        Faces({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {3, 0, 0}, {4, 0, 0}, {4, 1, 0}}, {{0, 1, 2}, {3, 4, 5}});
    EXPECT_TRUE(AlgoFix_IsSoundSheet(Shell(joined)));
    EXPECT_FALSE(AlgoFix_IsSoundSheet(Shell(apart)));
    EXPECT_FALSE(BRepCheck_Analyzer(Shell(apart)).IsValid());
    EXPECT_EQ(AlgoFix_Fault(Shell(apart)), "the faces of a shell are not connected");
    joined.back().Reverse();
    EXPECT_FALSE(AlgoFix_IsSoundSheet(Shell(joined)));
}

//! A p-curve moved off its edge, as a projection a turn off would leave it.
void MovePCurve(const TopoDS_Face& face, const gp_Vec2d& offset)
{
    const TopoDS_Edge edge = TopoDS::Edge(TopExp_Explorer(face, TopAbs_EDGE).Current());
    double first = 0.0;
    double last = 0.0;
    const Handle(Geom2d_Curve) pcurve = BRep_Tool::CurveOnSurface(edge, face, first, last);
    const Handle(Geom2d_Curve) moved = Handle(Geom2d_Curve)::DownCast(pcurve->Translated(offset));
    BRep_Builder().UpdateEdge(edge, moved, face, BRep_Tool::Tolerance(edge));
}

TEST(Rebuild, AFaceIsRebuiltFromTheEdgesOfTheFileAndKeepsItsPlace)
{
    const TopoDS_Shape cube = Fix(Solid(Cube({}, 2))).shape;
    const TopoDS_Face face = FirstFace(cube);
    const Shapes originals = Wires(face);
    MovePCurve(face, {0.5, 0.0});
    ASSERT_FALSE(BRepCheck_Analyzer(cube).IsValid());
    ASSERT_NE(AlgoFix_FaceFault(face), "");

    const Handle(BRepTools_ReShape) history = new BRepTools_ReShape;
    AlgoFix_Rebuilder rebuilder(*history, 1e-6);
    EXPECT_TRUE(rebuilder.Rebuild(face, originals));
    EXPECT_TRUE(FirstFace(cube).IsSame(face));
    EXPECT_TRUE(BRepCheck_Analyzer(cube).IsValid());
    EXPECT_NEAR(Area(face), 4.0, 1e-9);
}

TEST(Rebuild, AFaceThatCannotBeRebuiltStaysAsItWas)
{
    const TopoDS_Face face = TopoDS::Face(
        BRepBuilderAPI_Copy(Flat({}, gp::DZ(), {Polygon({{0, 0, 0}, {10, 10, 0}, {10, 0, 0}, {0, 10, 0}})})).Shape());
    const std::string before = AlgoFix_Fault(face);

    const Handle(BRepTools_ReShape) history = new BRepTools_ReShape;
    AlgoFix_Rebuilder rebuilder(*history, 1e-6);
    EXPECT_FALSE(rebuilder.Rebuild(face, Wires(face)));
    EXPECT_EQ(AlgoFix_Fault(face), before);
    EXPECT_FALSE(rebuilder.ChangedNeighbours());
}

} // namespace

//! The repair answers for what it hands over: a face, sheet or solid that the analyzer rejects, or a face that is left
//! out, comes with a finding that says why.
TEST(FixShape, NoInvalidFaceLeavesWithoutAFinding)
{
    const TopoDS_Vertex corners[] = {Vertex({0, 0, 0}), Vertex({0, -4, 0}), Vertex({1, -4, 0}), Vertex({1, 0, 0}),
                                     Vertex({3, 0, 0})};
    // The last edge runs on past the corner at (1, 0, 0), which leaves a gap from there to its start.
    const TopoDS_Shape doubledBack = Flat({}, gp::DZ(),
                                          {Wire({Segment(corners[0], corners[1]), Segment(corners[1], corners[2]),
                                                 Segment(corners[2], corners[3]), Segment(corners[4], corners[0])})});
    const struct
    {
        TopoDS_Shape shape;
        const char* finding;
    } cases[] = {
        {Flat({}, gp::DZ(), {Polygon({{0, 0, 0}, {10, 10, 0}, {10, 0, 0}, {0, 10, 0}})}),
         "A face is invalid: the boundary of a face crosses itself"},
        {doubledBack, "A face whose boundary has a gap that no edge can close has been left out"},
        {Flat({}, gp::DZ(), {Square(), Circle({{10, 5, 0}, -gp::DZ(), gp::DX()}, 2)}),
         "A face is invalid: two boundaries of a face cross"},
        {LoopInALoop(), "A face is invalid: the boundary of a face crosses itself"},
        {VertexWithAFalsePoint(), "A face is invalid: a vertex lies off its edge beyond its tolerance"},
        {UnclosedOnTheFace(), "A face is invalid: a boundary of a face is not closed"},
        {Shell(Faces({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {3, 0, 0}, {4, 0, 0}, {4, 1, 0}}, {{0, 1, 2}, {3, 4, 5}})),
         "A sheet is invalid: the faces of a shell are not connected"},
        {VoidInTheNotch(), "A solid is invalid: a void does not lie inside its outer shell"},
    };
    for (const auto& [shape, finding] : cases) {
        const AlgoFix_Result result = Fix(shape);
        const bool isReported =
            std::find(result.findings.begin(), result.findings.end(), finding) != result.findings.end();
        const bool isValid = !result.shape.IsNull() && BRepCheck_Analyzer(result.shape).IsValid();
        EXPECT_TRUE(isValid || isReported) << finding;
    }
}

//! Sides that cross beside their corner, or one that ends on the other short of it, leave a sliver that the corner's
//! vertex is widened to cover, by as little as the analyzer accepts.
TEST(FixShape, ACornerThatItsSidesOvershootOrTouchIsCoveredByItsVertex)
{
    const struct
    {
        const char* name;
        TopoDS_Shape face;
        double least;
        double most;
    } cases[] = {
        // The sides cross at (10, 0), 0.03 * sqrt(2) from the vertex.
        {"sides cross", OvershotCorner(0.035), 0.03 * std::sqrt(2.0), 0.05},
        // The corner's tolerance covers the end already; the analyzer wants more than a tenth beyond it.
        {"side ends on its neighbour", EndsBesideTheCorner(), 3.104e-4, 1e-3},
    };
    for (const auto& [name, face, least, most] : cases) {
        const AlgoFix_Result result = Fix(face);
        ASSERT_FALSE(result.shape.IsNull()) << name;
        EXPECT_TRUE(BRepCheck_Analyzer(result.shape).IsValid()) << name;
        EXPECT_TRUE(result.findings.empty()) << name;
        double widest = 0.0;
        for (TopExp_Explorer vertex(result.shape, TopAbs_VERTEX); vertex.More(); vertex.Next())
            widest = std::max(widest, BRep_Tool::Tolerance(TopoDS::Vertex(vertex.Current())));
        EXPECT_GT(widest, least) << name;
        EXPECT_LT(widest, most) << name;
    }
}

//! The analyzer takes a crossing of p-curves beside a corner where the curve in space is at the same parameter, so the
//! vertex is widened to cover that point, not the crossing on the face, which it covers already.
TEST(FixShape, ACrossingBesideACornerIsCoveredWhereTheEdgeLiesInSpace)
{
    const TopoDS_Face face = TopoDS::Face(CrossingBesideTheCornerInSpace());
    ASSERT_FALSE(BRepCheck_Analyzer(face).IsValid());
    EXPECT_TRUE(AlgoFix_CoverCrossingsAtCorners(face));
    EXPECT_TRUE(BRepCheck_Analyzer(face).IsValid());
    TopoDS_Vertex corner;
    for (TopExp_Explorer vertex(face, TopAbs_VERTEX); vertex.More(); vertex.Next())
        if (BRep_Tool::Pnt(TopoDS::Vertex(vertex.Current())).IsEqual({10, 0, 0}, 0.0))
            corner = TopoDS::Vertex(vertex.Current());
    ASSERT_FALSE(corner.IsNull());
    EXPECT_GT(BRep_Tool::Tolerance(corner), 0.07);
    EXPECT_LT(BRep_Tool::Tolerance(corner), 0.15);
}
