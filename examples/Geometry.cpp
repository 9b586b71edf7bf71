#include "Geometry.hpp"

#include <ModelData/ModelData_IndexedTriangleSet.hpp>

#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <TopExp_Explorer.hxx>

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

} // namespace

Geometry Geometry::Of(const ModelData_Part& part, bool measure)
{
    Geometry geometry;
    const ModelData_BRepRepresentation brep = part.BRepRepresentation();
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
    }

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
    moment += component.moment.Multiplied(placement.VectorialPart()) + placement.TranslationPart() * component.volume;
}
