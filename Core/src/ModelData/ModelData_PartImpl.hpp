#pragma once

#include <ModelData/ModelData_Part.hpp>
#include <ModelData/ModelData_SceneGraphElementImpl.hpp>

#include <mutex>

namespace orvek::internal {

struct ModelData_PartImpl : ModelData_SceneGraphElementImpl
{
    ModelData_PartImpl() : ModelData_SceneGraphElementImpl(ModelData_Part::GetTypeId()) {}

    //! Guards the two members below, and is never held while a representation is fed.
    mutable std::mutex mutex;
    ModelData_BRepRepresentation brep;
    std::vector<ModelData_PolyRepresentation> polys;
};

} // namespace orvek::internal
