/*
 * Builds small STEP files in memory and checks the meshes, colours, properties and errors that an
 * import makes of them. Each test joins its records to kProduct, which refers to #10 without
 * defining it, and hands the text to Imported. That reads it, keeps the first root as a part and
 * gathers the errors in one string. The tests then compare signed areas, mesh summaries or
 * property entries. Input is in centimetres and results are expected in millimetres, so lengths
 * grow by 10, areas by 100 and volumes by 1000.
 */
#include <ModelData/ModelData_IndexedTriangleSet.hpp>
#include <ModelData/ModelData_Model.hpp>
#include <ModelData/ModelData_PropertyTable.hpp>
#include <STEP/STEP_Reader.hpp>
#include <Support/Part21.hpp>

#include <gtest/gtest.h>

#include <sstream>
#include <tuple>

using namespace orvek;

namespace {

//! One product, in centimetres. The tests add its representation, #10; #27 is a red style and #37 a blue one.
constexpr const char* kProduct = R"(
#1=APPLICATION_CONTEXT('');#2=PRODUCT('p','p','',());#3=PRODUCT_DEFINITION_FORMATION('','',#2);
#4=PRODUCT_DEFINITION_CONTEXT('',#1,'');#5=PRODUCT_DEFINITION('','',#3,#4);#6=PRODUCT_DEFINITION_SHAPE('','',#5);
#7=SHAPE_DEFINITION_REPRESENTATION(#6,#10);#8=(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(.CENTI.,.METRE.));
#9=(GEOMETRIC_REPRESENTATION_CONTEXT(3)GLOBAL_UNIT_ASSIGNED_CONTEXT((#8))REPRESENTATION_CONTEXT('',''));
#21=COLOUR_RGB('',1.,0.,0.);#22=FILL_AREA_STYLE_COLOUR('',#21);#23=FILL_AREA_STYLE('',(#22));
#24=SURFACE_STYLE_FILL_AREA(#23);#25=SURFACE_SIDE_STYLE('',(#24));#26=SURFACE_STYLE_USAGE(.BOTH.,#25);
#27=PRESENTATION_STYLE_ASSIGNMENT((#26));
#31=COLOUR_RGB('',0.,0.,1.);#32=FILL_AREA_STYLE_COLOUR('',#31);#33=FILL_AREA_STYLE('',(#32));
#34=SURFACE_STYLE_FILL_AREA(#33);#35=SURFACE_SIDE_STYLE('',(#34));#36=SURFACE_STYLE_USAGE(.BOTH.,#35);
#37=PRESENTATION_STYLE_ASSIGNMENT((#36));
)";

struct Imported
{
    //! The part outlives its reader and its model, and is converted only then, unless the errors are wanted.
    explicit Imported(const std::string& records, bool isDelayed = false)
    {
        STEP_Reader reader;
        // With the delay, shapes are converted after `errors` has been filled, so the tests that
        // compare errors leave it off.
        reader.Parameters().DelayedConversion() = isDelayed;
        ModelData_Model model;
        std::istringstream file(test::Part21File(kProduct + records));
        // Transfer is skipped when the read fails. An ASSERT macro would return from the function,
        // which a constructor does not allow, so after a failure execution still goes on to the
        // first root.
        EXPECT_TRUE(reader.ReadFile(file) && reader.Transfer(model));
        part = model.Roots().at(0).As<ModelData_Part>();
        // Each error adds "description context;", so several run together in the order reported.
        for (const Base_ImportError& error : reader.Info().ImportErrors())
            errors += std::string((error.description + " " + error.context + ";").ToUTF8());
    }

    // Flattens the shapes of all representations into one list, so an index counts across
    // representations. Each shape is expected to be an indexed triangle set.
    std::vector<ModelData_IndexedTriangleSet> Meshes() const
    {
        std::vector<ModelData_IndexedTriangleSet> meshes;
        for (const auto& poly : part.PolyRepresentations())
            for (const auto& shape : poly.Get())
                meshes.push_back(shape.As<ModelData_IndexedTriangleSet>());
        return meshes;
    }

    //! For each mesh the number of triangles, then r, b or - for its colour.
    std::string MeshSummary() const
    {
        std::string summary;
        for (const auto& mesh : Meshes()) {
            // Four red triangles followed by ten blue ones read "4r10b". Testing the red component
            // alone is enough to tell pure red from pure blue, and it is read only if ToColor has
            // found a colour.
            ModelData_Color color;
            summary += std::to_string(mesh.NumberOfFaces());
            summary += !mesh.Appearance().ToColor(color) ? '-' : color.R() > 0 ? 'r' : 'b';
        }
        return summary;
    }

    ModelData_Part part;
    std::string errors;
};

//! A square of side 10 (#60), one of side 2 inside it (#61) and an L of area 64 (#62), all counter-clockwise about z.
constexpr const char* kLoops = R"(
#41=CARTESIAN_POINT('',(0.,0.,0.));#42=CARTESIAN_POINT('',(10.,0.,0.));#43=CARTESIAN_POINT('',(10.,10.,0.));
#44=CARTESIAN_POINT('',(0.,10.,0.));#45=CARTESIAN_POINT('',(4.,4.,0.));#46=CARTESIAN_POINT('',(6.,4.,0.));
#47=CARTESIAN_POINT('',(6.,6.,0.));#48=CARTESIAN_POINT('',(4.,6.,0.));#49=CARTESIAN_POINT('',(10.,4.,1.E-5));
#50=CARTESIAN_POINT('',(4.,10.));#51=CARTESIAN_POINT('',(4.,6.,5.));#52=CARTESIAN_POINT('',(1.E308,6.,0.));
#60=POLY_LOOP('',(#41,#42,#43,#44));#61=POLY_LOOP('',(#45,#46,#47,#48));#62=POLY_LOOP('',(#42,#49,#45,#50,#44,#41));
)";

// The size of the area shows whether holes were cut, and its sign which way the mesh faces. The
// outer bound decides the sign: with the square reversed and the inner loop not, the result is
// -96, and an inner loop running the same way as the square is still a hole, giving 96. The outer
// bound need not come first or be marked as outer. A face that refers to itself, or whose outer
// loop is empty, gives neither area nor error.
TEST(FacetedImport, MeshesFacesByTheirOuterBoundAndOrientation)
{
    const std::string face = "#70=FACE('',(#71));";
    const std::string holed = "#70=FACE('',(#71,#72));";
    // The L-shaped loop #62 also has one corner 1.E-5 cm off the plane and one given by x and y
    // alone, and both must be accepted. Its area of 64 is 10 x 4 plus 4 x 6.
    const struct
    {
        // Has to define #70, the only face of the shell below, with ids that kProduct and kLoops
        // have not taken.
        std::string records;
        double signedArea;
        // Set for loops that must be reported: one has a corner 5 cm off the plane of the outer
        // square, the other a coordinate of 1.E308 cm, which times 10 exceeds the largest double.
        bool fails = false;
    } cases[] = {
        {face + "#71=FACE_BOUND('',#60,.T.);", 100},
        {face + "#71=FACE_BOUND('',#60,.F.);", -100},
        {face + "#71=FACE_BOUND('',#62,.T.);", 64},
        {face + "#71=FACE_BOUND('',#62,.F.);", -64},
        {holed + "#71=FACE_BOUND('',#61,.F.);#72=FACE_OUTER_BOUND('',#60,.T.);", 96},
        {holed + "#71=FACE_BOUND('',#61,.T.);#72=FACE_BOUND('',#60,.F.);", -96},
        {holed + "#71=FACE_BOUND('',#60,.T.);#72=FACE_BOUND('',#61,.T.);", 96},
        {"#70=ORIENTED_FACE('',*,#72,.F.);#72=FACE('',(#71));#71=FACE_BOUND('',#60,.T.);", -100},
        {"#70=ORIENTED_FACE('',*,#70,.F.);", 0},
        {holed + "#71=FACE_BOUND('',#61,.F.);#72=FACE_OUTER_BOUND('',#73,.T.);#73=EDGE_LOOP('',());", 0},
        {face + "#71=FACE_BOUND('',#73,.T.);#73=POLY_LOOP('',());", 0},
        {holed + "#71=FACE_BOUND('',#60,.T.);#72=FACE_BOUND('',#73,.F.);#73=POLY_LOOP('',(#45,#46,#51));", 0, true},
        {face + "#71=FACE_BOUND('',#73,.T.);#73=POLY_LOOP('',(#45,#46,#52));", 0, true},
    };
    for (const auto& [records, signedArea, fails] : cases) {
        // The solid's name, 'body', comes back as the context of the expected error.
        const Imported imported(kLoops + records +
                                "#10=FACETED_BREP_SHAPE_REPRESENTATION('',(#11),#9);#11=FACETED_BREP('body',#12);"
                                "#12=CLOSED_SHELL('',(#70));");
        double area = 0.0;
        for (const auto& mesh : imported.Meshes())
            for (std::size_t i = 0; i < mesh.NumberOfFaces(); ++i) {
                const gp_Pnt& first = mesh.Coordinate(i, 0);
                // Half the cross product of two edges has the triangle's area as its length, and
                // its z part is positive for a counter-clockwise triangle. Triangles facing the
                // other way subtract, so mixed orientations would show as a smaller sum.
                area += (gp_Vec(first, mesh.Coordinate(i, 1)) ^ gp_Vec(first, mesh.Coordinate(i, 2))).Z() / 2;
            }
        // The table is in square centimetres, so 96 there means 9600 square millimetres here.
        EXPECT_NEAR(area, signedArea * 100, 1e-6) << records;
        EXPECT_EQ(imported.errors, fails ? "Failed to create a face set from complex polygon body;" : "") << records;
    }
}

// The first body holds the square twice, facing both ways: 2 + 2 triangles on 4 shared corners.
// The second holds the square and a holed square, whose 8 corners and one hole take 8 triangles,
// so it has 10 triangles on 8 vertices.
TEST(FacetedImport, SharesVerticesAndColoursTheBodiesOrThePart)
{
    // When both bodies are red, the part is, and they are not coloured again.
    for (const auto& [secondStyle, meshes, isPartRed] : {std::tuple{"#37", "4r10b", false}, {"#27", "4-10-", true}}) {
        const Imported imported(kLoops + std::string(R"(
            #10=FACETED_BREP_SHAPE_REPRESENTATION('',(#11,#12),#9);#11=FACETED_BREP('',#13);#12=FACETED_BREP('',#14);
            #13=CLOSED_SHELL('',(#70,#71));#14=CLOSED_SHELL('',(#70,#72));#15=STYLED_ITEM('',(#27),#11);
            #70=FACE('',(#73));#71=FACE('',(#74));#72=FACE('',(#74,#75));
            #73=FACE_BOUND('',#60,.T.);#74=FACE_BOUND('',#60,.F.);#75=FACE_BOUND('',#61,.T.);)") +
                                    "#16=STYLED_ITEM('',(" + secondStyle + "),#12);",
                                true);

        ModelData_Color color;
        // A part without a colour counts as not red, and `&&` then keeps the unset colour from
        // being read.
        EXPECT_EQ(imported.part.Appearance().ToColor(color) && color.R() > 0, isPartRed) << secondStyle;
        // A mismatch ends the test, because the checks below index two meshes.
        ASSERT_EQ(imported.MeshSummary(), meshes);
        EXPECT_EQ(imported.Meshes()[0].NumberOfVertices(), 4u);
        EXPECT_EQ(imported.Meshes()[1].NumberOfVertices(), 8u);
    }
}

// Neighbouring faces share a mesh while they use the same coordinates list. #50 gives 2 triangles
// and #51 gives 1, so together they read "3r", and the edge between them is passed over silently.
// With #52 between them, which uses another list, the result is "2r1r1r": the last face does not
// rejoin the first. A face with its own style gets its own mesh, which comes first, as in "1b2r".
TEST(TessellatedImport, GroupsFacesKeepsColoursAndReportsWhatItLeavesOut)
{
    // Strips and fans index the face's own point list, not the coordinates directly: the fan
    // (1,2,3) of #51 picks from (2,3,4) and so joins points 2, 3 and 4 of #40.
    const std::string common = R"(
        #10=TESSELLATED_SHAPE_REPRESENTATION('',(#11),#9);#12=STYLED_ITEM('',(#27),#11);
        #40=COORDINATES_LIST('',4,((0.,0.,0.),(1.,0.,0.),(0.,1.,0.),(1.,1.,0.)));
        #41=COORDINATES_LIST('',3,((0.,0.,1.),(1.,0.,1.),(0.,1.,1.)));
        #50=COMPLEX_TRIANGULATED_FACE('',#40,4,(),$,(1,2,3,4),((1,2,3,4)),());
        #51=COMPLEX_TRIANGULATED_FACE('',#40,3,(),$,(2,3,4),(),((1,2,3)));
        #52=COMPLEX_TRIANGULATED_FACE('',#41,3,(),$,(1,2,3),((1,2,3)),());
        #53=TRIANGULATED_FACE('plain',#40,3,(),$,(1,2,3),((1,2,3)));
        #54=TESSELLATED_EDGE('',#41,$,(1,2));)";
    const struct
    {
        const char* records;
        const char* meshes;
        // A face that cannot be converted is reported by name while the others are kept. The shell
        // is reported as well only when none of its faces is left.
        const char* errors;
    } cases[] = {
        {"#11=TESSELLATED_SOLID('',(#50,#54,#51),$);", "3r", ""},
        {"#11=TESSELLATED_SHELL('',(#50,#52,#51),$);", "2r1r1r", ""},
        {"#11=TESSELLATED_SHELL('',(#50,#51),$);#13=STYLED_ITEM('',(#37),#51);", "1b2r", ""},
        {"#11=TESSELLATED_SHELL('',(#53,#50),$);", "2r", "Failed to convert tesselated face plain;"},
        {"#11=TESSELLATED_SHELL('',(#53,#52),$);", "1r", "Failed to convert tesselated face plain;"},
        {"#11=TESSELLATED_SHELL('shell',(#53),$);", "",
         "Failed to convert tesselated face plain;Failed to convert set of tesselated faces shell;"},
        {"#11=TESSELLATED_WIRE('wire',(#54),$);", "", "Failed to convert tesselated item wire;"},
    };
    for (const auto& [records, meshes, errors] : cases) {
        const Imported imported(common + records);
        EXPECT_EQ(imported.MeshSummary(), meshes) << records;
        EXPECT_EQ(imported.errors, errors) << records;
    }
    // The unit must still be applied when conversion happens after the reader is gone: point 2 of
    // #40 lies at x = 1 cm and has to come out at 10.
    EXPECT_EQ(Imported(common + cases[0].records, true).Meshes().at(0).Coordinate(0, 1), ModelData_Point(10, 0, 0));
}

// For the measures here, a representation's name outranks the item's, so 'volume' replaces 'volume
// measure'. With no representation name, #63 keeps its own name 'depth', and items without any
// name take the definition's, 'n'.
TEST(PropertyImport, NamesScalesAndTypesTheValues)
{
    using Table = ModelData_PropertyTable;
    // #41 and #43 are a cubic and a square centimetre, made of #8 with the exponents 3 and 2, so
    // the 2 of #50 becomes 2000 and the 3 of #51 becomes 300. #58 carries no unit and stays 2.5.
    const std::string items = R"(
        #10=SHAPE_REPRESENTATION('',(),#9);#13=PROPERTY_DEFINITION_REPRESENTATION(#11,#12);
        #40=DERIVED_UNIT_ELEMENT(#8,3.);#41=DERIVED_UNIT((#40));#42=DERIVED_UNIT_ELEMENT(#8,2.);#43=DERIVED_UNIT((#42));
        #50=MEASURE_REPRESENTATION_ITEM('volume measure',VOLUME_MEASURE(2.),#41);
        #51=MEASURE_REPRESENTATION_ITEM('Surface Area measure',AREA_MEASURE(3.),#43);
        #52=MEASURE_REPRESENTATION_ITEM('wetted area measure',AREA_MEASURE(4.),#43);
        #53=CARTESIAN_POINT('centre point',(1.,2.,3.));#54=CARTESIAN_POINT('bounding box corner point',(4.,0.,4.));
        #55=CARTESIAN_POINT('',(0.,5.,0.));#56=VALUE_REPRESENTATION_ITEM('',COUNT_MEASURE(3.7));
        #57=VALUE_REPRESENTATION_ITEM('',COUNT_MEASURE(5.E9));#58=VALUE_REPRESENTATION_ITEM('',LENGTH_MEASURE(2.5));
        #59=INTEGER_REPRESENTATION_ITEM('',-7.);#60=REAL_REPRESENTATION_ITEM('',0.5);
        #61=DESCRIPTIVE_REPRESENTATION_ITEM('material','steel');
        #62=VALUE_REPRESENTATION_ITEM('',DESCRIPTIVE_MEASURE('text'));
        #63=(LENGTH_MEASURE_WITH_UNIT()MEASURE_REPRESENTATION_ITEM()MEASURE_WITH_UNIT(LENGTH_MEASURE(2.),#8)
             REPRESENTATION_ITEM('depth'));)";
    const std::string validation = "Geometric Validation Property";
    const ModelData_Point centre(10, 20, 30);
    const struct
    {
        std::string definition;
        std::string representation;
        // A count of 3.7 becomes the integer 3, while 5.E9 stays real, being beyond a 32-bit
        // integer. The text in #62 gives no entry, so six items yield five. Where no name is
        // available yet, #56 is dropped, whereas the point #53 takes 'material' from the item
        // before it. The corners (4,0,4) and (0,5,0), the second given twice, span one box of 40 x
        // 50 x 40.
        std::vector<Table::Entry> entries;
    } cases[] = {
        {validation,
         "'',(#50,#51,#52,#53)",
         {{Table::VolumePropertyName(), 2000.0},
          {Table::SurfaceAreaPropertyName(), 300.0},
          {"wetted area measure", 400.0},
          {Table::CentroidPropertyName(), centre}}},
        {validation, "'surface area',(#52)", {{Table::SurfaceAreaPropertyName(), 400.0}}},
        {validation, "'independent surface area',(#51)", {{"independent surface area", 300.0}}},
        {validation,
         "'',(#54,#55,#55,#53)",
         {{Table::BoundingBoxPropertyName(), ModelData_Box({0, 0, 0}, {40, 50, 40})},
          {Table::CentroidPropertyName(), centre}}},
        {"attribute validation property", "'',(#59)", {}},
        {"n", "'',(#56,#57,#58,#59,#60,#62)", {{"n", 3}, {"n", 5e9}, {"n", 2.5}, {"n", -7}, {"n", 0.5}}},
        {"", "'',(#56,#61,#53)", {{"material", "steel"}, {"material", centre}}},
        {"n", "'volume',(#50)", {{"volume", 2000.0}}},
        {"n", "'',(#63)", {{"depth", 20.0}}},
    };
    for (const auto& [definition, representation, entries] : cases) {
        // `representation` supplies the first two arguments of #12, its name and its items.
        const Imported imported(items + "#11=PROPERTY_DEFINITION('" + definition + "',$,#6);#12=REPRESENTATION(" +
                                    representation + ",#9);",
                                true);
        const std::vector<Table::Entry> found = imported.part.Properties().Entries();
        // The loop indexes both lists with the same `i`, so unequal lengths must end the test.
        ASSERT_EQ(found.size(), entries.size()) << representation;
        for (std::size_t i = 0; i < found.size(); ++i) {
            EXPECT_EQ(found[i].name, entries[i].name) << representation;
            EXPECT_TRUE(found[i].value == entries[i].value) << representation << ", entry " << i;
        }
    }
}

} // namespace
