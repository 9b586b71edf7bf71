#include <ModelData/ModelData_PartImpl.hpp>

namespace orvek {

using internal::ModelData_PartImpl;

ModelData_Part::ModelData_Part(const Base_UTF16String& name)
    : ModelData_SceneGraphElement(std::make_shared<ModelData_PartImpl>(), name)
{
}

ModelData_Part::ModelData_Part(const ModelData_BRepRepresentation& representation, const Base_UTF16String& name)
    : ModelData_Part(name)
{
    SetBRepRepresentation(representation);
}

ModelData_Part::ModelData_Part(const ModelData_PolyRepresentation& representation, const Base_UTF16String& name)
    : ModelData_Part(name)
{
    AddPolyRepresentation(representation);
}

ModelData_BRepRepresentation ModelData_Part::BRepRepresentation() const
{
    const auto& impl = ReadImpl<ModelData_PartImpl>();
    const std::lock_guard lock(impl.mutex);
    return impl.brep;
}

void ModelData_Part::SetBRepRepresentation(const ModelData_BRepRepresentation& representation)
{
    auto& impl = WriteImpl<ModelData_PartImpl>();
    const std::lock_guard lock(impl.mutex);
    impl.brep = representation;
}

std::vector<ModelData_PolyRepresentation> ModelData_Part::PolyRepresentations() const
{
    const auto& impl = ReadImpl<ModelData_PartImpl>();
    const std::lock_guard lock(impl.mutex);
    return impl.polys;
}

void ModelData_Part::AddPolyRepresentation(const ModelData_PolyRepresentation& representation)
{
    auto& impl = WriteImpl<ModelData_PartImpl>();
    const std::lock_guard lock(impl.mutex);
    if (!representation.IsNull())
        impl.polys.push_back(representation);
}

void ModelData_Part::Accept(RepresentationVisitor& visitor, int mask) const
{
    if (const auto brep = BRepRepresentation(); (mask & ModelData_RM_BRep) && !brep.IsNull())
        visitor(brep);
    if (mask & ModelData_RM_Poly)
        for (const auto& poly : PolyRepresentations())
            visitor(poly);
}

} // namespace orvek
