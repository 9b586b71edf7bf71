/*
 * Sets a check of faces against BRepCheck_Analyzer: valid faces are changed many times over, and
 * no change that the analyzer rejects may go undoubted. Small builders make the starting faces,
 * most of which go through FixShape before use. Further tests compare a serial run with a parallel
 * one, compare the contact found for a moving hole with plain geometry, and look for anything that
 * a saved and restored face shares with its original or has lost.
 */
#include "RawShapes.hpp"

#include <AlgoFix/AlgoFix_FixShape.hpp>
#include <Base/Base_ProgressScope.hpp>
#include <Support/FaceChanges.hpp>
#include <Support/FaceSheet.hpp>
#include <Support/SampleCurves.hpp>

#include <BRepCheck_Analyzer.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>

#include <gtest/gtest.h>

#include <sstream>

using namespace orvek;
using namespace orvek::internal;
using namespace orvek::test;
using namespace raw;

namespace {

// Serial and parallel runs get this same seed, without which their figures could not be compared.
constexpr std::uint64_t kSeed = 20240611;

// Takes the first face that the explorer meets in the repaired shape, so it suits input that comes
// out as a single face.
TopoDS_Face Fixed(const TopoDS_Shape& shape)
{
    Base_ProgressStatus status;
    Base_ProgressScope progress(status);
    const TopoDS_Shape fixed = FixShape(shape, 1e-6, false, progress).shape;
    return TopoDS::Face(TopExp_Explorer(fixed, TopAbs_FACE).Current());
}

TopoDS_Shape Square(double size = 10)
{
    return Polygon({{0, 0, 0}, {size, 0, 0}, {size, size, 0}, {0, size, 0}});
}

// The corners of the square run counter-clockwise seen from +Z. The circle is reversed to run the
// other way, which makes it a hole and not a second outer loop.
TopoDS_Shape Hole(double x, double y, double radius)
{
    return Circle({{x, y, 0}, gp::DZ(), gp::DX()}, radius).Reversed();
}

//! An arch of a B-spline over a straight base, running clockwise seen from +Z.
TopoDS_Shape Arch()
{
    const TopoDS_Vertex ends[] = {Vertex({0, 0, 0}), Vertex({10, 0, 0})};
    const Handle(Geom_Curve) arch = GeomConvert::CurveToBSplineCurve(BezierArch());
    const TopoDS_Edge over = Edge(arch, arch->FirstParameter(), arch->LastParameter(), ends[0], ends[1]);
    // Seen against the normal -Z, the clockwise loop runs counter-clockwise and so bounds the area
    // inside it.
    return Flat({}, -gp::DZ(), {Wire({over, Segment(ends[1], ends[0])})});
}

// UpdateVertex raises a tolerance but does not lower it, so a figure below the one that Vertex
// sets would have no effect.
TopoDS_Vertex Loose(const gp_Pnt& point, double tolerance)
{
    const TopoDS_Vertex vertex = Vertex(point);
    BRep_Builder().UpdateVertex(vertex, tolerance);
    return vertex;
}

//! A square with tolerances that are used: its corner at (10, 0) lies off the ends of both sides there, and its top
//! side is lifted off the plane.
TopoDS_Shape LooseSquare()
{
    constexpr double kLift = 1e-5;
    // The corner lies sqrt(2e-5 ^ 2 + 1e-5 ^ 2), about 2.2e-5, from where both sides end at (10,
    // 0, 0), within its 5e-5. The two lifted corners lie 1e-5 above the ends of the upright sides,
    // within their 3e-5.
    const TopoDS_Vertex corners[] = {Vertex({0, 0, 0}), Loose({10.00002, 0.00001, 0}, 5e-5),
                                     Loose({10, 10, kLift}, 3e-5), Loose({0, 10, kLift}, 3e-5)};
    const TopoDS_Edge top = Edge(new Geom_Line({10, 10, kLift}, -gp::DX()), 0, 10, corners[2], corners[3]);
    // The edge runs 1e-5 above the plane, and this tolerance has to cover that distance.
    BRep_Builder().UpdateEdge(top, 3 * kLift);
    return Flat({}, gp::DZ(),
                {Wire({Edge(new Geom_Line({0, 0, 0}, gp::DX()), 0, 10, corners[0], corners[1]),
                       Edge(new Geom_Line({10, 0, 0}, gp::DY()), 0, 10, corners[1], corners[2]), top,
                       Edge(new Geom_Line({0, 10, 0}, -gp::DY()), 0, 10, corners[3], corners[0])})});
}

// Uses the same u and v as the cylinder of radius 5 about the Z axis.
gp_Pnt OnCylinder(double u, double v)
{
    return {5 * std::cos(u), 5 * std::sin(u), v};
}

TopoDS_Edge Arc(double v, double from, double to, const TopoDS_Vertex& start, const TopoDS_Vertex& end)
{
    // The circle starts at +X, so its parameter equals u on the cylinder, and its ends meet the
    // vertices made by OnCylinder for the same angles.
    return Edge(new Geom_Circle({{0, 0, v}, gp::DZ(), gp::DX()}, 5), from, to, start, end);
}

//! Half the side of a cylinder, u from 0 to pi and v from 0 to 4, with a window of arcs and lines in it.
TopoDS_Shape WindowInACylinder()
{
    const TopoDS_Vertex outer[] = {Vertex(OnCylinder(0, 0)), Vertex(OnCylinder(kPi, 0)), Vertex(OnCylinder(kPi, 4)),
                                   Vertex(OnCylinder(0, 4))};
    const TopoDS_Vertex inner[] = {Vertex(OnCylinder(1.2, 1.5)), Vertex(OnCylinder(1.9, 1.5)),
                                   Vertex(OnCylinder(1.9, 2.5)), Vertex(OnCylinder(1.2, 2.5))};
    // In the plane of u and v this loop runs counter-clockwise: along v = 0, up at u = pi, back
    // along v = 4, down at u = 0. An arc is made with rising u, so the one on the way back is
    // reversed.
    const Shapes around = {Arc(0, 0, kPi, outer[0], outer[1]), Segment(outer[1], outer[2]),
                           Arc(4, 0, kPi, outer[3], outer[2]).Reversed(), Segment(outer[3], outer[0])};
    // The window runs clockwise, first up at u = 1.2 and then along v = 2.5, which makes it a
    // hole.
    const Shapes window = {Segment(inner[0], inner[3]), Arc(2.5, 1.2, 1.9, inner[3], inner[2]),
                           Segment(inner[2], inner[1]), Arc(1.5, 1.2, 1.9, inner[0], inner[1]).Reversed()};
    return Face(new Geom_CylindricalSurface(gp::XOY(), 5), {Wire(around), Wire(window)});
}

TopLoc_Location Placement()
{
    gp_Trsf turn;
    turn.SetRotation({{1, 2, 3}, gp_Dir(1, -1, 2)}, 0.7);
    gp_Trsf shift;
    shift.SetTranslation({-4, 7, 2});
    // The product applies its right side first: the shape is turned about the axis through (1, 2,
    // 3) and then shifted.
    return shift * turn;
}

//! Valid faces of each kind of boundary that the changes handle: lines, circles, a B-spline, holes, a seam, a placed
//! face, a loop on a cylinder, and tolerances that are used.
std::vector<TopoDS_Face> SoundFaces()
{
    const Handle(Geom_Surface) cylinder = new Geom_CylindricalSurface(gp::XOY(), 5);
    const TopoDS_Face plate = Fixed(Flat({}, gp::DZ(), {Square(), Hole(5, 5, 2)}));
    // The thread test picks faces by their index here: 1 is the plate, 2 the square with two
    // holes, 6 the closed band of the cylinder and 8 the window. A new face belongs at the end, or
    // those indices have to follow.
    return {
        Fixed(Flat({}, gp::DZ(), {Square()})),
        plate,
        Fixed(Flat({}, gp::DZ(), {Square(), Hole(3, 5, 1.5), Hole(7, 5, 1.5)})),
        Fixed(Flat({}, gp::DZ(), {Square(), Polygon({{3, 3, 0}, {3, 7, 0}, {7, 7, 0}, {7, 3, 0}})})),
        Fixed(Flat({}, gp::DZ(), {Polygon({{0, 0, 0}, {8, 0, 0}, {3, 6, 0}})})),
        Fixed(Arch()),
        Fixed(Face(cylinder, {Circle(gp::XOY(), 5), Circle({{0, 0, 4}, gp::DZ(), gp::DX()}, 5).Reversed()})),
        TopoDS::Face(plate.Moved(Placement())),
        Fixed(WindowInACylinder()),
        TopoDS::Face(LooseSquare()),
    };
}

// Serves as the failure message and also as the measure of equality between two runs, so the order
// of the misses counts too.
std::string Listed(const FaceCheckFigures& figures)
{
    std::ostringstream text;
    text << "changed " << figures.changed << ", rejected " << figures.rejected << ", doubted " << figures.doubted
         << ", missed " << figures.missed << '\n';
    for (const FaceMiss& miss : figures.misses)
        text << "face " << miss.face << ": " << miss.description << '\n';
    return text.str();
}

TEST(FaceCheck, EveryChangedFaceThatTheAnalyzerRejectsIsDoubted)
{
    constexpr std::size_t kChanges = 3000;
    const std::vector<TopoDS_Face> faces = SoundFaces();
    // A face that is invalid from the start would be rejected whatever the change did, and the
    // figures would mean nothing.
    for (std::size_t i = 0; i < faces.size(); ++i)
        ASSERT_TRUE(BRepCheck_Analyzer(faces[i]).IsValid()) << "face " << i;

    const FaceCheckFigures figures = CheckChangedFaces({faces}, kChanges, kSeed, true);
    EXPECT_EQ(figures.missed, 0u) << Listed(figures);
    // The changes bite: a good share of them, and some of each kind, are rejected.
    EXPECT_EQ(figures.changed, kChanges);
    // At least a quarter has to be rejected, 750 of the 3000. If hardly any were, zero misses
    // would prove little.
    EXPECT_GE(4 * figures.rejected, figures.changed) << Listed(figures);
    // A total could hide a kind of change that never breaks a face, so each kind is asked for by
    // itself.
    for (const FaceChange change : kFaceChanges)
        EXPECT_GT(figures.rejectedBy[static_cast<std::size_t>(change)], 0u) << NameOf(change);
}

TEST(FaceCheck, TheFiguresDoNotDependOnTheThreads)
{
    const std::vector<TopoDS_Face> faces = SoundFaces();
    const std::vector<std::vector<TopoDS_Face>> groups = {{faces[1], faces[2]}, {faces[6]}, {faces[8]}};
    const FaceCheckFigures serial = CheckChangedFaces(groups, 200, kSeed, false);
    const FaceCheckFigures parallel = CheckChangedFaces(groups, 200, kSeed, true);
    // The text leaves out the counts by kind of change, which are compared separately below.
    EXPECT_EQ(Listed(serial), Listed(parallel));
    EXPECT_EQ(serial.rejectedBy, parallel.rejectedBy);
    EXPECT_EQ(serial.changedBy, parallel.changedBy);
}

//! The hole of radius 2 at (5, 5) in the square of side 10 touches the square after 3 to the right or down, 3 / 0.8
//! along (0.6, 0.8), 3 sqrt 2 towards a corner, and when scaled by 2.5.
TEST(FaceCheck, AMovingLoopIsFoundToTouchWhereItDoes)
{
    const FaceSheet sheet(RestoredFace(SavedFace(Fixed(Flat({}, gp::DZ(), {Square(), Hole(5, 5, 2)})))));
    std::vector<FaceStrand> strands = sheet.Strands();
    // One index runs through all loops and their uses, which relies on Strands() giving the
    // strands in that same order. The strands of the hole move and those of the outer loop stay.
    std::size_t strand = 0;
    for (const FaceLoop& loop : sheet.Loops())
        for (std::size_t i = 0; i < loop.uses.size(); ++i)
            strands[strand++].moves = !loop.isOuter;

    // Gives the diagonal direction the length 1, so that the amount of the shift is the distance
    // travelled.
    const double diagonal = std::sqrt(0.5);
    const struct
    {
        FaceMotion motion;
        // For a shift this is the distance. For a scale it is the growth beyond 1: the radius 2
        // reaches the sides at 5 with the factor 2.5, hence 1.5.
        double expected;
    } cases[] = {
        {{FaceMotion::Kind::Shift, {1, 0}, {}, nullptr}, 3.0},
        {{FaceMotion::Kind::Shift, {0, -1}, {}, nullptr}, 3.0},
        {{FaceMotion::Kind::Shift, {0.6, 0.8}, {}, nullptr}, 3.75},
        {{FaceMotion::Kind::Shift, {diagonal, diagonal}, {}, nullptr}, 3 * std::sqrt(2.0)},
        {{FaceMotion::Kind::Scale, {}, {5, 5}, nullptr}, 1.5},
    };
    for (const auto& [motion, expected] : cases) {
        const std::optional<FaceContact> contact = FindContact(strands, motion, 30, 1e-10);
        ASSERT_TRUE(contact) << expected;
        EXPECT_NEAR(contact->amount, expected, 1e-9);
    }
}

//! A deep copier of the library would give the planar edges p-curves that they lack, and a text would round corners
//! at thirds and sevenths.
TEST(FaceCheck, ACopyKeepsEveryCurveAndNumberAndSharesNothing)
{
    const TopoDS_Face face =
        TopoDS::Face(Flat({}, gp::DZ(), {Polygon({{0, 0, 0}, {10.0 / 3, 0, 0}, {1, 10.0 / 7, 0}})}));
    const TopoDS_Face copy = RestoredFace(SavedFace(face));
    ASSERT_FALSE(copy.IsNull());

    TopTools_IndexedMapOfShape originals;
    // Both maps are filled by the same walk through the shape, so equal indices mean matching
    // parts as long as the structure is the same. The comparison of the counts guards the loop
    // below.
    TopExp::MapShapes(face, originals);
    TopTools_IndexedMapOfShape copies;
    TopExp::MapShapes(copy, copies);
    ASSERT_EQ(copies.Extent(), originals.Extent());
    for (int i = 1; i <= copies.Extent(); ++i) {
        // The map finds a shape by its shared body and location whatever its orientation, so a
        // part that the copy still shared would be found even if reversed.
        EXPECT_FALSE(originals.Contains(copies(i)));
        if (copies(i).ShapeType() == TopAbs_VERTEX) {
            const gp_Pnt original = BRep_Tool::Pnt(TopoDS::Vertex(originals(i)));
            // A tolerance of 0.0 accepts only coordinates that came through without any rounding.
            EXPECT_TRUE(BRep_Tool::Pnt(TopoDS::Vertex(copies(i))).IsEqual(original, 0.0));
        }
        if (copies(i).ShapeType() != TopAbs_EDGE)
            continue;
        double first = 0.0;
        double last = 0.0;
        // For an edge on a plane without a p-curve, CurveOnSurface computes one and sets the flag
        // to false. Starting from true makes sure that the false comes from the call.
        Standard_Boolean isStored = Standard_True;
        BRep_Tool::CurveOnSurface(TopoDS::Edge(copies(i)), copy, first, last, &isStored);
        EXPECT_FALSE(isStored);
    }
}

} // namespace
