#include "RawShapes.hpp"

#include <AlgoFix/AlgoFix_FixShape.hpp>
#include <AlgoFix/AlgoFix_Projector.hpp>
#include <Base/Base_ProgressScope.hpp>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <GeomAPI_PointsToBSplineSurface.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <ShapeAnalysis_ShapeTolerance.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>

#include <gtest/gtest.h>

#include <functional>

using namespace orvek;
using namespace orvek::internal;
using namespace raw;

namespace {

using Surface = Handle(Geom_Surface);

constexpr int kTurns = 7;
constexpr double kFittedShare = 1e-4;
constexpr double kPitch = 0.75;

//! The flank of a thread: a ribbon 0.4 wide that winds seven times around the z axis from the inner radius outwards.
//! With the defaults, each turn passes about 0.67 from the next.
Handle(Geom_BSplineSurface) Flank(double scale = 1.0, double inner = 1.6, double pitch = kPitch)
{
    constexpr int kPointsPerTurn = 16;
    const int count = kTurns * kPointsPerTurn + 1;
    TColgp_Array2OfPnt points(1, count, 1, 2);
    for (int i = 1; i <= count; ++i)
        for (int j = 1; j <= 2; ++j) {
            const double angle = 2 * kPi * (i - 1) / kPointsPerTurn;
            const double radius = j == 1 ? inner : inner + 0.4;
            const double z = pitch * angle / (2 * kPi) + 0.5 * (radius - inner);
            points(i, j) = gp_Pnt(radius * std::cos(angle), radius * std::sin(angle), z).XYZ() * scale;
        }
    GeomAPI_PointsToBSplineSurface fit;
    fit.Interpolate(points);
    return fit.Surface();
}

//! A face on the whole of a flank, bounded by its two helices and two short radial lines.
TopoDS_Shape ThreadFace(const Surface& flank)
{
    double u1, u2, v1, v2;
    flank->Bounds(u1, u2, v1, v2);
    const TopoDS_Vertex corners[] = {Vertex(flank->Value(u1, v1)), Vertex(flank->Value(u2, v1)),
                                     Vertex(flank->Value(u2, v2)), Vertex(flank->Value(u1, v2))};
    // The loop starts at a radial line, which is projected without any guess.
    return Face(flank, {Wire({Segment(corners[3], corners[0]), Edge(flank->VIso(v1), u1, u2, corners[0], corners[1]),
                              Segment(corners[1], corners[2]),
                              Edge(flank->VIso(v2), u1, u2, corners[3], corners[2]).Reversed()})});
}

//! The area of the whole surface, with the boundary that Open CASCADE makes for it.
double SurfaceArea(const Surface& surface)
{
    GProp_GProps properties;
    BRepGProp::SurfaceProperties(BRepBuilderAPI_MakeFace(surface, kTolerance).Face(), properties, 1e-8);
    return properties.Mass();
}

//! A NURBS can of radius 5 and height 10, times the scale.
TopoDS_Shape Can(double scale)
{
    const Surface side = Nurbs(new Geom_RectangularTrimmedSurface(new Geom_CylindricalSurface(gp::XOY(), 5 * scale),
                                                                  -scale, 11 * scale, false));
    const TopoDS_Shape bottom = Circle(gp::XOY(), 5 * scale, 1);
    const TopoDS_Shape top = Circle({{0, 0, 10 * scale}, gp::DZ(), gp::DX()}, 5 * scale, 4);
    return Solid({Face(side, {top.Reversed(), bottom}), Flat({0, 0, 0}, -gp::DZ(), {bottom.Reversed()}),
                  Flat({0, 0, 10 * scale}, gp::DZ(), {top})});
}

//! A NURBS cone of radius 5 and height 10, times the scale, whose surface stops a hair short of the apex.
TopoDS_Shape BluntCone(double scale)
{
    const Surface side = Nurbs(new Geom_RectangularTrimmedSurface(
        new Geom_ConicalSurface(gp::XOY(), -std::atan(0.5), 5 * scale), 0.0, 11.17 * scale, false));
    const TopoDS_Shape base = Circle(gp::XOY(), 5 * scale, 1);
    return Solid({Face(side, {base, VertexLoop({0, 0, 10 * scale})}), Flat({0, 0, 0}, -gp::DZ(), {base.Reversed()})});
}

//! A NURBS ball of radius 5, times the scale, whose boundary is only the vertex at its north pole.
TopoDS_Shape Ball(double scale)
{
    return Solid({Face(Nurbs(new Geom_SphericalSurface(gp::XOY(), 5 * scale)), {VertexLoop({0, 0, 5 * scale})})});
}

AlgoFix_Result Fix(const TopoDS_Shape& shape, double tolerance)
{
    Base_ProgressStatus status;
    Base_ProgressScope progress(status);
    return FixShape(shape, tolerance, false, progress);
}

int CountEdges(const TopoDS_Shape& shape)
{
    TopTools_IndexedMapOfShape edges;
    TopExp::MapShapes(shape, TopAbs_EDGE, edges);
    return edges.Extent();
}

} // namespace

TEST(Projector, FindsTheTurnThatAPointIsOn)
{
    // Newton's method from a turn away ends on that turn, 0.67 from the point. An offset surface has no knots to place
    // seeds by, and on the wide fine thread even seeds by the surface's turning lie farther apart than the turns.
    const Surface surfaces[] = {Flank(), new Geom_OffsetSurface(Flank(), 0.01),
                                new Geom_OffsetSurface(Flank(1.0, 20.0, 0.5), 0.01)};
    for (const Surface& geometry : surfaces) {
        SCOPED_TRACE(geometry->DynamicType()->Name());
        AlgoFix_Surface surface(geometry, {}, 1e-6);
        AlgoFix_Projector projector(surface);
        double u1, u2, v1, v2;
        geometry->Bounds(u1, u2, v1, v2);
        const double turn = (u2 - u1) / kTurns;
        for (double u = u1 + 0.01 * turn; u < u2; u += 0.29 * turn)
            for (const double v : {v1, std::lerp(v1, v2, 0.7), v2}) {
                const gp_Pnt point = geometry->Value(u, v);
                const std::optional<gp_XY> guesses[] = {std::nullopt, gp_XY(std::min(u + turn, u2), v),
                                                        gp_XY(std::max(u - turn, u1), v)};
                for (const auto& guess : guesses)
                    EXPECT_LT(projector.Find(point, guess, 1e-6).distance, 1e-6) << "at " << u << ", " << v;
            }
    }
}

TEST(Projector, GivesTheFootInThePeriodOfTheGuess)
{
    const Surface cylinder = new Geom_CylindricalSurface(gp::XOY(), 5);
    const Surface plane = new Geom_Plane(gp::XOY());
    const struct
    {
        const char* name;
        Surface surface;
        gp_Pnt point;
        gp_XY guess, uv;
        double distance;
    } cases[] = {
        {"on a cylinder", cylinder, {0, 5, 3}, {2 * kPi + 1, 0}, {2.5 * kPi, 3}, 0},
        {"off a cylinder", cylinder, {0, -7, 3}, {-0.5, 2}, {-0.5 * kPi, 3}, 2},
        {"inside a cylinder, a period back", cylinder, {4, 0, -1}, {-2 * kPi, 0}, {-2 * kPi, -1}, 1},
        {"off a plane", plane, {1, 2, 3}, {9, 9}, {1, 2}, 3},
        {"off a NURBS cylinder",
         Nurbs(new Geom_RectangularTrimmedSurface(cylinder, 0.0, 10.0, false)),
         {0, 7, 3},
         {1.5, 2},
         {0.5 * kPi, 3},
         2},
    };
    for (const auto& one : cases) {
        AlgoFix_Surface surface(one.surface, {}, 1e-6);
        AlgoFix_Projector projector(surface);
        // Newton's method stops once its step is small beside the distance, which it then knows to second order.
        const double accuracy = 1e-7 + 1e-4 * one.distance;
        for (const AlgoFix_Foot& foot :
             {projector.Near(one.point, one.guess), projector.Find(one.point, one.guess, 0)}) {
            EXPECT_NEAR(foot.distance, one.distance, accuracy) << one.name;
            EXPECT_NEAR(foot.point.Distance(one.point), one.distance, accuracy) << one.name;
            if (surface.IsElementary()) {
                EXPECT_TRUE(foot.uv.IsEqual(one.uv, 1e-9)) << one.name << ": " << foot.uv.X() << ", " << foot.uv.Y();
            }
        }
    }
}

TEST(FixShape, ThreadsKeepToTheirTurn)
{
    const Surface flanks[] = {Flank(), new Geom_OffsetSurface(Flank(), 0.01)};
    for (const Surface& flank : flanks) {
        SCOPED_TRACE(flank->DynamicType()->Name());
        const AlgoFix_Result result = Fix(ThreadFace(flank), 1e-6);
        EXPECT_EQ(result.findings, std::vector<std::string>());
        EXPECT_TRUE(BRepCheck_Analyzer(result.shape).IsValid());
        EXPECT_EQ(CountEdges(result.shape), 4);
        EXPECT_NEAR(Measure(result.shape), SurfaceArea(flank), 1e-4 * SurfaceArea(flank));
        EXPECT_LT(ShapeAnalysis_ShapeTolerance().Tolerance(result.shape, 1), 1e-3);
    }
}

TEST(FixShape, ShortSidesAreEdgesNotPoles)
{
    // A wall of raised lettering: 1e-4 high, ten times the uncertainty, on a NURBS surface that ends where the wall
    // does. Taken for collapsed sides, its short edges would be cut up and joined by degenerated ones.
    for (const double height : {1e-4, 1e-3}) {
        const Surface wall =
            Nurbs(new Geom_RectangularTrimmedSurface(new Geom_Plane(gp::ZOX()), 0.0, height, 0.0, 1.0));
        const TopoDS_Vertex corners[] = {Vertex({0, 0, 0}), Vertex({0, 0, height}), Vertex({1, 0, height}),
                                         Vertex({1, 0, 0})};
        const TopoDS_Shape face =
            Face(wall, {Wire({Segment(corners[0], corners[1]), Segment(corners[1], corners[2]),
                              Segment(corners[2], corners[3]), Segment(corners[3], corners[0])})});
        const AlgoFix_Result result = Fix(face, 1e-5);
        EXPECT_EQ(result.findings, std::vector<std::string>()) << height;
        EXPECT_TRUE(BRepCheck_Analyzer(result.shape).IsValid()) << height;
        EXPECT_EQ(CountEdges(result.shape), 4) << height;
        EXPECT_NEAR(Measure(result.shape), height, 1e-6 * height);
        EXPECT_LT(ShapeAnalysis_ShapeTolerance().Tolerance(result.shape, 1), 1e-6) << height;
    }
}

//! The same models in micrometres, millimetres and tens of metres, each with an uncertainty that scales with it,
//! come out alike: valid, with measures that scale, and tolerances within the share of the model to which p-curves
//! are fitted (over the smallest tolerance that Open CASCADE resolves).
TEST(FixShape, RepairIsScaleFree)
{
    const struct
    {
        const char* name;
        std::function<TopoDS_Shape(double)> make;
        double measure; //!< at scale 1
        int dimension;
        double size; //!< at scale 1
        double share = kFittedShare;
    } models[] = {
        {"thread", [](double scale) { return ThreadFace(Flank(scale)); }, SurfaceArea(Flank()), 2, 6},
        {"can", Can, 250 * kPi, 3, 10},
        {"ball", Ball, 500 * kPi / 3, 3, 10},
        // The vertex at the apex must reach the edge of the tip, 0.0045 away.
        {"blunt cone", BluntCone, 250 * kPi / 3, 3, 10, 2e-3},
    };
    for (const auto& model : models)
        for (const double scale : {1e-3, 1.0, 1e4}) {
            SCOPED_TRACE(testing::Message() << model.name << " at " << scale);
            const AlgoFix_Result result = Fix(model.make(scale), 1e-6 * scale);
            ASSERT_FALSE(result.shape.IsNull());
            EXPECT_EQ(result.findings, std::vector<std::string>());
            EXPECT_TRUE(BRepCheck_Analyzer(result.shape).IsValid());
            const double expected = model.measure * std::pow(scale, model.dimension);
            EXPECT_NEAR(Measure(result.shape), expected, 1e-4 * expected);
            EXPECT_LE(ShapeAnalysis_ShapeTolerance().Tolerance(result.shape, 1),
                      Precision::Confusion() + model.share * model.size * scale);
        }
}
