/*
 * Measures the bodies and meshes of a single part, combines such measurements under placements,
 * and audits the face check against the analyzer. Geometry::Of leaves the part in its own
 * coordinates, and Geometry::Add carries a result into the coordinates of a parent. Sums such as
 * volume and moment are kept instead of averages, because only sums can be added up again at each
 * level.
 */
#include "Geometry.hpp"

#include <AlgoFix/AlgoFix_FaceCheck.hpp>
#include <AlgoFix/AlgoFix_Validity.hpp>
#include <ModelData/ModelData_IndexedTriangleSet.hpp>

#include <BRepBndLib.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include <algorithm>
#include <cmath>

using namespace orvek;

namespace {

// Without a bound on the error, the integration is of fixed order and off by up to half a percent.
constexpr double kRelativeError = 1e-6;

double Area(const TopoDS_Shape& shape)
{
    GProp_GProps surface;
    BRepGProp::SurfaceProperties(shape, surface, kRelativeError);
    // The mass of surface properties at unit density is the area.
    return surface.Mass();
}

void MeasureSolid(const TopoDS_Shape& solid, Geometry& geometry)
{
    GProp_GProps interior;
    BRepGProp::VolumeProperties(solid, interior, kRelativeError);
    geometry.volume += interior.Mass();
    // The moment is kept because centroids cannot be added. Volumes 2 at x = 3 and 1 at x = 0 give
    // the moment 6 and the volume 3, hence a centroid at x = 2.
    geometry.moment += interior.CentreOfMass().XYZ() * interior.Mass();
    geometry.area += Area(solid);
    if (!BRepCheck_Analyzer(solid).IsValid())
        ++geometry.invalidSolids;
}

//! Shells and faces outside solids are checked as wholes, so that a sheet of faces that are not connected, or not
//! oriented alike, counts as invalid.
std::uint64_t CountInvalidSheets(const TopoDS_Shape& shape)
{
    // Compounds are searched recursively, while a shell is judged once and its faces are not
    // counted again. Solids, loose wires, edges and vertices fall to the default and count as
    // nothing. A compound of a solid, a shell and a face can thus add at most 2.
    switch (shape.ShapeType()) {
    case TopAbs_SHELL:
    case TopAbs_FACE:
        return BRepCheck_Analyzer(shape).IsValid() ? 0 : 1;
    case TopAbs_COMPOUND:
    case TopAbs_COMPSOLID: {
        std::uint64_t count = 0;
        for (TopoDS_Iterator child(shape); child.More(); child.Next())
            count += CountInvalidSheets(child.Value());
        return count;
    }
    default:
        return 0;
    }
}

double LargestTolerance(const TopoDS_Shape& body)
{
    double largest = 0.0;
    // The map holds each edge or vertex once, however many faces share it.
    TopTools_IndexedMapOfShape parts;
    TopExp::MapShapes(body, TopAbs_EDGE, parts);
    for (int i = 1; i <= parts.Extent(); ++i)
        largest = std::max(largest, BRep_Tool::Tolerance(TopoDS::Edge(parts(i))));
    // Without this the edges would still be in the map, and the cast to a vertex below would fail
    // on them.
    parts.Clear();
    TopExp::MapShapes(body, TopAbs_VERTEX, parts);
    for (int i = 1; i <= parts.Extent(); ++i)
        largest = std::max(largest, BRep_Tool::Tolerance(TopoDS::Vertex(parts(i))));
    return largest;
}

} // namespace

Geometry Geometry::Of(const ModelData_Part& part, bool measure)
{
    Geometry geometry;
    const ModelData_BRepRepresentation brep = part.BRepRepresentation();
    Bnd_Box box;
    for (const ModelData_Body& body : brep.Get()) {
        const bool isSolid = body.BodyType() == ModelData_BodyType::Solid;
        if (isSolid)
            ++geometry.solids;
        // The explorer meets a face as often as the body refers to it, whereas FaceAudit::Of
        // counts distinct faces through a map.
        for (TopExp_Explorer face(body, TopAbs_FACE); face.More(); face.Next())
            ++geometry.faces;

        if (measure && isSolid)
            MeasureSolid(body, geometry);
        else if (measure) {
            geometry.sheetArea += Area(body);
            geometry.invalidSheets += CountInvalidSheets(body);
        }
        if (measure) {
            geometry.largestTolerance = std::max(geometry.largestTolerance, LargestTolerance(body));
            BRepBndLib::Add(body, box);
        }
    }
    // The box covers all bodies of the part together. It stays void when nothing was measured, and
    // the ratio then remains 0. A tolerance of 0.01 over a diagonal of 50 gives 0.0002.
    if (!box.IsVoid() && box.SquareExtent() > 0.0)
        geometry.largestRelativeTolerance = geometry.largestTolerance / std::sqrt(box.SquareExtent());

    for (const ModelData_PolyRepresentation& poly : part.PolyRepresentations())
        for (const ModelData_PolyVertexSet& mesh : poly.Get())
            geometry.triangles += mesh.As<ModelData_IndexedTriangleSet>().NumberOfFaces();
    return geometry;
}

FaceAudit FaceAudit::Of(const ModelData_Part& part)
{
    FaceAudit audit;
    int bodyIndex = 0;
    for (const ModelData_Body& body : part.BRepRepresentation().Get()) {
        ++bodyIndex;
        TopTools_IndexedMapOfShape faces;
        TopExp::MapShapes(body, TopAbs_FACE, faces);
        audit.faces += static_cast<std::size_t>(faces.Extent());
        for (int i = 1; i <= faces.Extent(); ++i) {
            const TopoDS_Face& face = TopoDS::Face(faces(i));
            // A face that the cheap test accepts counts as cleared at once. A doubted one is
            // cleared only if AlgoFix_FaceFault returns an empty text; otherwise the final check
            // has caught it and it cannot be missed.
            const bool isDoubted = !internal::AlgoFix_LooksValid(face);
            audit.doubted += isDoubted ? 1 : 0;
            // A doubted face is judged as the repair judges it, which may clear it without the analyzer's full verdict.
            const bool isCleared = !isDoubted || internal::AlgoFix_FaceFault(face).empty();
            // The analyzer runs last and only on cleared faces, as only these can be misses. Face
            // and body numbers both start at 1.
            if (isCleared && !BRepCheck_Analyzer(face).IsValid())
                audit.missed.push_back("face " + std::to_string(i) + " of body " + std::to_string(bodyIndex) + ": " +
                                       internal::AlgoFix_Fault(face));
        }
    }
    return audit;
}

void Geometry::Add(const Geometry& component, const gp_Trsf& placement)
{
    solids += component.solids;
    faces += component.faces;
    triangles += component.triangles;
    invalidSolids += component.invalidSolids;
    invalidSheets += component.invalidSheets;
    volume += component.volume;
    area += component.area;
    sheetArea += component.sheetArea;
    // Tolerances are maxima, so repeating a component does not raise them. The relative one stays
    // that of the worst part and is not recomputed for the assembly.
    largestTolerance = std::max(largestTolerance, component.largestTolerance);
    largestRelativeTolerance = std::max(largestRelativeTolerance, component.largestRelativeTolerance);
    // A centroid c moves to Rc + t, so the moment cV becomes R(cV) + tV. The volume here must be
    // that of the component, not the running total. Moment (2, 0, 0) and volume 2, shifted by 10
    // along x, give (22, 0, 0) and so a centroid at x = 11.
    moment += component.moment.Multiplied(placement.VectorialPart()) + placement.TranslationPart() * component.volume;
}
