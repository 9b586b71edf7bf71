#pragma once

#include <ModelData/ModelData_ModelImpl.hpp>
#include <STEPModelG/STEPModelG_StructuredModel.hpp>

namespace orvek::internal {

struct STEP_ReaderParametersImpl;

//! What the providers of a part's B-rep and meshes have in common. It owns all that a later feed needs, so a provider
//! may outlive the reader and the model.
class STEPModelG_BaseRepresentationProvider
{
public:
    //! False when the part carries the one colour of all its items, which then get none of their own.
    bool myPerItemColor = true;
    //! What to convert, in order. No entry is null.
    STEPModelG_Entities<STEPSchema_RepresentationItem> myItems;

protected:
    STEPModelG_BaseRepresentationProvider(const ModelData_ModelImpl& model,
                                          std::shared_ptr<const STEPModelG_StructuredModel> structuredModel,
                                          std::shared_ptr<const STEP_ReaderParametersImpl> parameters)
        : myAppearances(model.appearances), myStructuredModel(std::move(structuredModel)),
          myParameters(std::move(parameters))
    {
    }

    ~STEPModelG_BaseRepresentationProvider() = default;

    std::shared_ptr<ModelData_AppearanceRepository> myAppearances;
    std::shared_ptr<const STEPModelG_StructuredModel> myStructuredModel;
    std::shared_ptr<const STEP_ReaderParametersImpl> myParameters;
};

} // namespace orvek::internal
