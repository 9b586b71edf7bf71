/*
 * Checks the conversion helpers directly, using STEP records written as strings. Typically a test
 * parses its records with ParseRecords, picks an entity by number with Entity, hands it to a
 * static helper and compares the result with values worked out by hand. Several tests loop over a
 * table, so a new case is a new row. The tessellation tests share the point list kPositions and
 * the Describe function, which turns a triangle set into a short string that can be compared as a
 * whole.
 */
#include "Conversion.hpp"

#include <Base/Base_Logger.hpp>
#include <STEPG/STEPG_GeneratorContext.hpp>
#include <STEPGGeom/STEPGGeom_Helper.hpp>
#include <STEPGGeom/STEPGGeom_PolyConverter.hpp>
#include <STEPWGTopo/STEPWGTopo_GeneratorHelper.hpp>

namespace orvek::test {
namespace {

TEST(Units, ConvertToMillimetresAndRadians)
{
    // Shared by the rows below: #10 is the millimetre, #11 the inch as 25.4 of #10, #13 the
    // radian, and #14 and #15 the inch squared and cubed. A row adds #1, the unit under test.
    const std::string common = "#10=(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(.MILLI.,.METRE.));"
                               "#11=(CONVERSION_BASED_UNIT('INCH',#12)LENGTH_UNIT()NAMED_UNIT($));"
                               "#12=LENGTH_MEASURE_WITH_UNIT(LENGTH_MEASURE(25.4),#10);"
                               "#13=SI_UNIT(*,$,.RADIAN.);"
                               "#14=DERIVED_UNIT_ELEMENT(#11,2.);#15=DERIVED_UNIT_ELEMENT(#11,3.);";
    // A foot is 12 * 25.4 = 304.8, #14 gives 25.4 squared = 645.16 and #15 gives 25.4 cubed =
    // 16387.064. Units that cannot be resolved fall back to a value instead of failing: the EXA
    // metre counts as a plain metre, and both the derived unit of two elements and the unit
    // defined by itself give 1.
    const struct
    {
        const char* records;
        double expected;
    } cases[] = {
        {"#1=(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT($,.METRE.));", 1000.0},
        {"#1=SI_UNIT(*,.CENTI.,.METRE.);", 10.0},
        {"#1=SI_UNIT(*,.EXA.,.METRE.);", 1000.0},
        {"#1=SI_UNIT(*,.MILLI.,.RADIAN.);", 1.0},
        {"#1=CONVERSION_BASED_UNIT($,'FOOT',#2);#2=LENGTH_MEASURE_WITH_UNIT(LENGTH_MEASURE(12.),#11);", 304.8},
        {"#1=CONVERSION_BASED_UNIT($,'DEGREE',#2);#2=MEASURE_WITH_UNIT(PLANE_ANGLE_MEASURE(0.01745),#13);", 0.01745},
        {"#1=DERIVED_UNIT((#14));", 645.16},
        {"#1=AREA_UNIT((#14));", 645.16},
        {"#1=VOLUME_UNIT((#15));", 16387.064},
        {"#1=DERIVED_UNIT((#14,#15));", 1.0},
        {"#1=CONVERSION_BASED_UNIT($,'ITSELF',#2);#2=MEASURE_WITH_UNIT(LENGTH_MEASURE(2.),#1);", 1.0},
    };
    for (const auto& [records, expected] : cases) {
        const auto model = ParseRecords(common + records);
        EXPECT_DOUBLE_EQ(STEPG_Helper::UnitCoefficient(STEPSchema_Unit(Entity(model, 1))), expected) << records;
    }
}

TEST(Units, ADowngradedPrefixIsLogged)
{
    std::string log;
    // The sink writes to the local log by reference, so it has to be replaced before the test
    // returns.
    Base_Logger::GlobalInstance().SetSink([&](const Base_Logger::Entry& entry) { log += entry.text; },
                                          Base_Logger::Warning);
    // The coefficient is dropped because the message is what counts. The parsed model is a
    // temporary that lives to the end of this statement, which covers the call.
    STEPG_Helper::UnitCoefficient(*Entity<STEPSchema_NamedUnit>(ParseRecords("#1=SI_UNIT(*,.PETA.,.METRE.);"), 1));
    Base_Logger::GlobalInstance().SetSink({});
    // Texts are appended without a separator, so a second warning would break the equality too.
    EXPECT_EQ(log, "Petameters was downgraded to meters");
}

TEST(Units, OnlyANumberIsAMeasure)
{
    const auto model = ParseRecords("#1=MEASURE_WITH_UNIT(LENGTH_MEASURE(2.),#3);#3=SI_UNIT(*,$,.METRE.);"
                                    "#2=MEASURE_WITH_UNIT(DESCRIPTIVE_MEASURE('long'),#3);");
    double value = 0.0;
    EXPECT_TRUE(STEPG_Helper::ConvertMeasureWithUnit(*Entity<STEPSchema_MeasureWithUnit>(model, 1), value));
    EXPECT_FALSE(STEPG_Helper::ConvertMeasureWithUnit(*Entity<STEPSchema_MeasureWithUnit>(model, 2), value));
    // Checked after both calls: 2 metres gave 2000, and the refused text measure did not overwrite
    // it.
    EXPECT_EQ(value, 2000.0);
}

TEST(GeneratorContexts, ADriverFindsOnlyTheContextOfItsOwnSide)
{
    const Conversion reading("");
    const auto writing = STEPWGTopo_GeneratorHelper::CreateGenerator();

    EXPECT_EQ(STEPG_GeneratorContext::Of(*reading.generator).parameters, reading.builder.parameters);
    // The two lookups miss in different ways: the writing one returns null, while the reading one
    // below throws.
    EXPECT_EQ(STEPWGTopo_GeneratorContext::Of(*reading.generator), nullptr);
    EXPECT_EQ(STEPWGTopo_GeneratorContext::Of(*writing), nullptr);
    EXPECT_THROW(STEPG_GeneratorContext::Of(*writing), std::logic_error);
}

TEST(Colours, FirstColourAndLastTransparencyCount)
{
    // #1 has a second assignment #3 with a colour of its own. The rows that expect no colour show
    // that it is not consulted. The context #30 lists #1 again, so following it would lead back to
    // the item being searched.
    const std::string common =
        "#1=STYLED_ITEM('',(#2,#3),$);#3=PRESENTATION_STYLE_ASSIGNMENT((#20));"
        "#10=COLOUR_RGB('',0.2,0.4,0.6);#11=DRAUGHTING_PRE_DEFINED_COLOUR('grey');"
        "#12=DRAUGHTING_PRE_DEFINED_COLOUR('Grey');"
        "#20=CURVE_STYLE('',$,$,#10);#21=CURVE_STYLE('',$,$,#11);#22=CURVE_STYLE('',$,$,#12);"
        "#23=SURFACE_STYLE_USAGE(.BOTH.,#24);#24=SURFACE_SIDE_STYLE('',(#25));"
        "#25=SURFACE_STYLE_RENDERING_WITH_PROPERTIES(.NORMAL_SHADING.,$,(#26,#27));"
        "#26=SURFACE_STYLE_TRANSPARENT(0.5);#27=SURFACE_STYLE_TRANSPARENT(0.25);"
        "#30=REPRESENTATION('',(#1,#31),$);#31=STYLED_ITEM('',(#32),$);#32=PRESENTATION_STYLE_ASSIGNMENT((#23,#20));";
    // The first colour found wins and the last transparency wins: #26 and #27 give 0.5 and then
    // 0.25, hence an alpha of 1 - 0.25 = 0.75. Predefined names are case sensitive. 'Grey' is
    // unknown and becomes black, yet it still counts as the first colour, so #20 after it is
    // ignored. A transparency without a colour is not a result.
    const struct
    {
        const char* assignment;
        std::optional<ModelData_Color> expected;
    } cases[] = {
        {"PRESENTATION_STYLE_ASSIGNMENT((#20,#21))", ModelData_Color(0.2f, 0.4f, 0.6f)},
        {"PRESENTATION_STYLE_ASSIGNMENT((#21,#23))", ModelData_Color(0.5f, 0.5f, 0.5f, 0.75f)},
        {"PRESENTATION_STYLE_ASSIGNMENT((#22,#20))", ModelData_Color(0, 0, 0)},
        {"PRESENTATION_STYLE_ASSIGNMENT((#23))", std::nullopt},
        {"PRESENTATION_STYLE_BY_CONTEXT((#21),#30)", ModelData_Color(0.5f, 0.5f, 0.5f)},
        {"PRESENTATION_STYLE_BY_CONTEXT((),#30)", std::nullopt},
    };
    // Differs from the colours expected above, so a failed search that still writes to its
    // argument is noticed.
    const ModelData_Color before(1, 0, 1);
    for (const auto& [assignment, expected] : cases) {
        const auto model = ParseRecords(common + "#2=" + assignment + ";");
        ModelData_Color color = before;
        const bool found = STEPG_Helper::FindAndConvertColor(*Entity<STEPSchema_StyledItem>(model, 1), color);
        EXPECT_EQ(found, expected.has_value()) << assignment;
        EXPECT_TRUE(color == expected.value_or(before)) << assignment;
    }
}

TEST(Placements, AlwaysGiveAFrame)
{
    // Unusable directions are replaced, never reported. A zero axis becomes Z, a reference
    // parallel to the axis or short of coordinates gives way to another perpendicular direction,
    // and a slanted one is projected: (1,0,1) against Z leaves (1,0,0). Squaring 1.E308 overflows
    // a double, so that row needs a normalisation that scales first.
    const struct
    {
        const char* axis;
        const char* reference;
        gp_Pnt z, x;
    } cases[] = {
        {"0.,0.,2.", "1.,0.,1.", {0, 0, 1}, {1, 0, 0}}, {"-1.,0.,0.", nullptr, {-1, 0, 0}, {0, 1, 0}},
        {"0.,0.,0.", "0.,1.,0.", {0, 0, 1}, {0, 1, 0}}, {"0.,1.,0.", "0.,-1.,0.", {0, 1, 0}, {1, 0, 0}},
        {"0.,1.E308,0.", "0.", {0, 1, 0}, {0, 0, 1}},
    };
    for (const auto& [axis, reference, z, x] : cases) {
        // Without a reference, #1 gets $ and #4 is still written, with no coordinates, but nothing
        // refers to it.
        const auto model = ParseRecords(std::string("#1=AXIS2_PLACEMENT_3D('',#2,#3,") + (reference ? "#4" : "$") +
                                        ");" + Points(2, {"1.,2.,3."}) + "#3=DIRECTION('',(" + axis +
                                        "));#4=DIRECTION('',(" + (reference ? reference : "") + "));");
        // The length unit scales the origin, (1,2,3) inches to (25.4,50.8,76.2), and must leave
        // the directions alone.
        const gp_Ax2 frame = STEPGGeom_Helper::ConvertAxis3D(*Entity<STEPSchema_Axis2Placement3d>(model, 1), kInch);
        EXPECT_TRUE(IsNear(frame.Location(), {25.4, 50.8, 76.2}));
        EXPECT_TRUE(IsNear(frame.Direction().XYZ(), z)) << axis;
        EXPECT_TRUE(IsNear(frame.XDirection().XYZ(), x)) << axis;
    }
}

TEST(Placements, TransformationCarriesTheSecondFrameOntoTheFirst)
{
    const Conversion file("#1=AXIS2_PLACEMENT_3D('',#3,#93,#92);#2=AXIS2_PLACEMENT_3D('',#4,#91,#93);" +
                          Points(3, {"10.,0.,0.", "0.,1.,0."}));
    // Each placement comes with its own unit: the origin of #1 stays at 10, while that of #2 moves
    // from 1 to 25.4.
    const gp_Trsf motion =
        STEPGGeom_Helper::CreateTransformation(*Entity<STEPSchema_Axis2Placement3d>(file.model, 1), 1.0,
                                               *Entity<STEPSchema_Axis2Placement3d>(file.model, 2), kInch);
    EXPECT_TRUE(IsNear(gp_Pnt(0, 25.4, 0).Transformed(motion), {10, 0, 0}));
    // A step along X from the second origin must come out along Z, and the next line turns a step
    // along Z into one along Y. Together they pin the rotation, which the origin alone would not.
    EXPECT_TRUE(IsNear(gp_Pnt(1, 25.4, 0).Transformed(motion), {10, 0, 1}));
    EXPECT_TRUE(IsNear(gp_Pnt(0, 25.4, 1).Transformed(motion), {10, 1, 0}));
}

//! Position n has the X coordinate n.
const std::string kPositions = "#9=COORDINATES_LIST('',5,((1.,0.,0.),(2.,1.,0.),(3.,0.,0.),(4.,1.,0.),(5.,0.,3.)));";

//! The corners of each triangle by their X coordinates, each followed by the direction of its normal.
std::string Describe(const ModelData_IndexedTriangleSet& triangles)
{
    std::ostringstream text;
    for (std::size_t face = 0; face < triangles.NumberOfFaces(); ++face) {
        text << (face ? " " : "");
        for (std::size_t corner = 0; corner < 3; ++corner) {
            text << triangles.Coordinate(face, corner).X();
            // A corner without a normal prints its digit alone. The letter is the first nonzero
            // component, so it names an axis but not its sign, and suits axis-parallel normals.
            if (const auto normal = triangles.Normal(face, corner))
                text << ((*normal)[0] != 0 ? 'x' : (*normal)[1] != 0 ? 'y' : 'z');
        }
    }
    return text.str();
}

TEST(Tessellation, StripsAndFansBecomeTriangles)
{
    // Strip 1,2,3,4 gives 123 and then 324, with two corners swapped to keep the winding; strip
    // 4,5 is too short to give a triangle. Fan 5,1,2,3 turns about 5. With a pnindex of (5,4,3),
    // index 2 means position 4 but still normal 2, hence 4y. Where the normals do not fit, the
    // face is refused while the surface set goes on without them. Indices start at 1, so 0 is
    // refused, as are those past the end of either list.
    const struct
    {
        const char *normals, *indices; // pnindex, strips and fans
        const char *face, *surfaceSet; // null when refused
    } cases[] = {
        {"()", "(),((1,2,3,4),(4,5)),((5,1,2,3))", "123 324 512 523", "123 324 512 523"},
        {"((1.,0.,0.))", "(5,4,3),((1,2,3)),()", "5x4x3x", "5x4x3x"},
        {"((1.,0.,0.),(0.,1.,0.),(0.,0.,1.))", "(5,4,3),((2,1,3)),()", "4y5x3z", "453"},
        {"((1.,0.,0.),(0.,1.,0.))", "(),((1,2,3)),()", nullptr, "123"},
        {"((1.,0.))", "(),((1,2,3)),()", nullptr, nullptr},
        {"()", "(1,2,6),((1,2,3)),()", nullptr, nullptr},
        {"()", "(1,2,3),((1,2,4)),()", nullptr, nullptr},
        {"()", "(),(),((0,1,2))", nullptr, nullptr},
    };
    for (const auto& [normals, indices, face, surfaceSet] : cases) {
        SCOPED_TRACE(std::string(normals) + indices);
        const auto model =
            ParseRecords(kPositions + "#1=COMPLEX_TRIANGULATED_FACE('',#9,3," + normals + ",$," + indices +
                         ");#2=COMPLEX_TRIANGULATED_SURFACE_SET('',#9,3," + normals + "," + indices + ");");
        ModelData_IndexedTriangleSet ofFace, ofSet;
        EXPECT_EQ(STEPGGeom_PolyConverter::ConvertComplexTriangulatedFace(
                      *Entity<STEPSchema_ComplexTriangulatedFace>(model, 1), ofFace, 1.0),
                  face != nullptr);
        EXPECT_EQ(STEPGGeom_PolyConverter::ConvertSurfaceSet3D(
                      *Entity<STEPSchema_ComplexTriangulatedSurfaceSet>(model, 2), ofSet, 1.0),
                  surfaceSet != nullptr);
        // A refused item must also leave its triangle set empty.
        EXPECT_EQ(Describe(ofFace), face ? face : "");
        EXPECT_EQ(Describe(ofSet), surfaceSet ? surfaceSet : "");
    }
}

TEST(Tessellation, JoinedFacesKeepTheirOwnNormals)
{
    // #3 is of another face type and #5 points at position 7 of 5; both must be left out without
    // disturbing their neighbours. #2 and #6 have no normals and get those of their triangles, as
    // joined faces share one set.
    const auto model = ParseRecords(
        kPositions +
        "#1=COMPLEX_TRIANGULATED_FACE('',#9,4,((1.,0.,0.),(1.,0.,0.),(1.,0.,0.),(0.,0.,1.)),$,(1,2,3,4),((1,2,3)),());"
        "#2=COMPLEX_TRIANGULATED_FACE('',#9,3,(),$,(),((2,3,4)),());"
        "#3=TRIANGULATED_FACE('',#9,3,(),$,(),((1,2,3)));"
        "#4=COMPLEX_TRIANGULATED_FACE('',#9,3,((0.,1.,0.)),$,(5,4,3),((1,2,3)),());"
        "#5=COMPLEX_TRIANGULATED_FACE('',#9,3,(),$,(7,4,3),((1,2,3)),());"
        "#6=COMPLEX_TRIANGULATED_FACE('',#9,3,(),$,(),((1,2,3)),());");
    STEPGGeom_PolyConverter::Faces faces;
    for (int number = 1; number <= 6; ++number)
        faces.push_back(Entity<STEPSchema_TessellatedFace>(model, number));

    ModelData_IndexedTriangleSet triangles;
    const auto leftOut = STEPGGeom_PolyConverter::ConvertSetOfTessellatedFaces(faces, triangles, 1.0);
    EXPECT_EQ(Describe(triangles), "1x2x3x 2z3z4z 5y4y3y 1z2z3z");
    // faces counts from 0, so these are records #3 and #5.
    EXPECT_EQ(leftOut, (STEPGGeom_PolyConverter::Faces{faces[2], faces[4]}));
}

TEST(Tessellation, RepositionedItemsAreScaledAndPlaced)
{
    // #2 refers to position 6 and is dropped whole, including its good line (1,2). In #3 the
    // single point makes no line, so (2,5) is what remains.
    const auto model =
        ParseRecords(kPositions + "#1=TESSELLATED_GEOMETRIC_SET('',(#2,#3,#4));"
                                  "#2=TESSELLATED_CURVE_SET('',#9,((1,2),(2,6)));"
                                  "#3=TESSELLATED_CURVE_SET('',#9,((3),(2,5)));"
                                  "#4=COMPLEX_TRIANGULATED_SURFACE_SET('',#9,3,((0.,0.,1.)),(),((1,2,5)),());");
    ModelData_PolyLineSet lines;
    ModelData_IndexedTriangleSet triangles;
    // The plane takes local X to world Y, local Y to Z and local Z to X. Position 2 is (2,1,0),
    // scaled by 10 to (20,10,0) and placed at (100,20,10).
    const gp_Pln plane(gp_Ax3({100, 0, 0}, {1, 0, 0}, {0, 1, 0}));
    // False reports the lost member #2, although the other members have been converted.
    EXPECT_FALSE(STEPGGeom_PolyConverter::ConvertGeometricSet2D(*Entity<STEPSchema_TessellatedGeometricSet>(model, 1),
                                                                lines, triangles, plane, 10.0));

    ASSERT_EQ(lines.NumberOfPolyLines(), 1u);
    EXPECT_TRUE(IsNear(lines.Coordinate(0, 0), {100, 20, 10}));
    EXPECT_TRUE(IsNear(lines.Coordinate(0, 1), {130, 50, 0}));
    EXPECT_EQ(Describe(triangles), "100z100z130z");
}

} // namespace
} // namespace orvek::test
