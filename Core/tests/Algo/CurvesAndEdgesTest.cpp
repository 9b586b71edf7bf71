/*
 * Checks how an edge is built on a curve between two vertices, how a B-spline is made from untidy
 * knots and poles, and how a 2D curve is scaled and mirrored. Each test walks a table of inputs
 * and compares the result with figures known from plain geometry, such as arc lengths on a circle
 * of radius 1. The edge tests share one helper for their vertices, whose tolerance is the starting
 * point of the tolerance check.
 */
#include <Algo/Algo_Edge.hpp>
#include <Algo/Algo_MakeBSplineHelper.hpp>
#include <BaseGGeom/BaseGGeom_ParametricTransformer.hpp>

#include <BRepAdaptor_Curve.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Hyperbola.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_OffsetCurve.hxx>
#include <Geom2d_Parabola.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <GeomConvert.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TopExp.hxx>
#include <gp.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace orvek::internal {
namespace {

// The tolerance of 1e-7 is also the default in the case table below, so a vertex that already lies
// on its curve is expected to keep it.
TopoDS_Vertex MakeVertex(const gp_Pnt& point)
{
    TopoDS_Vertex vertex;
    BRep_Builder().MakeVertex(vertex, point, 1e-7);
    return vertex;
}

TEST(MakeEdge, LeadsFromTheFirstVertexToTheSecond)
{
    const Handle(Geom_Curve) line = new Geom_Line(gp::OX());
    const Handle(Geom_Curve) circle = new Geom_Circle(gp::XOY(), 1.0);
    const Handle(Geom_Curve) quarter = new Geom_TrimmedCurve(circle, 0.0, M_PI / 2);
    const Handle(Geom_BSplineCurve) spline = GeomConvert::CurveToBSplineCurve(circle);
    // The spline still closes in space, but its parameters now end at (1, 0, 0). A piece that
    // crosses this point can no longer be had by running on past the last parameter.
    spline->SetNotPeriodic();
    const Handle(Geom_Curve) ring = spline.get();
    const gp_Pnt east(1, 0, 0), north(0, 1, 0), west(-1, 0, 0), south(0, -1, 0);

    const struct
    {
        const char* name;
        Handle(Geom_Curve) curve;
        gp_Pnt from, to;
        // On a circle the flag picks the arc: from (1, 0, 0) to (0, 1, 0) it is pi / 2 long along
        // the curve and 3 pi / 2 against it. On a line there is one way only, so with a wrong flag
        // the order of the vertices is expected to win.
        bool reversed;
        // The tolerance is the one expected of the start vertex afterwards. It differs from the
        // default only where that vertex lies off the curve, by 0.01 or 0.001.
        double length, tolerance = 1e-7;
    } cases[] = {
        {"line", line, west, east, false, 2},
        {"line, against", line, east, west, true, 2},
        {"line, wrong flag", line, east, west, false, 2},
        {"line, vertex beside it", line, {-1, 0.01, 0}, east, false, 2, 0.01},
        {"line, no length", line, east, east, false, 0},
        {"arc", circle, east, north, false, M_PI / 2},
        {"arc, against", circle, east, north, true, 3 * M_PI / 2},
        {"arc across the origin", circle, south, north, false, M_PI},
        {"whole circle", circle, north, north, false, 2 * M_PI},
        {"trimmed circle", quarter, north, east, true, M_PI / 2},
        {"closed spline, inside", ring, north, south, false, M_PI},
        {"closed spline, up to the origin", ring, south, east, false, M_PI / 2},
        {"closed spline, from beside the origin", ring, {1.001, 0, 0}, north, false, M_PI / 2, 0.001},
        {"closed spline, across the origin", ring, south, west, false, 3 * M_PI / 2},
        {"closed spline, whole", ring, east, east, true, 2 * M_PI},
        {"closed spline, whole from elsewhere", ring, west, west, false, 2 * M_PI},
    };
    for (const auto& [name, curve, from, to, reversed, length, tolerance] : cases) {
        SCOPED_TRACE(name);
        const TopoDS_Vertex start = MakeVertex(from);
        // A closed edge needs one vertex used twice, not two vertices in one place. The comparison
        // with 0.0 accepts exactly equal points only, so a near miss still gives two vertices.
        const TopoDS_Vertex end = from.IsEqual(to, 0.0) ? start : MakeVertex(to);
        const TopoDS_Edge edge = Algo_Edge::MakeEdge(curve, {start, end}, reversed);
        ASSERT_FALSE(edge.IsNull());

        EXPECT_TRUE(BRepCheck_Analyzer(edge).IsValid());
        // The second argument takes the orientation of the edge into account; without it, an edge
        // that runs against its curve would report its vertices swapped.
        EXPECT_TRUE(TopExp::FirstVertex(edge, true).IsSame(start));
        EXPECT_TRUE(TopExp::LastVertex(edge, true).IsSame(end));
        EXPECT_NEAR(GCPnts_AbscissaPoint::Length(BRepAdaptor_Curve(edge), 1e-9), length, 1e-6);
        // The vertex has to grow as far as its distance from the curve and no more than one
        // percent further.
        EXPECT_NEAR(BRep_Tool::Tolerance(start), tolerance, 0.01 * tolerance);
    }
}

//! A line whose point lies a thousand kilometres from its edge gives way to one that starts at the edge; one whose
//! point lies near is kept.
TEST(MakeEdge, GivesALineFarFromItsPointAnOriginAtTheEdge)
{
    const gp_Pnt from(3, 4, 0);
    const gp_Pnt to(3, 4, 2);
    for (const double far : {0.0, 1.5, 1e9}) {
        for (const bool reversed : {false, true}) {
            SCOPED_TRACE(far);
            // The line runs up through `from`, which has the parameter `far` on it, and `to` has
            // `far` + 2. With 1.5 the edge keeps the range 1.5 to 3.5; with 1e9 a new line with
            // the range 0 to 2 is expected.
            const Handle(Geom_Curve) line = new Geom_Line(from.Translated({0, 0, -far}), gp::DZ());
            const TopoDS_Vertex start = MakeVertex(reversed ? to : from);
            const TopoDS_Vertex end = MakeVertex(reversed ? from : to);
            const TopoDS_Edge edge = Algo_Edge::MakeEdge(line, {start, end}, reversed);
            ASSERT_FALSE(edge.IsNull());
            double first = 0.0;
            double last = 0.0;
            const Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, first, last);
            // Handles compare by identity, so a near line has to be the very same object and not
            // an equal copy.
            EXPECT_EQ(curve == line, far < 1e3);
            // Near 1e9, neighbouring doubles are about 1e-7 apart, so the range could not be held
            // to 1e-12 on the far line.
            EXPECT_NEAR(first, far < 1e3 ? far : 0.0, 1e-12);
            EXPECT_NEAR(last - first, 2.0, 1e-12);
            EXPECT_TRUE(curve->Value(first).IsEqual(from, 1e-12));
            EXPECT_TRUE(BRepCheck_Analyzer(edge).IsValid());
        }
    }
}

TEST(MakeBSpline, MendsHarmlessFlawsWithoutChangingTheShape)
{
    const gp_Pnt a(0, 0, 0), b(1, 1, 0), c(2, 0, 0), unused(9, 9, 9);
    const struct
    {
        const char* name;
        Base_Vector<gp_Pnt> poles;
        Base_Vector<double> knots;
        Base_Vector<int> multiplicities;
    } cases[] = {
        {"repeated knots", {a, b, c}, {0, 0, 1, 2, 2}, {1, 1, 1, 1, 1}},
        {"excess at the ends", {unused, a, b, c, unused}, {0, 1, 2}, {3, 1, 3}},
        {"repeated pole", {a, b, unused, b, c}, {0, 1, 2}, {2, 3, 2}},
        {"unclamped", {a, b, c}, {-1, 0, 1, 2, 3}, {1, 1, 1, 1, 1}},
        {"periodic", {a, b, c}, {0, 1, 2, 3}, {1, 1, 1, 1}},
    };
    for (const auto& [name, poles, knots, multiplicities] : cases) {
        Base_String error;
        const auto curve = Algo_MakeBSplineHelper::MakeBSpline(1, poles, nullptr, knots, multiplicities, 1e-5, &error);
        ASSERT_TRUE(curve) << name << ": " << error;
        // All cases describe one polyline of degree 1: a at parameter 0, b at 1, c at 2. So 0.5 is
        // halfway from a to b and 1.5 halfway from b to c, and the pole at (9, 9, 9) must not pull
        // on either.
        EXPECT_LT(curve->Value(0.5).Distance({0.5, 0.5, 0}), 1e-12) << name;
        EXPECT_LT(curve->Value(1.5).Distance({1.5, 0.5, 0}), 1e-12) << name;
    }
}

TEST(TransformPCurve, MapsEveryPointOfACopy)
{
    // The frame is turned, lies off the origin and runs clockwise, so a transformation that loses
    // any of these shows in the points.
    const gp_Ax22d frame(gp_Pnt2d(1, 2), gp_Dir2d(3, 4), false);
    const Handle(Geom2d_Curve) ellipse = new Geom2d_Ellipse(frame, 3, 2);
    const Handle(Geom2d_Curve) curves[] = {
        new Geom2d_Line(frame.XAxis()),
        new Geom2d_Circle(frame, 2),
        ellipse,
        new Geom2d_Hyperbola(frame, 2, 3),
        new Geom2d_Parabola(frame, 2),
        new Geom2d_TrimmedCurve(ellipse, -1, 2, true, false),
        new Geom2d_OffsetCurve(ellipse, 0.5),
        Algo_MakeBSplineHelper::MakeBSpline(2, Base_Vector<gp_Pnt2d>{{0, 0}, {1, 2}, {3, 1}}, nullptr, {-1, 2}, {3, 3},
                                            0, nullptr)
            .get(),
    };
    gp_Trsf2d mirror;
    mirror.SetMirror(gp_Ax2d(gp_Pnt2d(0, 1), gp::DX2d()));

    // The scales 0.1 and 25.4 stretch unevenly, which makes an ellipse of a circle; 25.4 in both
    // directions keeps the kind of each curve.
    for (const double uScale : {0.1, 25.4}) {
        BaseGGeom_ParametricTransformer transformer;
        transformer.SetScales(uScale, 25.4);
        transformer.SetTransformation(mirror);
        for (const Handle(Geom2d_Curve) & source : curves) {
            SCOPED_TRACE(source->DynamicType()->Name());
            Handle(Geom2d_Curve) image = source;
            // This range lies inside that of the bounded curves, which runs from -1 to 2.
            double first = -0.5, last = 1.5;
            transformer.TransformPCurve(image, first, last);
            // The sources serve again for the second scale and as the reference below, so a change
            // in place would spoil both.
            ASSERT_TRUE(image && image != source);

            for (const double share : {0.0, 0.3, 1.0}) {
                const gp_Pnt2d point = source->Value(std::lerp(-0.5, 1.5, share));
                // The scales act first, then the mirror at y = 1, which sends y to 2 - y. With the
                // scale 0.1, the point (1, 2) goes to (0.1, 2 - 50.8), that is (0.1, -48.8).
                const gp_Pnt2d expected(point.X() * uScale, 2 - point.Y() * 25.4);
                // Points are matched by their share of the range, since the range may change with
                // the curve: the parameter of a line, for one, is a length.
                EXPECT_LT(image->Value(std::lerp(first, last, share)).Distance(expected), 1e-6);
            }
        }
    }
}

} // namespace
} // namespace orvek::internal
