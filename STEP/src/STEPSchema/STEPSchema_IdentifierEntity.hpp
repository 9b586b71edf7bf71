#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>

namespace orvek::internal {

//! An identifying text.
struct STEPSchema_IdentifierEntity : STEPSchema_BaseEntity, P21Schema_ValueEntity<Base_String>
{
    STEPSCHEMA_TYPED_VALUE(IdentifierEntity, "IDENTIFIER")
};

} // namespace orvek::internal
