#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>

namespace orvek::internal {

//! The field of application for which the product data is meant.
struct STEPSchema_ApplicationContext : STEPSchema_BaseEntity
{
    Base_String application;

    STEPSCHEMA_ENTITY(ApplicationContext, "APPLICATION_CONTEXT", "APPCNT", (), (application))
};

} // namespace orvek::internal
