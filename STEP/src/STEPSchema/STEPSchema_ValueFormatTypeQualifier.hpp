#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>

namespace orvek::internal {

//! The number of digits with which a value is shown.
struct STEPSchema_ValueFormatTypeQualifier : STEPSchema_BaseEntity
{
    Base_String format_type;

    STEPSCHEMA_ENTITY(ValueFormatTypeQualifier, "VALUE_FORMAT_TYPE_QUALIFIER", "VFTQ", (), (format_type))
};

} // namespace orvek::internal
