#pragma once

#include <ModelData/ModelData_BaseObjectImpl.hpp>

#include <vector>

namespace orvek::internal {

//! The shared object behind the PMI handles of class T.
template <class T, class Base = ModelData_BaseObjectImpl>
struct ModelData_PMIImpl : Base
{
    ModelData_PMIImpl() : Base(T::GetTypeId()) {}
};

//! No list of the PMI model holds a null handle, so that those who read it need not check.
template <class T>
void AppendUnlessNull(std::vector<T>& list, const T& object)
{
    if (!object.IsNull())
        list.push_back(object);
}

//! Calls the visitor's overload for the one of `Classes` that the object belongs to.
template <class... Classes, class Visitor>
void VisitAs(const ModelData_BaseObject& object, Visitor& visitor)
{
    ((object.TypeId() == Classes::GetTypeId() ? visitor(object.As<Classes>()) : void()), ...);
}

} // namespace orvek::internal
