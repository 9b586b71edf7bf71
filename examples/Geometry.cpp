#include "Geometry.hpp"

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
    return surface.Mass();
}

void MeasureSolid(const TopoDS_Shape& solid, Geometry& geometry)
{
    GProp_GProps interior;
    BRepGProp::VolumeProperties(solid, interior, kRelativeError);
    geometry.volume += interior.Mass();
    geometry.moment += interior.CentreOfMass().XYZ() * interior.Mass();
    geometry.area += Area(solid);
    if (!BRepCheck_Analyzer(solid).IsValid())
        ++geometry.invalidSolids;
}

double LargestTolerance(const TopoDS_Shape& body)
{
    double largest = 0.0;
    TopTools_IndexedMapOfShape parts;
    TopExp::MapShapes(body, TopAbs_EDGE, parts);
    for (int i = 1; i <= parts.Extent(); ++i)
        largest = std::max(largest, BRep_Tool::Tolerance(TopoDS::Edge(parts(i))));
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
        for (TopExp_Explorer face(body, TopAbs_FACE); face.More(); face.Next())
            ++geometry.faces;

        if (measure && isSolid)
            MeasureSolid(body, geometry);
        else if (measure)
            geometry.sheetArea += Area(body);
        if (measure) {
            geometry.largestTolerance = std::max(geometry.largestTolerance, LargestTolerance(body));
            BRepBndLib::Add(body, box);
        }
    }
    if (!box.IsVoid() && box.SquareExtent() > 0.0)
        geometry.largestRelativeTolerance = geometry.largestTolerance / std::sqrt(box.SquareExtent());

    for (const ModelData_PolyRepresentation& poly : part.PolyRepresentations())
        for (const ModelData_PolyVertexSet& mesh : poly.Get())
            geometry.triangles += mesh.As<ModelData_IndexedTriangleSet>().NumberOfFaces();
    return geometry;
}

void Geometry::Add(const Geometry& component, const gp_Trsf& placement)
{
    solids += component.solids;
    faces += component.faces;
    triangles += component.triangles;
    invalidSolids += component.invalidSolids;
    volume += component.volume;
    area += component.area;
    sheetArea += component.sheetArea;
    largestTolerance = std::max(largestTolerance, component.largestTolerance);
    largestRelativeTolerance = std::max(largestRelativeTolerance, component.largestRelativeTolerance);
    moment += component.moment.Multiplied(placement.VectorialPart()) + placement.TranslationPart() * component.volume;
}
