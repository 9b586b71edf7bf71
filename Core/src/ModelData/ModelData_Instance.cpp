/*
 * Stores what an instance refers to and where it is placed. Both the constructor and later changes
 * set the reference through SetReference, so the rule against instances of instances is checked in
 * one place.
 */
#include <ModelData/ModelData_Instance.hpp>

#include <ModelData/ModelData_SceneGraphElementImpl.hpp>

#include <stdexcept>

namespace orvek {

namespace {

struct InstanceImpl : internal::ModelData_SceneGraphElementImpl
{
    InstanceImpl() : ModelData_SceneGraphElementImpl(ModelData_Instance::GetTypeId()) {}

    ModelData_SceneGraphElement reference;
    gp_Trsf transformation;
    // Tells an identity that was set explicitly from the default one.
    bool hasTransformation = false;
};

} // namespace

ModelData_Instance::ModelData_Instance(const ModelData_SceneGraphElement& reference, const Base_UTF16String& name)
    : ModelData_SceneGraphElement(std::make_shared<InstanceImpl>(), name)
{
    SetReference(reference);
}

const ModelData_SceneGraphElement& ModelData_Instance::Reference() const
{
    return ReadImpl<InstanceImpl>().reference;
}

void ModelData_Instance::SetReference(const ModelData_SceneGraphElement& reference)
{
    // Checked before the write, so a refused reference leaves the old one in place. A null
    // reference has type 0 and passes.
    if (reference.TypeId() == GetTypeId())
        throw std::invalid_argument("An instance refers to a part or an assembly, not to another instance");
    WriteImpl<InstanceImpl>().reference = reference;
}

bool ModelData_Instance::HasTransformation() const
{
    return ReadImpl<InstanceImpl>().hasTransformation;
}

const gp_Trsf& ModelData_Instance::Transformation() const
{
    return ReadImpl<InstanceImpl>().transformation;
}

void ModelData_Instance::SetTransformation(const gp_Trsf& transformation)
{
    auto& impl = WriteImpl<InstanceImpl>();
    impl.transformation = transformation;
    // Nothing here resets the flag, so it stays true even if the identity is set afterwards.
    impl.hasTransformation = true;
}

} // namespace orvek
