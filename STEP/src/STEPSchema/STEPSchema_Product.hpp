#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>

namespace orvek::internal {

//! A part or an assembly, whatever its version.
struct STEPSchema_Product : STEPSchema_BaseEntity
{
    Base_String id;
    Base_String name;
    std::optional<Base_String> description;
    Base_Vector<boost::intrusive_ptr<STEPSchema_ProductContext>> frame_of_reference;

    STEPSCHEMA_ENTITY(Product, "PRODUCT", "PRDCT", (), (id, name, description, frame_of_reference))
};

} // namespace orvek::internal
