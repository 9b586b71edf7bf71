/*
 * Builds small STEP models record by record with ProductFile, imports them and checks what reaches
 * the parts: which bodies are taken, in which units and order, which errors are reported, and
 * where colors, names, layers and properties end up. Boxes turns bodies into texts such as "0 0 0
 * +2", so a test gives bodies different sizes where it must tell which record one came from.
 * Reader options are set before Import, and errors are read from the same reader afterwards. A
 * test that varies an option makes a new STEP_Reader for each run, so nothing carries over between
 * runs.
 */
#include <ModelData/ModelData_Assembly.hpp>
#include <ModelData/ModelData_Part.hpp>
#include <ModelData/ModelData_PropertyTable.hpp>
#include <STEP/STEP_ReaderParametersImpl.hpp>
#include <Support/ProductFile.hpp>

#include <BRepCheck_Analyzer.hxx>
#include <BRep_Tool.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <gp_XY.hxx>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace orvek::test {
namespace {

using Strings = std::vector<std::string>;

// Passed as the second argument of Representation. The type written there, not the items inside,
// is what the preferences choose by; a representation made without one of these counts as plain.
constexpr const char* kBRep = "ADVANCED_BREP_SHAPE_REPRESENTATION";
constexpr const char* kSheets = "MANIFOLD_SURFACE_SHAPE_REPRESENTATION";
constexpr const char* kMesh = "TESSELLATED_SHAPE_REPRESENTATION";

// Looks at the first root only. at(0) throws if the import gave no root, which fails the test
// instead of reading past the end. The result can be null, as a part may exist without any body.
ModelData_BRepRepresentation BRep(const ModelData_Model& model)
{
    return model.Roots().at(0).As<ModelData_Part>().BRepRepresentation();
}

// Gives "none" when the appearance holds no color, which is how the tests see that a style was not
// assigned at a given level.
std::string Text(const ModelData_Appearance& appearance)
{
    ModelData_Color color;
    if (!appearance.ToColor(color))
        return "none";
    // Red is tested first and the channels are not combined, so any color with R at 1 reads as
    // red, whatever its G. Blue (0, 0, 1) reads as other. The exact comparison relies on the
    // styles being written with 0 and 1 only.
    return color.R() == 1 ? "red" : color.G() == 1 ? "green" : "other";
}

// Size tells the source: 1 is the part's own plain representation, 2 the sheets, 3 the B-rep and 4
// the mesh. The B-rep is related with the part in second place, so relations have to be followed
// in both directions.
TEST(BodySelection, FollowsThePreference)
{
    ProductFile file;
    const auto part = file.AddProduct("part", {file.Solid(1)});
    file.Relate(part.representation, file.Representation({file.Mesh(4)}, kMesh));
    file.Relate(part.representation, file.Representation({file.Sheets(2)}, kSheets));
    file.Relate(file.Representation({file.Solid(3)}, kBRep), part.representation);

    // The mesh comes through under every preference, since the choice is between B-rep types only.
    // No wireframe representation exists here, so that preference gives the same as Auto. The
    // plain solid of size 1 appears under All alone, because the others find a typed
    // representation.
    const std::pair<STEP_ReaderParameters::BRepRepresentationType, Strings> cases[] = {
        {STEP_ReaderParameters::Auto, {"0 0 0 +3", "mesh 0 0 0 +4"}},
        {STEP_ReaderParameters::ManifoldSurface, {"0 0 0 +2", "mesh 0 0 0 +4"}},
        {STEP_ReaderParameters::EdgeBasedWireframe, {"0 0 0 +3", "mesh 0 0 0 +4"}},
        {STEP_ReaderParameters::All, {"0 0 0 +1", "0 0 0 +2", "0 0 0 +3", "mesh 0 0 0 +4"}},
    };
    for (const auto& [preference, expected] : cases) {
        STEP_Reader reader;
        reader.Parameters().PreferredBRepRepresentationType() = preference;
        EXPECT_EQ(Boxes(Import(file, reader)), expected) << preference;
    }
}

// A representation that holds only axes has no bodies to offer. If it is typed, the search passes
// over it and does not look behind it; if it is plain, the search continues through it.
TEST(BodySelection, GoesThroughPlainRepresentationsAndPastEmptyOnes)
{
    ProductFile file;
    const auto part = file.AddProduct("part");
    const auto empty = file.Representation({file.Axes()}, kBRep);
    const auto between = file.Representation({file.Axes()});
    const auto plain = file.Representation({file.Solid(2)});
    file.Relate(part.representation, empty);
    // The solid of size 9 lies behind the empty typed representation and must not show up in the
    // result.
    file.Relate(empty, file.Representation({file.Solid(9)}, kBRep));
    file.Relate(part.representation, between);
    file.Relate(between, plain);
    // Closes a ring: part, between, plain and back to part. The search has to remember where it
    // has been, or it would not end or would take the solid twice.
    file.Relate(plain, part.representation);

    EXPECT_EQ(Boxes(Import(file)), Strings{"0 0 0 +2"});
}

// A relation to a representation that belongs to another product must not bring over its bodies,
// nor those reached through it.
TEST(BodySelection, NeverTakesTheBodiesOfAnotherProduct)
{
    ProductFile file;
    const auto first = file.AddProduct("first");
    const auto second = file.AddProduct("second");
    const auto third = file.Representation({file.Solid(3)}, kBRep);
    // Makes this representation the shape of a product definition of its own, so the relation from
    // first leads to a foreign shape although it is typed as a B-rep.
    file.Assign(file.Definition("third"), third);
    file.Relate(first.representation, second.representation);
    file.Relate(first.representation, third);
    file.Relate(second.representation, file.Representation({file.Solid(2)}, kBRep));

    const auto model = Import(file);
    // The first root is the product "first", which has relations to both others but no body of its
    // own. The two solids are still imported, each under its own product.
    EXPECT_TRUE(BRep(model).IsNull());
    EXPECT_EQ(Boxes(model), (Strings{"0 0 0 +2", "0 0 0 +3"}));
}

// The part reaches the same representation twice, by relation and by assignment, and gets its
// solid once. The twin shares the part's representation, so it gets the solid too: two equal
// entries, one for each product and not two for one.
TEST(BodySelection, GivesEachProductEachOfItsBodiesOnce)
{
    ProductFile file;
    const auto part = file.AddProduct("part");
    const auto bodies = file.Representation({file.Solid(2)}, kBRep);
    file.Relate(part.representation, bodies);
    file.Assign(part, bodies);
    file.Assign(file.Definition("twin"), part.representation);

    EXPECT_EQ(Boxes(Import(file)), (Strings{"0 0 0 +2", "0 0 0 +2"}));
}

// Lengths come out in millimetres, each scaled by the context of the representation that holds the
// body and not by that of the part.
TEST(Bodies, TakeTheUnitsOfTheirOwnRepresentation)
{
    ProductFile file;
    const auto part = file.AddProduct("part", {}, file.Context(1000, 1e-4));
    // The "$" stands for a missing context. Those bodies fall back on the context of the part,
    // where a unit is 1000, so the solid of 1 becomes 1000 and the mesh of 2 becomes 2000.
    for (const auto& context : {file.Context(25.4), file.Context(10), std::string("$")}) {
        file.Relate(part.representation, file.Representation({file.Solid(1)}, kBRep, context));
        file.Relate(part.representation, file.Representation({file.Mesh(2)}, kMesh, context));
    }

    STEP_Reader reader;
    // Solids come before meshes although the file relates them alternately; within each kind the
    // order of the relations is kept.
    EXPECT_EQ(Boxes(Import(file, reader)), (Strings{"0 0 0 +25.4", "0 0 0 +10", "0 0 0 +1000", "mesh 0 0 0 +50.8",
                                                    "mesh 0 0 0 +20", "mesh 0 0 0 +2000"}));
    // The uncertainty of a context applies to its own bodies during the import and must not stay
    // behind in the parameters of the reader.
    EXPECT_EQ(reader.Parameters().Impl()->PCurveTolerance, 1e-7);
}

// The same curve is used by two parts whose contexts differ only in uncertainty. The end point
// lies 0.01 off the line: within 0.1 it is accepted, with 1e-3 it is rejected.
TEST(Bodies, TakeTheUncertaintyOfTheirOwnRepresentation)
{
    // Both orders are run because a tolerance kept from the part read before would make the second
    // part succeed or fail wrongly in one of them.
    for (const bool isLooseFirst : {false, true}) {
        // The end of the line is given a hundredth of a millimetre beside it.
        ProductFile file;
        const auto start = file.Add("CARTESIAN_POINT('',(0.,0.,0.))");
        const auto end = file.Add("CARTESIAN_POINT('',(5.,0.01,0.))");
        const auto vector = file.Add("VECTOR(''," + file.Add("DIRECTION('',(1.,0.,0.))") + ",1.)");
        const auto line = file.Add("LINE(''," + start + "," + vector + ")");
        const auto piece = file.Add("TRIMMED_CURVE(''," + line + ",(" + start + "),(" + end + "),.T.,.CARTESIAN.)");
        for (const bool isLoose : {isLooseFirst, !isLooseFirst})
            file.AddProduct("part", {file.Add("GEOMETRIC_CURVE_SET('',(" + piece + "))")},
                            file.Context(1, isLoose ? 0.1 : 1e-3));

        STEP_Reader reader;
        // BRep reads the first part, so it has one body only if the loose context came first. The
        // error count covers both parts and is one in either order, from the tight one.
        EXPECT_EQ(BRep(Import(file, reader)).Get().Size(), isLooseFirst ? 1u : 0u);
        EXPECT_EQ(CountErrors(reader, "Failed to extract parameter for trim 2"), 1u);
    }
}

// Two items that fail stand between three solids. The sizes run 3, 1, 2, so neither sorting nor
// filling gaps from the end could give the expected list by chance.
TEST(Bodies, KeepTheirOrderAroundOneThatFails)
{
    ProductFile file;
    const auto points = file.Add("COORDINATES_LIST('',3,((0.,0.,0.),(1.,0.,0.),(0.,1.,0.)))");
    const auto loose = file.Add("TRIANGULATED_SURFACE_SET(''," + points + ",3,(),(),((1,2,3)))");
    file.AddProduct("part",
                    {file.Solid(3), file.Add("MANIFOLD_SOLID_BREP('',$)"), file.Solid(1), loose, file.Solid(2)});

    // In a parallel run bodies may be finished in any order, so results have to be put back in the
    // order of the file. Failures must be counted once in both modes as well.
    for (const bool parallel : {false, true}) {
        STEP_Reader reader;
        reader.Parameters().Parallel() = parallel;
        const auto model = Import(file, reader);
        EXPECT_EQ(Boxes(model), (Strings{"0 0 0 +3", "0 0 0 +1", "0 0 0 +2"}));
        EXPECT_TRUE(BRepCheck_Analyzer(BRep(model).Get().Element(0)).IsValid());
        EXPECT_EQ(CountErrors(reader, "Failed to translate body"), 1u);
        EXPECT_EQ(CountErrors(reader, "Failed to convert tesselated item"), 1u);
    }
}

// The cube's closed shell is rewritten with five of its six faces. The body is imported either
// way; only the repair looks at whether the shell is closed, so without it the import reports
// nothing.
TEST(Bodies, AreRepairedOnlyWhenAskedAndReportWhatTheRepairFinds)
{
    ProductFile file;
    const auto cube = file.AddCube(1);
    std::string fiveFaces = cube.faces[0];
    for (std::size_t i = 1; i < 5; ++i)
        fiveFaces += "," + cube.faces[i];
    file.Set(cube.shell, "CLOSED_SHELL('',(" + fiveFaces + "))");
    file.AddProduct("part", {cube.solid});

    for (const bool repair : {false, true}) {
        STEP_Reader reader;
        reader.Parameters().Repair() = repair;
        EXPECT_EQ(BRep(Import(file, reader)).Get().Size(), 1u);
        EXPECT_EQ(CountErrors(reader, "The shell of a solid is not closed"), repair ? 1u : 0u);
        EXPECT_EQ(reader.Info().ImportErrors().size(), repair ? 1u : 0u);
    }
}

//! A point or direction in the plane z = 0, as a record gives it.
std::string InPlane(const gp_XY& xy)
{
    // std::to_string writes six decimals, so 0.5 becomes 0.500000 and anything finer than a
    // millionth is lost. That is enough for the corners used here.
    return "(" + std::to_string(xy.X()) + "," + std::to_string(xy.Y()) + ",0.)";
}

//! A sheet of one face at z = 0, bounded by a square of 2 x 2 and a second loop through the corners.
std::string SquareWithLoop(ProductFile& file, const std::vector<gp_XY>& corners)
{
    // Each corner becomes one vertex record that the two edges meeting there share. Separate
    // vertices at the same place would leave the loop unconnected.
    const auto loop = [&](const std::vector<gp_XY>& around) {
        Strings points, vertices;
        for (const gp_XY& corner : around) {
            points.push_back(file.Add("CARTESIAN_POINT(''," + InPlane(corner) + ")"));
            vertices.push_back(file.Add("VERTEX_POINT(''," + points.back() + ")"));
        }
        std::string edges;
        for (std::size_t i = 0; i < around.size(); ++i) {
            // Wraps around to close the loop: with four corners, the edge from index 3 ends at
            // index 0.
            const std::size_t next = (i + 1) % around.size();
            // The difference is not normalised: from (2, 0) to (2, 2) it is (0, 2). Only its
            // direction counts, because the vertices bound the edge.
            const auto direction = file.Add("DIRECTION(''," + InPlane(around[next] - around[i]) + ")");
            const auto line =
                file.Add("LINE(''," + points[i] + "," + file.Add("VECTOR(''," + direction + ",1.)") + ")");
            const auto edge = file.Add("EDGE_CURVE(''," + vertices[i] + "," + vertices[next] + "," + line + ",.T.)");
            edges += (edges.empty() ? "" : ",") + file.Add("ORIENTED_EDGE('',*,*," + edge + ",.T.)");
        }
        return file.Add("EDGE_LOOP('',(" + edges + "))");
    };
    const auto outer = file.Add("FACE_OUTER_BOUND(''," + loop({{0, 0}, {2, 0}, {2, 2}, {0, 2}}) + ",.T.)");
    const auto inner = file.Add("FACE_BOUND(''," + loop(corners) + ",.T.)");
    const auto plane = file.Add("PLANE(''," + file.Axes() + ")");
    const auto face = file.Add("ADVANCED_FACE('',(" + outer + "," + inner + ")," + plane + ",.T.)");
    // Returns the reference of the surface model, not of the face, because errors are reported
    // against the body.
    return file.Add("SHELL_BASED_SURFACE_MODEL('',(" + file.Add("OPEN_SHELL('',(" + face + "))") + "))");
}

// The first triangle leaves the square: its edge from (1, 1) to (3, 1) crosses the side x = 2 at
// (2, 1). The second lies wholly inside and is an ordinary hole, so it must raise no error.
TEST(Bodies, NameTheBodyWhoseFaceHasBoundariesThatCross)
{
    const struct
    {
        std::vector<gp_XY> triangle;
        const char* error;
    } cases[] = {
        {{{1, 1}, {3, 1}, {2, 3}}, "Two boundaries of a face cross each other"},
        {{{0.5, 0.5}, {1, 1.5}, {1.5, 0.5}}, nullptr},
    };
    for (const auto& [triangle, error] : cases) {
        ProductFile file;
        const auto sheet = SquareWithLoop(file, triangle);
        file.Relate(file.AddProduct("part").representation, file.Representation({sheet}, kSheets));

        STEP_Reader reader;
        Import(file, reader);
        Strings errors;
        for (const auto& found : reader.Info().ImportErrors())
            errors.emplace_back(found.details.ToUTF8());
        // Comparing the whole list also demands that the crossing is reported once, though the
        // triangle crosses the square in two places, and that the text starts with the record and
        // type of the body.
        EXPECT_EQ(errors, error ? Strings{sheet + " SHELL_BASED_SURFACE_MODEL: " + error} : Strings());
    }
}

// With one style on all bodies the part takes it and the bodies keep none of their own. As soon as
// one differs or has no style, the part has none and each body keeps what it was given.
TEST(Colors, GoToThePartOnlyWhenAllBodiesShareAStyle)
{
    for (const std::string second : {"red", "green", "none"}) {
        ProductFile file;
        const auto red = file.Style("1.,0.,0.");
        const Strings solids{file.Solid(1), file.Solid(2)};
        file.AddProduct("part", solids);
        file.Paint(solids[0], red);
        // A second style on the same solid: the first has to win. Blue would be read as "other",
        // so a later style that replaced it would be seen.
        file.Paint(solids[0], file.Style("0.,0.,1."));
        if (second != "none")
            file.Paint(solids[1], second == "red" ? red : file.Style("0.,1.,0."));

        const auto model = Import(file);
        const auto brep = BRep(model);
        const Strings found{Text(model.Roots()[0].Appearance()), Text(brep.Appearance(brep.Get().Element(0))),
                            Text(brep.Appearance(brep.Get().Element(1)))};
        EXPECT_EQ(found, second == "red" ? (Strings{"red", "none", "none"}) : (Strings{"none", "red", second}));
    }
}

// The style is put on a mapped item of the representation of "top" itself, which stands for the
// whole assembly. It goes to the direct instance of "middle" and stops there; the instance inside
// "middle" stays without.
TEST(Colors, PassFromAStyledAssemblyToItsInstances)
{
    ProductFile file;
    const auto top = file.AddProduct("top");
    const auto middle = file.AddProduct("middle");
    file.Use(top, middle);
    file.Use(middle, file.AddProduct("part", {file.Solid(1)}));
    file.Paint(file.MappedItem(top.representation, top.origin, top.origin), file.Style("0.,1.,0."));

    const auto model = Import(file);
    const auto instance = model.Roots().at(0).As<ModelData_Assembly>().Instances().at(0);
    EXPECT_EQ(Text(instance.Appearance()), "green");
    EXPECT_EQ(Text(instance.Reference().As<ModelData_Assembly>().Instances().at(0).Appearance()), "none");
}

// The style of a representation is a default for its bodies. Alone it makes both red, so the
// shared color moves up to the part. With a green first solid the bodies differ, and the second
// still gets the red.
TEST(Colors, OfARepresentationGoToItsBodiesBelowTheirOwn)
{
    for (const bool ownStyle : {false, true}) {
        ProductFile file;
        const Strings solids{file.Solid(1), file.Solid(2)};
        const auto bodies = file.Representation(solids, kBRep);
        file.Relate(file.AddProduct("part").representation, bodies);
        file.Paint(bodies, file.Style("1.,0.,0."));
        if (ownStyle)
            file.Paint(solids[0], file.Style("0.,1.,0."));

        const auto model = Import(file);
        const auto brep = BRep(model);
        const Strings found{Text(model.Roots()[0].Appearance()), Text(brep.Appearance(brep.Get().Element(0))),
                            Text(brep.Appearance(brep.Get().Element(1)))};
        EXPECT_EQ(found, ownStyle ? (Strings{"none", "green", "red"}) : (Strings{"red", "none", "none"}));
    }
}

// The members lie at y = 0, 10 and 20, so the rounded y of an edge or vertex tells which record it
// came from. The curve at 10 is left unpainted to show that colors do not spread over the set.
TEST(Colors, OfTheCurvesAndPointsOfASetGoToTheirEdgesAndVertices)
{
    ProductFile file;
    const auto segment = [&](const std::string& y) {
        const auto direction = file.Add("DIRECTION('',(1.,0.,0.))");
        const auto line = file.Add("LINE(''," + file.Add("CARTESIAN_POINT('',(0.," + y + ",0.))") + "," +
                                   file.Add("VECTOR(''," + direction + ",1.)") + ")");
        return file.Add("TRIMMED_CURVE(''," + line + ",(PARAMETER_VALUE(0.)),(PARAMETER_VALUE(5.)),.T.,.PARAMETER.)");
    };
    const Strings members{segment("0."), segment("10."), file.Add("CARTESIAN_POINT('',(0.,20.,0.))")};
    file.AddProduct("part",
                    {file.Add("GEOMETRIC_CURVE_SET('',(" + members[0] + "," + members[1] + "," + members[2] + "))")});
    file.Paint(members[0], file.Style("1.,0.,0."));
    file.Paint(members[2], file.Style("0.,1.,0."));

    // The colors have to be found on the shapes of the final body, also when it has gone through
    // the repair.
    for (const bool repair : {false, true}) {
        STEP_Reader reader;
        reader.Parameters().Repair() = repair;
        const auto brep = BRep(Import(file, reader));
        Strings found;
        const TopoDS_Shape all = brep.Get().ToOCC();
        for (const auto kind : {TopAbs_EDGE, TopAbs_VERTEX}) {
            // For vertices the explorer is told to avoid edges, so it finds only the free point
            // and not the ends of the two lines. TopAbs_SHAPE as the last argument means that
            // nothing is avoided.
            for (TopExp_Explorer shape(all, kind, kind == TopAbs_VERTEX ? TopAbs_EDGE : TopAbs_SHAPE); shape.More();
                 shape.Next()) {
                const TopoDS_Vertex start = kind == TopAbs_VERTEX ? TopoDS::Vertex(shape.Current())
                                                                  : TopExp::FirstVertex(TopoDS::Edge(shape.Current()));
                found.push_back(std::to_string(std::lround(BRep_Tool::Pnt(start).Y())) + " " +
                                Text(brep.Appearance(shape.Current())));
            }
        }
        // The strings are sorted to make the comparison independent of the order of shapes within
        // the body.
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, (Strings{"0 red", "10 none", "20 green"})) << repair;
    }
}

// A style on the CARTESIAN_POINT below a vertex has to color that vertex, and no other.
TEST(Colors, OfAVertexMayBeGivenToItsPoint)
{
    ProductFile file;
    const auto cube = file.AddCube(1);
    file.AddProduct("part", {cube.solid});
    file.Paint(cube.points[7], file.Style("1.,0.,0."));

    const auto brep = BRep(Import(file));
    // The map holds each vertex once, while an explorer would meet it again through every edge
    // that ends there. Its indices start at 1.
    TopTools_IndexedMapOfShape vertices;
    TopExp::MapShapes(brep.Get().Element(0), TopAbs_VERTEX, vertices);
    Strings coloured;
    for (int i = 1; i <= vertices.Extent(); ++i) {
        const gp_Pnt point = BRep_Tool::Pnt(TopoDS::Vertex(vertices(i)));
        // The sum of the coordinates is 3 only at the corner (1, 1, 1); the other corners of the
        // unit cube give 0, 1 or 2.
        if (const auto colour = Text(brep.Appearance(vertices(i))); colour != "none")
            coloured.push_back(std::to_string(std::lround(point.X() + point.Y() + point.Z())) + " " + colour);
    }
    EXPECT_EQ(coloured, (Strings{"3 red"}));
}

// Checks that each bit of the mask lets through its own kind of attribute and nothing else, for a
// face that has a name, a color and layers.
TEST(SubshapeAttributes, FollowTheMask)
{
    ProductFile file;
    const auto cube = file.AddCube(1, "cube");
    file.AddProduct("part", {cube.solid});
    file.Paint(cube.solid, file.Style("1.,0.,0."));
    file.Paint(cube.faces[0], file.Style("0.,1.,0."));
    // This assignment is made invisible and the next one of the same name is not. They end up as
    // one layer, which is hidden.
    file.Add("INVISIBILITY((" + file.Add("PRESENTATION_LAYER_ASSIGNMENT('hidden','',(" + cube.faces[0] + "))") + "))");
    file.Add("PRESENTATION_LAYER_ASSIGNMENT('hidden','',(" + cube.faces[1] + "))");
    file.Add("PRESENTATION_LAYER_ASSIGNMENT('shown','',(" + cube.faces[0] + "))");
    file.Add("PRESENTATION_LAYER_ASSIGNMENT('','',(" + cube.faces[0] + "))");

    // The expected text is body name, face name, face color and layers, separated by slashes, with
    // + for a visible layer and - for a hidden one. The face shows its own green, not the red of
    // the solid.
    const std::pair<std::uint32_t, std::string> cases[] = {
        {Base_ReaderParameters::AllAttributes, "cube/face 0/green/-hidden+shown"},
        {Base_ReaderParameters::Names, "cube/face 0/none/"},
        {Base_ReaderParameters::Colors, "//green/"},
        {Base_ReaderParameters::Layers, "//none/-hidden+shown"},
        {0, "//none/"},
    };
    for (const auto& [mask, expected] : cases) {
        STEP_Reader reader;
        reader.Parameters().SubshapeAttributes() = mask;
        const auto model = Import(file, reader);
        const auto brep = BRep(model);
        // Relies on the import keeping the order of the faces in the shell, so that the first one
        // visited is cube.faces[0].
        const TopoDS_Shape face = TopExp_Explorer(brep.Get().Element(0), TopAbs_FACE).Current();

        auto found = brep.Name(brep.Get().Element(0)) + "/" + brep.Name(face) + "/" + Text(brep.Appearance(face)) + "/";
        for (const auto& layer : ModelData_BRepRepresentation::LayerIterator(face, brep))
            found += (layer.IsVisible() ? "+" : "-") + layer.Name();
        EXPECT_EQ(found, expected);
        // The mask limits what is attached to subshapes. The model lists its layers whatever the
        // mask, two of them from four assignments.
        EXPECT_EQ(model.Layers().size(), 2u);
    }
}

// The two properties are alike except for their subject, the definition or its shape. Both belong
// to the part, and a count of two shows that neither replaces the other.
TEST(Properties, AreFoundOnAProductAndOnItsShape)
{
    ProductFile file;
    const auto part = file.AddProduct("part");
    for (const auto& subject : {part.definition, part.shape}) {
        const auto property = file.Add("PROPERTY_DEFINITION('',''," + subject + ")");
        const auto value = file.Add("DESCRIPTIVE_REPRESENTATION_ITEM('','text')");
        file.Add("PROPERTY_DEFINITION_REPRESENTATION(" + property + "," +
                 file.Representation({value}, "REPRESENTATION") + ")");
    }

    EXPECT_EQ(Import(file).Roots().at(0).Properties().Entries().size(), 2u);
}

} // namespace
} // namespace orvek::test
