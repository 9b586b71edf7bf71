#pragma once

#include <ModelData/ModelData_AppearanceRepository.hpp>
#include <ModelData/ModelData_Model.hpp>

namespace orvek::internal {

class ModelData_ModelImpl
{
public:
    Base_UTF16String name;
    std::vector<ModelData_SceneGraphElement> roots;
    std::vector<ModelData_Layer> layers;

    //! A provider keeps this pointer, never the model: it may be fed after the model is gone, and the model owns it.
    const std::shared_ptr<ModelData_AppearanceRepository> appearances =
        std::make_shared<ModelData_AppearanceRepository>();
};

} // namespace orvek::internal
