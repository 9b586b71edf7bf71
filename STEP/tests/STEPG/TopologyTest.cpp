/*
 * Converts small B-reps, faces, curves and sets from STEP text to shapes and checks validity,
 * area, volume, structure and messages. Records are written by hand or through BRepText, which
 * numbers them and shares vertices and edges; Conversion parses them, and its Shape() gives the
 * result for #1 unless told another number. Where a test measures a shape, Repaired runs it
 * through FixShape first, and the expected figures follow from plain geometry. BRepText numbers
 * from 101 on, so that lower numbers stay free for the root and for fixed records.
 */
#include "Conversion.hpp"

#include <AlgoFix/AlgoFix_FixShape.hpp>
#include <Base/Base_Parallel.hpp>
#include <Base/Base_ProgressScope.hpp>

#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>

#include <functional>
#include <map>

namespace orvek::test {
namespace {

//! Writes the records of a small B-rep. Each function returns a reference to what it made.
class BRepText
{
public:
    using Ref = std::string;

    // The number is taken once the arguments have been built, so nested calls have already written
    // the records that this one refers to. The order in which operands of + are evaluated may
    // change the numbers, but not what they refer to.
    Ref Add(const std::string& record)
    {
        const Ref name = "#" + std::to_string(++myLast);
        records += name + "=" + record + ";\n";
        return name;
    }

    Ref Point(const gp_XYZ& point) { return Add("CARTESIAN_POINT(''," + Triple(point) + ")"); }
    Ref Direction(const gp_XYZ& direction) { return Add("DIRECTION(''," + Triple(direction) + ")"); }
    Ref Frame(const gp_XYZ& origin, const gp_XYZ& z)
    {
        return Add("AXIS2_PLACEMENT_3D(''," + Point(origin) + "," + Direction(z) + ",$)");
    }

    // One record per position: edges that meet at a point refer to the same vertex, which is what
    // makes their faces connect.
    Ref Vertex(const gp_XYZ& point)
    {
        return Shared(Triple(point), [&] { return Add("VERTEX_POINT(''," + Point(point) + ")"); });
    }

    // Writes a new edge at each call; sharing an edge is up to the caller, who keeps the reference
    // or goes through Polygon.
    Ref Edge(const gp_XYZ& from, const gp_XYZ& to, const Ref& curve)
    {
        return Add("EDGE_CURVE(''," + Vertex(from) + "," + Vertex(to) + "," + curve + ",.T.)");
    }

    // A closed edge with one vertex at both ends. The radius is the distance from start to centre,
    // so start must lie in the plane of the circle. From (3,4,0) about (3,0,0) it is 4.
    Ref Circle(const gp_XYZ& centre, const gp_XYZ& normal, const gp_XYZ& start)
    {
        return Edge(start, start,
                    Add("CIRCLE(''," + Frame(centre, normal) + "," + std::to_string((start - centre).Modulus()) + ")"));
    }

    Ref Use(const Ref& edge, bool forward) { return Add("ORIENTED_EDGE('',*,*," + edge + "," + Flag(forward) + ")"); }
    Ref Bound(const std::string& uses, bool forward = true)
    {
        return Add("FACE_BOUND(''," + Add("EDGE_LOOP('',(" + uses + "))") + "," + Flag(forward) + ")");
    }
    // The edge is used forwards and the flag of the bound gives the direction, so both kinds of
    // flag are exercised by the tests.
    Ref Ring(const Ref& edge, bool forward) { return Bound(Use(edge, true), forward); }
    // A bound that is a single point, for the tip of a cone or the pole of a sphere.
    Ref Apex(const gp_XYZ& point)
    {
        return Add("FACE_BOUND(''," + Add("VERTEX_LOOP(''," + Vertex(point) + ")") + ",.T.)");
    }

    //! Straight edges, each shared with the polygon that runs the other way.
    Ref Polygon(const std::vector<gp_XYZ>& corners)
    {
        std::string uses;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            gp_XYZ from = corners[i], to = corners[(i + 1) % corners.size()];
            // Both neighbours must arrive at the same key, so the end whose text sorts first
            // becomes the start. The order need not be numeric, just the same from both sides. The
            // face that runs the other way uses the edge with .F.
            const bool forward = Triple(from) < Triple(to);
            if (!forward)
                std::swap(from, to);
            // Two joined triples cannot collide with the key of a vertex, which is one triple.
            const Ref edge = Shared(Triple(from) + Triple(to), [&] {
                return Edge(
                    from, to,
                    Add("LINE(''," + Point(from) + "," + Add("VECTOR(''," + Direction(to - from) + ",1.)") + ")"));
            });
            uses += (i ? "," : "") + Use(edge, forward);
        }
        return Bound(uses);
    }

    // The bounds are references to records already written, whereas the surface is record text
    // that gets its number here.
    Ref Face(const std::string& bounds, const std::string& surface, bool sameSense = true)
    {
        return Add("ADVANCED_FACE('',(" + bounds + ")," + Add(surface) + "," + Flag(sameSense) + ")");
    }
    // One flag turns both the ring and the face, so the boundary keeps running the right way round
    // the face normal. The bottom of a cylinder takes false to look down from a plane that faces
    // up.
    Ref Disc(const Ref& circle, const gp_XYZ& centre, const gp_XYZ& normal, bool sameSense)
    {
        return Face(Ring(circle, sameSense), "PLANE(''," + Frame(centre, normal) + ")", sameSense);
    }

    //! The faces of the cube from -3 to 3, the top one on the given surface if there is one.
    std::string Cube(const std::string& top = {})
    {
        const gp_XYZ axes[] = {{3, 0, 0}, {0, 3, 0}, {0, 0, 3}};
        std::string faces;
        for (int i = 0; i < 6; ++i) {
            const double side = i % 2 ? 1 : -1;
            // n is the outward normal, and u and v are chosen so that u x v points along n on both
            // sides; that is why u changes sign with side and v does not. The corners then run
            // counterclockwise seen from outside.
            const gp_XYZ n = axes[i / 2] * side, u = axes[(i / 2 + 1) % 3] * side, v = axes[(i / 2 + 2) % 3];
            // Face 5 is the one at z = 3. A surface put there has to contain the four straight
            // edges of the cube at that height, because the neighbouring faces share them.
            const std::string surface = i == 5 && !top.empty() ? top : "PLANE(''," + Frame(n, n) + ")";
            faces += (i ? "," : "") + Face(Polygon({n - u - v, n + u - v, n + u + v, n - u + v}), surface);
        }
        return faces;
    }

    Ref Shell(const std::string& faces) { return Add("CLOSED_SHELL('',(" + faces + "))"); }
    // Returns the record text without adding it, so that the caller can give the solid the number
    // #1.
    std::string Solid(const std::string& faces) { return "MANIFOLD_SOLID_BREP(''," + Shell(faces) + ")"; }

    std::string records;

private:
    static std::string Flag(bool value) { return value ? ".T." : ".F."; }
    static std::string Triple(const gp_XYZ& p)
    {
        // Adding 0.0 turns -0.0 into 0.0. Otherwise a corner reached by a multiplication with -1
        // would print as -0.000000 and get a second vertex.
        return "(" + std::to_string(p.X() + 0.0) + "," + std::to_string(p.Y() + 0.0) + "," +
               std::to_string(p.Z() + 0.0) + ")";
    }

    // Looks up a record by key and makes it on first use.
    Ref Shared(const std::string& key, const std::function<Ref()>& make)
    {
        // make may call Shared again, as an edge does for its vertices. The reference stays valid
        // because inserting into a std::map does not move its elements.
        Ref& known = myShared[key];
        return known.empty() ? known = make() : known;
    }

    // Raised before use, so the first record is #101.
    int myLast = 100;
    std::map<std::string, Ref> myShared;
};

const gp_XYZ kOrigin(0, 0, 0), kX(1, 0, 0), kZ(0, 0, 1);

std::string Cylinder(BRepText& b, double)
{
    // The rims start a quarter turn apart, so no straight line on the cylinder joins their
    // vertices.
    const auto bottom = b.Circle(kOrigin, kZ, {2, 0, 0}), top = b.Circle({0, 0, 5}, kZ, {0, 2, 5});
    return b.Solid(b.Face(b.Ring(bottom, true) + "," + b.Ring(top, false), "CYLINDRICAL_SURFACE('',#94,2.)") + "," +
                   b.Disc(bottom, kOrigin, kZ, false) + "," + b.Disc(top, {0, 0, 5}, kZ, true));
}

std::string Cone(BRepText& b, double angleUnit)
{
    const auto rim = b.Circle(kOrigin, kZ, {2, 0, 0});
    // The file states its angles in its own unit, so the same 45 degrees are written as pi/4 or as
    // 45. With a radius of 2 at the rim, that puts the tip 2 below it, at (0,0,-2).
    const std::string angle = angleUnit == 1.0 ? "0.78539816339744828" : "45.";
    return b.Solid(b.Face(b.Ring(rim, false) + "," + b.Apex({0, 0, -2}), "CONICAL_SURFACE('',#94,2.," + angle + ")") +
                   "," + b.Disc(rim, kOrigin, kZ, true));
}

std::string Sphere(BRepText& b, double)
{
    // The only bound is the pole, so the face covers the whole sphere.
    return b.Solid(b.Face(b.Apex({0, 0, 2}), "SPHERICAL_SURFACE('',#94,2.)"));
}

std::string Torus(BRepText& b, double)
{
    // No bounds at all: the surface closes on itself in both directions.
    return b.Solid(b.Face("", "TOROIDAL_SURFACE('',#94,5.,2.)"));
}

//! A sphere of radius 5 that has lost what lies beyond x = 3.
std::string LargeCap(BRepText& b, double)
{
    // The radius is 4, since 3, 4 and 5 form a right triangle. The rim divides the sphere into two
    // caps, and the direction of the ring decides that the larger one is kept.
    const auto rim = b.Circle({3, 0, 0}, kX, {3, 4, 0});
    return b.Solid(b.Face(b.Ring(rim, false), "SPHERICAL_SURFACE('',#94,5.)") + "," + b.Disc(rim, {3, 0, 0}, kX, true));
}

//! The cube with the middle pole of its biquadratic top raised by 2, which adds a ninth of that on average.
std::string Cushion(BRepText& b, double)
{
    // Rows go along X and poles within a row along Y, which makes the surface normal point up and
    // out of the cube. The outer poles stay at height 3, so the border still coincides with the
    // shared edges.
    std::string rows;
    for (const double x : {-3, 0, 3})
        rows += (x < 0 ? "(" : ",(") + b.Point({x, -3, 3}) + "," + b.Point({x, 0, x == 0 ? 5.0 : 3.0}) + "," +
                b.Point({x, 3, 3}) + ")";
    return b.Solid(b.Cube("BEZIER_SURFACE('',2,2,(" + rows + "),.UNSPECIFIED.,.F.,.F.,.F.)"));
}

std::string HollowCube(BRepText& b, double)
{
    // The sphere is written with its normal outwards, and the .F. of the oriented shell turns it
    // to bound a cavity.
    const auto hollow =
        b.Add("ORIENTED_CLOSED_SHELL('',*," + b.Shell(b.Face("", "SPHERICAL_SURFACE('',#94,2.)")) + ",.F.)");
    return "BREP_WITH_VOIDS(''," + b.Shell(b.Cube()) + ",(" + hollow + "))";
}

// The progress scope is there because FixShape asks for one; nobody reads the status.
TopoDS_Shape Repaired(const TopoDS_Shape& shape, bool parallel = false)
{
    Base_ProgressStatus status;
    Base_ProgressScope scope(status);
    return FixShape(shape, 1e-7, parallel, scope).shape;
}

double Area(const TopoDS_Shape& shape)
{
    GProp_GProps properties;
    BRepGProp::SurfaceProperties(shape, properties, 1e-9);
    return properties.Mass();
}

int Count(const TopoDS_Shape& shape, TopAbs_ShapeEnum type)
{
    // The map ignores orientation and holds a shared subshape once, so the count tells whether
    // neighbours really share their vertices and edges.
    TopTools_IndexedMapOfShape found;
    TopExp::MapShapes(shape, type, found);
    return found.Extent();
}

TEST(Solids, ComeOutValidWithTheirVolumes)
{
    // The torus holds 2 * pi^2 * 5 * 2^2 = 40 * pi^2. The large cap is the sphere of 500 * pi / 3
    // less a cap of height 2, which is pi * 4 * (15 - 2) / 3 = 52 * pi / 3. The cushion gains 36 *
    // 2 / 9 = 8 over the cube.
    const struct
    {
        const char* name;
        std::string (*write)(BRepText&, double angleUnit);
        double volume;
    } cases[] = {
        {"cylinder", Cylinder, 20 * M_PI},
        {"cone", Cone, 8 * M_PI / 3},
        {"sphere", Sphere, 32 * M_PI / 3},
        {"torus", Torus, 40 * M_PI * M_PI},
        {"large cap", LargeCap, (500 - 52) * M_PI / 3},
        {"cushion", Cushion, 216 + 8},
        {"hollow cube", HollowCube, 216 - 32 * M_PI / 3},
    };
    for (const auto& [name, write, volume] : cases) {
        // Bit 0 of the variant turns on parallel work; variants 2 and 3 repeat the first two with
        // inches and degrees.
        for (const int variant : {0, 1, 2, 3}) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(variant));
            const bool parallel = variant % 2;
            const double length = variant < 2 ? 1.0 : kInch, angle = variant < 2 ? 1.0 : kDegree;
            BRepText text;
            // Written before Conversion is built, because writing the solid is what fills
            // text.records.
            const std::string solid = "#1=" + write(text, angle) + ";";
            const Conversion file(text.records + solid, length, angle, parallel);

            // Faces that share edges and vertices race for them.
            const auto& faces = Entity<STEPSchema_ManifoldSolidBrep>(file.model, 1)->outer->cfs_faces;
            // The faces are pasted on their own before the solid is asked for, so Shape() below
            // finds work already done on them. In the even variants the loop runs without
            // parallelism.
            Base_ParallelFor(parallel, faces.size(),
                             [&](std::size_t i) { STEPG_Helper::PasteEntity(*file.generator, faces[i]); });
            const TopoDS_Shape shape = Repaired(file.Shape(), parallel);
            ASSERT_EQ(file.Errors(), "");
            ASSERT_EQ(shape.ShapeType(), TopAbs_SOLID);

            EXPECT_TRUE(BRepCheck_Analyzer(shape).IsValid());
            GProp_GProps properties;
            BRepGProp::VolumeProperties(shape, properties, 1e-9);
            // Dividing by the cube of the length unit brings inches back to the numbers of the
            // table; the tolerance is relative to the volume.
            EXPECT_NEAR(properties.Mass() / std::pow(length, 3), volume, 1e-5 * volume);
        }
    }
}

TEST(Faces, TakeTheirOrientationFromEveryFlag)
{
    // Surface #11 has a negative major radius, which turns its normal around and so counts as one
    // more reversal.
    const Conversion file(
        "#10=TOROIDAL_SURFACE('',#94,5.,2.);#11=TOROIDAL_SURFACE('',#94,-5.,2.);"
        "#1=FACE_SURFACE('',(),#10,.F.);#2=FACE_SURFACE('',(),#11,.F.);#3=FACE_SURFACE('',(),#11,.T.);"
        "#4=ORIENTED_FACE('',*,#1,.F.);");
    // The .F. here cancels the .F. of #1. Asking for #1 only afterwards also shows that turning it
    // for #4 left the face itself alone.
    EXPECT_EQ(file.Shape(4).Orientation(), TopAbs_FORWARD);
    EXPECT_EQ(file.Shape(1).Orientation(), TopAbs_REVERSED);
    // Negative radius and .F. cancel out; in #3 the radius alone remains and reverses the face.
    EXPECT_EQ(file.Shape(2).Orientation(), TopAbs_FORWARD);
    EXPECT_EQ(file.Shape(3).Orientation(), TopAbs_REVERSED);

    TopLoc_Location none;
    // Both faces name surface #11, yet each must own a separate surface object. The handles are
    // compared here, not the geometry.
    EXPECT_NE(BRep_Tool::Surface(TopoDS::Face(file.Shape(2)), none),
              BRep_Tool::Surface(TopoDS::Face(file.Shape(3)), none));
}

//! A planar face, repaired, between a parabola and its chord from (1, -2, 0) to (1, 2, 0).
TopoDS_Shape ParabolicSegment(const gp_XYZ& normal)
{
    BRepText b;
    // With a focal length of 1 the parabola is y^2 = 4x, so both points at x = 1 lie on it.
    const gp_XYZ from(1, -2, 0), to(1, 2, 0);
    const auto chord = b.Edge(to, from, b.Add("POLYLINE('',(" + b.Point(to) + "," + b.Point(from) + "))"));
    // From (1,-2) through the origin to (1,2) and back down the chord is clockwise seen from +Z,
    // so the bound is reversed to suit a plane that faces up.
    const auto bound =
        b.Bound(b.Use(b.Edge(from, to, b.Add("PARABOLA('',#94,1.)")), true) + "," + b.Use(chord, true), false);
    const std::string shell = "#1=OPEN_SHELL('',(" + b.Face(bound, "PLANE(''," + b.Frame(from, normal) + ")") + "));";
    return Repaired(Conversion(b.records + shell).Shape());
}

TEST(Faces, AParabolaBoundsItsOwnPlaneButNoneAcrossIt)
{
    // A parabolic segment covers two thirds of its enclosing rectangle: 2/3 * 4 * 1.
    EXPECT_NEAR(Area(ParabolicSegment(kZ)), 8.0 / 3, 1e-6);
    // The plane x = 1 holds the chord but not the curve, so no face may result.
    EXPECT_TRUE(ParabolicSegment(kX).IsNull());
}

//! Face #1 on a cylinder of radius 1, in degrees; its seam lies at x = 1 and has the p-curves #41 and #42.
std::string SeamFace(const std::string& pcurves)
{
    // The loop goes along the one edge and back, so the face meets it once in each orientation and
    // needs two p-curves. Points 50 to 54 are given as U in degrees and V in the length unit.
    return "#1=ADVANCED_FACE('',(#3),#2,.T.);#2=CYLINDRICAL_SURFACE('',#94,1.);#3=FACE_BOUND('',#4,.T.);"
           "#4=EDGE_LOOP('',(#5,#6));#5=ORIENTED_EDGE('',*,*,#7,.T.);#6=ORIENTED_EDGE('',*,*,#7,.F.);"
           "#7=EDGE_CURVE('',#8,#9,#12,.T.);#8=VERTEX_POINT('',#10);#9=VERTEX_POINT('',#11);" +
           Points(10, {"1.,0.,0.", "1.,0.,2."}) +
           "#12=SEAM_CURVE('',#13,(#21,#22),.CURVE_3D.);#13=LINE('',#10,#96);"
           "#21=PCURVE('',#2,#31);#31=DEFINITIONAL_REPRESENTATION('',(#41),$);"
           "#22=PCURVE('',#2,#32);#32=DEFINITIONAL_REPRESENTATION('',(#42),$);" +
           Points(50, {"0.,0.", "0.,2.", "360.,0.", "360.,2.", "360.,1.999"}) + pcurves;
}

//! The U parameter at which the first edge of face #1 is stored, or NaN.
double StoredU(const Conversion& file, TopAbs_Orientation side)
{
    const TopoDS_Face face = TopoDS::Face(file.Shape());
    // The orientation picks which of the two p-curves of a seam is returned.
    const TopoDS_Edge edge = TopoDS::Edge(TopExp_Explorer(face, TopAbs_EDGE).Current().Oriented(side));
    double first, last;
    const auto pcurve = BRep_Tool::CurveOnSurface(edge, face, first, last);
    // NaN keeps a missing p-curve apart from one that lies at U = 0.
    return pcurve ? pcurve->Value(first).X() : std::nan("");
}

TEST(PCurves, ASeamGetsEachOnItsSideOfItsOwnSurface)
{
    // Both rows hold the same two lines, at U = 0 and U = 360, in opposite order. The result must
    // be the same, so the side has to come from the geometry and not from the order in the file.
    for (const char* pcurves : {"#41=POLYLINE('',(#50,#51));#42=POLYLINE('',(#52,#53));",
                                "#42=POLYLINE('',(#50,#51));#41=POLYLINE('',(#52,#53));"}) {
        const Conversion file(SeamFace(pcurves), kInch, kDegree);
        // The face is not built until StoredU runs, so this claim on surface #2 comes first, and
        // the p-curves must still end up on the surface that the face is given.
        file.Paste<BaseGGeom_Surface>(2)->Take(); // as another face would
        EXPECT_NEAR(StoredU(file, TopAbs_FORWARD), 2 * M_PI, 1e-12);
        EXPECT_NEAR(StoredU(file, TopAbs_REVERSED), 0.0, 1e-12);
        EXPECT_EQ(file.Errors(), "");
    }
}

TEST(PCurves, ObeyTheToleranceOfTheirGeneratorAndTheParameters)
{
    // #41 ends at V = 1.999, so it misses the vertex at height 2 by 0.001.
    Conversion file(SeamFace("#41=POLYLINE('',(#52,#54));#42=POLYLINE('',(#50,#51));"), 1.0, kDegree);
    // With #41 refused, the curve at U = 0 is what the forward side gets too.
    EXPECT_NEAR(StoredU(file, TopAbs_FORWARD), 0.0, 1e-12);
    EXPECT_EQ(file.Errors(), "Failed to add PCurve");

    file.builder.uncertainty = 0.01;
    // A generator takes its settings from the builder when it is built, so changing them calls for
    // a new one. The gap of 0.001 is now within 0.01 and #41 is accepted.
    file.generator = file.builder.Build();
    EXPECT_NEAR(StoredU(file, TopAbs_FORWARD), 2 * M_PI, 1e-12);

    // The wider uncertainty stays in force, so a missing p-curve can now be due to the parameter
    // alone.
    const auto parameters = std::make_shared<STEP_ReaderParametersImpl>();
    parameters->ReadPCurves = false;
    file.builder.parameters = parameters;
    file.generator = file.builder.Build();
    EXPECT_TRUE(std::isnan(StoredU(file, TopAbs_FORWARD)));
}

TEST(CurveBoundedSurfaces, AreTrimmedByPCurves)
{
    // The outer boundary is a rectangle of 2 by 4 in U and V: the polyline draws three sides, and
    // the trimmed line, going from V = 0 to 4 and used backwards, closes it. The hole is a circle
    // of radius 0.5 about (1,2), run in reverse.
    const Conversion file(
        "#1=CURVE_BOUNDED_SURFACE('',#2,(#3,#4),.F.);#2=CYLINDRICAL_SURFACE('',#94,1.);"
        "#3=OUTER_BOUNDARY_CURVE('',(#5,#6),.F.);#4=BOUNDARY_CURVE('',(#7),.F.);"
        "#5=COMPOSITE_CURVE_SEGMENT(.CONTINUOUS.,.T.,#10);#6=COMPOSITE_CURVE_SEGMENT(.CONTINUOUS.,.F.,#8);"
        "#7=COMPOSITE_CURVE_SEGMENT(.CONTINUOUS.,.F.,#12);"
        "#8=TRIMMED_CURVE('',#11,(PARAMETER_VALUE(0.)),(PARAMETER_VALUE(2.)),.T.,.PARAMETER.);"
        "#10=PCURVE('',#2,#20);#20=DEFINITIONAL_REPRESENTATION('',(#30),$);#30=POLYLINE('',(#97,#40,#41,#42));"
        "#11=PCURVE('',#2,#21);#21=DEFINITIONAL_REPRESENTATION('',(#31),$);#31=LINE('',#97,#33);#33=VECTOR('',#92,2.);"
        "#12=PCURVE('',#2,#22);#22=DEFINITIONAL_REPRESENTATION('',(#32),$);#32=CIRCLE('',#34,0.5);"
        "#34=AXIS2_PLACEMENT_2D('',#43,$);" +
            Points(40, {"2.,0.", "2.,4.", "0.,4.", "1.,2."}),
        kInch);
    const TopoDS_Shape face = Repaired(file.Shape());
    EXPECT_EQ(file.Errors(), "");
    EXPECT_TRUE(BRepCheck_Analyzer(face).IsValid());
    // On a cylinder of radius 1, a U in radians equals an arc length in inches, so the area is 2 *
    // 4 less pi * 0.25. V takes the factor of the inch and U does not, which the circle has to
    // follow.
    EXPECT_NEAR(Area(face) / (kInch * kInch), 8 - M_PI / 4, 1e-3);
}

//! A half disc: a piece of a 2D line and a piece of a 2D circle on a plane, each a trimmed p-curve.
TEST(CurveBoundedSurfaces, OnAPlaneEndWhereTheirPCurvesEnd)
{
    // Both trims are given by the points (-1,0) and (1,0) and not by parameters. The arc has to
    // take the way from (1,0) round to (-1,0) that its sense gives, the upper half.
    const Conversion file(
        "#1=CURVE_BOUNDED_SURFACE('',#2,(#3),.F.);#2=PLANE('',#94);#3=OUTER_BOUNDARY_CURVE('',(#4,#5),.F.);"
        "#4=COMPOSITE_CURVE_SEGMENT(.CONTINUOUS.,.T.,#6);#5=COMPOSITE_CURVE_SEGMENT(.CONTINUOUS.,.T.,#7);"
        "#6=TRIMMED_CURVE('',#8,(#40),(#41),.T.,.CARTESIAN.);#8=PCURVE('',#2,#10);"
        "#10=DEFINITIONAL_REPRESENTATION('',(#12),$);#12=LINE('',#40,#14);#14=VECTOR('',#15,1.);"
        "#15=DIRECTION('',(1.,0.));#7=TRIMMED_CURVE('',#9,(#41),(#40),.T.,.CARTESIAN.);#9=PCURVE('',#2,#11);"
        "#11=DEFINITIONAL_REPRESENTATION('',(#13),$);#13=CIRCLE('',#98,1.);" +
        Points(40, {"-1.,0.", "1.,0."}));
    const TopoDS_Shape face = Repaired(file.Shape());
    EXPECT_EQ(file.Errors(), "");
    EXPECT_TRUE(BRepCheck_Analyzer(face).IsValid());
    EXPECT_NEAR(Area(face), M_PI / 2, 1e-6);
}

//! One failed edge costs no face where the others still bound it: a line that misses its vertices gives way to the
//! chord between them, and a tiny loop may go. A large loop that cannot be mended still costs the face.
TEST(Faces, SurviveAnEdgeThatFails)
{
    // Builds a square of side 10, with a hole if there are corners for one, and gives one edge a
    // curve that lies 1000 above its vertices.
    const auto face = [](std::vector<gp_XYZ> hole, bool isLine) {
        BRepText b;
        const auto loop = [&](const std::vector<gp_XYZ>& corners, std::size_t bad) {
            std::string uses;
            for (std::size_t i = 0; i < corners.size(); ++i) {
                const gp_XYZ& from = corners[i];
                const gp_XYZ& to = corners[(i + 1) % corners.size()];
                const std::string far = b.Point(from + gp_XYZ(0, 0, 1e3));
                const std::string curve =
                    i != bad
                        ? "LINE(''," + b.Point(from) + "," + b.Add("VECTOR(''," + b.Direction(to - from) + ",1.)") + ")"
                    : isLine ? "LINE(''," + far + "," + b.Add("VECTOR(''," + b.Direction(to - from) + ",1.)") + ")"
                             : "CIRCLE(''," + b.Frame(from + gp_XYZ(0, 0, 1e3), {0, 0, 1}) + ",1.)";
                // Edge does not share, so the damage stays with one edge of one loop; the vertices
                // are shared as usual.
                uses += (i ? "," : "") + b.Use(b.Edge(from, to, b.Add(curve)), true);
            }
            return b.Bound(uses);
        };
        // A loop of four has no edge 9, so with a hole present the outer loop is whole and edge 0
        // of the hole is the bad one.
        const std::string outer = loop({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, hole.empty() ? 2 : 9);
        const std::string bounds = hole.empty() ? outer : outer + "," + loop(hole, 0);
        return b.records + "#1=OPEN_SHELL('',(" + b.Face(bounds, "PLANE('',#94)") + "));";
    };
    const auto square = [](double x, double size) {
        // Runs clockwise, against the outer loop, as a hole must.
        return std::vector<gp_XYZ>{{x, x, 0}, {x, x + size, 0}, {x + size, x + size, 0}, {x + size, x, 0}};
    };
    const struct
    {
        const char* name;
        std::string records;
        double area; //!< 0 when the face is lost
    } cases[] = {
        {"a line misses its vertices", face({}, true), 100},
        {"a line misses its vertices in a hole", face(square(3, 4), true), 84},
        {"a circle misses its vertices in a tiny hole", face(square(5, 0.01), false), 100},
        {"a circle misses its vertices in a hole", face(square(3, 4), false), 0},
    };
    for (const auto& [name, records, area] : cases) {
        const Conversion file(records);
        const TopoDS_Shape shape = file.Shape();
        // The message must be there exactly when the face is lost.
        EXPECT_EQ(file.Errors().find("Face has bad boundaries") == std::string::npos, area > 0) << name;
        if (area == 0)
            continue;
        const TopoDS_Shape repaired = Repaired(shape);
        EXPECT_TRUE(BRepCheck_Analyzer(repaired).IsValid()) << name;
        EXPECT_NEAR(Area(repaired), area, 1e-3) << name;
    }
}

//! Edges given by p-curves alone on a plane: a square of 2D lines, and a half disc of a line and a circle.
TEST(Faces, MayBeBoundedByEdgesOfPCurves)
{
    // Each edge is given by its start and its 2D curve, and ends where the next one starts.
    const auto face = [](const std::vector<std::pair<const char*, std::string>>& edges) {
        BRepText text;
        const std::string plane = text.Add("PLANE('',#94)");
        std::string uses;
        std::vector<std::string> vertices;
        // The vertices come first because an edge also names the vertex of its successor; the last
        // edge returns to vertex 0.
        for (const auto& [start, curve] : edges)
            vertices.push_back(
                text.Add("VERTEX_POINT(''," + text.Add("CARTESIAN_POINT('',(" + std::string(start) + "))") + ")"));
        for (std::size_t i = 0; i < edges.size(); ++i) {
            // The p-curve stands where the 3D curve of the edge would be, so the curve in space
            // has to be derived from it and the plane.
            const std::string pcurve =
                text.Add("PCURVE(''," + plane + "," +
                         text.Add("DEFINITIONAL_REPRESENTATION('',(" + text.Add(edges[i].second) + "),$)") + ")");
            const std::string edge = text.Add("EDGE_CURVE(''," + vertices[i] + "," + vertices[(i + 1) % edges.size()] +
                                              "," + pcurve + ",.T.)");
            uses += (i ? "," : "") + text.Add("ORIENTED_EDGE('',*,*," + edge + ",.T.)");
        }
        const std::string bound = text.Add("FACE_OUTER_BOUND(''," + text.Add("EDGE_LOOP('',(" + uses + "))") + ",.T.)");
        return "#1=ADVANCED_FACE('',(" + bound + ")," + plane + ",.T.);" + text.records;
    };
    const struct
    {
        std::string records;
        double area;
    } cases[] = {
        {face({{"0.,0.,0.", "LINE('',#97,#80)"},
               {"2.,0.,0.", "LINE('',#81,#82)"},
               {"2.,2.,0.", "LINE('',#83,#84)"},
               {"0.,2.,0.", "LINE('',#85,#86)"}}) +
             "#80=VECTOR('',#87,1.);#81=CARTESIAN_POINT('',(2.,0.));#82=VECTOR('',#88,1.);"
             "#83=CARTESIAN_POINT('',(2.,2.));#84=VECTOR('',#89,1.);#85=CARTESIAN_POINT('',(0.,2.));"
             "#86=VECTOR('',#79,1.);#87=DIRECTION('',(1.,0.));#88=DIRECTION('',(0.,1.));#89=DIRECTION('',(-1.,0.));"
             "#79=DIRECTION('',(0.,-1.));",
         4.0},
        {face({{"-1.,0.,0.", "LINE('',#81,#80)"}, {"1.,0.,0.", "CIRCLE('',#98,1.)"}}) +
             "#80=VECTOR('',#87,1.);#81=CARTESIAN_POINT('',(-1.,0.));#87=DIRECTION('',(1.,0.));",
         M_PI / 2},
    };
    for (const auto& [records, area] : cases) {
        const Conversion file(records);
        const TopoDS_Shape repaired = Repaired(file.Shape());
        EXPECT_EQ(file.Errors(), "") << records;
        EXPECT_TRUE(BRepCheck_Analyzer(repaired).IsValid()) << records;
        EXPECT_NEAR(Area(repaired), area, 1e-6) << records;
    }
}

TEST(CurveBoundedSurfaces, MayLeaveTheirOuterBoundToTheSurface)
{
    const Conversion file("#1=CURVE_BOUNDED_SURFACE('',#2,(#4),.T.);#3=PLANE('',#94);"
                          "#2=RECTANGULAR_TRIMMED_SURFACE('',#3,-2.,2.,-2.,2.,.T.,.T.);#4=BOUNDARY_CURVE('',(#5),.F.);"
                          "#5=COMPOSITE_CURVE_SEGMENT(.CONTINUOUS.,.F.,#6);#6=CIRCLE('',#94,1.);");
    // The rectangle of the trimmed surface serves as the outer bound, 4 * 4, and the circle, run
    // in reverse, is the hole.
    EXPECT_NEAR(Area(Repaired(file.Shape())), 16 - M_PI, 1e-6);

    // Has to follow Shape(), since the note is left on the result for #1 during conversion. It is
    // information and does not show up in Errors().
    const auto notes = file.generator->Find(Entity(file.model, 1).get())->Messages(Message_Info);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(Base_UTF16String(notes.front()), "Natural bound added");
    EXPECT_EQ(file.Errors(), "");
}

TEST(Wireframes, NestedCompositeCurvesGiveOneConnectedWire)
{
    // #4 runs from #90 by (1,0,0) to (1,1,0) and is used backwards. The wire thus starts at
    // (1,1,0), comes back to #90 and goes on to (0,0,5).
    const Conversion file(
        "#1=COMPOSITE_CURVE('',(#2,#3),.F.);#2=COMPOSITE_CURVE_SEGMENT(.CONTINUOUS.,.F.,#4);"
        "#4=COMPOSITE_CURVE('',(#5,#6),.F.);#3=COMPOSITE_CURVE_SEGMENT(.DISCONTINUOUS.,.T.,#7);"
        "#5=COMPOSITE_CURVE_SEGMENT(.CONTINUOUS.,.T.,#8);#6=COMPOSITE_CURVE_SEGMENT(.DISCONTINUOUS.,.T.,#9);"
        "#7=POLYLINE('',(#90,#12));#8=POLYLINE('',(#90,#10));#9=POLYLINE('',(#10,#11));" +
        Points(10, {"1.,0.,0.", "1.,1.,0.", "0.,0.,5."}));
    const TopoDS_Wire wire = TopoDS::Wire(file.Shape());
    EXPECT_EQ(Count(wire, TopAbs_EDGE), 3);
    // Three separate edges would have six vertices; four means that the joints are shared.
    EXPECT_EQ(Count(wire, TopAbs_VERTEX), 4);
    TopoDS_Vertex first, last;
    TopExp::Vertices(wire, first, last);
    EXPECT_TRUE(IsNear(BRep_Tool::Pnt(first), {1, 1, 0}));
    EXPECT_TRUE(IsNear(BRep_Tool::Pnt(last), {0, 0, 5}));
}

TEST(Wireframes, RepeatedNestingDoesNotMultiplyEdges)
{
    BRepText text;
    std::string curve = text.Add("CIRCLE('',#94,1.)");
    // Each level uses the previous curve twice, so expanding them all would give 2^40 edges, more
    // than memory could hold. The circle must be recognised as the same edge throughout.
    for (int level = 0; level < 40; ++level) {
        const std::string segment = text.Add("COMPOSITE_CURVE_SEGMENT(.DISCONTINUOUS.,.T.," + curve + ")");
        curve = text.Add("COMPOSITE_CURVE('',(" + segment + "," + segment + "),.F.)");
    }
    EXPECT_EQ(Conversion(text.records + "#1=GEOMETRIC_CURVE_SET('',(" + curve + "));").Shape().NbChildren(), 1);
}

TEST(Sets, KeepWhatConvertsAndUnwrapASingleMember)
{
    const std::string common =
        "#10=SPHERICAL_SURFACE('',#94,1.);#11=PLANE('',#94);#12=LINE('',#90,#96);#13=CIRCLE('',#94,1.);"
        "#20=FACE_SURFACE('',(),#10,.T.);#21=FACE_SURFACE('',(),#11,.T.);#22=OPEN_SHELL('',(#21,#20));"
        "#23=CLOSED_SHELL('',(#20));#30=EDGE_CURVE('',#31,#31,#13,.T.);#31=VERTEX_POINT('',#32);" +
        Points(32, {"1.,0.,0."});
    // Members that do not convert are left out, and a set reduced to one member gives that member
    // itself: the second row comes out as a shell, not a compound. Within #22 the face on the
    // unbounded plane is lost, while the sphere needs no bounds. In the last row the cavity
    // without a shell is dropped and the solid keeps its outer shell.
    const struct
    {
        const char* record;
        TopAbs_ShapeEnum type;
        int children;
    } cases[] = {
        {"GEOMETRIC_SET('',(#90,#10,#11,#12,#13,#22));", TopAbs_COMPOUND, 3},
        {"SHELL_BASED_SURFACE_MODEL('',(#22,#20));", TopAbs_SHELL, 1},
        {"FACE_BASED_SURFACE_MODEL('',(#22,#23));", TopAbs_COMPOUND, 2},
        {"EDGE_BASED_WIREFRAME_MODEL('',(#2));#2=CONNECTED_EDGE_SET('',(#30,#11));", TopAbs_WIRE, 1},
        {"BREP_WITH_VOIDS('',#23,(#2));#2=ORIENTED_CLOSED_SHELL('',*,$,.F.);", TopAbs_SOLID, 1},
    };
    for (const auto& [record, type, children] : cases) {
        const TopoDS_Shape shape = Conversion(common + "#1=" + record).Shape();
        // Stops here on a null shape, which cannot be asked for its type.
        ASSERT_FALSE(shape.IsNull()) << record;
        EXPECT_EQ(shape.ShapeType(), type) << record;
        EXPECT_EQ(shape.NbChildren(), children) << record;
    }
}

TEST(BadTopology, FailsWithAMessageAtEveryLevel)
{
    // Pieces that are bad or do not fit together: #12 is out of any usable range, #13 is off the
    // line #30, #22 is a vertex without a point, #33 is a line of length 5.E-7 and #42 lacks its
    // edge.
    const std::string common =
        Points(10, {"0.,0.,1.", "0.,0.,5.E-7", "1.E300,0.,0.", "50.,0.,1."}) +
        "#20=VERTEX_POINT('',#90);#21=VERTEX_POINT('',#10);#22=VERTEX('');#23=VERTEX_POINT('',#13);"
        "#30=LINE('',#90,#96);#31=CIRCLE('',#98,1.);#32=PLANE('',#94);#33=POLYLINE('',(#90,#11));"
        "#40=ORIENTED_EDGE('',*,*,#41,.T.);#41=EDGE_CURVE('',#20,#21,#30,.T.);"
        "#42=ORIENTED_EDGE('',*,*,$,.T.);#43=CURVE_BOUNDED_SURFACE('',#44,(),.T.);"
        "#44=SPHERICAL_SURFACE('',#94,1.);";
    // Errors are joined with "; " from the innermost entity outwards, so the row for the solid
    // shows one missing edge spoiling loop, face, shell and solid in turn. The last row lists the
    // set as a member of itself and must still come to an end.
    const struct
    {
        const char *record, *errors;
    } cases[] = {
        {"VERTEX_POINT('',#12);", "Invalid data"},
        {"VERTEX_POINT('',#97);", "Invalid data"},
        {"VERTEX_POINT('',#2);#2=POINT('');", "Unsupported point type"},
        {"ORIENTED_EDGE('',*,*,#2,.T.);#2=EDGE('',#20,#21);", "Failed to translate edge element"},
        {"ORIENTED_FACE('',*,#2,.T.);#2=FACE('',());", "Failed to translate face element"},
        {"ORIENTED_CLOSED_SHELL('',*,#2,.T.);#2=CLOSED_SHELL('',());",
         "No faces converted; Failed to translate shell element"},
        {"SHELL_BASED_SURFACE_MODEL('',());", "No boundary translated"},
        {"FACE_BASED_SURFACE_MODEL('',());", "No face sets translated"},
        {"EDGE_BASED_WIREFRAME_MODEL('',(#2));#2=CONNECTED_EDGE_SET('',());",
         "No edges converted; No edge sets translated"},
        {"VERTEX_LOOP('',$);", "Failed to translate vertex"},
        {"EDGE_CURVE('',#20,#22,#30,.T.);", "Failed to translate vertex 2"},
        {"EDGE_CURVE('',#20,#21,#31,.T.);", "Failed to translate edge geometry"},
        {"EDGE_CURVE('',#20,#20,#33,.T.);", "Extremely small edge"},
        {"EDGE_CURVE('',#20,#23,#30,.T.);", "Failed to project vertices on curve"},
        {"EDGE_CURVE('',#23,#23,#2,.T.);#2=CIRCLE('',#94,2.5E5);", "Failed to project vertices on curve"},
        {"FACE_SURFACE('',(),#43,.T.);", "Failed to translate surface"},
        {"FACE_SURFACE('',(#2),#32,.T.);#2=FACE_BOUND('',#3,.T.);#3=POLY_LOOP('',(#90,#10,#13));",
         "Face is impossible to naturally bound"},
        {"MANIFOLD_SOLID_BREP('',#2);#2=CLOSED_SHELL('',(#3));#3=FACE_SURFACE('',(#4),#32,.T.);#4=FACE_BOUND('',#5,.T.)"
         ";"
         "#5=EDGE_LOOP('',(#40,#42));",
         "Invalid data; No edges converted; Failed to translate bound; Face has bad boundaries; No faces converted; "
         "Failed to translate the outer shell"},
        {"CURVE_BOUNDED_SURFACE('',#43,(),.T.);", "Failed to translate basis surface"},
        {"CURVE_BOUNDED_SURFACE('',#32,(),.T.);", "Face has no boundaries"},
        {"COMPOSITE_CURVE('',(#2),.F.);#2=COMPOSITE_CURVE_SEGMENT(.CONTINUOUS.,.T.,#30);",
         "The curve is infinite line; No segments converted"},
        {"COMPOSITE_CURVE_SEGMENT(.CONTINUOUS.,.T.,#31);", "Failed to translate parent curve"},
        {"GEOMETRIC_SET('',(#30,#1));", "No elements translated"},
    };
    for (const auto& [record, errors] : cases) {
        const Conversion file(common + "#1=" + record);
        // The result has to be empty as well; a message alone is not enough, since some
        // conversions report an error and still give a shape.
        EXPECT_FALSE(file.Paste()) << record;
        EXPECT_EQ(file.Errors(), errors) << record;
    }
}

} // namespace
} // namespace orvek::test
