#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>
#include <STEPSchema/STEPSchema_DerivedPropertySelect.hpp>

namespace orvek::internal {

//! States of which general kind a property is.
struct STEPSchema_GeneralPropertyAssociation : STEPSchema_BaseEntity
{
    Base_String name;
    std::optional<Base_String> description;
    boost::intrusive_ptr<STEPSchema_GeneralProperty> base_definition;
    STEPSchema_DerivedPropertySelect derived_definition;

    STEPSCHEMA_ENTITY(GeneralPropertyAssociation, "GENERAL_PROPERTY_ASSOCIATION", "GNPRAS", (),
                      (name, description, base_definition, derived_definition))
};

} // namespace orvek::internal
