#pragma once

#include <ModelData/ModelData_BaseObjectImpl.hpp>
#include <ModelData/ModelData_SceneGraphElement.hpp>

namespace orvek::internal {

struct ModelData_SceneGraphElementImpl : ModelData_BaseObjectImpl
{
    //! A table of properties or of PMI.
    struct Table
    {
        std::shared_ptr<ModelData_BaseObjectImpl> impl;

        //! Whether the element made the table to join others, rather than being given it.
        bool isJoint = false;
    };

    using ModelData_BaseObjectImpl::ModelData_BaseObjectImpl;

    ModelData_Appearance appearance;
    std::vector<ModelData_Layer> layers;
    Table properties;
    Table pmi;
};

} // namespace orvek::internal
