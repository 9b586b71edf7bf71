#pragma once

#include <BRepGProp.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <GeomConvert.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Wire.hxx>

#include <map>
#include <numbers>
#include <vector>

//! Builds shapes as they come from a file: no p-curves, seams or pole edges, and tolerances of 1e-7.
namespace raw {

using Shapes = std::vector<TopoDS_Shape>;

constexpr double kPi = std::numbers::pi;
constexpr double kTolerance = 1e-7;

template <typename Shape>
Shape Filled(Shape parent, const Shapes& children)
{
    for (const TopoDS_Shape& child : children)
        BRep_Builder().Add(parent, child);
    return parent;
}

inline TopoDS_Vertex Vertex(const gp_Pnt& point)
{
    TopoDS_Vertex vertex;
    BRep_Builder().MakeVertex(vertex, point, kTolerance);
    return vertex;
}

inline TopoDS_Edge Edge(const Handle(Geom_Curve) & curve, double first, double last, const TopoDS_Vertex& start,
                        const TopoDS_Vertex& end)
{
    TopoDS_Edge edge;
    BRep_Builder().MakeEdge(edge, curve, kTolerance);
    BRep_Builder().Range(edge, first, last);
    return Filled(edge, {start.Oriented(TopAbs_FORWARD), end.Oriented(TopAbs_REVERSED)});
}

inline TopoDS_Edge Segment(const TopoDS_Vertex& start, const TopoDS_Vertex& end)
{
    const gp_Vec chord(BRep_Tool::Pnt(start), BRep_Tool::Pnt(end));
    return Edge(new Geom_Line(BRep_Tool::Pnt(start), chord), 0.0, chord.Magnitude(), start, end);
}

//! A closed edge whose vertex lies at the given parameter.
inline TopoDS_Edge Ring(const Handle(Geom_Curve) & curve, double start = 0.0)
{
    const TopoDS_Vertex vertex = Vertex(curve->Value(start));
    return Edge(curve, start, start + curve->LastParameter() - curve->FirstParameter(), vertex, vertex);
}

inline TopoDS_Edge Circle(const gp_Ax2& frame, double radius, double start = 0.0)
{
    return Ring(new Geom_Circle(frame, radius), start);
}

inline TopoDS_Shape Wire(const Shapes& edges)
{
    TopoDS_Wire wire;
    BRep_Builder().MakeWire(wire);
    return Filled(wire, edges);
}

inline TopoDS_Shape VertexLoop(const gp_Pnt& point)
{
    TopoDS_Edge edge;
    BRep_Builder().MakeEdge(edge);
    BRep_Builder().Degenerated(edge, true);
    const TopoDS_Vertex vertex = Vertex(point);
    return Wire({Filled(edge, {vertex.Oriented(TopAbs_FORWARD), vertex.Oriented(TopAbs_REVERSED)})});
}

//! The closed polygon through the vertices, in their order; other wires may share them.
inline TopoDS_Shape Polygon(const std::vector<TopoDS_Vertex>& vertices)
{
    Shapes edges;
    for (std::size_t i = 0; i < vertices.size(); ++i)
        edges.push_back(Segment(vertices[i], vertices[(i + 1) % vertices.size()]));
    return Wire(edges);
}

//! The closed polygon through the corners, in their order.
inline TopoDS_Shape Polygon(const std::vector<gp_Pnt>& corners)
{
    std::vector<TopoDS_Vertex> vertices;
    for (const gp_Pnt& corner : corners)
        vertices.push_back(Vertex(corner));
    return Polygon(vertices);
}

//! A bound that is an edge stands for the wire of that edge. Bounds run as seen from outside the material.
inline TopoDS_Shape Face(const Handle(Geom_Surface) & surface, const Shapes& bounds, bool sameSense = true)
{
    TopoDS_Face face;
    BRep_Builder().MakeFace(face, surface, kTolerance);
    face.Orientation(sameSense ? TopAbs_FORWARD : TopAbs_REVERSED);
    for (const TopoDS_Shape& bound : bounds)
        BRep_Builder().Add(face, bound.ShapeType() == TopAbs_EDGE ? Wire({bound}) : bound);
    return face;
}

inline TopoDS_Shape Flat(const gp_Pnt& point, const gp_Dir& normal, const Shapes& bounds)
{
    return Face(new Geom_Plane(point, normal), bounds);
}

inline TopoDS_Shape Shell(const Shapes& faces)
{
    TopoDS_Shell shell;
    BRep_Builder().MakeShell(shell);
    return Filled(shell, faces);
}

inline TopoDS_Shape Solid(const Shapes& faces, const Shapes& voids = {})
{
    TopoDS_Solid solid;
    BRep_Builder().MakeSolid(solid);
    return Filled(Filled(solid, {Shell(faces)}), voids);
}

//! The faces of a cube, facing out. `change` may spoil the edges of each face before they become its wire.
template <typename Change>
Shapes Cube(const gp_XYZ& corner, double size, const Change& change)
{
    std::vector<TopoDS_Vertex> vertices;
    for (int i = 0; i < 8; ++i)
        vertices.push_back(Vertex(corner + gp_XYZ(i & 1, i >> 1 & 1, i >> 2) * size));

    const std::size_t corners[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                       {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    const gp_Dir normals[] = {{0, 0, -1}, {0, 0, 1}, {0, -1, 0}, {0, 1, 0}, {-1, 0, 0}, {1, 0, 0}};
    std::map<std::pair<std::size_t, std::size_t>, TopoDS_Shape> made;
    Shapes faces;
    for (const auto& loop : corners) {
        Shapes edges;
        for (std::size_t i = 0; i < 4; ++i) {
            const std::size_t from = loop[i];
            const std::size_t to = loop[(i + 1) % 4];
            made[{from, to}] =
                made.contains({to, from}) ? made[{to, from}].Reversed() : Segment(vertices[from], vertices[to]);
            edges.push_back(made[{from, to}]);
        }
        change(edges);
        faces.push_back(Flat(BRep_Tool::Pnt(vertices[loop[0]]), normals[faces.size()], {Wire(edges)}));
    }
    return faces;
}

//! Flat faces, each a loop of corners that runs counter-clockwise seen from outside. An edge is made once, for the
//! first loop that has its corners, and is shared by the others.
inline Shapes Faces(const std::vector<gp_Pnt>& corners, const std::vector<std::vector<std::size_t>>& loops)
{
    std::vector<TopoDS_Vertex> vertices;
    for (const gp_Pnt& corner : corners)
        vertices.push_back(Vertex(corner));

    std::map<std::pair<std::size_t, std::size_t>, TopoDS_Shape> made;
    Shapes faces;
    for (const auto& loop : loops) {
        Shapes edges;
        gp_XYZ normal;
        for (std::size_t i = 0; i < loop.size(); ++i) {
            const std::size_t from = loop[i];
            const std::size_t to = loop[(i + 1) % loop.size()];
            made[{from, to}] =
                made.contains({to, from}) ? made[{to, from}].Reversed() : Segment(vertices[from], vertices[to]);
            edges.push_back(made[{from, to}]);
            normal += corners[from].XYZ() ^ corners[to].XYZ();
        }
        faces.push_back(Flat(corners[loop[0]], normal, {Wire(edges)}));
    }
    return faces;
}

//! The curve y = depth x (x - 1) (x - 2) (x - 3) from x = 0 to 3 at height z, which crosses the x axis at 1 and 2.
//! Between them and the axis lie lobes of 19, 11 and 19 thirtieths of the depth.
inline Handle(Geom_Curve) Wave(double depth, double z)
{
    const gp_Pnt points[] = {
        {0, 0, z}, {0.75, -4.5 * depth, z}, {1.5, 7.5 * depth, z}, {2.25, -4.5 * depth, z}, {3, 0, z}};
    TColgp_Array1OfPnt poles(1, 5);
    for (int i = 1; i <= 5; ++i)
        poles(i) = points[i - 1];
    TColStd_Array1OfReal knots(1, 2);
    knots(1) = 0;
    knots(2) = 1;
    TColStd_Array1OfInteger multiplicities(1, 2);
    multiplicities.Init(5);
    return new Geom_BSplineCurve(poles, knots, multiplicities, 4);
}

//! A sliver on the plane z = 0 between the x axis and a wave, two sides that cross twice.
inline TopoDS_Shape Sliver(double depth)
{
    const TopoDS_Vertex start = Vertex({}), end = Vertex({3, 0, 0});
    return Flat({}, gp::DZ(), {Wire({Edge(Wave(depth, 0), 0, 1, start, end), Segment(start, end).Reversed()})});
}

inline Shapes Cube(const gp_XYZ& corner, double size)
{
    return Cube(corner, size, [](Shapes&) {});
}

//! A quarter of the side of a cone of half-angle 45 degrees between arcs of radius 5 and 5 + sqrt 2, and the rulings
//! of length 2 that join them, all scaled by `scale`; the rulings' lines have their points `far` back along them.
inline TopoDS_Shape ConeQuarter(double far, double scale = 1)
{
    const double radius = 5 * scale;
    const double rise = std::sqrt(2.0) * scale;
    const TopoDS_Vertex corners[] = {Vertex({radius, 0, 0}), Vertex({0, radius, 0}), Vertex({0, radius + rise, rise}),
                                     Vertex({radius + rise, 0, rise})};
    const auto ruling = [&](const TopoDS_Vertex& from, const TopoDS_Vertex& to) {
        const gp_Pnt start = BRep_Tool::Pnt(from);
        const gp_Dir along(gp_Vec(start, BRep_Tool::Pnt(to)));
        return Edge(new Geom_Line(start.Translated(-far * gp_Vec(along)), along), far, far + 2 * scale, from, to);
    };
    const auto arc = [&](double height, const TopoDS_Vertex& from, const TopoDS_Vertex& to) {
        return Edge(new Geom_Circle({{0, 0, height}, gp::DZ(), gp::DX()}, radius + height), 0, kPi / 2, from, to);
    };
    return Face(new Geom_ConicalSurface(gp::XOY(), kPi / 4, radius),
                {Wire({arc(0, corners[0], corners[1]), ruling(corners[1], corners[2]),
                       arc(rise, corners[3], corners[2]).Reversed(), ruling(corners[0], corners[3]).Reversed()})});
}

//! The surface as a file would have it: a NURBS surface that closes without being periodic.
inline Handle(Geom_Surface) Nurbs(const Handle(Geom_Surface) & surface)
{
    const auto spline = GeomConvert::SurfaceToBSplineSurface(surface);
    spline->SetUNotPeriodic();
    spline->SetVNotPeriodic();
    return spline.get();
}

//! The volume of a shape with solids, else its area.
inline double Measure(const TopoDS_Shape& shape)
{
    GProp_GProps properties;
    if (TopExp_Explorer(shape, TopAbs_SOLID).More())
        BRepGProp::VolumeProperties(shape, properties, 1e-8);
    else
        BRepGProp::SurfaceProperties(shape, properties, 1e-8);
    return properties.Mass();
}

} // namespace raw
