/*
 * Converts single curve and surface records and compares points on the results with points worked
 * out by hand. The tests are mostly tables: a row's text is put behind #1= or #2=, its parameters
 * are written in the angle unit of the file, and the expected point is scaled by the length unit.
 * Comparing points leaves the converter free to choose its own parametrisation. The last test goes
 * the other way and checks the message for records that must give no result. The shared poles take
 * #10 to #14 and the ellipse #80, so rows have to use other numbers.
 */
#include "Conversion.hpp"

#include <BaseGGeom/BaseGGeom_Curve.hpp>
#include <BaseGGeom/BaseGGeom_PCurve.hpp>

namespace orvek::test {
namespace {

// Cases run once in millimetres and radians and once in inches and degrees. With factors of 1 a
// coefficient that is forgotten or applied twice would go unseen; the second pass shows it.
const struct
{
    double length, angle;
} kUnits[] = {{1.0, 1.0}, {kInch, kDegree}};

// Scientific form with this precision has a decimal point, which Part 21 demands of a real, and
// enough digits to read back the same double. For example, 90 becomes 9.00000000000000000E+01.
std::string Real(double value)
{
    std::ostringstream text;
    text.precision(17);
    text << std::scientific << std::uppercase << value;
    return text.str();
}

//! A parameter, which the file gives in its angle unit if it is an angle.
struct Parameter
{
    // In radians if it is an angle, whatever the unit of the file.
    double value;
    bool isAngle = false;

    // A right angle is written as 1.5707... for a file in radians and as 90 for one in degrees.
    // Other values stay as they are, because they count along a knot range or a length in the
    // file's own unit.
    std::string In(double angleUnit) const { return Real(isAngle ? value / angleUnit : value); }
};

Parameter Degrees(double degrees)
{
    return {degrees * kDegree, true};
}

// A zigzag: pole i lies at x = i, with y going between 0 and 2, so that a wrong pole or segment
// moves the point.
const std::string kPoles = Points(10, {"0.,0.,0.", "1.,2.,0.", "2.,0.,0.", "3.,2.,0.", "4.,0.,0."});
// The first semi-axis is the shorter one. Geom_Ellipse wants the major radius first, so the axes
// have to change places and the parameter has to shift by a quarter turn; 0 degrees must still
// mean (2, 0, 0).
const std::string kEllipse = "#80=ELLIPSE('',#94,2.,5.);";

// The expected points follow from the definitions of ISO 10303-42.
TEST(Curves, TrimsByParameterGiveThePointsThatTheFileMeans)
{
    // Some rows by hand. The line starts at (1, 2, 0) with a vector of length 2, so parameter 2
    // gives z = 4. The Bezier curve has two arcs of degree 2, and 1.5 is the middle of the second:
    // (2,0)/4 + (3,2)/2 + (4,0)/4 = (3, 1). The quasi-uniform curve has knots 0 to 3, so a trim at
    // 7 stops at its end. In the rational curve the middle pole weighs 3, which gives y = 0.5 * 3
    // * 2 / 2 = 1.5 at the middle.
    const struct
    {
        // Only the first record of the text becomes #2; further records that it needs, such as the
        // ellipse, follow after the semicolon with their own numbers.
        std::string basis; // as #2
        Parameter from, to;
        gp_Pnt start, end;
    } cases[] = {
        {"LINE('',#11,#96);", {-1}, {2}, {1, 2, -2}, {1, 2, 4}},
        {"CIRCLE('',#94,3.);", Degrees(270), Degrees(90), {0, -3, 0}, {0, 3, 0}},
        {"ELLIPSE('',#94,5.,2.);", Degrees(0), Degrees(90), {5, 0, 0}, {0, 2, 0}},
        {"ELLIPSE('',#94,2.,5.);", Degrees(0), Degrees(90), {2, 0, 0}, {0, 5, 0}},
        {"HYPERBOLA('',#94,2.,3.);", {0}, {1}, {2, 0, 0}, {2 * std::cosh(1), 3 * std::sinh(1), 0}},
        {"PARABOLA('',#94,3.);", {-1}, {2}, {3, -6, 0}, {12, 12, 0}},
        {"POLYLINE('',(#10,#13));", {0.5}, {1}, {1.5, 1, 0}, {3, 2, 0}},
        {"POLYLINE('',(#10,#11,#14));", {0.5}, {1.5}, {0.5, 1, 0}, {2.5, 1, 0}},
        {"BEZIER_CURVE('',2,(#10,#11,#12,#13,#14),.UNSPECIFIED.,.F.,.F.);", {1}, {1.5}, {2, 0, 0}, {3, 1, 0}},
        {"QUASI_UNIFORM_CURVE('',2,(#10,#11,#12,#13,#14),.UNSPECIFIED.,.F.,.F.);", {1}, {7}, {1.5, 1, 0}, {4, 0, 0}},
        {"(BOUNDED_CURVE()B_SPLINE_CURVE(2,(#10,#11,#12),.UNSPECIFIED.,.F.,.F.)B_SPLINE_CURVE_WITH_KNOTS((3,3),(2.,4.),"
         ".UNSPECIFIED.)CURVE()GEOMETRIC_REPRESENTATION_ITEM()RATIONAL_B_SPLINE_CURVE((1.,3.,1.))REPRESENTATION_ITEM(''"
         "));",
         {2},
         {3},
         {0, 0, 0},
         {1, 1.5, 0}},
        {"OFFSET_CURVE_3D('',#80,1.,.F.,#93);" + kEllipse, Degrees(0), Degrees(90), {1, 0, 0}, {0, 4, 0}},
        {"SURFACE_CURVE('',#80,(#3),.CURVE_3D.);#3=PCURVE('',$,#4);#4=DEFINITIONAL_REPRESENTATION('',(#5),$);"
         "#5=LINE('',#97,#96);" +
             kEllipse,
         Degrees(0),
         Degrees(90),
         {2, 0, 0},
         {0, 5, 0}},
        {"(BOUNDED_CURVE()CURVE()GEOMETRIC_REPRESENTATION_ITEM()REPRESENTATION_ITEM('')SEAM_CURVE()"
         "SURFACE_CURVE(#80,(),.CURVE_3D.));" +
             kEllipse,
         Degrees(0),
         Degrees(90),
         {2, 0, 0},
         {0, 5, 0}},
    };
    for (const auto& [length, angle] : kUnits) {
        for (const auto& [basis, from, to, start, end] : cases) {
            SCOPED_TRACE(basis);
            const std::string first = "(PARAMETER_VALUE(" + from.In(angle) + "))";
            const std::string last = "(PARAMETER_VALUE(" + to.In(angle) + "))";
            // #20 is the same piece run backwards: its trims are swapped and its sense is .F., so
            // it must not become the other part of a closed basis.
            const Conversion file(kPoles + "#2=" + basis + "#1=TRIMMED_CURVE('',#2," + first + "," + last +
                                      ",.T.,.PARAMETER.);" + "#20=TRIMMED_CURVE('',#2," + last + "," + first +
                                      ",.F.,.UNSPECIFIED.);",
                                  length, angle);
            const auto along = file.Paste<BaseGGeom_Curve>(1);
            const auto against = file.Paste<BaseGGeom_Curve>(20);
            ASSERT_EQ(file.Errors(), "");

            // A share of 0 is the start and 1 the end. std::lerp returns the last parameter
            // exactly at 1, so rounding cannot carry the value past the end.
            const auto at = [](const Geom_Curve& curve, double share) {
                return curve.Value(std::lerp(curve.FirstParameter(), curve.LastParameter(), share));
            };
            EXPECT_TRUE(IsNear(at(*along->Curve(), 0), start.XYZ() * length));
            EXPECT_TRUE(IsNear(at(*along->Curve(), 1), end.XYZ() * length));
            // A quarter of the way along the reversed curve must be three quarters along the
            // other. Comparing the ends alone would not notice an arc that goes round the wrong
            // side.
            EXPECT_TRUE(IsNear(at(*against->Curve(), 0.25), at(*along->Curve(), 0.75)));
        }
    }
}

TEST(Curves, AnOffsetIn2DLiesToTheLeftOfItsBasis)
{
    // ISO 10303-42 offsets along orthogonal_complement(T), a quarter turn anti-clockwise from the tangent.
    const Conversion file("#1=OFFSET_CURVE_2D('',#2,4.,.F.);#2=LINE('',#97,#3);#3=VECTOR('',#4,1.);"
                          "#4=DIRECTION('',(1.,0.));");
    const auto offset = file.Paste<BaseGGeom_PCurve>();
    ASSERT_TRUE(offset);
    // The basis runs along +X, so left is +Y: parameter 2 with a distance of 4 gives (2, 4).
    EXPECT_TRUE(offset->Curve()->Value(2).IsEqual(gp_Pnt2d(2, 4), 1e-12));
}

TEST(Curves, ThePreferredKindOfTrimIsUsed)
{
    // The first trim has a parameter, 0, and a point at 90 degrees, which disagree on purpose. The
    // second has just a point, at 180 degrees.
    const std::string trims = "('',#3,(PARAMETER_VALUE(0.),#4),(#5),.T.,";
    const Conversion file("#1=TRIMMED_CURVE" + trims + ".CARTESIAN.);#2=TRIMMED_CURVE" + trims +
                              ".PARAMETER.);"
                              "#3=CIRCLE('',#94,1.);" +
                              Points(4, {"0.,1.,0.", "-1.,0.,0."}),
                          kInch);
    // Going by the points, the arc starts at 90 degrees. The points and the radius are both scaled
    // by the inch, so they still lie on the circle.
    EXPECT_NEAR(file.Paste<BaseGGeom_Curve>(1)->Curve()->FirstParameter(), M_PI / 2, 1e-12);
    EXPECT_NEAR(file.Paste<BaseGGeom_Curve>(2)->Curve()->FirstParameter(), 0.0, 1e-12);
    // A parameter is preferred, but this trim has none, so its point has to serve.
    EXPECT_NEAR(file.Paste<BaseGGeom_Curve>(2)->Curve()->LastParameter(), M_PI, 1e-12);
}

TEST(Curves, ATrimmingPointMayBeOffByTheUncertainty)
{
    // The second trimming point lies 1.E-5 beside the line, too far for the default uncertainty.
    Conversion file("#1=TRIMMED_CURVE('',#2,(#90),(#3),.T.,.CARTESIAN.);#2=LINE('',#90,#96);" +
                    Points(3, {"1.E-5,0.,1."}));
    EXPECT_FALSE(file.Paste());
    file.builder.uncertainty = 1e-4;
    // The changed uncertainty takes effect through a newly built generator, so the old one is
    // replaced before the second try.
    file.generator = file.builder.Build();
    EXPECT_TRUE(file.Paste());
}

TEST(Curves, AFullTurnSurvivesARoundedDegree)
{
    // With this degree 360 comes to 6.283188, about 2.7e-6 more than a full turn. Taken as it
    // stands and reduced by a period, it would leave a tiny arc instead of the whole circle.
    const Conversion file("#1=TRIMMED_CURVE('',#2,(PARAMETER_VALUE(0.)),(PARAMETER_VALUE(360.)),.T.,.PARAMETER.);"
                          "#2=CIRCLE('',#94,1.);",
                          1.0, 0.0174533);
    EXPECT_NEAR(file.Paste<BaseGGeom_Curve>()->Curve()->LastParameter(), 2 * M_PI, 1e-9);
}

TEST(Curves, AClosureOtherThanDeclaredDrawsAWarning)
{
    // The curve ends at its first pole but leaves its closure unknown with .U., which also draws
    // the warning. The surface claims to be closed in V, though its poles #10 and #11 differ.
    const Conversion file(kPoles + "#1=QUASI_UNIFORM_CURVE('',1,(#10,#11,#12,#10),.UNSPECIFIED.,.U.,.F.);"
                                   "#2=BEZIER_SURFACE('',1,1,((#10,#11),(#12,#13)),.UNSPECIFIED.,.F.,.T.,.F.);");
    // A wrong flag costs a warning and not the result. The order of the two calls gives the order
    // of the messages below.
    EXPECT_TRUE(file.Paste(1) && file.Paste(2));
    EXPECT_EQ(file.Errors(), "Curve is not marked as closed, but the result is closed; "
                             "Surface is marked as V closed, but the result is not closed");
}

//! The point of surface #2 that a p-curve through (u, v) reaches there.
gp_Pnt PointThroughPCurve(const std::string& records, const std::string& uv, double length, double angle)
{
    // The p-curve is a line that starts at (u, v), so its value at parameter 0 is that pair as the
    // converter has mapped it, whatever the direction of the line.
    const Conversion file(records +
                              "#1=PCURVE('',#2,#70);#70=DEFINITIONAL_REPRESENTATION('',(#71),$);"
                              "#71=LINE('',#72,#73);#73=VECTOR('',#91,1.);" +
                              Points(72, {uv.c_str()}),
                          length, angle);
    const auto pcurve = file.Paste<BaseGGeom_PCurve>();
    // The function returns a point and cannot use ASSERT, so it throws; the error records go into
    // the message of the failed test.
    if (!pcurve)
        throw std::runtime_error(file.Errors());
    const gp_Pnt2d mapped = pcurve->Curve()->Value(0.0);
    // The mapped pair belongs to the surface that the p-curve carries, whose parameters may differ
    // from those in the file.
    return pcurve->Surface()->Value(mapped.X(), mapped.Y());
}

TEST(Surfaces, PCurvesReachThePointsThatTheFileMeans)
{
    // The cosine of 30 degrees; the sine is 0.5, which gives the plain numbers in the rows.
    const double c = std::sqrt(3.0) / 2;
    for (const auto& [length, angle] : kUnits) {
        // The table stands inside the loop because some surfaces hold angles themselves, such as
        // the cone's half angle, which must be written in the unit of the pass. On the cone v is
        // the height along the axis: 3 at 45 degrees widens the radius from 2 to 5, while
        // Geom_ConicalSurface counts v along the slant. On the tori the radii may be negative:
        // with 10 and -2, the point at 90 and 30 degrees is y = 10 - 2c, z = -1. The extrusion
        // vector has length 2, so v = 3 rises by 6.
        const struct
        {
            std::string surface; // as #2
            // In the order of the file. For a surface of revolution u is the turn about the axis
            // and v the parameter of the swept curve.
            Parameter u, v;
            gp_Pnt point;
        } cases[] = {
            {"PLANE('',#94);", {2}, {3}, {2, 3, 0}},
            {"CYLINDRICAL_SURFACE('',#94,2.);", Degrees(90), {3}, {0, 2, 3}},
            {"CONICAL_SURFACE('',#94,2.," + Degrees(45).In(angle) + ");", Degrees(90), {3}, {0, 5, 3}},
            {"SPHERICAL_SURFACE('',#94,2.);", Degrees(90), Degrees(30), {0, 2 * c, 1}},
            {"TOROIDAL_SURFACE('',#94,10.,2.);", Degrees(90), Degrees(30), {0, 10 + 2 * c, 1}},
            {"TOROIDAL_SURFACE('',#94,10.,-2.);", Degrees(90), Degrees(30), {0, 10 - 2 * c, -1}},
            {"TOROIDAL_SURFACE('',#94,-10.,2.);", Degrees(90), Degrees(30), {0, -10 + 2 * c, 1}},
            {"TOROIDAL_SURFACE('',#94,-10.,-2.);", Degrees(90), Degrees(30), {0, -10 - 2 * c, -1}},
            {"SURFACE_OF_LINEAR_EXTRUSION('',#80,#96);" + kEllipse, Degrees(30), {3}, {2 * c, 2.5, 6}},
            {"SURFACE_OF_REVOLUTION('',#3,#95);#3=ELLIPSE('',#4,1.,2.);#4=AXIS2_PLACEMENT_3D('',#14,#92,#91);",
             Degrees(90),
             Degrees(30),
             {0, 4 + c, -1}},
            {"SURFACE_OF_REVOLUTION('',#3,#95);#3=LINE('',#12,#96);", Degrees(90), {3}, {0, 2, 6}},
            {"OFFSET_SURFACE('',#3,0.5,.F.);#3=CYLINDRICAL_SURFACE('',#94,2.);", Degrees(90), {3}, {0, 2.5, 3}},
            // The normal of this torus points into its tube.
            {"OFFSET_SURFACE('',#3,0.5,.F.);#3=TOROIDAL_SURFACE('',#94,-10.,2.);",
             Degrees(90),
             Degrees(30),
             {0, -10 + 1.5 * c, 0.75}},
            {"OFFSET_SURFACE('',#3,0.5,.F.);#3=RECTANGULAR_TRIMMED_SURFACE('',#4,0.," + Degrees(180).In(angle) +
                 ",0.," + Degrees(90).In(angle) + ",.T.,.T.);#4=TOROIDAL_SURFACE('',#94,-10.,2.);",
             Degrees(90),
             Degrees(30),
             {0, -10 + 1.5 * c, 0.75}},
            {"RECTANGULAR_TRIMMED_SURFACE('',#3,0.,4.,0.,4.,.T.,.T.);#3=PLANE('',#94);", {2}, {3}, {2, 3, 0}},
            {"BEZIER_SURFACE('',2,1,((#10,#5),(#11,#5),(#12,#5),(#13,#5),(#14,#5)),.UNSPECIFIED.,.F.,.F.,.F.);" +
                 Points(5, {"0.,0.,8."}),
             {1},
             {0.5},
             {1, 0, 4}},
        };
        for (const auto& [surface, u, v, point] : cases) {
            // The parameters are written in the units of this pass, but the expected point is in
            // file lengths and is scaled afterwards.
            const gp_Pnt reached =
                PointThroughPCurve(kPoles + "#2=" + surface, u.In(angle) + "," + v.In(angle), length, angle);
            EXPECT_TRUE(IsNear(reached, point.XYZ() * length)) << surface;
        }
    }
}

TEST(Surfaces, ARectangularTrimKeepsThePartThatTheFileMeans)
{
    // The corner is the point at the lowest u and v of the result, the centre that at the middle
    // of both ranges. A sense of .F. makes a range run downwards: the second row is the first
    // patch with both directions turned, so its corner is at 180 degrees and z = 4. On the torus v
    // goes from 180 down to 0 by way of 90, which puts the centre at z = 2; the other half would
    // have the same edges but z = -2 there.
    const struct
    {
        const char *basis, *bounds;
        gp_Pnt corner, centre;
    } cases[] = {
        {"CYLINDRICAL_SURFACE('',#94,2.)", "0.,180.,0.,4.,.T.,.T.", {2, 0, 0}, {0, 2, 2}},
        {"CYLINDRICAL_SURFACE('',#94,2.)", "180.,0.,4.,0.,.F.,.F.", {-2, 0, 4}, {0, 2, 2}},
        {"SURFACE_OF_LINEAR_EXTRUSION('',#80,#96)", "0.,180.,0.,1.,.T.,.T.", {2, 0, 0}, {0, 5, 1}},
        {"TOROIDAL_SURFACE('',#94,10.,2.)", "0.,180.,180.,0.,.T.,.F.", {8, 0, 0}, {0, 10, 2}},
    };
    for (const auto& [basis, bounds, corner, centre] : cases) {
        const Conversion file(kEllipse + "#1=RECTANGULAR_TRIMMED_SURFACE('',#2," + bounds + ");#2=" + basis + ";", 1.0,
                              kDegree);
        const Handle(Geom_Surface) surface = file.Paste<BaseGGeom_Surface>()->Surface();
        double u1, u2, v1, v2;
        surface->Bounds(u1, u2, v1, v2);
        EXPECT_TRUE(IsNear(surface->Value(u1, v1), corner)) << basis << bounds;
        EXPECT_TRUE(IsNear(surface->Value((u1 + u2) / 2, (v1 + v2) / 2), centre)) << basis << bounds;
    }
}

TEST(Surfaces, ARevolvedCircleCoversItsSphereOnce)
{
    // The circle's centre lies on the axis, so a full circle would sweep the sphere twice and is
    // cut to a half. Its reference direction is tilted by 45 degrees, which puts the poles at -45
    // and 135 degrees of its own angle: the cut has to go from pole to pole and not simply from 0
    // to 180.
    const Conversion file(
        "#1=PCURVE('',#2,#5);#5=DEFINITIONAL_REPRESENTATION('',(#6),$);#6=CIRCLE('',#98,1.);"
        "#2=SURFACE_OF_REVOLUTION('',#3,#95);#3=CIRCLE('',#4,2.);#4=AXIS2_PLACEMENT_3D('',#90,#92,#7);"
        "#7=DIRECTION('',(1.,0.,1.));");
    // The p-curve was given for the untrimmed surface and is dropped with a message.
    EXPECT_FALSE(file.Paste(1));
    EXPECT_EQ(file.Errors(), "Swept curve has been trimmed to avoid self overlapping; PCurve ignored");

    const Handle(Geom_Surface) surface = file.Paste<BaseGGeom_Surface>(2)->Surface();
    double u1, u2, v1, v2;
    surface->Bounds(u1, u2, v1, v2);
    // On a sphere of radius 2 this product is -4 just when one end is at z = 2 and the other at z
    // = -2, in whichever order.
    EXPECT_NEAR(surface->Value(0, v1).Z() * surface->Value(0, v2).Z(), -4.0, 1e-12);
    EXPECT_TRUE(IsNear(surface->Value(0, (v1 + v2) / 2), {2, 0, 0}));
}

TEST(Surfaces, AnOffsetSmoothsACreasedBasis)
{
    // The two bases are creased along the middle, at point #5. With the flat or straight crease
    // the jump is in the parametrisation at most, and smoothing keeps the form. Raised by 0.01,
    // the point makes the smoothed surface deviate, so p-curves no longer fit it. Raised by 5, the
    // wall has a real corner that cannot be smoothed, and no offset results.
    const std::string smoothed = "Basis C0-continuous surface has been converted into C1";
    const char* const patches = "QUASI_UNIFORM_SURFACE('',1,1,((#90,#3),(#4,#5),(#6,#7)),.UNSPECIFIED.,.F.,.F.,.F.);";
    const char* const wall = "SURFACE_OF_LINEAR_EXTRUSION('',#8,#9);#8=POLYLINE('',(#90,#5,#6));#9=VECTOR('',#92,1.);";
    const struct
    {
        // The crease is the text of point #5, the third of the points given below.
        const char *basis, *crease;
        std::string errors;
    } cases[] = {
        {patches, "1.,1.,0.", smoothed},
        {patches, "1.,1.,0.01",
         smoothed + "; Surface tolerance has been significantly changed - PCurves will be ignored"},
        {wall, "1.,0.,0.", smoothed},
        {wall, "1.,0.,5.", "Failed to make the underlying surface C1-continuous"},
    };
    for (const auto& [basis, crease, errors] : cases) {
        const Conversion file(std::string("#1=OFFSET_SURFACE('',#2,0.5,.F.);#2=") + basis +
                              Points(3, {"0.,1.,0.", "1.,0.,0.", crease, "2.,0.,0.", "2.,1.,0."}));
        const auto offset = file.Paste<BaseGGeom_Surface>();
        EXPECT_EQ(file.Errors(), errors);
        // Converted by itself, the basis must still be C0: smoothing is for the offset and must
        // not change what others get from #2.
        EXPECT_EQ(file.Paste<BaseGGeom_Surface>(2)->Surface()->Continuity(), GeomAbs_C0);
        if (offset) {
            // Both bases lie in the XY plane with the normal along +Z, so the offset of 0.5 lifts
            // (1, 0.5) to z = 0.5. The wide tolerance leaves room for the crease of 0.01.
            EXPECT_TRUE(IsNear(offset->Surface()->Value(1, 0.5), {1, 0.5, 0.5}, 0.02));
        }
    }
}

// Each row spoils one thing; #1 must have no result, and the records must say why.
TEST(BadGeometry, FailsWithAMessage)
{
    // Material for the rows, which may use #1 to #3 for themselves. #20 is a 2D point, #21 has a
    // coordinate near the limit of a double and #22 has a single coordinate. #31 and #32 are the
    // same circle in 2D and 3D, for use where the other dimension is wanted.
    const std::string common =
        kPoles + Points(20, {"1.,1.", "1.E308,0.,0.", "7."}) +
        "#30=POLYLINE('',(#10,#11,#12));#31=CIRCLE('',#98,1.);#32=CIRCLE('',#94,1.);#33=PLANE('',#94);"
        "#34=COMPOSITE_CURVE('',(#35),.F.);#35=COMPOSITE_CURVE_SEGMENT(.CONTINUOUS.,.T.,#30);"
        "#36=CURVE_BOUNDED_SURFACE('',#37,(),.T.);#37=SPHERICAL_SURFACE('',#94,1.);";
    // The knots argument holds two lists, the multiplicities and then the knots. Multiplicities
    // must add up to poles + degree + 1: with three poles of degree 2, (3,3) makes 6.
    const auto spline = [](const char* poles, const char* knots, const char* degree = "2") {
        return std::string("B_SPLINE_CURVE_WITH_KNOTS('',") + degree + ",(" + poles + "),.UNSPECIFIED.,.F.,.F.," +
               knots + ",.UNSPECIFIED.);";
    };
    // A Bezier curve with three poles, so three weights are needed.
    const auto rational = [](const char* weights) {
        return std::string(
                   "(BEZIER_CURVE()B_SPLINE_CURVE(2,(#10,#11,#12),.UNSPECIFIED.,.F.,.F.)RATIONAL_B_SPLINE_CURVE((") +
               weights + ")));";
    };
    const char* const badCounts = "BSpline multiplicities do not match its knots and control points";
    const char* const badKnots = "BSpline knots are not ascending or out of range";
    const char* const badWeights = "BSpline weights do not match its control points or are out of range";
    // Many rows sit just past a rule. A degree of 2 cannot divide the three spans of a Bezier
    // curve with four poles. Multiplicities (2,2,2) add up for four poles of degree 1, but an
    // inner 2 tears the curve apart. Huge integers must not get through by overflowing a sum. A
    // polyline of three points ends at parameter 2, so trims at 5 and 6 both stop there and become
    // equal. A circle turned about its own axis, or swept within its plane, gives no surface.
    const struct
    {
        std::string record;
        const char* errors;
    } cases[] = {
        {"LINE('',#22,#96);", "Unexpected dimensions"},
        {"LINE('',#21,#96);", "Invalid data"},
        {"LINE('',#90,$);", "Invalid data"},
        {"CIRCLE('',$,1.);", "Invalid data"},
        {"CIRCLE('',#94,-1.);", "Invalid data"},
        {"ELLIPSE('',#94,1.,1.E-308);", "Invalid data"},
        {"CIRCLE('',#2,1.);#2=AXIS2_PLACEMENT_3D('',#21,$,$);", "Invalid data"},
        {"POLYLINE('',(#10));", "Invalid data"},
        {"POLYLINE('',(#10,#10));", "Invalid data"},
        {"POLYLINE('',(#10,#11,#20));", "Invalid data"},
        {spline("#10,#33,#12", "(3,3),(0.,1.)"), "Invalid data"},
        {spline("#10,#11,#12", "(3,3),(0.,1.)", "0"), "Not enough data to create BSpline"},
        {spline("#10,#11,#12", "(3,3),(0.,1.)", "2147483647"), "BSpline degree is out of range"},
        {spline("#10,#11,#12", "(3,2147483647),(0.,1.)"), badCounts},
        {spline("#10,#11,#12", "(3,3),(0.)"), badCounts},
        {spline("#10,#11,#12", "(3,3),(0.,1.E308)"), badKnots},
        {spline("#10,#11,#12", "(3,3),(0.,1.E-308)"), badKnots},
        {spline("#10,#11,#12,#13", "(3,1,3),(0.,2.,1.)"), badKnots},
        {spline("#10,#11,#12,#13", "(2,2,2),(0.,1.,2.)", "1"), "BSpline is discontinuous"},
        {"QUASI_UNIFORM_CURVE('',-5,(#10,#11),.UNSPECIFIED.,.F.,.F.);", "Not enough data to create BSpline"},
        {"BEZIER_CURVE('',2,(#10,#11,#12,#13),.UNSPECIFIED.,.F.,.F.);", badCounts},
        {rational("1.,0.,1."), badWeights},
        {rational("1.,2147483647.,1."), badWeights},
        {rational("1.,1."), badWeights},
        {"BEZIER_SURFACE('',1,1,((#10,#11),(#12)),.UNSPECIFIED.,.F.,.F.,.F.);", "Invalid data"},
        {"OFFSET_CURVE_3D('',#30,1.,.F.,#93);", "Offset can not be created on C0 basis curve"},
        {"OFFSET_CURVE_3D('',#31,1.,.F.,#93);", "Failed to convert basis curve"},
        {"OFFSET_CURVE_2D('',#32,1.,.F.);", "Failed to convert basis curve"},
        {"TRIMMED_CURVE('',#34,(#10),(#11),.T.,.CARTESIAN.);", "Failed to convert basis curve"},
        {"TRIMMED_CURVE('',#30,(#10),(#13),.T.,.CARTESIAN.);", "Failed to extract parameter for trim 2"},
        {"TRIMMED_CURVE('',#32,(PARAMETER_VALUE(1.E308)),(#10),.T.,.PARAMETER.);",
         "Failed to extract parameter for trim 1"},
        {"TRIMMED_CURVE('',#30,(PARAMETER_VALUE(5.)),(PARAMETER_VALUE(6.)),.T.,.PARAMETER.);",
         "Trim parameters are same"},
        {"PCURVE('',#33,#2);#2=DEFINITIONAL_REPRESENTATION('',(#32),$);", "Failed to translate associated PCurve"},
        {"PCURVE('',#36,#2);#2=DEFINITIONAL_REPRESENTATION('',(#31),$);", "Failed to translate surface"},
        {"SURFACE_CURVE('',#2,(),.CURVE_3D.);#2=CURVE('');", "Failed to translate 3D curve"},
        {"(CURVE()GEOMETRIC_REPRESENTATION_ITEM());", "Failed to convert combined curve"},
        {"CYLINDRICAL_SURFACE('',#94,1.E308);", "Invalid data"},
        {"CONICAL_SURFACE('',#94,1.,1.5707963267);", "Invalid data"},
        {"TOROIDAL_SURFACE('',#94,1.,0.);", "Invalid data"},
        {"SURFACE_OF_LINEAR_EXTRUSION('',#34,#96);", "Failed to convert swept curve"},
        {"SURFACE_OF_REVOLUTION('',#31,#95);", "Failed to convert swept curve"},
        {"SURFACE_OF_REVOLUTION('',#2,#95);#2=BEZIER_CURVE('',1,(#11,#11),.UNSPECIFIED.,.T.,.F.);",
         "Swept curve is degenerated"},
        {"OFFSET_SURFACE('',#2,1.,.F.);#2=SURFACE_OF_LINEAR_EXTRUSION('',#32,#3);#3=VECTOR('',#91,1.);",
         "Failed to convert basis surface"},
        {"SURFACE_OF_REVOLUTION('',#32,#95);", "Swept curve is degenerated"},
        {"OFFSET_SURFACE('',#36,1.,.F.);", "Failed to convert basis surface"},
        {"RECTANGULAR_TRIMMED_SURFACE('',#36,0.,1.,0.,1.,.T.,.T.);", "Failed to convert basis surface"},
        {"RECTANGULAR_TRIMMED_SURFACE('',#37,0.,1.E308,0.,1.,.T.,.T.);", "Invalid data"},
    };
    for (const auto& [record, errors] : cases) {
        // A new Conversion for each row keeps the messages of one row out of the next.
        const Conversion file(common + "#1=" + record);
        EXPECT_FALSE(file.Paste()) << record;
        // The whole text is compared, so an extra message fails the row as much as a missing one.
        EXPECT_EQ(file.Errors(), errors) << record;
    }
}

} // namespace
} // namespace orvek::test
