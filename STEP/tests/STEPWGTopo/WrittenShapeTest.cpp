/*
 * Checks how Open CASCADE geometry and shapes come out as STEP entities, from single curves,
 * surfaces, units and styles up to whole files. The smaller tests paste one object through a
 * generator and compare its records or entity fields. The larger ones build a shape, write it, and
 * count or follow the entities of the resulting Written file. Shapes with gaps or odd edge orders
 * are made by taking a sample apart with First and Children and putting it together again with
 * Assemble. Model lengths are in millimetres, so the expected numbers depend on the unit given to
 * the writer.
 */
#include "SampleShapes.hpp"

#include <STEPWG/STEPWG_AppearanceHelper.hpp>
#include <STEPWG/STEPWG_Helper.hpp>
#include <STEPWGGeom/STEPWGGeom_BaseDriver.hpp>
#include <STEPWGGeom/STEPWGGeom_Surface.hpp>
#include <STEPWGTopo/STEPWGTopo_GeneratorHelper.hpp>
#include <STEPWGTopo/STEPWGTopo_WireOrder.hpp>
#include <Support/SampleCurves.hpp>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRep_Builder.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Hyperbola.hxx>
#include <Geom2d_OffsetCurve.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <gtest/gtest.h>

#include <numeric>
#include <thread>

using namespace orvek;
using namespace orvek::internal;
using namespace orvek::test;

namespace {

// With this generator a model length of 10 is written as 1, so a value that missed its scaling, or
// was scaled twice, is off by a factor of ten.
std::shared_ptr<Base_GeneratorV2> CentimetreGenerator()
{
    STEP_WriterParametersImpl parameters;
    parameters.LengthUnit = Base_LengthUnit::Centimeters;
    return STEPWGTopo_GeneratorHelper::CreateGenerator(parameters);
}

// Has the signature of the options callback of WriteShape, so it can be passed by name wherever a
// test needs p-curves in the file.
void WithPCurves(STEP_WriterParameters& parameters)
{
    parameters.WritePCurves() = true;
}

// The first subshape of this kind, with the orientation it gets from its parents. There is no
// check with More(), so the shape must contain at least one.
TopoDS_Shape First(const TopoDS_Shape& shape, TopAbs_ShapeEnum kind)
{
    return TopExp_Explorer(shape, kind).Current();
}

//! A shape of the prototype's kind and geometry, with these children.
TopoDS_Shape Assemble(const TopoDS_Shape& prototype, const std::vector<TopoDS_Shape>& children)
{
    // The empty copy keeps the surface, tolerance and location but has its own child list, so the
    // prototype is not changed. BRep_Builder::Add would flip children added to a reversed parent;
    // with a forward one they are stored with the orientation they are given. Callers that need
    // the old orientation set it again on the result.
    TopoDS_Shape shape = prototype.EmptyCopied().Oriented(TopAbs_FORWARD);
    for (const TopoDS_Shape& child : children)
        BRep_Builder().Add(shape, child);
    return shape;
}

// Direct children only, in stored order, each with the parent's orientation and location applied.
// To get the stored orientations back, pass a forward parent.
std::vector<TopoDS_Shape> Children(const TopoDS_Shape& shape)
{
    std::vector<TopoDS_Shape> children;
    for (TopoDS_Iterator it(shape); it.More(); it.Next())
        children.push_back(it.Value());
    return children;
}

TopoDS_Shape Compound(const std::vector<TopoDS_Shape>& children)
{
    TopoDS_Compound compound;
    // EmptyCopied in Assemble needs an existing shape to copy, so the compound has to be made
    // before it can serve as a prototype.
    BRep_Builder().MakeCompound(compound);
    return Assemble(compound, children);
}

// A regular polygon of radius 50 in the XY plane, counterclockwise from (50, 0, 0). With four
// corners, i = 1 gives an angle of pi / 2 and the point (0, 50, 0). Equal corner counts give equal
// coordinates but separate edges and vertices, which ShuffledEdgesFormALoop relies on.
TopoDS_Wire Polygon(int corners)
{
    BRepBuilderAPI_MakePolygon polygon;
    for (int i = 0; i < corners; ++i)
        polygon.Add(gp_Pnt(50 * std::cos(2 * M_PI * i / corners), 50 * std::sin(2 * M_PI * i / corners), 0));
    // Adds the edge from the last corner back to the first, so a polygon has as many edges as
    // corners.
    polygon.Close();
    return polygon;
}

const ModelData_Appearance kRed(ModelData_Color(1, 0, 0));
const ModelData_Appearance kBlue(ModelData_Color(0, 0, 1));

TEST(WrittenGeometry, CurvesAreStatedInTheFilesUnit)
{
    const auto generator = CentimetreGenerator();
    // A line is parametrised by length, so its trims are scaled along with its origin: 5 and 20
    // become 0.5 and 2. The vector keeps the magnitude 1, which now stands for one centimetre.
    const Handle(Geom_Curve) segment = new Geom_TrimmedCurve(new Geom_Line(gp_Pnt(10, 20, 30), gp::DZ()), 5, 20);
    EXPECT_EQ(Records(STEPWG_Helper::Paste(*generator, segment)),
              "#1=TRIMMED_CURVE('',#2,(PARAMETER_VALUE(0.5)),(PARAMETER_VALUE(2.)),.T.,.PARAMETER.);#2=LINE('',#3,#4);"
              "#3=CARTESIAN_POINT('',(1.,2.,3.));#4=VECTOR('',#5,1.);#5=DIRECTION('',(0.,0.,1.));");

    // Only the poles of a spline are lengths: (10, 10, 0) becomes (1, 1, 0), while the knots 0 and
    // 30 and the weights stay as they are.
    const Handle(Geom_Curve) arc =
        new Geom_BSplineCurve(ArrayOf<gp_Pnt>({{0, 0, 0}, {10, 10, 0}, {20, 0, 0}}), ArrayOf({1.0, 2.0, 1.0}),
                              ArrayOf({0.0, 30.0}), ArrayOf({3, 3}), 2);
    // The parts are looked for one by one, so this test does not depend on the order or the full
    // text of the combined entity.
    const std::string records = Records(STEPWG_Helper::Paste(*generator, arc));
    for (const char* part :
         {"B_SPLINE_CURVE(2,(#2,#3,#4),.UNSPECIFIED.,.F.,.U.)", "RATIONAL_B_SPLINE_CURVE((1.,2.,1.))",
          "WITH_KNOTS((3,3),(0.,30.),.PIECEWISE_BEZIER_KNOTS.)", "#3=CARTESIAN_POINT('',(1.,1.,0.))"})
        EXPECT_NE(records.find(part), std::string::npos) << part << " is not in " << records;

    // When no driver can convert the curve, this overload hands back null, and callers have to
    // test for it.
    const Handle(Geom_Curve) unknown = new Geom_TrimmedCurve(BezierArch(), 0.1, 0.9);
    EXPECT_FALSE(STEPWG_Helper::Paste(*generator, unknown));
}

TEST(WrittenGeometry, ReplacementsAndFailuresAreNotedOnTheirObject)
{
    const auto generator = CentimetreGenerator();
    // Pastes one object and returns its first message of the given gravity. Paste has to fail
    // exactly when a Message_Fail is asked for. The binder is filled in both cases, and at(0)
    // throws if it has no such message, so a missing note fails the test.
    const auto messageOf = [&](const auto& object, Message_Gravity gravity) {
        Base_GDriverContext context(*generator);
        Handle(Standard_Transient) result;
        Base_Binder* binder = nullptr;
        EXPECT_EQ(generator->Paste(object, result, binder, context), gravity != Message_Fail);
        return std::string(TCollection_AsciiString(binder->Messages(gravity).at(0)).ToCString());
    };

    // A replaced curve or surface still counts as success: Paste returns true and leaves only an
    // Info message on the edge or face.
    const TopoDS_Shape arch = BRepBuilderAPI_MakeEdge(BezierArch());
    EXPECT_EQ(messageOf(arch, Message_Info), "Curve has been preprocessed");
    EXPECT_EQ(messageOf(First(MakeSampleSolid("PointedCone"), TopAbs_FACE), Message_Info),
              "Surface has been preprocessed");

    // The extrusion fails because of its curve, and the offset surface because of the extrusion.
    // Each object names its own direct basis, so the same cause gives a different text at each
    // level.
    const Handle(Geom_Surface) vault = new Geom_SurfaceOfLinearExtrusion(BezierArch(), gp::DZ());
    EXPECT_EQ(messageOf(Handle(Standard_Transient)(vault), Message_Fail), "Failed to convert basis curve");
    EXPECT_EQ(messageOf(Handle(Standard_Transient)(new Geom_OffsetSurface(vault, 1)), Message_Fail),
              "Failed to convert basis surface");
}

TEST(WrittenGeometry, ClockwiseArcRunsAgainstItsCircle)
{
    // The circle is built with its sense set to false, so it runs clockwise and parameter t lies
    // at the angle 2 pi - t. The trims 1 and 2 therefore become 2 pi - 1 and 2 pi - 2, which
    // decrease, and the written arc has to run against its circle.
    const Handle(Geom2d_Curve) arc = new Geom2d_TrimmedCurve(new Geom2d_Circle(gp::OX2d(), 30, false), 1, 2);
    const auto entity =
        STEPWG_Helper::Paste(*CentimetreGenerator(), Handle(Geom2d_Curve)(new Geom2d_OffsetCurve(arc, 4)));
    // Both references point into entities that are kept alive by the handle above, so it must
    // outlive them.
    const auto& offset = *STEPSchema_As<STEPSchema_OffsetCurve2d>(entity);
    const auto& trimmed = *STEPSchema_As<STEPSchema_TrimmedCurve>(offset.basis_curve);
    // Open CASCADE offsets to the right of the tangent, ISO 10303-42 to the left.
    EXPECT_EQ(offset.distance, -4.0);
    // The radius stays 30 although the generator works in centimetres: a 2D curve pasted by itself
    // lies in parameter space and gets no length scale here. The distance above is likewise 4 in
    // size, with only its sign changed.
    EXPECT_EQ(STEPSchema_As<STEPSchema_Circle>(trimmed.basis_curve)->radius, 30.0);
    EXPECT_FALSE(trimmed.sense_agreement);
    EXPECT_DOUBLE_EQ(trimmed.trim_1.at(0).ParameterValue()->value, 2 * M_PI - 1);
    EXPECT_DOUBLE_EQ(trimmed.trim_2.at(0).ParameterValue()->value, 2 * M_PI - 2);
}

TEST(WrittenGeometry, AnOffsetInSpaceKeepsItsSide)
{
    // A line along X offset towards -Y: Open CASCADE's T x Z, which is -(Z x T) of ISO 10303-42.
    const Handle(Geom_Curve) offset = new Geom_OffsetCurve(new Geom_Line(gp::OX()), 20, gp::DZ());
    // Makes sure of the premise first: if the model's curve lay on the other side, the sign tested
    // below would prove nothing.
    ASSERT_TRUE(offset->Value(0).IsEqual(gp_Pnt(0, -20, 0), 1e-12));
    const auto entity = STEPWG_Helper::Paste(*CentimetreGenerator(), offset);
    const auto& written = *STEPSchema_As<STEPSchema_OffsetCurve3d>(entity);
    // The sign turns with the side convention and the size goes from 20 millimetres to 2
    // centimetres.
    EXPECT_EQ(written.distance, -2.0);
}

TEST(WrittenGeometry, TrimsOfAConeAreMeasuredAlongItsAxis)
{
    // Open CASCADE measures V of a cone along its slope. At a half angle of 60 degrees the height
    // is cos(60°) = 0.5 of that, so V = 20 is a height of 10 mm, or 1 cm, and V = 60 is 30 mm, or
    // 3 cm. U is an angle and stays from 1 to 2.
    const Handle(Geom_Surface) cone = new Geom_ConicalSurface(gp::XOY(), M_PI / 3, 10);
    const Handle(Geom_Surface) patch = new Geom_RectangularTrimmedSurface(cone, 1.0, 2.0, 20.0, 60.0);
    const auto written = STEPWG_Helper::Paste(*CentimetreGenerator(), patch);
    const auto& entity = *STEPSchema_As<STEPSchema_RectangularTrimmedSurface>(written->entity);
    EXPECT_EQ(std::pair(entity.u1, entity.u2), std::pair(1.0, 2.0));
    // The cosine of M_PI / 3 is not exactly 0.5 in floating point, hence the tolerance for V but
    // not for U.
    EXPECT_NEAR(entity.v1, 1.0, 1e-12);
    EXPECT_NEAR(entity.v2, 3.0, 1e-12);
}

TEST(WrittenGeometry, SurfaceParametersAreScaledToThoseOfTheEntity)
{
    // What ISO 10303-42 measures in lengths is in inches; angles stay in radians. A cone's V runs along its axis.
    STEP_WriterParametersImpl parameters;
    parameters.LengthUnit = Base_LengthUnit::Inches;
    const auto generator = STEPWGTopo_GeneratorHelper::CreateGenerator(parameters);
    // The factor from a model length in millimetres to the file's inches.
    const double inch = 1 / 25.4;
    // These two curves serve twice each or stand in for other surfaces: the line sweeps a plane
    // when extruded along X and a cylinder when revolved about Z, and the circle, which lies in
    // the XZ plane 10 away from the axis, sweeps a torus.
    const Handle(Geom_Curve) line = new Geom_Line(gp_Pnt(10, 0, 0), gp::DZ());
    const Handle(Geom_Curve) circle = new Geom_Circle(gp_Ax2(gp_Pnt(10, 0, 0), gp::DY()), 2);
    const Handle(Geom_Surface) cylinder = new Geom_CylindricalSurface(gp::XOY(), 5);

    // Each row holds the factors expected for U and V. A direction measured as a length gets 1 /
    // 25.4, one measured as an angle or by spline knots gets 1. For the cone, V takes both the
    // slope and the unit: cos(30°) / 25.4, about 0.0341. An offset surface takes the factors of
    // its basis.
    const std::tuple<const char*, Handle(Geom_Surface), double, double> cases[] = {
        {"plane", new Geom_Plane(gp::XOY()), inch, inch},
        {"cylinder", cylinder, 1, inch},
        {"cone", new Geom_ConicalSurface(gp::XOY(), M_PI / 6, 5), 1, std::cos(M_PI / 6) * inch},
        {"sphere", new Geom_SphericalSurface(gp::XOY(), 5), 1, 1},
        {"torus", new Geom_ToroidalSurface(gp::XOY(), 10, 2), 1, 1},
        {"extruded line", new Geom_SurfaceOfLinearExtrusion(line, gp::DX()), inch, inch},
        {"extruded spline", new Geom_SurfaceOfLinearExtrusion(PeriodicLoop(), gp::DZ()), 1, inch},
        {"revolved line", new Geom_SurfaceOfRevolution(line, gp::OZ()), 1, inch},
        {"revolved circle", new Geom_SurfaceOfRevolution(circle, gp::OZ()), 1, 1},
        {"offset cylinder", new Geom_OffsetSurface(cylinder, 1), 1, inch},
    };
    for (const auto& [name, surface, u, v] : cases) {
        const auto written = STEPWG_Helper::Paste(*generator, surface);
        ASSERT_TRUE(written) << name;
        // P-curves are drawn in the parameters of the surface, so a wrong factor here would shift
        // them against the written surface.
        EXPECT_NEAR(written->UScale(), u, 1e-15) << name;
        EXPECT_NEAR(written->VScale(), v, 1e-15) << name;
    }
}

TEST(WrittenGeometry, PeriodicSplinesAreWrittenInTheirOpenForm)
{
    // ISO 10303-42 has no periodic form; its multiplicities add up to the poles plus the degree plus one.
    const auto generator = CentimetreGenerator();
    // Returns an unsigned size so that it compares with container sizes without a sign mismatch.
    const auto sum = [](const Base_Vector<int>& multiplicities) {
        return static_cast<std::size_t>(std::accumulate(multiplicities.begin(), multiplicities.end(), 0));
    };

    const Handle(Geom_Curve) loop = PeriodicLoop();
    const auto curve = STEPSchema_Cast<STEPSchema_BSplineCurveWithKnots>(STEPWG_Helper::Paste(*generator, loop));
    ASSERT_TRUE(curve);
    EXPECT_EQ(sum(curve->knot_multiplicities), curve->control_points_list.size() + curve->degree + 1);
    EXPECT_EQ(curve->closed_curve, STEPSchema_Logical::T);
    // Open CASCADE opens a periodic spline in place, so the conversion has to work on a copy. This
    // fails if the model's own curve was changed.
    EXPECT_TRUE(loop->IsPeriodic());

    // A rational tube, periodic round its axis only.
    TColgp_Array2OfPnt poles(1, 4, 1, 2);
    for (int u = 1; u <= 4; ++u)
        for (int v = 1; v <= 2; ++v)
            poles(u, v) = gp_Pnt(10 * std::cos(u * M_PI / 2), 10 * std::sin(u * M_PI / 2), 10 * v);
    TColStd_Array2OfReal weights(1, 4, 1, 2);
    weights.Init(1.0);
    // With equal weights Open CASCADE would treat the surface as polynomial, and no rational part
    // would be written. The odd weight also marks one pole, so a shifted or transposed grid shows
    // up below.
    weights(2, 1) = 2.0;
    // A periodic direction has as many poles as its multiplicities add up to without the last: 1 +
    // 1 + 1 + 1 = 4 in U. In V, which is open and of degree 1, it is 2 + 2 - 1 - 1 = 2.
    const Handle(Geom_BSplineSurface) tube =
        new Geom_BSplineSurface(poles, weights, ArrayOf({0.0, 1.0, 2.0, 3.0, 4.0}), ArrayOf({0.0, 1.0}),
                                ArrayOf({1, 1, 1, 1, 1}), ArrayOf({2, 2}), 2, 1, true, false);
    const auto written = STEPWG_Helper::Paste(*generator, Handle(Geom_Surface)(tube));
    const auto surface = STEPSchema_Cast<STEPSchema_CombinedBSplineSurface>(written->entity);
    // The two parts are taken by position, the rational one first and the knots second, while the
    // degrees and the pole grid belong to the combined entity itself.
    ASSERT_TRUE(surface && surface->parts.size() == 2);
    const auto& rational = *STEPSchema_As<STEPSchema_RationalBSplineSurface>(surface->parts[0]);
    const auto& knots = *STEPSchema_As<STEPSchema_BSplineSurfaceWithKnots>(surface->parts[1]);
    const auto& grid = surface->control_points_list;
    EXPECT_EQ(sum(knots.u_multiplicities), grid.size() + surface->u_degree + 1);
    EXPECT_EQ(sum(knots.v_multiplicities), grid.at(0).size() + surface->v_degree + 1);
    EXPECT_EQ(rational.weights_data.size(), grid.size());
    // Model arrays count from 1 and written lists from 0, so the weight at (2, 1) has to appear in
    // row 1, column 0.
    EXPECT_EQ(rational.weights_data.at(1), Base_Vector<double>({2.0, 1.0}));
    EXPECT_EQ(std::pair(written->UScale(), written->VScale()), std::pair(1.0, 1.0));
    EXPECT_TRUE(tube->IsUPeriodic());
}

TEST(WrittenGeometry, BaseDriverNeverConvertsNull)
{
    // Convert reads the object without a null check, so it relies on Paste never handing it one.
    // For anything but a line it leaves the result alone, which is how a driver says that it has
    // nothing to offer.
    struct LineDriver : STEPWGGeom_BaseDriver
    {
        void Convert(const Transient& object, Transient& result, Base_GeneratorV2&) const override
        {
            if (object->IsKind(STANDARD_TYPE(Geom_Line)))
                result = object;
        }
    };
    const Handle(Standard_Transient) line = new Geom_Line(gp::OX()), arch = BezierArch();
    Handle(Standard_Transient) result;
    // The order matters. The line sets the result, and the other two passes have to leave it
    // untouched, so the comparison with the line holds in all three only if neither the
    // unsupported curve nor the null handle overwrites it.
    for (const auto& object : {line, arch, Handle(Standard_Transient)()}) {
        LineDriver().Paste(object, result, *CentimetreGenerator());
        EXPECT_EQ(result, line);
    }
}

TEST(WrittenUnits, ConvertedUnitsRestOnUnitsOfTheirKind)
{
    // An inch is written as 25.4 of a unit that is itself a length, the millimetre. The exponents
    // begin with a 1 for length and are 0 for all the other dimensions.
    const std::string inch = Records(STEPWG_Helper::CreateLengthUnit(Base_LengthUnit::Inches));
    for (const char* part : {"CONVERSION_BASED_UNIT('INCH'", "LENGTH_MEASURE_WITH_UNIT(LENGTH_MEASURE(25.4)",
                             "(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(.MILLI.,.METRE.))", "(1.,0.,0.,0.,0.,0.,0.)"})
        EXPECT_NE(inch.find(part), std::string::npos) << part << " is not in " << inch;

    // One degree is pi / 180 = 0.017453... radians. Only the leading digits are compared.
    const std::string degree = Records(STEPWG_Helper::CreatePlaneAngleUnit(Base_AngleUnit::Degrees));
    for (const char* part : {"CONVERSION_BASED_UNIT('DEGREE'", "PLANE_ANGLE_MEASURE(0.017453", "SI_UNIT($,.RADIAN.)"})
        EXPECT_NE(degree.find(part), std::string::npos) << part << " is not in " << degree;
}

TEST(WrittenUnits, EveryLengthUnitHasItsSize)
{
    using Unit = Base_LengthUnit;
    // Metric units are a single SI record with a prefix, so they have to be record #1 themselves.
    // The others are named conversions sized in millimetres: a yard is 3 * 304.8 = 914.4 and a
    // mile is 5280 * 304.8 = 1609344.
    const std::tuple<Unit, const char*, const char*> cases[] = {
        {Unit::Micrometers, "#1=(LENGTH_UNIT()", ".MICRO."},
        {Unit::Centimeters, "#1=(LENGTH_UNIT()", ".CENTI."},
        {Unit::Decimeters, "#1=(LENGTH_UNIT()", ".DECI."},
        {Unit::Kilometers, "#1=(LENGTH_UNIT()", ".KILO."},
        {Unit::Mils, "'MIL'", "(0.0254)"},
        {Unit::Feet, "'FEET'", "(304.8)"},
        {Unit::Yards, "'YARD'", "(914.4)"},
        {Unit::Miles, "'MILE'", "(1609344.)"},
    };
    for (const auto& [unit, kind, size] : cases) {
        const std::string records = Records(STEPWG_Helper::CreateLengthUnit(unit));
        EXPECT_TRUE(records.find(kind) != std::string::npos && records.find(size) != std::string::npos) << records;
    }
}

TEST(WrittenUnits, APackDerivesAreaAndVolumeFromItsLength)
{
    // The pack is built from one length unit. Area and volume raise it to the powers 2 and 3, and
    // time does not depend on it.
    const STEPWG_Helper::UnitsPack pack(STEPWG_Helper::CreateLengthUnit(Base_LengthUnit::Meters));
    const std::string metre = "#1=(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT($,.METRE.));";
    EXPECT_EQ(Records(pack.area), metre + "#2=DERIVED_UNIT_ELEMENT(#1,2.);#3=DERIVED_UNIT((#2));");
    EXPECT_EQ(Records(pack.volume), metre + "#2=DERIVED_UNIT_ELEMENT(#1,3.);#3=DERIVED_UNIT((#2));");
    EXPECT_EQ(Records(pack.time), "#1=(NAMED_UNIT(*)SI_UNIT($,.SECOND.)TIME_UNIT());");
    // The records would look the same with a copy of the unit, so the pointers are compared: both
    // derived units must refer to the very object held by the pack.
    EXPECT_EQ(pack.area->elements.at(0)->unit, pack.length);
    EXPECT_EQ(pack.volume->elements.at(0)->unit, pack.length);
}

TEST(WrittenStyles, FollowThePresentationResources)
{
    const ModelData_Appearance green(ModelData_Color(0, 1, 0));
    // The whole text is compared, so the order in which entities are numbered is fixed here as
    // well. The opaque surface gets a fill area. The one with an alpha of 0.25 gets a rendering
    // style with the transparency 1 - 0.25 = 0.75. The colour values 0.5 and 0.25 are exact in a
    // float and print without a tail.
    const std::pair<STEPWG_AppearanceHelper::Style, std::string> cases[] = {
        {STEPWG_AppearanceHelper::CreateSurfaceStyle(ModelData_Color(1, 0, 0)),
         "#1=PRESENTATION_STYLE_ASSIGNMENT((#2));#2=SURFACE_STYLE_USAGE(.BOTH.,#3);#3=SURFACE_SIDE_STYLE('',(#4));"
         "#4=SURFACE_STYLE_FILL_AREA(#5);#5=FILL_AREA_STYLE('',(#7));#6=DRAUGHTING_PRE_DEFINED_COLOUR('red');"
         "#7=FILL_AREA_STYLE_COLOUR('',#6);"},
        {STEPWG_AppearanceHelper::CreateSurfaceStyle(ModelData_Color(0.5f, 0.25f, 0, 0.25f)),
         "#1=PRESENTATION_STYLE_ASSIGNMENT((#2));#2=SURFACE_STYLE_USAGE(.BOTH.,#3);#3=SURFACE_SIDE_STYLE('',(#5));"
         "#4=COLOUR_RGB('',0.5,0.25,0.);#5=SURFACE_STYLE_RENDERING_WITH_PROPERTIES(.CONSTANT_SHADING.,#4,(#6));"
         "#6=SURFACE_STYLE_TRANSPARENT(0.75);"},
        {STEPWG_AppearanceHelper::CreateCurveStyle(green),
         "#1=PRESENTATION_STYLE_ASSIGNMENT((#2));#2=CURVE_STYLE('',#3,POSITIVE_LENGTH_MEASURE(1.),#4);"
         "#3=DRAUGHTING_PRE_DEFINED_CURVE_FONT('continuous');#4=DRAUGHTING_PRE_DEFINED_COLOUR('green');"},
        {STEPWG_AppearanceHelper::CreatePointStyle(green),
         "#1=PRESENTATION_STYLE_ASSIGNMENT((#2));#2=POINT_STYLE('',MARKER_TYPE(.X.),POSITIVE_LENGTH_MEASURE(1.),#3);"
         "#3=DRAUGHTING_PRE_DEFINED_COLOUR('green');"},
    };
    for (const auto& [style, records] : cases)
        EXPECT_EQ(Records(style), records);
}

TEST(WrittenStyles, OnlyExactPrimariesArePredefined)
{
    // The float just below 1, 1 - 2^-24 or 0.99999994, still counts as 1 and gives red, while the
    // next one down, 1 - 2^-23 or 0.99999988, is written as an RGB colour. Equal components alone
    // do not make a grey predefined, and red with an alpha of 0.25 must keep its transparency.
    const std::pair<ModelData_Color, const char*> cases[] = {
        {{0, 0, 0}, "'black'"},
        {{1, 1, 1}, "'white'"},
        {{0.99999994f, 0, 0}, "'red'"},
        {{0, 1, 0}, "'green'"},
        {{0, 0, 1}, "'blue'"},
        {{1, 1, 0}, "'yellow'"},
        {{0, 1, 1}, "'cyan'"},
        {{1, 0, 1}, "'magenta'"},
        {{1 - 0x1p-23f, 0, 0}, "COLOUR_RGB('',0.99999988"},
        {{0.5f, 0.5f, 0.5f}, "FILL_AREA_STYLE_COLOUR("},
        {{1, 0, 0, 0.25f}, "SURFACE_STYLE_TRANSPARENT(0.75)"},
    };
    for (const auto& [color, expected] : cases)
        EXPECT_NE(Records(STEPWG_AppearanceHelper::CreateSurfaceStyle(color)).find(expected), std::string::npos)
            << expected;
}

TEST(WrittenFaces, CurvedFacesOfConvexSolidsFollowTheirSurfaces)
{
    // The normal of each of these surfaces points away from its axis or centre, whatever frame the model gave it.
    for (const char* name : {"FilletedBox", "PointedCone", "MirroredTorus"}) {
        const Written file = WriteShape(MakeSampleSolid(name));
        // Planes are exempt, since their normal may point either way across the face. For every
        // other surface a false sense would mean that the face was turned inwards.
        for (const auto& face : file.All<STEPSchema_AdvancedFace>())
            EXPECT_TRUE(face->same_sense || STEPSchema_As<STEPSchema_Plane>(face->face_geometry)) << name;
        // Open CASCADE allows a negative half angle for a cone that narrows along its axis. The
        // written cone must have a positive one.
        for (const auto& cone : file.All<STEPSchema_ConicalSurface>())
            EXPECT_GT(cone->semi_angle, 0.0);
    }
}

TEST(WrittenFaces, FirstPCurveOfASeamBelongsToItsForwardUse)
{
    // Seen from outside, a cylinder lies to the left of the seam that climbs at U = 2 pi; seen from inside, at U = 0.
    const TopoDS_Shape lateral = First(MakeSampleSolid("Cylinder"), TopAbs_FACE);
    // Tries both sides of the face with each of the four edges as the first of the wire, so the
    // choice of the first p-curve cannot rest on the order of the edges or on which use of the
    // seam is met first.
    for (const TopoDS_Shape& face : {lateral, lateral.Reversed()})
        for (std::size_t turn = 0; turn < 4; ++turn) {
            // The wire is taken from the forward face, so its edges come with their stored
            // orientations. The face's own orientation is put back only on the finished copy.
            const TopoDS_Shape forward = face.Oriented(TopAbs_FORWARD), wire = First(forward, TopAbs_WIRE);
            auto edges = Children(wire);
            std::rotate(edges.begin(), edges.begin() + turn, edges.end());
            const Written file =
                WriteShape(Assemble(forward, {Assemble(wire, edges)}).Oriented(face.Orientation()), WithPCurves);

            // Both uses of the seam in the loop must share one edge curve, which carries both
            // p-curves.
            ASSERT_EQ(file.Count<STEPSchema_SeamCurve>(), 1u);
            for (const auto& edge : file.All<STEPSchema_EdgeCurve>())
                if (const auto* seam = STEPSchema_As<STEPSchema_SeamCurve>(edge->edge_geometry)) {
                    const auto& item = seam->associated_geometry.at(0).Pcurve()->reference_to_curve->items.at(0);
                    const bool isOutside = file.All<STEPSchema_AdvancedFace>().at(0)->same_sense;
                    // The seam has a constant U, so the first coordinate of the line's start point
                    // tells which p-curve it is. On a face seen from outside, an edge that agrees
                    // with its curve gives 2 pi and one that runs against it gives 0. From inside
                    // it is the other way round.
                    EXPECT_NEAR(STEPSchema_As<STEPSchema_Line>(item)->pnt->coordinates[0],
                                edge->same_sense == isOutside ? 2 * M_PI : 0.0, 1e-9);
                }
        }
}

TEST(WrittenFaces, APCurveThatFailsIsLeftOut)
{
    // Over the length of this edge a hyperbola outgrows every B-spline.
    const TopoDS_Face face = BRepBuilderAPI_MakeFace(Polygon(3));
    // The edge found by First shares its data with the one in the face, so the p-curve reaches the
    // face too. The edge is 50 * sqrt(3), about 86.6, long, and a hyperbola grows like exp(t), to
    // the order of 1e37 at that parameter.
    BRep_Builder().UpdateEdge(TopoDS::Edge(First(face, TopAbs_EDGE)), new Geom2d_Hyperbola(gp::OX2d(), 1, 1), face,
                              1e-7);

    const Written file = WriteShape(face, WithPCurves);
    // All three edges keep their 3D curves. Only the two whose p-curves could be written are
    // wrapped in a surface curve, and the lost p-curve is not reported as an error.
    EXPECT_EQ(file.Count<STEPSchema_EdgeCurve>(), 3u);
    EXPECT_EQ(file.Count<STEPSchema_SurfaceCurve>(), 2u);
    EXPECT_EQ(file.Count<STEPSchema_Pcurve>(), 2u);
    EXPECT_EQ(file.Errors(), Texts());
}

TEST(WrittenFaces, ShuffledEdgesFormALoop)
{
    const TopoDS_Wire wire = Polygon(5);
    const auto e = Children(wire);
    // The second wire has a copy of one edge, which touches its neighbours without sharing their vertices.
    const TopoDS_Shape copy = Children(Polygon(5))[3];
    for (const TopoDS_Shape& fourth : {e[3], copy}) {
        // The stored order 2, 0, 4, 1, 3 has no edge followed by its true successor except across
        // neither end, so the writer has to sort it.
        const TopoDS_Shape shuffled = Assemble(wire, {e[2], e[0], e[4], e[1], fourth});
        const Written file = WriteShape(Assemble(BRepBuilderAPI_MakeFace(wire).Face(), {shuffled}));
        const auto& uses = file.All<STEPSchema_EdgeLoop>().at(0)->edge_list;
        // Compares coordinates and not vertex entities, because the copied edge brings vertices of
        // its own at the same places.
        const auto pointOf = [](const auto& vertex) {
            return STEPSchema_As<STEPSchema_CartesianPoint>(
                       STEPSchema_As<STEPSchema_VertexPoint>(vertex)->vertex_geometry)
                ->coordinates;
        };
        ASSERT_EQ(uses.size(), 5u);
        // Each edge has to end where the next begins, and (i + 1) % 5 ties the last one to the
        // first, so that the loop closes.
        for (std::size_t i = 0; i < 5; ++i)
            EXPECT_EQ(pointOf(uses[i]->edge_element->edge_end), pointOf(uses[(i + 1) % 5]->edge_element->edge_start));
    }
}

TEST(WrittenFaces, LoopOfATorusFollowsItsParameterSpace)
{
    // All four edges start and end at one vertex, so only their p-curves tell a loop from a shuffle.
    const TopoDS_Face face = TopoDS::Face(First(MakeSampleSolid("Torus"), TopAbs_FACE));
    const TopoDS_Shape wire = First(face, TopAbs_WIRE);
    const auto stored = Children(wire);
    // The point in UV where a use of the edge starts, given TopAbs_FORWARD, or ends, given
    // TopAbs_REVERSED. A forward edge starts at its first parameter and a reversed one at its
    // last. On a seam, CurveOnSurface also picks one of the two p-curves by the edge's
    // orientation.
    const auto pointAt = [&](const TopoDS_Edge& edge, TopAbs_Orientation startsFirst) {
        double first = 0, last = 0;
        const auto curve = BRep_Tool::CurveOnSurface(edge, face, first, last);
        return curve->Value(edge.Orientation() == startsFirst ? first : last);
    };

    // next_permutation stops when it wraps round to ascending order, so starting from the sorted
    // array is what makes the loop cover all 24 orders.
    std::array order = {0, 1, 2, 3};
    do {
        const auto shuffled = Assemble(wire, {stored[order[0]], stored[order[1]], stored[order[2]], stored[order[3]]});
        const auto edges = STEPWGTopo_WireOrder::Edges(TopoDS::Wire(shuffled), face);
        ASSERT_EQ(edges.size(), 4u);
        // Measured in parameter space, where the two sides of a seam lie a full period apart
        // although they coincide in space.
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_LT(pointAt(edges[i], TopAbs_REVERSED).Distance(pointAt(edges[(i + 1) % 4], TopAbs_FORWARD)), 1e-9);
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST(WrittenSolids, VoidsAreOutwardShellsUsedReversed)
{
    const Written file = WriteShape(MakeSampleSolid("VoidFirst"));
    // The shell with six faces must be taken as the outer one, and the other two become voids.
    const auto& solid = *file.All<STEPSchema_BrepWithVoids>().at(0);
    EXPECT_EQ(solid.outer->cfs_faces.size(), 6u);
    ASSERT_EQ(solid.voids.size(), 2u);
    // The sphere's face keeps its outward normal, as if it bounded a ball, and the false
    // orientation turns the whole shell so that it bounds a cavity. Turning the face as well would
    // cancel that out.
    EXPECT_FALSE(solid.voids[0]->orientation);
    const auto& ball = solid.voids[0]->closed_shell_element->cfs_faces;
    ASSERT_EQ(ball.size(), 1u);
    EXPECT_TRUE(STEPSchema_As<STEPSchema_AdvancedFace>(ball[0])->same_sense);
}

TEST(WrittenBodies, FollowThePreferredRepresentation)
{
    const TopoDS_Shape box = MakeSampleSolid("Box"), shell = First(box, TopAbs_SHELL);
    auto faces = Children(shell);
    // Five of the box's six faces remain. They still touch all 12 edges, so the edge count does
    // not change when the shell is opened.
    faces.pop_back();
    const TopoDS_Shape openShell = Assemble(shell, faces);
    const TopoDS_Shape sheet =
        Compound({openShell, BRepBuilderAPI_MakeFace(Polygon(3)), BRepBuilderAPI_MakeFace(Polygon(4))});

    // Expected only where a solid was asked for or chosen by Auto. With ManifoldSurface the same
    // open box gives a surface model without a message.
    const Texts notClosed = {"Solid written as a surface model, since its shell does not close"};

    // Solids, surface models, closed shells, open shells, edge sets, edges.
    using Counts = std::vector<std::size_t>;
    // Shared edges are written once, hence 12 for a box even when each face has its own open
    // shell. The edge sets of a wireframe share none: 6 faces * 4 edges = 24. The sheet has 12 + 3
    // + 4 = 19 edges, with its three open shells spread over two surface models, and the last row
    // has 3 + 1 = 4 edges in two sets.
    const std::tuple<TopoDS_Shape, STEP_WriterParameters::BRepRepresentationType, Counts, Texts> cases[] = {
        {box, STEP_WriterParameters::Auto, {1, 0, 1, 0, 0, 12}, {}},
        {box, STEP_WriterParameters::ManifoldSurface, {0, 1, 1, 0, 0, 12}, {}},
        {box, STEP_WriterParameters::NonManifoldSurface, {0, 1, 0, 6, 0, 12}, {}},
        {box, STEP_WriterParameters::EdgeBasedWireframe, {0, 0, 0, 0, 6, 24}, {}},
        {Assemble(box, {openShell}), STEP_WriterParameters::AdvancedBRep, {0, 1, 0, 1, 0, 12}, notClosed},
        {Assemble(box, {openShell}), STEP_WriterParameters::Auto, {0, 1, 0, 1, 0, 12}, notClosed},
        {Assemble(box, {openShell}), STEP_WriterParameters::ManifoldSurface, {0, 1, 0, 1, 0, 12}, {}},
        {sheet, STEP_WriterParameters::Auto, {0, 2, 0, 3, 0, 19}, {}},
        {Compound({Polygon(3), First(box, TopAbs_EDGE)}), STEP_WriterParameters::Auto, {0, 0, 0, 0, 2, 4}, {}},
    };
    for (const auto& [shape, preference, counts, errors] : cases) {
        const Written file = WriteShape(shape, [&](STEP_WriterParameters& parameters) {
            parameters.PreferredBRepRepresentationType() = preference;
        });
        EXPECT_EQ(Counts({file.Count<STEPSchema_ManifoldSolidBrep>(), file.Count<STEPSchema_ShellBasedSurfaceModel>(),
                          file.Count<STEPSchema_ClosedShell>(), file.Count<STEPSchema_OpenShell>(),
                          file.Count<STEPSchema_ConnectedEdgeSet>(), file.Count<STEPSchema_EdgeCurve>()}),
                  counts);
        EXPECT_EQ(file.Errors(), errors);
    }
}

TEST(WrittenBodies, EveryLossIsReported)
{
    const TopoDS_Wire wire = Polygon(3);
    const TopoDS_Face face = BRepBuilderAPI_MakeFace(wire);
    // Adds one edge to a triangle that can be written without errors, so any text reported comes
    // from the added edge.
    const auto withEdge = [&](const TopoDS_Shape& edge) {
        auto edges = Children(wire);
        edges.push_back(edge);
        return Assemble(face, {Assemble(wire, edges)});
    };
    // An edge without a curve and a face without a surface: valid shapes to Open CASCADE, but with
    // nothing to convert.
    TopoDS_Edge bareEdge;
    BRep_Builder().MakeEdge(bareEdge);
    TopoDS_Face bareFace;
    BRep_Builder().MakeFace(bareFace);

    const TopoDS_Shape box = MakeSampleSolid("Box"), shell = First(box, TopAbs_SHELL);
    // Reversed, since the shell of a cavity faces away from the material around it.
    const TopoDS_Shape hole = BRepPrimAPI_MakeBox(gp_Pnt(4, 4, 4), 1, 1, 1).Shell().Reversed();
    // The extra face comes after the six of a box, so it is the seventh, as the text "Failed to
    // convert face 7" in lostFace says.
    const auto withBareFace = [&](const TopoDS_Shape& closed) {
        auto faces = Children(closed);
        faces.push_back(bareFace);
        return Assemble(closed, faces);
    };
    const Texts lostFace = {"Face does not have surface", "Failed to convert face 7", "Not all faces converted"};
    // Losing a face always gives the same three texts first. The argument holds only what the
    // shell's owner adds after them.
    const auto afterLostFace = [&](Texts texts) {
        texts.insert(texts.begin(), lostFace.begin(), lostFace.end());
        return texts;
    };

    // An endless parabola has neither a driver nor a replacement.
    const Handle(Geom_Curve) parabola = new Geom_Parabola(gp::XOY(), 1);
    TopoDS_Face trough;
    BRep_Builder().MakeFace(trough, new Geom_SurfaceOfLinearExtrusion(parabola, gp::DZ()), 1e-7);

    // Closed, by the seam of its only face.
    const TopoDS_Shape bareShell =
        Assemble(shell, {Assemble(bareFace, Children(First(MakeSampleSolid("Sphere"), TopAbs_FACE)))});
    // Here the lost face is the only one of its shell, so it has the number 1 and the text says
    // that no face was converted, not that some were missing.
    const auto afterLostShell = [](Texts texts) {
        texts.insert(texts.begin(), {"Face does not have surface", "Failed to convert face 1", "No face converted"});
        return texts;
    };

    // The texts run from the innermost failure outwards and stop at the level that can do without
    // the lost part. A lost second wire leaves the face, but a face without wires takes the whole
    // body with it. Children are counted from 1, and inner shells are counted without the outer
    // one. A line edge with no bounds fails at vertex 1, and one that starts at 0 and runs to
    // infinity at vertex 2.
    const std::pair<TopoDS_Shape, Texts> cases[] = {
        {withEdge(First(box, TopAbs_EDGE).Oriented(TopAbs_INTERNAL)), {"Internal or external edge skipped"}},
        {withEdge(BRepBuilderAPI_MakeEdge(gp_Lin())), {"Failed to translate vertex 1"}},
        {withEdge(BRepBuilderAPI_MakeEdge(gp_Lin(), 0, Precision::Infinite())), {"Failed to translate vertex 2"}},
        {withEdge(BRepBuilderAPI_MakeEdge(parabola)), {"Failed to convert 3D curve"}},
        {withEdge(bareEdge), {"Edge does not have 3D curve"}},
        {Assemble(face, {wire, Assemble(wire, {})}), {"No edges converted", "Failed to convert wire 2"}},
        {Assemble(face, {}), {"No wires converted", "Failed to convert  face 1", "Failed to convert body contents"}},
        {Compound({wire, bareEdge.Reversed()}), {"Edge does not have 3D curve", "Failed to convert edge 1"}},
        {Compound({face, trough}), {"Failed to convert surface", "Failed to convert  face 2"}},
        {Compound({shell, bareShell}), afterLostShell({"Failed to convert shell 2"})},
        {Assemble(box, {shell, bareShell}), afterLostShell({"Failed to convert inner shell 1"})},
        {Assemble(box, {bareShell}), afterLostShell({"Failed to convert outer shell", "Failed to convert solid body",
                                                     "Failed to convert body contents"})},
        {Assemble(box, {shell, withBareFace(hole)}), afterLostFace({"Inner shell 1 is not closed - skipped"})},
        {Assemble(box, {withBareFace(shell)}),
         afterLostFace({"Outer shell id not closed - cannot create solid", "Failed to convert solid body",
                        "Failed to convert body contents"})},
    };
    // P-curves are switched on as well, and the lists must match exactly, so failures on that path
    // may not add texts of their own.
    for (const auto& [shape, errors] : cases)
        EXPECT_EQ(WriteShape(shape, WithPCurves).Errors(), errors);
}

TEST(WrittenAttributes, InnerStylesOverrideOuterOnes)
{
    const TopoDS_Shape box = MakeSampleSolid("Box");
    ModelData_BRepRepresentation brep(box);
    brep.SetName(First(box, TopAbs_FACE), "Größe");
    // Set through reversed copies, but the writer meets these subshapes in whatever orientation
    // the box gives them. The lookup therefore must not depend on orientation.
    for (const auto kind : {TopAbs_FACE, TopAbs_EDGE, TopAbs_VERTEX})
        brep.SetAppearance(First(box, kind).Reversed(), kBlue);
    ModelData_Part part(brep);
    part.SetAppearance(kRed);

    const Written file(ModelOf({part}));
    const auto styled = file.All<STEPSchema_StyledItem>();
    // One for the part and one each for the face, the edge and the vertex, in that order.
    ASSERT_EQ(styled.size(), 4u);
    EXPECT_TRUE(STEPSchema_As<STEPSchema_ManifoldSolidBrep>(styled[0]->item));
    EXPECT_EQ(STEPSchema_As<STEPSchema_AdvancedFace>(styled[1]->item)->name, "Größe");
    EXPECT_TRUE(STEPSchema_As<STEPSchema_EdgeCurve>(styled[2]->item) && styled[2]->styles[0]->styles[0].CurveStyle());
    // The style of a vertex goes to its Cartesian point and not to the vertex point.
    EXPECT_TRUE(STEPSchema_As<STEPSchema_CartesianPoint>(styled[3]->item) &&
                styled[3]->styles[0]->styles[0].PointStyle());
    // The items form a chain: the face overrides the solid, the edge overrides the face and the
    // point overrides the edge.
    for (std::size_t i = 1; i < 4; ++i)
        EXPECT_EQ(STEPSchema_As<STEPSchema_OverRidingStyledItem>(styled[i])->over_ridden_style, styled[i - 1]);
    // One record for red and one for blue, so the three blue styles share their colour.
    EXPECT_EQ(file.Count<STEPSchema_DraughtingPreDefinedColour>(), 2u);
}

TEST(WrittenAttributes, ReversedWireframeEdgeKeepsThemAndItsVertices)
{
    // The wire is reversed and First passes that on to the edge, so the name, style and layer
    // below are all attached to a reversed edge.
    const TopoDS_Shape wire = Polygon(3).Reversed(), edge = First(wire, TopAbs_EDGE);
    ModelData_BRepRepresentation brep(wire);
    brep.SetName(edge, "Rim");
    brep.SetAppearance(edge, kBlue);
    brep.AddToLayer(edge, ModelData_Layer("Rims"));

    const Written file(ModelOf({ModelData_Part(brep)}));
    const auto written = file.All<STEPSchema_EdgeCurve>().at(0);
    EXPECT_EQ(written->name, "Rim");
    // The reversal is kept as an edge that runs against its curve. Three vertex points for three
    // edges show that neighbours still share their ends.
    EXPECT_FALSE(written->same_sense);
    EXPECT_EQ(file.Count<STEPSchema_VertexPoint>(), 3u);
    EXPECT_EQ(file.All<STEPSchema_StyledItem>().at(0)->item.Entity(), written);
    EXPECT_EQ(file.All<STEPSchema_PresentationLayerAssignment>().at(0)->assigned_items.at(0).Entity(), written);
}

TEST(WrittenAttributes, WireOfAWireframeGivesThemToItsEdgeSet)
{
    const TopoDS_Shape wire = Polygon(3);
    // The wire is the second child of the compound, so its edge set is the one at index 1. A name
    // or style that went to the wrong body would show.
    ModelData_BRepRepresentation brep(Compound({Polygon(4), wire}));
    brep.SetName(wire, "Sketch");
    brep.SetAppearance(wire, kBlue);

    const Written file(ModelOf({ModelData_Part(brep)}));
    const auto set = file.All<STEPSchema_ConnectedEdgeSet>().at(1);
    EXPECT_EQ(set->name, "Sketch");
    EXPECT_EQ(file.All<STEPSchema_StyledItem>().at(0)->item.Entity(), set);
}

TEST(WrittenAttributes, AWireframeTakesACurveStyleFromItsPart)
{
    ModelData_Part part{ModelData_BRepRepresentation(Polygon(3))};
    part.SetAppearance(kRed);
    const Written file(ModelOf({part}));
    const auto styled = file.All<STEPSchema_StyledItem>();
    ASSERT_EQ(styled.size(), 1u);
    // The part's colour goes to the wireframe model as a whole, and as a curve style, because
    // there is no surface to fill.
    EXPECT_TRUE(STEPSchema_As<STEPSchema_EdgeBasedWireframeModel>(styled[0]->item));
    EXPECT_TRUE(styled[0]->styles.at(0)->styles.at(0).CurveStyle());
}

TEST(WrittenAttributes, AcornIsAStyledPointInASet)
{
    // The body is a single vertex, with no edge or face around it.
    ModelData_Part part{ModelData_BRepRepresentation(BRepBuilderAPI_MakeVertex(gp_Pnt(1, 2, 3)).Shape())};
    part.SetAppearance(kRed);
    const Written file(ModelOf({part}));
    const auto& point = file.All<STEPSchema_GeometricSet>().at(0)->elements.at(0);
    EXPECT_TRUE(STEPSchema_As<STEPSchema_CartesianPoint>(point));
    // The colour is attached to the point itself and not to the set that holds it.
    EXPECT_EQ(file.All<STEPSchema_StyledItem>().at(0)->item.Entity(), point.Entity());
    EXPECT_EQ(file.Count<STEPSchema_PointStyle>(), 1u);
}

TEST(WrittenBytes, AreTheSameOnAnyNumberOfThreadsAndWriters)
{
    ModelData_BRepRepresentation brep;
    const ModelData_Layer layer("All");
    brep.Add(MakeSampleSolid("VoidFirst"));
    // A prism over n corners has n + 2 faces, so these bodies have 302, 102, 5 and 202. Work of
    // such uneven size tends to finish out of order on several threads, and numbering that
    // followed the order of completion would change the text.
    for (const int corners : {300, 100, 3, 200})
        brep.Add(BRepPrimAPI_MakePrism(BRepBuilderAPI_MakeFace(Polygon(corners)), gp_Vec(0, 0, 1)).Shape());
    const TopoDS_Shape bodies = brep.Get().ToOCC();
    // With a style and a layer on each face, the order of these records is compared too, not just
    // that of the geometry.
    for (TopExp_Explorer faces(bodies, TopAbs_FACE); faces.More(); faces.Next()) {
        brep.SetAppearance(faces.Current(), kRed);
        brep.AddToLayer(faces.Current(), layer);
    }

    // Each call builds its own model and file. The lambda holds one part by value, and since it is
    // not mutable, concurrent calls only read that part.
    const auto write = [part = ModelData_Part(brep)](bool parallel) {
        const auto options = [&](STEP_WriterParameters& parameters) {
            parameters.Parallel() = parallel;
            parameters.WritePCurves() = true;
        };
        return Written(ModelOf({part}), options).Text();
    };
    // The serial result is made before any thread starts and serves as the reference for all of
    // them.
    const std::string expected = write(false);
    // Declared after write and expected, so it is destroyed first. The destructor of a jthread
    // joins, which keeps everything the threads refer to alive until they are done.
    std::vector<std::jthread> writers;
    // Eight writers run at once, each of them with its own parallel option on. Comparing inside
    // EXPECT_TRUE keeps a mismatch from printing two whole files.
    for (int i = 0; i < 8; ++i)
        writers.emplace_back([&] { EXPECT_TRUE(write(true) == expected); });
}

} // namespace
