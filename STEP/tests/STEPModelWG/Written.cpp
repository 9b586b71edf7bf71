/*
 * Writes a model to a temporary folder, parses the main file again and offers its text, its
 * entities and the model read back from it. The constructor runs the whole chain and throws when a
 * step fails, so a Written that exists holds a file that could be parsed without import errors.
 * The free functions build the options and models that go into it, and describe shapes as text.
 */
#include "Written.hpp"

#include <STEP/STEP_Reader.hpp>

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
namespace {

// Turns a failed step into an exception with the reason from the info, which ends the test there
// instead of letting it go on with half a result.
void Require(bool succeeded, const Base_RWInfo& info)
{
    if (!succeeded)
        throw std::runtime_error(info.FailureReason().ToUTF8().Data());
}

} // namespace

Written::Written(const ModelData_Model& model, const Options& options, const std::string& fileName,
                 const ModelData_SceneGraphElementFilter& filter)
    : myFileName(fileName)
{
    // Empty options leave the writer's defaults alone. They are applied before the transfer so
    // that it already sees them.
    if (options)
        options(writer.Parameters());
    // Writing is skipped when the transfer fails, so the reason reported is that of the first
    // failure.
    Require(writer.Transfer(model, filter) && writer.WriteFile(folder / fileName), writer.Info());

    const auto info = std::make_shared<Base_RWInfo>();
    myEntities = ParseFile(folder.Read(fileName), info);
    // A file that parses but raises import errors is refused as well.
    Require(myEntities && info->ImportErrors().empty(), *info);
}

std::string Written::Text(const std::string& fileName) const
{
    // An empty name stands for the main file. The header is cut off; a file without a data section
    // makes substr throw.
    const std::string text = folder.Read(fileName.empty() ? myFileName : fileName);
    return text.substr(text.find("DATA;"));
}

std::size_t Written::Count(std::string_view part, const std::string& fileName) const
{
    const std::string text = Text(fileName);
    std::size_t count = 0;
    // The search goes on one character after each match, so overlapping matches count: "aa" is
    // found twice in "aaa".
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

ModelData_Model Written::Read() const
{
    STEP_Reader reader;
    reader.Parameters().PreferredBRepRepresentationType() = STEP_ReaderParameters::All;
    ModelData_Model model;
    // Starts from the main file in the folder, with a new reader for each call. External files are
    // found through the references in it.
    Require(reader.ReadFile(folder / myFileName) && reader.Transfer(model), reader.Info());
    return model;
}

Written::Options InUnit(Base_LengthUnit unit)
{
    // The unit is captured by value, because the function is called after this one has returned.
    return [unit](STEP_WriterParameters& parameters) { parameters.LengthUnit() = unit; };
}

Written::Options InMode(STEP_WriterParameters::ExternalReferencesModeType mode)
{
    return [mode](STEP_WriterParameters& parameters) { parameters.ExternalReferencesMode() = mode; };
}

Written::Options InSchema(STEP_WriterParameters::SchemaType schema)
{
    return [schema](STEP_WriterParameters& parameters) { parameters.SchemaVersion() = schema; };
}

ModelData_Model ModelOf(const std::vector<ModelData_SceneGraphElement>& roots)
{
    ModelData_Model model;
    // The roots keep the order of the list, and an empty list gives a model without roots.
    for (const ModelData_SceneGraphElement& root : roots)
        model.AddRoot(root);
    return model;
}

ModelData_Part Cube(const Base_UTF16String& name, double size)
{
    return ModelData_Part(ModelData_BRepRepresentation(BRepPrimAPI_MakeBox(size, size, size).Shape()), name);
}

TopoDS_Shape Face(const ModelData_Part& part, int index)
{
    TopTools_IndexedMapOfShape faces;
    TopExp::MapShapes(part.BRepRepresentation().Get().Element(0), TopAbs_FACE, faces);
    // FindKey counts from 1, so index 0 is the first face.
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
    // Shapes have no order of their own, so just the labels are compared, and as text: "10 5 5"
    // stands before "5 0 5".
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
    // Twelve significant digits keep large values such as 1234567.5 from being cut or printed with
    // an exponent, as the default of six would do.
    text.precision(12);
    for (const double value : values)
        text << (text.tellp() > 0 ? " " : "") << std::round(value * 1e5) / 1e5 + 0.0;
    return text.str();
}

std::string Numbers(const gp_XYZ& point)
{
    return Numbers(std::vector<double>{point.X(), point.Y(), point.Z()});
}

} // namespace orvek::test
