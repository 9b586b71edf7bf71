/*
 * Forwards the calls on a polygonal representation to the implementation template, which holds the
 * shapes and the providers still to be fed.
 */
#include <ModelData/ModelData_PolyRepresentationImpl.hpp>

namespace orvek {

using internal::ModelData_PolyRepresentationImpl;

ModelData_PolyRepresentation::ModelData_PolyRepresentation(const ModelData_PolyVertexSet& shape)
{
    Add(shape);
}

void ModelData_PolyRepresentation::Add(const ModelData_PolyVertexSet& shape)
{
    // Get() feeds pending providers first, so their shapes come before this one. When a provider
    // itself calls Add, the nested flush returns at once and the shape is simply appended.
    if (!shape.IsNull())
        EnsureImpl<ModelData_PolyRepresentationImpl>().Get().Append(shape);
}

void ModelData_PolyRepresentation::AddProvider(std::shared_ptr<Provider> provider)
{
    EnsureImpl<ModelData_PolyRepresentationImpl>().AddProvider(std::move(provider));
}

const ModelData_PolyShapeList& ModelData_PolyRepresentation::Get() const
{
    // Static, because the caller receives a reference that must outlive this call.
    static const ModelData_PolyShapeList none;
    return IsNull() ? none : ImplAs<ModelData_PolyRepresentationImpl>()->Get();
}

} // namespace orvek
