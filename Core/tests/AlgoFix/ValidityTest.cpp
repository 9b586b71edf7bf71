#include "RawShapes.hpp"

#include <AlgoFix/AlgoFix_FixShape.hpp>
#include <AlgoFix/AlgoFix_Rebuild.hpp>
#include <AlgoFix/AlgoFix_Validity.hpp>
#include <Base/Base_ProgressScope.hpp>

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Iterator.hxx>

#include <gtest/gtest.h>

#include <algorithm>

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

//! The repair answers for what it hands over: a face that the analyzer rejects, or that is left out, comes with a
//! finding that says why.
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
    };
    for (const auto& [shape, finding] : cases) {
        const AlgoFix_Result result = Fix(shape);
        const bool isReported =
            std::find(result.findings.begin(), result.findings.end(), finding) != result.findings.end();
        const bool isValid = !result.shape.IsNull() && BRepCheck_Analyzer(result.shape).IsValid();
        EXPECT_TRUE(isValid || isReported) << finding;
    }
}
