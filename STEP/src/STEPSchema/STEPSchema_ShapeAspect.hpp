/*
 * Describes one portion of the shape that of_shape points to; the virtual base lets a class join
 * this with another virtual heir and still have one base entity.
 */
#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>
#include <STEPSchema/STEPSchema_Logical.hpp>

namespace orvek::internal {

//! An identified portion of a product's shape.
struct STEPSchema_ShapeAspect : virtual STEPSchema_BaseEntity
{
    Base_String name;
    std::optional<Base_String> description;
    boost::intrusive_ptr<STEPSchema_ProductDefinitionShape> of_shape;
    STEPSchema_Logical product_definitional{};

    STEPSCHEMA_ENTITY(ShapeAspect, "SHAPE_ASPECT", "SHPASP", (), (name, description, of_shape, product_definitional))
};

} // namespace orvek::internal
