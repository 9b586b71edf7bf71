/*
 * Builds small models in memory, exports each one through Written, and compares the result with
 * literal values or with the source model. A check looks either at the text of the file, by
 * counting pieces of it, or at the typed entities, or at the model that is read back. The optional
 * second argument of Written adjusts the writer's parameters, such as the unit or the schema.
 * Small helpers turn colours, bodies and property values into strings, so that one comparison
 * covers a whole list and a failure prints readable text. Several tests change a part through
 * copies of its representation or its shapes, which works because these share their data with the
 * part.
 */
#include "SampleParts.hpp"

#include <ModelData/ModelData_IndexedTriangleSet.hpp>
#include <ModelData/ModelData_PolyLineSet.hpp>
#include <ModelData/ModelData_PropertyTable.hpp>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <Precision.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <gp_Circ.hxx>
#include <gp_Pln.hxx>
#include <gtest/gtest.h>

#include <numbers>

namespace orvek::test {
namespace {

using namespace internal;
using Parameters = STEP_WriterParameters;
using Table = ModelData_PropertyTable;

// Pure red is a colour that STEP can name, so ColoursSurvive expects it as the predefined 'red'.
const ModelData_Appearance kRed(ModelData_Color(1, 0, 0));
// Quarters and halves are exact in binary, so the colour comes back as exactly "0.25 0.5 0.75 0.5"
// and can be compared as text. The last number is the opacity.
const ModelData_Appearance kGlass(ModelData_Color(0.25f, 0.5f, 0.75f, 0.5f));

// Gives red, green, blue and alpha as text, or "none" when the appearance yields no colour.
std::string Colour(const ModelData_Appearance& appearance)
{
    ModelData_Color color;
    return appearance.ToColor(color) ? Numbers({color.R(), color.G(), color.B(), color.A()}) : "none";
}

// The result of the cast is used at once, so the value must be one that holds a double.
double Real(const STEPSchema_MeasureValue& value)
{
    return STEPSchema_As<P21Schema_ValueEntity<double>>(value)->value;
}

//! Two triangles that form a square, and one without an area.
ModelData_IndexedTriangleSet Square()
{
    const ModelData_Point points[] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {20, 0, 0}};
    // The middle triangle 0, 1, 4 has its corners at x = 0, 10 and 20 on one line, so its area is
    // zero. It stands between the two real ones, so a writer has to skip it and still go on to the
    // last.
    const int indices[] = {0, 1, 2, 0, 1, 4, 0, 2, 3};
    ModelData_IndexedTriangleSet square;
    square.AddCoordinates(points, 5, indices, 9);
    return square;
}

TEST(PartExport, BodiesOfOneKindNeedOneRepresentation)
{
    const Written written(ModelOf({Cube("Pin")}));
    const auto representations = written.All<STEPSchema_ShapeRepresentation>();
    ASSERT_EQ(representations.size(), 1u);
    EXPECT_TRUE(STEPSchema_As<STEPSchema_AdvancedBrepShapeRepresentation>(representations[0]));
    // One item is the solid, the other the placement, which comes last.
    ASSERT_EQ(representations[0]->items.size(), 2u);
    EXPECT_TRUE(STEPSchema_As<STEPSchema_Axis2Placement3d>(representations[0]->items[1]));
    // REPRESENTATION ends in PRESENTATION, so each of the former also counts as one of the latter.
    // Equal counts mean that the word PRESENTATION occurs nowhere else, as it would in the
    // entities for styles and layers. A part without colours or layers must not bring any.
    EXPECT_EQ(written.Count("PRESENTATION"), written.Count("REPRESENTATION"));
}

// A part with a representation of each kind of body would offer a reader alternatives, of which it takes one.
TEST(PartExport, MixedBodiesShareOneRepresentation)
{
    ModelData_Part part = Cube("Mixed");
    // The copy refers to the part's own representation, so the bodies added to it below are
    // written with the part.
    ModelData_BRepRepresentation brep = part.BRepRepresentation();
    brep.Add(BRepBuilderAPI_MakeVertex(gp_Pnt(1, 2, 3)).Shape());
    brep.Add(BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 20), gp_Pnt(5, 0, 20)).Shape());
    brep.Add(Face(Cube("", 30), 1));
    part.SetAppearance(kRed);

    const Written written(ModelOf({part}));
    const auto representations = written.All<STEPSchema_ShapeRepresentation>();
    ASSERT_EQ(representations.size(), 1u);
    // All also returns entities of derived classes, as the test above shows with an advanced B-rep
    // representation. Comparing the class id makes sure that this one is the plain base class.
    EXPECT_EQ(representations[0]->ClassId(), STEPSchema_ClassId::ShapeRepresentation);
    std::vector<STEPSchema_ClassId> items;
    for (const auto& item : representations[0]->items)
        items.push_back(item->ClassId());
    using Id = STEPSchema_ClassId;
    // The items follow the order in which the bodies were added: the cube, the vertex, the edge
    // and the face. The placement closes the list.
    EXPECT_EQ(items, (std::vector{Id::ManifoldSolidBrep, Id::GeometricSet, Id::EdgeBasedWireframeModel,
                                  Id::ShellBasedSurfaceModel, Id::Axis2Placement3d}));
    EXPECT_EQ(written.Count<STEPSchema_ShapeRepresentationRelationship>(), 0u);
    // The colour of the part goes to each of the four bodies but not to the placement. The equals
    // sign ties the match to the start of the entity's name, so OVER_RIDING_STYLED_ITEM does not
    // count here.
    EXPECT_EQ(written.Count("=STYLED_ITEM("), 4u);
    EXPECT_EQ(written.ReadPart(Written::Reading::ByDefault).BRepRepresentation().Get().Size(), 4u);
}

//! What a reader should give back of a part: the kind, validity, faces and colour of each body, and their area.
struct Bodies
{
    // One line for each body, in the order of the representation. A plain cube gives "valid solid
    // of 6 faces in none".
    Texts bodies;
    double area = 0.0;
};

Bodies Describe(const ModelData_Part& part)
{
    // The body type is the index into this array, so its order must match that of the enumeration.
    static const char* const kKinds[] = {"none", "acorn", "wireframe", "sheet", "solid"};
    Bodies described;
    const ModelData_BRepRepresentation brep = part.BRepRepresentation();
    for (const ModelData_Body& body : brep.Get()) {
        // The map holds a face once, however often the body refers to it, so its extent is the
        // true number of faces.
        TopTools_IndexedMapOfShape faces;
        TopExp::MapShapes(body, TopAbs_FACE, faces);
        described.bodies.push_back(std::string(BRepCheck_Analyzer(body).IsValid() ? "valid " : "invalid ") +
                                   kKinds[static_cast<int>(body.BodyType())] + " of " + std::to_string(faces.Extent()) +
                                   " faces in " + Colour(brep.Appearance(body)));
        // For surface properties, the mass is the area. Bodies without faces, such as the circle
        // below, add nothing to it.
        GProp_GProps properties;
        BRepGProp::SurfaceProperties(body, properties);
        described.area += properties.Mass();
    }
    return described;
}

//! A triangle whose first corner a short arc of an ellipse closes, with both its ends in the corner's vertex.
TopoDS_Shape TriangleWithShortArc()
{
    const BRep_Builder builder;
    TopoDS_Vertex corner = BRepBuilderAPI_MakeVertex(gp::Origin());
    // The tolerance must exceed the 0.01 between the two ends of the arc, or the vertex would not
    // cover both of them.
    builder.UpdateVertex(corner, 0.012);
    // Joins a piece of a curve to two given vertices. The orientation tells the start from the
    // end, which is what lets the arc use one vertex for both. The range is set last because it
    // applies to the curve that the edge already has.
    const auto edge = [&](const Handle(Geom_Curve) & curve, const TopoDS_Vertex& start, const TopoDS_Vertex& end,
                          double first, double last) {
        TopoDS_Edge made;
        builder.MakeEdge(made, curve, Precision::Confusion());
        builder.Add(made, start.Oriented(TopAbs_FORWARD));
        builder.Add(made, end.Oriented(TopAbs_REVERSED));
        builder.Range(made, first, last);
        return made;
    };
    // From the origin, 0.01 mm round an ellipse of 56 mm.
    const Handle(Geom_Curve) ellipse = new Geom_Ellipse(gp_Ax2(gp_Pnt(-12, 0, 0), gp::DZ(), gp::DX()), 12, 5);
    const TopoDS_Vertex b = BRepBuilderAPI_MakeVertex(gp_Pnt(10, 0, 0)),
                        c = BRepBuilderAPI_MakeVertex(gp_Pnt(0, 10, 0));
    TopoDS_Wire wire;
    builder.MakeWire(wire);
    // The ellipse starts at its centre plus the major radius, -12 + 12 = 0, which is the origin.
    // At parameter 0.002 it has reached y = 5 * sin(0.002), about 0.01, while x has hardly
    // changed. The arc thus ends inside the tolerance of the corner.
    builder.Add(wire, edge(ellipse, corner, corner, 0.0, 0.002));
    builder.Add(wire, edge(new Geom_Line(gp::Origin(), gp::DX()), corner, b, 0.0, 10.0));
    // The direction is normalised, so the parameter is a length: from (10, 0) to (0, 10) it is the
    // root of 200, about 14.14.
    builder.Add(wire, edge(new Geom_Line(gp_Pnt(10, 0, 0), gp_Dir(-1, 1, 0)), b, c, 0.0, std::sqrt(200.0)));
    builder.Add(wire, edge(new Geom_Line(gp_Pnt(0, 10, 0), -gp::DY()), c, corner, 0.0, 10.0));
    return BRepBuilderAPI_MakeFace(gp_Pln(), wire);
}

//! A half ball whose one vertex on the rim lies off the rim and the seam, as far as its tolerance reaches.
TopoDS_Shape HalfBallWithLowVertex()
{
    // The latitudes from 0 to a quarter turn give the upper half, with its rim at z = 0 and the
    // pole at z = 0.5.
    const TopoDS_Shape ball = BRepPrimAPI_MakeSphere(0.5, 0.0, std::numbers::pi / 2);
    for (TopExp_Explorer vertices(ball, TopAbs_VERTEX); vertices.More(); vertices.Next()) {
        const TopoDS_Vertex& vertex = TopoDS::Vertex(vertices.Current());
        const gp_Pnt point = BRep_Tool::Pnt(vertex);
        // Only the vertex on the rim has z = 0; the pole stays as it is. The explorer can meet the
        // same vertex again through another edge, but by then it lies at z = -0.02 and fails this
        // test, so it moves once. The tolerance of 0.022 still reaches back over the 0.02 to the
        // rim. The vertex is shared, so the ball itself changes.
        if (std::abs(point.Z()) < Precision::Confusion())
            BRep_Builder().UpdateVertex(vertex, point.Translated(gp_Vec(0, 0, -0.02)), 0.022);
    }
    return ball;
}

TEST(PartExport, ADefaultReadGivesBackEveryBody)
{
    const auto alone = [](const TopoDS_Shape& shape) {
        return ModelData_Part(ModelData_BRepRepresentation(shape), "Part");
    };
    // Colours only the added shape, so the cube must come back without a colour and the other body
    // with its own.
    const auto beside = [](const TopoDS_Shape& shape, const ModelData_Appearance& appearance) {
        ModelData_Part part = Cube("Part");
        part.BRepRepresentation().Add(shape);
        part.BRepRepresentation().SetAppearance(shape, appearance);
        return part;
    };
    const std::pair<const char*, ModelData_Part> cases[] = {
        {"a solid beside a sheet", beside(Face(Cube("", 30), 1), kGlass)},
        {"curves with a colour beside a solid",
         beside(BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(gp_Pnt(0, 0, 20), gp::DZ()), 5)), kRed)},
        {"a short arc whose ends are one vertex", alone(TriangleWithShortArc())},
        {"a sphere whose seam's vertex lies off its curve", alone(HalfBallWithLowVertex())},
    };
    for (const auto& [name, part] : cases) {
        // The source part supplies the expected text, so the cases need no literals, and a change
        // in validity, kind, face count, colour or order shows up as a difference.
        const Bodies expected = Describe(part);
        const Bodies found = Describe(Written(ModelOf({part})).ReadPart(Written::Reading::ByDefault));
        EXPECT_EQ(found.bodies, expected.bodies) << name;
        EXPECT_NEAR(found.area, expected.area, 1e-6 * expected.area) << name;
    }
}

TEST(PartExport, TheUncertaintyIsTheLargestToleranceInTheFilesUnit)
{
    const ModelData_Part part = Cube("Pin");
    // The face shares its data with the part, so the larger tolerance reaches the part although
    // the part is const.
    BRep_Builder().UpdateFace(TopoDS::Face(Face(part, 2)), 0.002);
    const Written written(ModelOf({part, ModelData_Part("Empty")}), InUnit(Base_LengthUnit::Meters));

    const auto uncertainties = written.All<STEPSchema_UncertaintyMeasureWithUnit>();
    ASSERT_EQ(uncertainties.size(), 2u);
    // 0.002 mm is 2e-6 m.
    EXPECT_DOUBLE_EQ(Real(uncertainties[0]->value_component), 2e-6);
    // The empty part has no tolerance to offer and falls back to 1e-10 m, which is 1e-7 mm, the
    // value of Precision::Confusion().
    EXPECT_DOUBLE_EQ(Real(uncertainties[1]->value_component), 1e-10);
    // Both parts use the same length unit, and it is written once for the two of them.
    EXPECT_EQ(written.Count("(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT($,.METRE.))"), 1u);
}

TEST(PartExport, ColoursSurvive)
{
    ModelData_Part part = Cube("Pin");
    part.SetAppearance(kRed);
    part.BRepRepresentation().SetAppearance(Face(part, 0), kGlass);
    ModelData_Part empty("Empty");
    empty.SetAppearance(kGlass);

    const Written written(ModelOf({part, empty}));
    EXPECT_EQ(written.Count("=DRAUGHTING_PRE_DEFINED_COLOUR('red')"), 1u);
    EXPECT_EQ(written.Count("=OVER_RIDING_STYLED_ITEM("), 1u);
    // Both parts have a colour, yet just one mapped item is wanted.
    EXPECT_EQ(written.Count("=MAPPED_ITEM("), 1u);

    const ModelData_Part read = written.ReadPart();
    EXPECT_EQ(Colour(read.Appearance()), "1 0 0 1");
    // Face 0 is the side at x = 0. The other faces have to answer "none", since the red belongs to
    // the part and must not come back as a colour of their own.
    for (const auto& [centre, face] : FacesByCentre(read))
        EXPECT_EQ(Colour(read.BRepRepresentation().Appearance(face)), centre == "0 5 5" ? "0.25 0.5 0.75 0.5" : "none");
}

TEST(PartExport, AVertexColourSurvives)
{
    ModelData_Part part = Cube("Pin");
    const TopoDS_Vertex corner =
        TopExp::FirstVertex(TopoDS::Edge(TopExp_Explorer(Face(part, 0), TopAbs_EDGE).Current()));
    // A point style has no transparency.
    part.BRepRepresentation().SetAppearance(corner, ModelData_Appearance(ModelData_Color(0.25f, 0.5f, 0.75f)));

    const Written written(ModelOf({part}));
    const ModelData_BRepRepresentation read = written.ReadPart().BRepRepresentation();
    TopTools_IndexedMapOfShape vertices;
    // Edges share their vertices, and the map keeps each vertex once, so a coloured corner cannot
    // be listed repeatedly. Its indices start at 1.
    TopExp::MapShapes(read.Get().Element(0), TopAbs_VERTEX, vertices);
    Texts coloured;
    for (int i = 1; i <= vertices.Extent(); ++i) {
        if (const auto colour = Colour(read.Appearance(vertices(i))); colour != "none")
            coloured.push_back(Numbers(BRep_Tool::Pnt(TopoDS::Vertex(vertices(i))).XYZ()) + " " + colour);
    }
    // Exactly one vertex may have a colour, at the same place as before. The alpha reads 1.
    EXPECT_EQ(coloured, (Texts{Numbers(BRep_Tool::Pnt(corner).XYZ()) + " 0.25 0.5 0.75 1"}));
}

TEST(PartExport, LayersKeepTheirMembersEvenUnderOneName)
{
    ModelData_Part part = Cube("Pin");
    ModelData_BRepRepresentation brep = part.BRepRepresentation();
    part.AddToLayer(ModelData_Layer("whole"));
    // These are two separate layers that happen to have the same name. Merging them by name would
    // leave one assignment with two faces instead of two with one each.
    brep.AddToLayer(Face(part, 0), ModelData_Layer("twin"));
    brep.AddToLayer(Face(part, 1), ModelData_Layer("twin"));
    brep.AddToLayer(Face(part, 2), ModelData_Layer("hidden", false));
    brep.AddToLayer(Face(part, 3), ModelData_Layer("Übersicht"));
    brep.AddToLayer(Face(part, 3), ModelData_Layer("Zone"));

    const Written written(ModelOf({part}));
    Texts names;
    for (const auto& assignment : written.All<STEPSchema_PresentationLayerAssignment>())
        names.emplace_back(assignment->name);
    // The visible layers come first, sorted by the bytes of their names: capitals before small
    // letters, and the Ü, which UTF-8 starts with a byte above ASCII, after both. The hidden layer
    // follows at the end.
    EXPECT_EQ(names, (Texts{"Zone", "twin", "twin", "whole", "Übersicht", "hidden"}));

    const ModelData_Part read = written.ReadPart();
    const ModelData_BRepRepresentation readBRep = read.BRepRepresentation();
    Texts members;
    const auto list = [&](const std::string& name, const TopoDS_Shape& shape) {
        for (const ModelData_Layer& layer : ModelData_BRepRepresentation::LayerIterator(shape, readBRep))
            members.push_back(name + (layer.IsVisible() ? " on " : " off ") + layer.Name().ToUTF8().Data());
    };
    // The layer was given to the part, but after reading it is found on the body.
    list("body", readBRep.Get().Element(0));
    for (const auto& [centre, face] : FacesByCentre(read))
        list(centre, face);
    // The centres are in the order of their text, so "10 5 5" precedes "5 0 5". The two faces
    // without a layer add no line.
    EXPECT_EQ(members, (Texts{"body on whole", "0 5 5 on twin", "10 5 5 on twin", "5 0 5 off hidden", "5 10 5 on Zone",
                              "5 10 5 on Übersicht"}));
}

TEST(PartExport, TrianglesBecomeFacetedBReps)
{
    ModelData_IndexedTriangleSet coloured = Square();
    coloured.SetAppearance(kGlass);
    ModelData_PolyRepresentation mesh(coloured);
    mesh.Add(Square());
    ModelData_Part part(mesh, "Mesh");
    part.SetAppearance(kRed);

    const Written written(ModelOf({part}), InUnit(Base_LengthUnit::Centimeters));
    EXPECT_TRUE(part.BRepRepresentation().IsNull());
    EXPECT_EQ(written.Count("=FACETED_BREP("), 2u);
    const auto faces = written.All<STEPSchema_FaceSurface>();
    // Two sets with two triangles each; the flat triangle in each set gets no face.
    ASSERT_EQ(faces.size(), 4u);
    const auto& normal = (*STEPSchema_As<STEPSchema_Plane>(faces[0]->face_geometry)->position->axis)->direction_ratios;
    EXPECT_EQ(Numbers({normal.begin(), normal.end()}), "0 0 1");
    // The third corner of the first triangle is (10, 10, 0) in millimetres, hence (1, 1, 0) in
    // centimetres.
    const auto& corner = written.All<STEPSchema_PolyLoop>().at(0)->polygon.at(2)->coordinates;
    EXPECT_EQ(Numbers({corner.begin(), corner.end()}), "1 1 0");

    Texts sets;
    const ModelData_PolyRepresentation read = written.ReadPart().PolyRepresentations().at(0);
    for (const ModelData_PolyVertexSet& shape : read.Get())
        sets.push_back(std::to_string(shape.As<ModelData_IndexedTriangleSet>().NumberOfFaces()) + " in " +
                       Colour(shape.Appearance()));
    // The first set keeps its own colour. The second has none and comes back with the red of the
    // part.
    EXPECT_EQ(sets, (Texts{"2 in 0.25 0.5 0.75 0.5", "2 in 1 0 0 1"}));
}

// ISO 10303-43 wants the two placements of an instance among the items of the representations that it relates.
TEST(PartExport, AnInstanceOfAMeshMovesAnItemOfTheMesh)
{
    ModelData_Assembly assembly("Kit");
    assembly.AddInstance(ModelData_Part(ModelData_PolyRepresentation(Square()), "Mesh"), Translation(5));
    const Written written(ModelOf({assembly}));

    const auto relation = written.All<STEPSchema_ContextDependentShapeRepresentation>().at(0)->representation_relation;
    const auto move = STEPSchema_Partial<STEPSchema_RepresentationRelationshipWithTransformation>(relation)
                          ->transformation_operator.ItemDefinedTransformation();
    const auto& mesh = relation->rep_1.Representation();
    // Confirms that rep_1 is the side of the mesh. Without this, the search below could succeed in
    // the representation of the assembly and prove nothing about the mesh.
    ASSERT_TRUE(STEPSchema_As<STEPSchema_FacetedBrepShapeRepresentation>(mesh));
    EXPECT_NE(std::find(mesh->items.begin(), mesh->items.end(), move->transform_item_1), mesh->items.end());
}

// ISO 10303-42 wants at least one face in a shell.
TEST(PartExport, TriangleSetsWithoutAreaAreLeftOut)
{
    // The points lie on one line, so both triangles are flat; the second is the first in reverse.
    const ModelData_Point points[] = {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}};
    const int indices[] = {0, 1, 2, 2, 1, 0};
    ModelData_IndexedTriangleSet flat;
    flat.AddCoordinates(points, 3, indices, 6);

    ModelData_PolyRepresentation mixed(flat);
    mixed.Add(Square());
    const Written some(ModelOf({ModelData_Part(mixed, "Some")}));
    EXPECT_EQ(some.Count("=FACETED_BREP("), 1u);
    EXPECT_EQ(some.Count("=FACE_SURFACE("), 2u);

    const Written none(ModelOf({ModelData_Part(ModelData_PolyRepresentation(flat), "None")}));
    // Without the bracket, the text also matches FACETED_BREP_SHAPE_REPRESENTATION, so neither a
    // body nor a representation made for such bodies may appear.
    EXPECT_EQ(none.Count("=FACETED_BREP"), 0u);
    EXPECT_EQ(none.Count("=CLOSED_SHELL("), 0u);
    // The part still keeps one shape representation, even with nothing to draw.
    EXPECT_EQ(none.All<STEPSchema_ShapeRepresentation>().size(), 1u);
}

TEST(PartExport, RepresentationsAreDerivedOnlyWhenNeeded)
{
    const struct
    {
        // What the writer is asked for, then what the file should hold. A cube has 6 faces of 2
        // triangles each, hence 12 loops.
        bool brep, poly;
        std::size_t solids, triangles;
    } cases[] = {{true, false, 1, 0}, {true, true, 1, 12}, {false, true, 0, 12}, {false, false, 0, 0}};
    for (const auto& test : cases) {
        // Each case needs a fresh cube, because an export with the mesh switched on leaves that
        // mesh in the part, where the next case would find it.
        const ModelData_Part part = Cube("Pin");
        const Written written(ModelOf({part}), [&](Parameters& parameters) {
            parameters.WriteBRepRepresentation() = test.brep;
            parameters.WritePolyRepresentation() = test.poly;
        });
        EXPECT_EQ(written.Count("=MANIFOLD_SOLID_BREP("), test.solids);
        EXPECT_EQ(written.Count("=POLY_LOOP("), test.triangles);
        EXPECT_EQ(part.PolyRepresentations().size(), test.poly ? 1u : 0u);
    }

    const ModelData_Point points[] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}};
    ModelData_PolyLineSet lines;
    lines.AddPolyLine(points, 3);
    const ModelData_Part wire(ModelData_PolyRepresentation(lines), "Wire");
    EXPECT_EQ(Written(ModelOf({wire})).Count("=EDGE_BASED_WIREFRAME_SHAPE_REPRESENTATION("), 1u);
}

// Lengths are in millimetres, so the round numbers stay easy to follow in metres: 1e9 becomes a
// volume of 1, 6e6 an area of 6, and 500 a coordinate of 0.5. The first four entries use the names
// of standard properties, the other eight are a user's own.
Table SampleProperties()
{
    Table table;
    table.Add(Table::VolumePropertyName(), 1e9);
    table.Add(Table::SurfaceAreaPropertyName(), 6e6);
    table.Add(Table::CentroidPropertyName(), ModelData_Point(500, 500, 500));
    table.Add(Table::BoundingBoxPropertyName(), ModelData_Box({0, 0, 0}, {1000, 1000, 2000}));
    // Letters outside ASCII in the name and the value, and apostrophes, which delimit strings in a
    // STEP file, have to be encoded and decoded again.
    table.Add("Werkstoff ß", Base_UTF16String("Stahl 'ä'"));
    // The same name is used twice on purpose: both values must survive, in this order.
    table.Add("count", 7);
    table.Add("count", -3);
    // This is -(2^53 + 1), which a double cannot hold. Passing through one would change the last
    // digit to 2.
    table.Add("serial", std::int64_t(-9007199254740993));
    table.Add("ratio", 0.25f);
    table.Add("made", Table::TimeType{86400});
    table.Add("grip", ModelData_Point(100, 200, 300));
    table.Add("room", ModelData_Box({0, 0, 0}, {4000, 5000, 6000}));
    return table;
}

// Visitor for the value of an entry. Integers, times and strings get a label, so that a value that
// comes back as another type is noticed even if its digits are the same.
struct ValueText
{
    std::string operator()(int value) const { return "int " + std::to_string(value); }
    std::string operator()(std::int64_t value) const { return "int64 " + std::to_string(value); }
    std::string operator()(double value) const { return Numbers({value}); }
    std::string operator()(Table::TimeType value) const { return "time " + std::to_string(value.seconds); }
    std::string operator()(const Base_UTF16String& value) const { return "text " + std::string(value.ToUTF8()); }
    std::string operator()(const ModelData_Point& value) const { return Numbers(value.XYZ()); }
    std::string operator()(const ModelData_Box& box) const
    {
        return (*this)(box.MinCorner()) + " to " + (*this)(box.MaxCorner());
    }
};

// Keeps the order of the entries but drops their names, so a caller has to check names separately.
Texts Values(const Table& table)
{
    Texts values;
    for (const Table::Entry& entry : table.Entries())
        values.push_back(std::visit(ValueText(), entry.value));
    return values;
}

// The reader has no times, and takes a user's box as its two corners.
TEST(PropertyExport, ValuesSurviveOnPartsAndAssemblies)
{
    ModelData_Part part = Cube("Pin");
    part.AddProperties(SampleProperties());
    ModelData_Assembly assembly("Kit");
    assembly.AddInstance(part);
    assembly.AddProperties(SampleProperties());

    // Twelve properties give thirteen values, as the last box turns into two points. The 64-bit
    // integer comes back as text, which keeps all its digits, and the time as a bare number of
    // seconds.
    const Texts expected = {"1000000000",     "6000000", "500 500 500", "0 0 0 to 1000 1000 2000",
                            "text Stahl 'ä'", "int 7",   "int -3",      "text -9007199254740993",
                            "0.25",           "86400",   "100 200 300", "0 0 0",
                            "4000 5000 6000"};
    for (const auto schema : {Parameters::AP214, Parameters::AP242})
        for (const auto unit : {Base_LengthUnit::Inches, Base_LengthUnit::Meters}) {
            const Written written(ModelOf({assembly}), [&](Parameters& parameters) {
                parameters.SchemaVersion() = schema;
                parameters.LengthUnit() = unit;
                // The numeric value of the schema selects the mode: zero writes a single file, any
                // other value external parts.
                parameters.ExternalReferencesMode() = schema ? Parameters::ExternalParts : Parameters::SingleFile;
            });
            const auto read = written.Read().Roots().at(0).As<ModelData_Assembly>();
            EXPECT_EQ(Values(read.Properties()), expected);
            const Table ofPart = read.Instances().at(0).Reference().Properties();
            EXPECT_EQ(Values(ofPart), expected);
            EXPECT_TRUE(ofPart.Find(Table::VolumePropertyName()) && ofPart.Find("Werkstoff ß"));
        }
}

TEST(PropertyExport, TheTextFollowsTheUnitAndTheSchema)
{
    ModelData_Part part("Empty");
    part.AddProperties(SampleProperties());

    const Written metres(ModelOf({part}), InUnit(Base_LengthUnit::Meters));
    // The text stops at "#" where the number of the unit's entity would follow, since that number
    // depends on the rest of the file. Points scale with the unit, so (100, 200, 300) becomes
    // (0.1, 0.2, 0.3), while the plain ratio and the count stay as they are. The general property
    // "count" is expected once although two values use it.
    for (const char* record :
         {"=MEASURE_REPRESENTATION_ITEM('volume measure',VOLUME_MEASURE(1.),#",
          "=MEASURE_REPRESENTATION_ITEM('surface area measure',AREA_MEASURE(6.),#",
          "=MEASURE_REPRESENTATION_ITEM('made measure',TIME_MEASURE(86400.),#",
          "=CARTESIAN_POINT('centre point',(0.5,0.5,0.5))", "=CARTESIAN_POINT('',(0.1,0.2,0.3))",
          "=CARTESIAN_POINT('bounding box max corner point',(4.,5.,6.))", "=REAL_REPRESENTATION_ITEM('',0.25)",
          "=INTEGER_REPRESENTATION_ITEM('',7", "=GENERAL_PROPERTY('','count',$)"})
        EXPECT_EQ(metres.Count(record), 1u) << record;
    // The volume, the surface area, the centroid and the bounding box.
    EXPECT_EQ(metres.Count("=PROPERTY_DEFINITION('geometric validation property',$,"), 4u);
    // One for each of the eight user entries, so the two values named "count" have an association
    // each.
    EXPECT_EQ(metres.Count("=GENERAL_PROPERTY_ASSOCIATION("), 8u);

    const Written older(ModelOf({part}), InSchema(Parameters::AP214));
    // Here the integer 7 is written as a count measure with a decimal point and the ratio as a
    // numeric measure, in place of the integer and real items expected above.
    EXPECT_EQ(older.Count("=VALUE_REPRESENTATION_ITEM('',COUNT_MEASURE(7.))"), 1u);
    EXPECT_EQ(older.Count("=VALUE_REPRESENTATION_ITEM('',NUMERIC_MEASURE(0.25))"), 1u);
}

} // namespace
} // namespace orvek::test
