/*
 * Makes the simple parts the tests are built from and turns shapes and numbers into text that can
 * be compared. FacesByCentre relies on Numbers to label a face by its centre, so a test can pick
 * faces without knowing their order in the shape.
 */
#include "SampleParts.hpp"

#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <GProp_GProps.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace orvek::test {

ModelData_Part Cube(const Base_UTF16String& name, double size)
{
    return ModelData_Part(ModelData_BRepRepresentation(BRepPrimAPI_MakeBox(size, size, size).Shape()), name);
}

TopoDS_Shape Face(const ModelData_Part& part, int index)
{
    // The map counts from 1, while the index given here counts from 0.
    TopTools_IndexedMapOfShape faces;
    TopExp::MapShapes(part.BRepRepresentation().Get().Element(0), TopAbs_FACE, faces);
    return faces.FindKey(index + 1);
}

std::vector<std::pair<std::string, TopoDS_Shape>> FacesByCentre(const ModelData_Part& part)
{
    std::vector<std::pair<std::string, TopoDS_Shape>> faces;
    for (TopExp_Explorer face(part.BRepRepresentation().Get().ToOCC(), TopAbs_FACE); face.More(); face.Next()) {
        GProp_GProps properties;
        BRepGProp::SurfaceProperties(face.Current(), properties);
        faces.emplace_back(Numbers(properties.CentreOfMass().XYZ()), face.Current());
    }
    // The centres are compared as text, so "10 5 5" comes before "5 0 5".
    std::sort(faces.begin(), faces.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return faces;
}

gp_Trsf Translation(double x, double y, double z)
{
    gp_Trsf translation;
    translation.SetTranslation(gp_Vec(x, y, z));
    return translation;
}

std::string Numbers(const std::vector<double>& values)
{
    std::ostringstream text;
    text.precision(12);
    // Adding 0.0 turns a negative zero into a plain one: -0.000001 rounds to -0 and is printed as
    // 0.
    for (const double value : values)
        text << (text.tellp() > 0 ? " " : "") << std::round(value * 1e5) / 1e5 + 0.0;
    return text.str();
}

std::string Numbers(const gp_XYZ& point)
{
    return Numbers(std::vector<double>{point.X(), point.Y(), point.Z()});
}

} // namespace orvek::test
