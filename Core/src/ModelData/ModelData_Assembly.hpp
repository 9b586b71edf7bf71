#pragma once

#include <ModelData/ModelData_Instance.hpp>

namespace orvek {

//! A product made of instances of parts and of other assemblies. It must not contain itself, at any depth.
class ORVEK_CORE_EXPORT ModelData_Assembly : public ModelData_SceneGraphElement
{
public:
    ModelData_Assembly() = default;
    explicit ModelData_Assembly(const Base_UTF16String& name);

    static constexpr int GetTypeId() { return 8; }

    //! Appends a new instance of a part or an assembly and returns it.
    ModelData_Instance AddInstance(const ModelData_SceneGraphElement& reference, const Base_UTF16String& name = {});
    ModelData_Instance AddInstance(const ModelData_SceneGraphElement& reference, const gp_Trsf& transformation,
                                   const Base_UTF16String& name = {});

    //! Appends an existing instance, which other assemblies may hold too. A null one is ignored.
    void AddInstance(const ModelData_Instance& instance);

    const std::vector<ModelData_Instance>& Instances() const;
};

} // namespace orvek
