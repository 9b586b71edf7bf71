#pragma once

#include <Base/Base_String.hpp>
#include <ModelData/ModelData_Layer.hpp>

#include <unordered_map>

namespace orvek::internal {

//! What the providers of one transfer share. Complete before any of them is fed, and only read from then on.
struct STEPBase_TransferContext
{
    //! The model's layers by name.
    std::unordered_map<Base_String, ModelData_Layer, OrvekHash, OrvekEqual> layers;
};

} // namespace orvek::internal
