/*
 * Keeps the kind, drawing and meaning of an annotation in one object behind the handle, which
 * writers reach through EnsureImpl and readers through ReadImpl.
 */
#include <ModelData/ModelData_PMIData.hpp>

#include <ModelData/ModelData_PMIImpl.hpp>

namespace orvek {
namespace {

using namespace internal;

struct DataImpl : ModelData_PMIImpl<ModelData_PMIData>
{
    // Set explicitly because a zeroed value would read as Note.
    ModelData_PMIType type = ModelData_PMIType::Undefined;
    // IsEmpty looks at these two handles alone, so a type and a name do not make the data
    // non-empty.
    ModelData_PMIGraphicalElement graphical;
    ModelData_PMISemanticElement semantic;
};

} // namespace

ModelData_PMIData::ModelData_PMIData(ModelData_PMIType type, const Base_UTF16String& name)
{
    EnsureImpl<DataImpl>().type = type;
    SetName(name);
}

ModelData_PMIType ModelData_PMIData::Type() const
{
    return ReadImpl<DataImpl>().type;
}

const ModelData_PMIGraphicalElement& ModelData_PMIData::GraphicalElement() const
{
    return ReadImpl<DataImpl>().graphical;
}

void ModelData_PMIData::SetGraphicalElement(const ModelData_PMIGraphicalElement& element)
{
    EnsureImpl<DataImpl>().graphical = element;
}

const ModelData_PMISemanticElement& ModelData_PMIData::SemanticElement() const
{
    return ReadImpl<DataImpl>().semantic;
}

void ModelData_PMIData::SetSemanticElement(const ModelData_PMISemanticElement& element)
{
    EnsureImpl<DataImpl>().semantic = element;
}

} // namespace orvek
