#pragma once

#include <ModelG/ModelG_BaseBuilder.hpp>

#include <unordered_set>

namespace orvek::internal {

//! The builder whose top-level elements become roots of a model, each once.
class ORVEK_CORE_EXPORT ModelG_ModelBuilder : public ModelG_BaseBuilder
{
public:
    explicit ModelG_ModelBuilder(const ModelData_Model& model) : myModel(model) {}

    ModelData_Model& Model() { return myModel; }

private:
    void AddRoot(const ModelData_SceneGraphElement& element) override;

    ModelData_Model myModel;
    std::unordered_set<ModelData_SceneGraphElement, Base_HandleHash> myRoots;
};

} // namespace orvek::internal
