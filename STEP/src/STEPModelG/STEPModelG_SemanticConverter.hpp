#pragma once

#include <ModelData/ModelData_PMISemanticElement.hpp>
#include <STEPModelG/STEPModelG_StructuredModel.hpp>

namespace orvek::internal {

//! Turns a semantic item into the meaning of a piece of PMI. What is missing or of the wrong class is left out
//! silently.
class STEPModelG_SemanticConverter
{
public:
    //! Never null, but it may have no components.
    static ModelData_PMISemanticElement Convert(const STEPModelG_PMISemanticItem& item);
};

} // namespace orvek::internal
