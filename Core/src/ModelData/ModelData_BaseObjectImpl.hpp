#pragma once

#include <ModelData/ModelData_BaseObject.hpp>

#include <algorithm>
#include <vector>

namespace orvek::internal {

//! The shared object behind a ModelData_BaseObject. Each handle class has a counterpart derived from this one:
//!
//! \code
//! struct ModelData_LayerImpl : ModelData_BaseObjectImpl
//! {
//!     ModelData_LayerImpl() : ModelData_BaseObjectImpl(ModelData_Layer::GetTypeId()) {}
//!     bool visible = true;
//! };
//! \endcode
class ORVEK_CORE_EXPORT ModelData_BaseObjectImpl : public std::enable_shared_from_this<ModelData_BaseObjectImpl>
{
public:
    explicit ModelData_BaseObjectImpl(int typeId = 0) : typeId(typeId) {}
    ModelData_BaseObjectImpl(const ModelData_BaseObjectImpl&) = delete;
    ModelData_BaseObjectImpl& operator=(const ModelData_BaseObjectImpl&) = delete;
    virtual ~ModelData_BaseObjectImpl();

    //! A handle of class T to this object.
    template <class T>
    T ToHandle()
    {
        return ModelData_BaseObject::FromImpl<T>(shared_from_this());
    }

    const int typeId;
    Base_UTF16String name;
};

//! Appends a handle to a short list, unless it is null or listed already.
template <class T>
void ModelData_AppendOnce(std::vector<T>& list, const T& handle)
{
    if (!handle.IsNull() && std::find(list.begin(), list.end(), handle) == list.end())
        list.push_back(handle);
}

} // namespace orvek::internal
