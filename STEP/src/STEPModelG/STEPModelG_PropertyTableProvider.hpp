#pragma once

#include <ModelData/ModelData_PropertyTable.hpp>
#include <STEPModelG/STEPModelG_StructuredModel.hpp>

namespace orvek::internal {

//! Enters the user-defined and the geometric validation properties of a product into its table, the latter under the
//! table's standard names.
class STEPModelG_PropertyTableProvider : public ModelData_PropertyTable::Provider
{
public:
    //! `product` is an entity of `structuredModel`.
    STEPModelG_PropertyTableProvider(std::shared_ptr<const STEPModelG_StructuredModel> structuredModel,
                                     const STEPSchema_ProductDefinition& product)
        : myStructuredModel(std::move(structuredModel)), myProperties(myStructuredModel->Properties(product))
    {
    }

    void Feed(ModelData_PropertyTable& table) const override;

private:
    std::shared_ptr<const STEPModelG_StructuredModel> myStructuredModel;
    const STEPModelG_Entities<STEPSchema_PropertyDefinitionRepresentation>& myProperties;
};

} // namespace orvek::internal
