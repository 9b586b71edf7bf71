#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>

namespace orvek::internal {

//! The form of a tolerance zone, such as "cylindrical or circular".
struct STEPSchema_ToleranceZoneForm : STEPSchema_BaseEntity
{
    Base_String name;

    STEPSCHEMA_ENTITY(ToleranceZoneForm, "TOLERANCE_ZONE_FORM", "TLZNFR", (), (name))
};

} // namespace orvek::internal
