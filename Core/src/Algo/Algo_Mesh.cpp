/*
 * Turns shapes into triangle sets, and polygonal sets back into shapes. Triangulate meshes a copy
 * of the shape and gathers the triangles of its faces into one set, moved into place and wound to
 * suit each face's orientation. MakeShape picks a builder by the set's type: triangles become a
 * shell through FacetMaker, whose stored vertices and edges let neighbours share them, while
 * polylines and points go into compounds. A builder that had to leave out everything yields an
 * empty shape, which MakeShape turns into a null one.
 */
#include <Algo/Algo_Mesh.hpp>

#include <ModelData/ModelData_PolyLineSet.hpp>

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Pln.hxx>

#include <algorithm>
#include <map>

namespace orvek::internal {

namespace {

// A face that the mesher could not handle has no triangulation and adds nothing.
void AddTriangles(const TopoDS_Face& face, ModelData_IndexedTriangleSet& set)
{
    TopLoc_Location location;
    const Handle(Poly_Triangulation) mesh = BRep_Tool::Triangulation(face, location);
    if (mesh.IsNull())
        return;

    // Nodes are stored relative to the face's location, so each is moved before it joins those of
    // the other faces.
    std::vector<ModelData_Point> points;
    for (int i = 1; i <= mesh->NbNodes(); ++i)
        points.push_back(mesh->Node(i).Transformed(location));

    // A reversed face and a mirroring location each turn the winding round, and together they
    // cancel. Swapping the last two corners restores it: nodes 1, 2, 3 become indices 0, 2, 1, as
    // the set counts from 0.
    const bool isFlipped = (face.Orientation() == TopAbs_REVERSED) != location.Transformation().IsNegative();
    std::vector<int> indices;
    for (int i = 1; i <= mesh->NbTriangles(); ++i) {
        const Poly_Triangle& triangle = mesh->Triangle(i);
        indices.insert(indices.end(),
                       {triangle(1) - 1, triangle(isFlipped ? 3 : 2) - 1, triangle(isFlipped ? 2 : 3) - 1});
    }
    set.AddCoordinates(points.data(), points.size(), indices.data(), indices.size());
}

//! Makes planar faces of the triangles of a set. Neighbours share their vertices and edges.
class FacetMaker
{
public:
    explicit FacetMaker(const ModelData_IndexedTriangleSet& set) : mySet(set), myVertices(set.NumberOfVertices()) {}

    //! Null for a triangle without area.
    TopoDS_Face Make(std::size_t triangle)
    {
        const gp_Pnt& a = mySet.Coordinate(triangle, 0);
        const gp_Vec ab(a, mySet.Coordinate(triangle, 1));
        const gp_Vec ac(a, mySet.Coordinate(triangle, 2));
        const double longestSide = std::max({ab.Magnitude(), ac.Magnitude(), (ac - ab).Magnitude()});
        // Twice the area over the longest side is the smallest height, which must exceed 2e-7. No
        // side is shorter than that height, so Edge never has to join coinciding points. The
        // negated test also turns away NaN coordinates.
        if (!(ab.CrossMagnitude(ac) > 2 * Precision::Confusion() * longestSide))
            return {};

        TopoDS_Wire wire;
        myBuilder.MakeWire(wire);
        for (std::size_t i = 0; i < 3; ++i)
            myBuilder.Add(wire, Edge(mySet.CoordinateIndex(triangle, i), mySet.CoordinateIndex(triangle, (i + 1) % 3)));
        wire.Closed(true);
        // The normal follows the order of the corners, so the wire already runs counter-clockwise
        // and the search for its inner side can be switched off.
        return BRepBuilderAPI_MakeFace(gp_Pln(a, ab ^ ac), wire, false);
    }

private:
    // Made on first use, one for each index. Corners at the same place but with different indices
    // stay separate vertices.
    const TopoDS_Vertex& Vertex(std::size_t index)
    {
        if (myVertices[index].IsNull())
            myVertices[index] = BRepBuilderAPI_MakeVertex(mySet.Coordinate(index));
        return myVertices[index];
    }

    TopoDS_Shape Edge(std::size_t from, std::size_t to)
    {
        // An edge is stored once, from the lower index to the higher. Triangles 0-1-2 and 2-1-3
        // thus share edge {1, 2}, forward in the first and reversed in the second.
        if (from > to)
            return Edge(to, from).Reversed();

        TopoDS_Edge& edge = myEdges[{from, to}];
        if (edge.IsNull())
            edge = BRepBuilderAPI_MakeEdge(Vertex(from), Vertex(to));
        return edge;
    }

    const ModelData_IndexedTriangleSet& mySet;
    const BRep_Builder myBuilder{};
    std::vector<TopoDS_Vertex> myVertices;
    std::map<std::pair<std::size_t, std::size_t>, TopoDS_Edge> myEdges;
};

TopoDS_Shape MakeShell(const ModelData_IndexedTriangleSet& set)
{
    const BRep_Builder builder;
    TopoDS_Shell shell;
    builder.MakeShell(shell);
    FacetMaker facets(set);
    for (std::size_t i = 0; i < set.NumberOfFaces(); ++i)
        if (const TopoDS_Face face = facets.Make(i); !face.IsNull())
            builder.Add(shell, face);
    // Must follow the last Add. The check finds no free edges only where neighbours hold the very
    // same edge, so it depends on the sharing in FacetMaker.
    shell.Closed(BRep_Tool::IsClosed(shell));
    return shell;
}

TopoDS_Shape MakeWires(const ModelData_PolyLineSet& set)
{
    const BRep_Builder builder;
    TopoDS_Compound wires;
    builder.MakeCompound(wires);
    for (std::size_t line = 0; line < set.NumberOfPolyLines(); ++line) {
        const std::size_t count = set.NumberOfVertices(line);
        // A ring needs three corners and the repeated first one. The repetition is not added;
        // Close leads back to the first vertex instead, so A B C A gives the edges AB, BC and CA.
        const bool isClosed = count > 3 && set.Coordinate(line, 0) == set.Coordinate(line, count - 1);
        BRepBuilderAPI_MakePolygon polygon;
        for (std::size_t i = 0; i < (isClosed ? count - 1 : count); ++i)
            polygon.Add(set.Coordinate(line, i));
        // No edge exists until two distinct points have been added, so an empty line or a single
        // point ends here.
        if (!polygon.IsDone())
            continue;
        if (isClosed)
            polygon.Close();
        builder.Add(wires, polygon.Wire());
    }
    return wires;
}

TopoDS_Shape MakeVertices(const ModelData_PolyVertexSet& set)
{
    const BRep_Builder builder;
    TopoDS_Compound vertices;
    builder.MakeCompound(vertices);
    for (std::size_t i = 0; i < set.NumberOfVertices(); ++i)
        builder.Add(vertices, BRepBuilderAPI_MakeVertex(set.Coordinate(i)).Vertex());
    return vertices;
}

} // namespace

ModelData_IndexedTriangleSet Algo_Mesh::Triangulate(const TopoDS_Shape& shape, const Deflection& deflection,
                                                    bool parallel)
{
    if (shape.IsNull() || !TopExp_Explorer(shape, TopAbs_FACE).More())
        return {};

    // Taken from the geometry, not from a mesh the shape may already carry. An infinite face
    // leaves the box open, without a diagonal to scale the chord by.
    Bnd_Box box;
    BRepBndLib::Add(shape, box, false);
    if (box.IsVoid() || box.IsOpen())
        return {};

    // The mesher stores its result in the faces, which other parts and other threads may share.
    const TopoDS_Shape copy = BRepBuilderAPI_Copy(shape, false).Shape();
    // A diagonal of 500 with kMedium gives a chord of 1. The lower limit keeps a tiny shape from
    // being meshed finer than the modelling tolerance.
    const double chord = std::max(deflection.chord * std::sqrt(box.SquareExtent()), Precision::Confusion());
    IMeshTools_Parameters settings;
    settings.Deflection = chord;
    settings.Angle = deflection.angle;
    settings.MinSize = Precision::Confusion();
    settings.InParallel = parallel;
    const BRepMesh_IncrementalMesh mesher(copy, settings);

    ModelData_IndexedTriangleSet set;
    for (TopExp_Explorer face(copy, TopAbs_FACE); face.More(); face.Next())
        AddTriangles(TopoDS::Face(face.Current()), set);
    return set;
}

TopoDS_Shape Algo_Mesh::MakeShape(const ModelData_PolyVertexSet& set)
{
    TopoDS_Shape shape;
    if (set.TypeId() == ModelData_IndexedTriangleSet::GetTypeId())
        shape = MakeShell(set.As<ModelData_IndexedTriangleSet>());
    else if (set.TypeId() == ModelData_PolyLineSet::GetTypeId())
        shape = MakeWires(set.As<ModelData_PolyLineSet>());
    else
        shape = MakeVertices(set);
    return shape.NbChildren() > 0 ? shape : TopoDS_Shape();
}

} // namespace orvek::internal
