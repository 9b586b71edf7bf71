#pragma once

#include <STEPModelG/STEPModelG_StructuredModel.hpp>

namespace orvek::internal {

//! The steps of building a structured model that look at which product uses which.
class STEPModelG_UsageGraph
{
public:
    using Products = STEPModelG_Entities<STEPSchema_ProductDefinition>;

    //! Makes one component of a usage occurrence and a mapped item that both stand for it: those that the model's
    //! `myInstanceMappedItems` joins already, those that put the same product in the same place, and then, in the order
    //! of the file, an occurrence without a placement and a mapped item of its product.
    static void MergeMappedItems(STEPModelG_StructuredModel& model, const Products& products);

    //! The products from which all others are reached, in their given order.
    static Products FindRoots(const STEPModelG_StructuredModel& model, const Products& products);
};

} // namespace orvek::internal
