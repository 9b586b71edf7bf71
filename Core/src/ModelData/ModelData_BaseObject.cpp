/*
 * Keeps the members of the handle that need the full type of the shared object: reading tolerates
 * a null handle, while renaming goes through WriteImpl and throws.
 */
#include <ModelData/ModelData_BaseObjectImpl.hpp>

#include <stdexcept>

namespace orvek {

using internal::ModelData_BaseObjectImpl;

ModelData_BaseObjectImpl::~ModelData_BaseObjectImpl() = default;

ModelData_BaseObject::ModelData_BaseObject(std::shared_ptr<ModelData_BaseObjectImpl> impl, const Base_UTF16String& name)
    : myImpl(std::move(impl))
{
    // Runs after myImpl is set, so a null impl makes the constructor throw.
    SetName(name);
}

const Base_UTF16String& ModelData_BaseObject::Name() const
{
    return ReadImpl<ModelData_BaseObjectImpl>().name;
}

void ModelData_BaseObject::SetName(const Base_UTF16String& name)
{
    WriteImpl<ModelData_BaseObjectImpl>().name = name;
}

int ModelData_BaseObject::TypeId() const
{
    return myImpl ? myImpl->typeId : 0;
}

void ModelData_BaseObject::ThrowNullHandle()
{
    throw std::logic_error("An object of the product model cannot be changed through a null handle");
}

} // namespace orvek
