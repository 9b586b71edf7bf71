/*
 * Measures closed polygons in space and builds a planar face from them. The area vector is the
 * common basis: its length ranks the polygons by size, its direction gives the plane's normal and
 * tells which way a polygon runs. IsConvex adds up the turns about that normal, while MakeFace
 * takes the largest polygon as outer bound, adds it first and then the holes, and gives up at the
 * first bound that fails.
 */
#include <Algo/Algo_Polygon.hpp>

#include <Algo/Algo_Limits.hpp>

#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRep_Builder.hxx>
#include <Geom_Plane.hxx>
#include <Precision.hxx>
#include <gp_Pln.hxx>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orvek::internal {

namespace {

//! A turn the wrong way by less than this angle is the rounding of a straight corner.
constexpr double kStraightAngle = 1e-6;

//! How far a vertex may lie off the plane, as a fraction of the face's size. Files round their coordinates.
constexpr double kFlatness = 1e-3;

// Repeated vertices give sides of no length, which have no direction to measure a turn from, so
// they are dropped.
std::vector<gp_XYZ> Sides(const Algo_Polygon::Points& polygon)
{
    std::vector<gp_XYZ> sides;
    for (std::size_t i = 0; i < polygon.size(); ++i)
        if (const gp_XYZ side = polygon[(i + 1) % polygon.size()].XYZ() - polygon[i].XYZ(); side.SquareModulus() > 0.0)
            sides.push_back(side);
    return sides;
}

// Distances from the first vertex alone take one pass and give at least half of the greatest
// distance between two vertices.
double Size(const Algo_Polygon::Points& polygon)
{
    double size = 0.0;
    for (const ModelData_Point& point : polygon)
        size = std::max(size, point.Distance(polygon.front()));
    return size;
}

//! Null when fewer than three vertices are distinct.
TopoDS_Shape MakeWire(const Algo_Polygon::Points& polygon)
{
    const auto coincide = [](const gp_Pnt& a, const gp_Pnt& b) { return a.Distance(b) <= 2 * Precision::Confusion(); };
    Algo_Polygon::Points corners = polygon;
    corners.erase(std::unique(corners.begin(), corners.end(), coincide), corners.end());
    // std::unique compares neighbours in the list only, so the end, which meets the start, needs a
    // pass of its own.
    while (corners.size() > 1 && coincide(corners.back(), corners.front()))
        corners.pop_back();
    if (corners.size() < 3)
        return {};

    BRepBuilderAPI_MakePolygon maker;
    for (const ModelData_Point& corner : corners)
        maker.Add(corner);
    maker.Close();
    return maker.IsDone() ? maker.Shape() : TopoDS_Shape();
}

} // namespace

// Adds up a fan of triangles from the first vertex; parts that run the other way subtract. The
// unit square in the XY plane gives (0, 0, 1) twice, so (0, 0, 2). Fewer than three vertices give
// zero.
gp_XYZ Algo_Polygon::AreaVector(const Points& polygon)
{
    gp_XYZ sum;
    for (std::size_t i = 2; i < polygon.size(); ++i)
        sum += (polygon[i - 1].XYZ() - polygon[0].XYZ()) ^ (polygon[i].XYZ() - polygon[0].XYZ());
    return sum;
}

bool Algo_Polygon::IsConvex(const Points& polygon)
{
    if (polygon.size() <= 3)
        return true;

    const std::vector<gp_XYZ> sides = Sides(polygon);
    const gp_XYZ area = AreaVector(polygon);
    if (area.Modulus() <= gp::Resolution()) {
        // Either a line, or a figure of eight whose halves cancel.
        return std::all_of(sides.begin(), sides.end(), [&](const gp_XYZ& side) {
            return side.CrossMagnitude(sides.front()) <= kStraightAngle * side.Modulus() * sides.front().Modulus();
        });
    }

    const gp_XYZ normal = area / area.Modulus();
    double totalTurn = 0.0;
    for (std::size_t i = 0; i < sides.size(); ++i) {
        const gp_XYZ& next = sides[(i + 1) % sides.size()];
        // The signed angle between two sides, positive for a turn to the left as seen from the tip
        // of the normal.
        const double turn = std::atan2(normal.DotCross(sides[i], next), sides[i] * next);
        if (turn < -kStraightAngle)
            return false;
        // The sum is 2 pi for one round and 4 pi for a five-pointed star, so the limit of 3 pi
        // lies halfway.
        totalTurn += turn;
    }
    // A star turns one way too, but goes round at least twice.
    return totalTurn < 3 * std::numbers::pi;
}

TopoDS_Face Algo_Polygon::MakeFace(const std::vector<Points>& polygons)
{
    std::vector<gp_XYZ> areas;
    std::size_t outer = 0;
    for (const Points& polygon : polygons) {
        if (!std::all_of(polygon.begin(), polygon.end(), [](const gp_Pnt& p) { return Algo_Limits::IsInRange(p); }))
            return {};
        areas.push_back(AreaVector(polygon));
        if (areas.back().Modulus() > areas[outer].Modulus())
            outer = areas.size() - 1;
    }
    // Passing this test also proves that the outer polygon has at least three vertices, so front()
    // below is valid.
    if (areas.empty() || areas[outer].Modulus() <= Precision::SquareConfusion())
        return {};

    const gp_Pln plane(polygons[outer].front(), gp_Dir(areas[outer]));
    // For an outer polygon of size 1000, vertices may lie up to 1 off the plane. Holes are held to
    // the same limit.
    const double deviation = kFlatness * Size(polygons[outer]);
    const auto isOffPlane = [&](const gp_Pnt& point) { return plane.Distance(point) > deviation; };

    const BRep_Builder builder;
    TopoDS_Face face;
    builder.MakeFace(face, new Geom_Plane(plane), Precision::Confusion());
    const auto addBound = [&](std::size_t i) {
        const TopoDS_Shape wire = MakeWire(polygons[i]);
        // A hole that shrinks to fewer than three corners is skipped; an outer bound that does so
        // fails the face.
        if (wire.IsNull())
            return i != outer;
        // Holes must run against the outer bound. With area vectors (0, 0, 200) and (0, 0, 8) the
        // product is positive, so the hole is reversed.
        builder.Add(face, i != outer && areas[i] * areas[outer] > 0.0 ? wire.Reversed() : wire);
        return std::none_of(polygons[i].begin(), polygons[i].end(), isOffPlane);
    };

    bool isDone = addBound(outer);
    for (std::size_t i = 0; isDone && i < polygons.size(); ++i)
        isDone = i == outer || addBound(i);
    return isDone ? face : TopoDS_Face();
}

} // namespace orvek::internal
