/*
 * Converts STEP polylines and tessellated items into polyline and triangle sets. A Placer scales
 * an item's positions and, for planar items, moves them onto a plane; Triangulate resolves strips
 * and fans into corners, and Normals keeps one normal index for each corner. An item is collected
 * in local lists and handed to the output once it has proved valid, so a failed item adds nothing.
 * JoinedMesh does the same for many faces that share their points, and faces it cannot take are
 * returned to the caller.
 */
#include <STEPGGeom/STEPGGeom_PolyConverter.hpp>

#include <Algo/Algo_Limits.hpp>
#include <STEPGGeom/STEPGGeom_Helper.hpp>

#include <gp_Trsf.hxx>

#include <algorithm>
#include <optional>

namespace orvek::internal {
namespace {

using Indices = std::vector<int>;
using Normal = ModelData_IndexedTriangleSet::NormalType;
using Points = std::vector<ModelData_Point>;
using Positions = Base_Vector<Base_Vector<double>>;

//! Takes the positions of an item into the model's space.
class Placer
{
public:
    explicit Placer(double scale) : myScale(scale) {}

    // Two coordinates suffice on a plane; a third one becomes the height above it. The scale
    // applies before the motion, so the plane must already be in the model's units.
    Placer(const gp_Pln& plane, double scale) : myScale(scale), myMinSize(2)
    {
        myFrame.SetDisplacement(gp_Ax3(), plane.Position());
    }

    // A point out of range is appended all the same, so the list is of no use after a failure and
    // callers drop it.
    bool Append(const Base_Vector<double>& position, Points& points) const
    {
        if (position.size() < myMinSize)
            return false;
        const gp_XYZ local(position[0], position[1], position.size() > 2 ? position[2] : 0.0);
        points.emplace_back(gp_Pnt(local * myScale).Transformed(myFrame));
        return Algo_Limits::IsInRange(points.back());
    }

    //! Appends the positions that the 1-based indices pick; all of them when there are no indices.
    bool Pick(const Positions& positions, const Base_Vector<int>& indices, Points& points) const
    {
        points.reserve(indices.empty() ? positions.size() : indices.size());
        if (indices.empty())
            return std::all_of(positions.begin(), positions.end(), [&](const auto& p) { return Append(p, points); });
        return std::all_of(indices.begin(), indices.end(), [&](int index) {
            return index >= 1 && std::size_t(index) <= positions.size() && Append(positions[index - 1], points);
        });
    }

private:
    double myScale;
    std::size_t myMinSize = 3;
    gp_Trsf myFrame;
};

//! The 0-based corners of the triangles of a face or surface set; false when one is not among `pointCount` points.
template <class Item>
bool Triangulate(const Item& item, std::size_t pointCount, Indices& corners)
{
    bool valid = true;
    // After the first bad index the walk goes on and fills in 0 as a placeholder, so the corners
    // must be dropped when the result is false.
    const auto add = [&](std::initializer_list<int> triangle) {
        for (const int index : triangle) {
            valid = valid && index >= 1 && std::size_t(index) <= pointCount;
            corners.push_back(valid ? index - 1 : 0);
        }
    };
    // Every second triangle swaps its first two corners, or its normal would point the other way.
    // The strip 1, 2, 3, 4 gives 1, 2, 3 and 3, 2, 4, stored from 0 as 0, 1, 2 and 2, 1, 3.
    // Writing k + 2 on the left avoids an unsigned underflow for strips shorter than two.
    for (const auto& strip : item.triangle_strips) {
        for (std::size_t k = 0; k + 2 < strip.size(); ++k)
            add({strip[k + k % 2], strip[k + 1 - k % 2], strip[k + 2]});
    }
    for (const auto& fan : item.triangle_fans) {
        for (std::size_t k = 0; k + 2 < fan.size(); ++k)
            add({fan[0], fan[k + 1], fan[k + 2]});
    }
    return valid;
}

//! The normals of a mesh, with one index per corner.
struct Normals
{
    std::vector<Normal> values;
    Indices indices;

    //! One normal serves all corners; several are indexed like the item's points. Adds nothing on failure.
    bool Append(const Positions& given, const Indices& corners)
    {
        // An empty list is not single and fails as soon as there is a corner, so callers that
        // accept items without normals must not call this for them.
        const bool single = given.size() == 1;
        if (!single && std::any_of(corners.begin(), corners.end(), [&](int c) { return c >= int(given.size()); }))
            return false;

        const std::size_t offset = values.size();
        for (const auto& normal : given) {
            if (normal.size() < 3 || !Algo_Limits::IsInRange(gp_Pnt(normal[0], normal[1], normal[2]))) {
                values.resize(offset);
                return false;
            }
            values.push_back({float(normal[0]), float(normal[1]), float(normal[2])});
        }
        // Earlier items' normals come first in the shared list: with 2 values present, the corners
        // 0, 1, 2 get the indices 2, 3, 4.
        for (const int corner : corners)
            indices.push_back(int(offset) + (single ? 0 : corner));
        return true;
    }

    //! Gives the triangles up to corner `end` that have no normals yet the normals of their planes.
    void FillUpTo(std::size_t end, const Indices& corners, const Points& points)
    {
        // Corners and indices grow by whole triangles, so the number of indices tells where the
        // triangles without normals begin. One value serves all three corners. A triangle without
        // area gets +Z, since normalizing a null vector would throw.
        for (std::size_t i = indices.size(); i < end; i += 3) {
            const gp_Pnt& apex = points[corners[i]];
            gp_Vec normal = gp_Vec(apex, points[corners[i + 1]]).Crossed(gp_Vec(apex, points[corners[i + 2]]));
            normal = normal.Magnitude() > gp::Resolution() ? normal.Normalized() : gp_Vec(0, 0, 1);
            indices.insert(indices.end(), 3, int(values.size()));
            values.push_back({float(normal.X()), float(normal.Y()), float(normal.Z())});
        }
    }
};

void AddMesh(const Points& points, const Indices& corners, const Normals& normals,
             ModelData_IndexedTriangleSet& triangles)
{
    // Without triangles the points are not added either. Normal indices, when present, must be as
    // many as the corners.
    if (corners.empty())
        return;
    triangles.AddCoordinates(points.data(), points.size(), corners.data(), corners.size());
    if (!normals.indices.empty())
        triangles.AddNormals(normals.values.data(), normals.values.size(), normals.indices.data(),
                             normals.indices.size());
}

template <class Item>
bool ConvertMesh(const Item& item, bool withNormals, const Placer& placer, ModelData_IndexedTriangleSet& triangles)
{
    // An item with nothing to show is a success, not a failure.
    if (!item.coordinates || item.coordinates->position_coords.empty() ||
        (item.triangle_strips.empty() && item.triangle_fans.empty()))
        return true;

    Points points;
    Indices corners;
    // When pnindex is given, the strips and fans count positions in pnindex, not in the
    // coordinates. Pick has already put the points in that order, so their number is the right
    // bound for the corners.
    if (!placer.Pick(item.coordinates->position_coords, item.pnindex, points) ||
        !Triangulate(item, points.size(), corners))
        return false;
    Normals normals;
    if (withNormals && !normals.Append(item.normals, corners))
        return false;

    AddMesh(points, corners, normals, triangles);
    return true;
}

bool ConvertSurfaceSet(const STEPSchema_ComplexTriangulatedSurfaceSet& set, ModelData_IndexedTriangleSet& triangles,
                       const Placer& placer)
{
    // A set with several normals is converted without them instead of being matched to its points.
    return ConvertMesh(set, set.normals.size() == 1, placer, triangles);
}

bool ConvertCurveSet(const STEPSchema_TessellatedCurveSet& set, ModelData_PolyLineSet& lines, const Placer& placer)
{
    if (!set.coordinates || set.coordinates->position_coords.empty())
        return true;

    std::vector<Points> polylines;
    for (const auto& strip : set.line_strips) {
        // Strips with fewer than two points are skipped. This also keeps an empty strip away from
        // Pick, which would take it to mean all positions. Lines are added after the loop, so one
        // bad strip leaves the output as it was.
        if (strip.size() >= 2 && !placer.Pick(set.coordinates->position_coords, strip, polylines.emplace_back()))
            return false;
    }
    for (const Points& polyline : polylines)
        lines.AddPolyLine(polyline.data(), polyline.size());
    return true;
}

template <class ConvertCurves, class ConvertSurfaces>
bool ConvertGeometricSetItems(const STEPSchema_TessellatedGeometricSet& set, const ConvertCurves& convertCurves,
                              const ConvertSurfaces& convertSurfaces)
{
    // A failed child does not stop the others: their geometry is added although the answer is
    // false. Children of other kinds are passed over and do not count as failures.
    bool valid = true;
    for (const auto& child : set.children) {
        if (const auto* curves = STEPSchema_As<STEPSchema_TessellatedCurveSet>(child))
            valid &= convertCurves(*curves);
        else if (const auto* surfaces = STEPSchema_As<STEPSchema_ComplexTriangulatedSurfaceSet>(child))
            valid &= convertSurfaces(*surfaces);
    }
    return valid;
}

//! One mesh of faces over a common list of points.
struct JoinedMesh
{
    Points points;
    Indices corners;
    Normals normals;

    // On failure the corners stay as they were, and normals may have been filled in for earlier
    // triangles at most, so the next face can still be added.
    bool Append(const STEPSchema_ComplexTriangulatedFace& face)
    {
        const auto& pnindex = face.pnindex;
        const auto isPoint = [&](int index) { return index >= 1 && std::size_t(index) <= points.size(); };
        Indices local;
        if (!std::all_of(pnindex.begin(), pnindex.end(), isPoint) ||
            !Triangulate(face, pnindex.empty() ? points.size() : pnindex.size(), local))
            return false;

        if (!face.normals.empty()) {
            // Earlier faces may have come without normals. They must get theirs first, or this
            // face's indices would be assigned to their corners.
            normals.FillUpTo(corners.size(), corners, points);
            if (!normals.Append(face.normals, local))
                return false;
        }
        // Local corners are resolved through pnindex after the normals have used them: with
        // pnindex 5, 6, 7 the corners 0, 1, 2 become the points 4, 5, 6.
        for (const int corner : local)
            corners.push_back(pnindex.empty() ? corner : pnindex[corner] - 1);
        return true;
    }
};

} // namespace

bool STEPGGeom_PolyConverter::ConvertPolyline(const STEPSchema_Polyline& polyline, ModelData_PolyLineSet& lines,
                                              double scale)
{
    Points points;
    points.reserve(polyline.points.size());
    for (const auto& point : polyline.points) {
        // Null points are left out and the line joins their neighbours; an invalid point rejects
        // the whole polyline.
        if (point && !STEPGGeom_Helper::ConvertPoint(*point, points.emplace_back(), scale))
            return false;
    }
    lines.AddPolyLine(points.data(), points.size());
    return true;
}

bool STEPGGeom_PolyConverter::ConvertCurveSet3D(const STEPSchema_TessellatedCurveSet& set, ModelData_PolyLineSet& lines,
                                                double scale)
{
    return ConvertCurveSet(set, lines, Placer(scale));
}

bool STEPGGeom_PolyConverter::ConvertCurveSet2D(const STEPSchema_TessellatedCurveSet& set, ModelData_PolyLineSet& lines,
                                                const gp_Pln& plane, double scale)
{
    return ConvertCurveSet(set, lines, Placer(plane, scale));
}

bool STEPGGeom_PolyConverter::ConvertSurfaceSet3D(const STEPSchema_ComplexTriangulatedSurfaceSet& set,
                                                  ModelData_IndexedTriangleSet& triangles, double scale)
{
    return ConvertSurfaceSet(set, triangles, Placer(scale));
}

bool STEPGGeom_PolyConverter::ConvertSurfaceSet2D(const STEPSchema_ComplexTriangulatedSurfaceSet& set,
                                                  ModelData_IndexedTriangleSet& triangles, const gp_Pln& plane,
                                                  double scale)
{
    return ConvertSurfaceSet(set, triangles, Placer(plane, scale));
}

bool STEPGGeom_PolyConverter::ConvertGeometricSet3D(const STEPSchema_TessellatedGeometricSet& set,
                                                    ModelData_PolyLineSet& lines,
                                                    ModelData_IndexedTriangleSet& triangles, double scale)
{
    return ConvertGeometricSetItems(
        set, [&](const auto& curves) { return ConvertCurveSet3D(curves, lines, scale); },
        [&](const auto& surfaces) { return ConvertSurfaceSet3D(surfaces, triangles, scale); });
}

bool STEPGGeom_PolyConverter::ConvertGeometricSet2D(const STEPSchema_TessellatedGeometricSet& set,
                                                    ModelData_PolyLineSet& lines,
                                                    ModelData_IndexedTriangleSet& triangles, const gp_Pln& plane,
                                                    double scale)
{
    return ConvertGeometricSetItems(
        set, [&](const auto& curves) { return ConvertCurveSet2D(curves, lines, plane, scale); },
        [&](const auto& surfaces) { return ConvertSurfaceSet2D(surfaces, triangles, plane, scale); });
}

bool STEPGGeom_PolyConverter::ConvertComplexTriangulatedFace(const STEPSchema_ComplexTriangulatedFace& face,
                                                             ModelData_IndexedTriangleSet& triangles, double scale)
{
    // Unlike for a surface set, several normals are used here, and normals that do not fit the
    // points reject the face.
    return ConvertMesh(face, !face.normals.empty(), Placer(scale), triangles);
}

STEPGGeom_PolyConverter::Faces
STEPGGeom_PolyConverter::ConvertSetOfTessellatedFaces(const Faces& faces, ModelData_IndexedTriangleSet& triangles,
                                                      double scale)
{
    JoinedMesh mesh;
    // The first face's coordinates serve all faces, so the caller must pass faces that share one
    // list. The empty index list picks every position; a single invalid one, even if no face uses
    // it, returns all faces unconverted.
    if (faces.empty() || !faces.front() || !faces.front()->coordinates ||
        !Placer(scale).Pick(faces.front()->coordinates->position_coords, {}, mesh.points))
        return faces;

    Faces leftOut;
    for (const auto& face : faces) {
        const auto* triangulated = STEPSchema_As<STEPSchema_ComplexTriangulatedFace>(face);
        if (!triangulated || !mesh.Append(*triangulated))
            leftOut.push_back(face);
    }
    // If any normals were recorded, the triangles after the last of them need some too. If none
    // were, the mesh goes out without normals.
    if (!mesh.normals.indices.empty())
        mesh.normals.FillUpTo(mesh.corners.size(), mesh.corners, mesh.points);
    AddMesh(mesh.points, mesh.corners, mesh.normals, triangles);
    return leftOut;
}

} // namespace orvek::internal
