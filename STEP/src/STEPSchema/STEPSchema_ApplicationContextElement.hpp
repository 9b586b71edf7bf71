/*
 * Pairs a name with a counted reference to its application context.
 */
#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>

namespace orvek::internal {

//! One aspect of an application context.
struct STEPSchema_ApplicationContextElement : STEPSchema_BaseEntity
{
    Base_String name;
    boost::intrusive_ptr<STEPSchema_ApplicationContext> frame_of_reference;

    // STEP files identify attributes by position, so their order counts.
    STEPSCHEMA_ENTITY(ApplicationContextElement, "APPLICATION_CONTEXT_ELEMENT", "APCNEL", (),
                      (name, frame_of_reference))
};

} // namespace orvek::internal
