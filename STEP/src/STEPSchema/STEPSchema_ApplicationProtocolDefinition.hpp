/*
 * Ties the name, status and year of a protocol to an application context.
 */
#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>

namespace orvek::internal {

//! Names the application protocol that the data follows.
struct STEPSchema_ApplicationProtocolDefinition : STEPSchema_BaseEntity
{
    Base_String status;
    Base_String application_interpreted_model_schema_name;
    // Zero until assigned; unlike an optional, it cannot tell an unset year apart.
    int application_protocol_year = 0;
    boost::intrusive_ptr<STEPSchema_ApplicationContext> application;

    STEPSCHEMA_ENTITY(ApplicationProtocolDefinition, "APPLICATION_PROTOCOL_DEFINITION", "APPRDF", (),
                      (status, application_interpreted_model_schema_name, application_protocol_year, application))
};

} // namespace orvek::internal
