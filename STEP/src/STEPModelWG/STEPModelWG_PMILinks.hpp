#pragma once

#include <STEPModelWG/STEPModelWG_PMIContext.hpp>
#include <STEPModelWG/STEPModelWG_ProductContext.hpp>

//! The builders of what ties PMI to a product, to its shapes and to its presentation.
namespace orvek::internal::STEPModelWG {

//! An aspect of class T of the product's shape. A definitional one lies on the product's physical boundary.
template <class T = STEPSchema_ShapeAspect>
boost::intrusive_ptr<T> CreateShapeAspect(const STEPModelWG_ProductContext& product, bool isDefinitional)
{
    auto aspect = T::Create();
    aspect->of_shape = product.skeleton.productDefinitionShape;
    aspect->product_definitional = isDefinitional ? STEPSchema_Logical::T : STEPSchema_Logical::F;
    return aspect;
}

//! An ITEM_IDENTIFIED_REPRESENTATION_USAGE of class T: in the representation, the item stands for the definition.
template <class T>
boost::intrusive_ptr<T> CreateUsage(const boost::intrusive_ptr<STEPSchema_BaseEntity>& definition,
                                    const boost::intrusive_ptr<STEPSchema_Representation>& representation,
                                    const boost::intrusive_ptr<STEPSchema_BaseEntity>& item)
{
    auto usage = T::Create();
    usage->definition = definition;
    usage->used_representation = representation;
    usage->identified_item = item;
    return usage;
}

inline auto CreateItemUsage(const boost::intrusive_ptr<STEPSchema_ShapeAspect>& aspect,
                            const STEPModelWG_PMIShapeItem& shape)
{
    return CreateUsage<STEPSchema_GeometricItemSpecificUsage>(aspect, shape.representation, shape.item);
}

} // namespace orvek::internal::STEPModelWG
