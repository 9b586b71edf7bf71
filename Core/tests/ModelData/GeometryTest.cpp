/*
 * Checks how shapes are split into bodies, how names, appearances and layers attach to them, and
 * how meshes and B-Reps are derived from each other. The helpers build small compounds from box
 * parts and reduce a representation to its list of body types. The conversion tests start from a
 * part holding one kind of representation, let the converter add the other to that part, and then
 * measure volumes to prove that the triangles or faces point outwards.
 */
#include <Algo/Algo_Polygon.hpp>
#include <ModelAlgo/ModelAlgo_SceneGraphConverter.hpp>
#include <ModelData/ModelData_IndexedTriangleSet.hpp>
#include <ModelData/ModelData_PolyLineSet.hpp>
#include <ModelData/ModelData_PolyPointSet.hpp>

#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <gtest/gtest.h>

#include <numbers>

using namespace orvek;
using Type = ModelData_BodyType;

namespace {

TopoDS_Shape Compound(std::initializer_list<TopoDS_Shape> shapes)
{
    TopoDS_Compound compound;
    // A default compound is null and nothing can be added to it. After this call it is valid even
    // if the list is empty.
    BRep_Builder().MakeCompound(compound);
    for (const TopoDS_Shape& shape : shapes)
        BRep_Builder().Add(compound, shape);
    return compound;
}

//! The first shape of a kind in a new box.
TopoDS_Shape Any(TopAbs_ShapeEnum kind)
{
    // Each call builds a new box, so two results never share geometry. The return by value copies
    // the shape before the temporary explorer is gone.
    return TopExp_Explorer(BRepPrimAPI_MakeBox(1, 2, 3).Shape(), kind).Current();
}

std::vector<Type> BodyTypes(const ModelData_BRepRepresentation& brep)
{
    std::vector<Type> types;
    for (const ModelData_Body& body : brep.Get())
        types.push_back(body.BodyType());
    return types;
}

TEST(Bodies, UnwrapCompounds)
{
    // Null shapes and empty compounds give no body, and nesting leaves no trace. Loose shells and
    // faces are gathered into one sheet, loose edges and wires into one wireframe, while each
    // solid stays a body of its own. The result does not follow the input order: in the last case
    // the edge comes first but the wireframe last.
    const struct
    {
        TopoDS_Shape shape;
        std::vector<Type> types;
    } cases[] = {
        {{}, {}},
        {Compound({Compound({})}), {}},
        {Compound({Compound({Any(TopAbs_SOLID)}), Any(TopAbs_SOLID)}), {Type::Solid, Type::Solid}},
        {Compound({Any(TopAbs_SHELL), Any(TopAbs_FACE)}), {Type::Sheet}},
        {Compound({Any(TopAbs_EDGE), Any(TopAbs_VERTEX), Any(TopAbs_FACE), Any(TopAbs_WIRE), Any(TopAbs_SOLID)}),
         {Type::Acorn, Type::Solid, Type::Sheet, Type::Wireframe}},
    };
    for (const auto& [shape, types] : cases)
        EXPECT_EQ(BodyTypes(ModelData_BRepRepresentation(shape)), types);
}

TEST(Bodies, KeepThePlacementAndTheAttributesOfTheirCompound)
{
    gp_Trsf shift;
    shift.SetTranslation(gp_Vec(5, 0, 0));
    // Only the compound is moved, so the bodies show the shift of 5 only if its location is passed
    // on to them.
    const TopoDS_Shape compound = Compound({Any(TopAbs_SOLID), Any(TopAbs_SOLID)}).Moved(shift);
    ModelData_BRepRepresentation brep(compound);
    brep.SetName(brep.Get().Element(1), "own");
    // A compound's name serves bodies without one. It is set last here to show that it does not
    // replace the name that the second body already has.
    brep.SetName(compound, "both");

    EXPECT_EQ(brep.Get().Element(0).ToOCC().Location().Transformation().TranslationPart().X(), 5.0);
    EXPECT_EQ(brep.Name(brep.Get().Element(0)), "both");
    EXPECT_EQ(brep.Name(brep.Get().Element(1)), "own");
}

TEST(Bodies, FindAttributesWhateverTheOrientation)
{
    ModelData_BRepRepresentation brep(Any(TopAbs_SOLID));
    TopExp_Explorer faces(brep.Get().Element(0), TopAbs_FACE);
    // A copy, so it still means the first face after the explorer moves on.
    const TopoDS_Shape face = faces.Current();
    const ModelData_Appearance red(ModelData_Color(1, 0, 0));
    const ModelData_Layer layer("Layer");
    brep.SetName(face, "Top");
    brep.SetName(face.Reversed(), "");
    brep.SetAppearance(face, red);
    // The default layer is ignored and the repeated one is kept once, so the three calls leave one
    // layer.
    for (const ModelData_Layer& added : {layer, ModelData_Layer(), layer})
        brep.AddToLayer(face, added);

    EXPECT_EQ(brep.Name(face.Reversed()), "Top");
    EXPECT_EQ(brep.Appearance(face.Reversed()), red);
    const ModelData_BRepRepresentation::LayerIterator layers(face.Reversed(), brep);
    EXPECT_EQ(std::vector(layers.begin(), layers.end()), std::vector{layer});
    faces.Next();
    // A neighbouring face must not pick up the attributes of the first.
    EXPECT_TRUE(brep.Appearance(faces.Current()).IsNull());
}

TEST(TriangleSets, KeepIndicesAndNormalsApartAcrossAdditionsAndRefuseBadOnes)
{
    const ModelData_Point points[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    const ModelData_IndexedTriangleSet::NormalType up = {0, 0, 1};
    const int triangle[] = {0, 1, 2};
    const int zeros[] = {0, 0, 0};
    const int negative[] = {0, 1, -1};

    ModelData_IndexedTriangleSet set;
    // The three refusals are for index 2 with only two points, for an index count that is not a
    // multiple of three, and for a negative index. None may leave anything behind, so the set is
    // still null afterwards.
    EXPECT_FALSE(set.AddCoordinates(points, 2, triangle, 3));
    EXPECT_FALSE(set.AddCoordinates(points, 3, triangle, 2));
    EXPECT_FALSE(set.AddCoordinates(points, 3, negative, 3));
    EXPECT_TRUE(set.IsNull());

    ASSERT_TRUE(set.AddCoordinates(points, 3, triangle, 3) && set.AddCoordinates(points, 3, triangle, 3));
    // Refused because indices 1 and 2 lie beyond the single normal.
    EXPECT_FALSE(set.AddNormals(&up, 1, triangle, 3));
    ASSERT_TRUE(set.AddNormals(&up, 1, zeros, 3));
    // The second addition's indices are shifted by the three points already there, so its corner 2
    // becomes 2 + 3 = 5. The normals belong to the triangles added last: triangle 1 has them,
    // triangle 0 has none.
    EXPECT_EQ(set.CoordinateIndex(1, 2), 5u);
    EXPECT_FALSE(set.Normal(0, 2));
    EXPECT_EQ(set.Normal(1, 0), up);
    EXPECT_THROW(set.Coordinate(2, 0), std::out_of_range);
}

TEST(Polygons, AreConvexOnlyWhenAFanCoversThem)
{
    // Neither a fan from the first vertex nor the corners alone can decide this. In the dart, both
    // fan triangles turn the same way (cross products 4 and 4), and only the corner at (1, 1)
    // turns back, with -8. In the star every corner turns the same way, but the fan's second
    // triangle gives -126 after 204. Triangles without area, as in the first case, must not count
    // against a polygon.
    const struct
    {
        const char* name;
        internal::Algo_Polygon::Points points;
        bool isConvex;
    } cases[] = {
        {"straight corner and repeated vertex", {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}, {0, 2, 0}, {0, 0, 2}}, true},
        {"dart", {{0, 0, 0}, {4, 0, 0}, {1, 1, 0}, {0, 4, 0}}, false},
        {"dart with its dent repeated", {{0, 0, 0}, {4, 0, 0}, {1, 1, 0}, {1, 1, 0}, {0, 4, 0}}, false},
        {"figure of eight", {{0, 0, 0}, {1, 1, 0}, {1, 0, 0}, {0, 1, 0}}, false},
        {"star", {{0, 10, 0}, {-6, -8, 0}, {9, 3, 0}, {-9, 3, 0}, {6, -8, 0}}, false},
    };
    for (const auto& [name, points, isConvex] : cases)
        EXPECT_EQ(internal::Algo_Polygon::IsConvex(points), isConvex) << name;
}

TEST(DerivedRepresentations, MeshFacesOutwardsOnceAndLeaveTheBRepAlone)
{
    const TopoDS_Shape cylinder = BRepPrimAPI_MakeCylinder(10, 20).Shape();
    ModelData_BRepRepresentation brep(cylinder);
    const ModelData_Appearance red(ModelData_Color(1, 0, 0));
    brep.SetAppearance(cylinder, red);
    const ModelData_Part part(brep);
    // The second call must find the mesh of the first and add no other. The call after the loop
    // must likewise keep the B-Rep that the part already has.
    for (int call = 0; call < 2; ++call)
        ModelAlgo_SceneGraphConverter::CreatePolyForBRep(part, false, {ModelAlgo_BRepMesherParameters::Fine}, "");
    ModelAlgo_SceneGraphConverter::CreateBRepForPoly(part, nullptr, "");

    ASSERT_EQ(part.PolyRepresentations().size(), 1u);
    const auto mesh = part.PolyRepresentations()[0].Get().Element(0).As<ModelData_IndexedTriangleSet>();
    double volume = 0.0;
    // Adds the signed volumes of the tetrahedra between the origin and each triangle. The sum
    // comes near 10 * 10 * 20 * pi, about 6283, only if all triangles face outwards; inward ones
    // would subtract. The tolerance of 30 leaves room for the flat facets.
    for (std::size_t i = 0; i < mesh.NumberOfFaces(); ++i)
        volume += mesh.Coordinate(i, 0).XYZ().DotCross(mesh.Coordinate(i, 1).XYZ(), mesh.Coordinate(i, 2).XYZ()) / 6;
    EXPECT_NEAR(volume, 2000 * std::numbers::pi, 30.0);
    EXPECT_EQ(mesh.Appearance(), red);

    EXPECT_EQ(part.BRepRepresentation(), brep);
    TopLoc_Location location;
    // The original faces carry no triangulation, so meshing must not store its result in the
    // caller's shape.
    EXPECT_FALSE(BRep_Tool::Triangulation(TopoDS::Face(TopExp_Explorer(cylinder, TopAbs_FACE).Current()), location));
}

TEST(DerivedRepresentations, MakeBodiesOfTrianglesLinesAndPoints)
{
    const ModelData_Point points[] = {{0, 0, 0}, {6, 0, 0}, {0, 6, 0}, {0, 0, 6}};
    // Four outward faces of a tetrahedron, then a triangle that uses point 1 twice and so has no
    // area.
    const int tetrahedronAndSliver[] = {0, 2, 1, 0, 1, 3, 1, 2, 3, 2, 0, 3, 1, 1, 2};
    ModelData_IndexedTriangleSet triangles;
    triangles.AddCoordinates(points, 4, tetrahedronAndSliver, 15);
    ModelData_PolyLineSet lines;
    // A line of one point has no length to make an edge from, so the wireframe comes from the
    // second line.
    lines.AddPolyLine(points, 1);
    lines.AddPolyLine(points, 2);
    ModelData_PolyPointSet dots;
    dots.Add(points[3]);
    ModelData_PolyRepresentation poly(triangles);
    poly.Add(lines);
    poly.Add(dots);
    const ModelData_Part part(poly);

    // This selector does not accept the mesh data, so the call must create nothing. Without a
    // selector, the next call converts everything.
    const auto brepOnly = std::make_shared<ModelData_RepresentationSelector>(ModelData_RM_BRep);
    ModelAlgo_SceneGraphConverter::CreateBRepForPoly(part, brepOnly, "");
    EXPECT_TRUE(part.BRepRepresentation().IsNull());

    ModelAlgo_SceneGraphConverter::CreateBRepForPoly(part, nullptr, "");
    const ModelData_BRepRepresentation brep = part.BRepRepresentation();
    ASSERT_EQ(BodyTypes(brep), (std::vector{Type::Sheet, Type::Wireframe, Type::Acorn}));
    const TopoDS_Shape shell = brep.Get().Element(0);
    GProp_GProps interior;
    BRepGProp::VolumeProperties(shell, interior);
    // The volume is 6 * 6 * 6 / 6 = 36, positive because the faces point outwards. The shell can
    // be closed and valid only if neighbouring triangles share their edges and the sliver adds no
    // face.
    EXPECT_NEAR(interior.Mass(), 36.0, 1e-9);
    EXPECT_TRUE(shell.Closed());
    EXPECT_TRUE(BRepCheck_Analyzer(brep.Get().ToOCC()).IsValid());
}

} // namespace
