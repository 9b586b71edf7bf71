/*
 * Holds the state that the implementations of polygonal shapes share; each derives from it and
 * passes on its own type id.
 */
#pragma once

#include <ModelData/ModelData_BaseObjectImpl.hpp>
#include <ModelData/ModelData_PolyVertexSet.hpp>

namespace orvek::internal {

struct ModelData_PolyVertexSetImpl : ModelData_BaseObjectImpl
{
    using ModelData_BaseObjectImpl::ModelData_BaseObjectImpl;

    std::vector<ModelData_Point> vertices;
    ModelData_Appearance appearance;
};

} // namespace orvek::internal
