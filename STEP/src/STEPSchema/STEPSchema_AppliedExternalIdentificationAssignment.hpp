#pragma once

#include <STEPSchema/STEPSchema_ExternalIdentificationAssignment.hpp>
#include <STEPSchema/STEPSchema_ExternalIdentificationItem.hpp>

namespace orvek::internal {

//! Gives product data an identifier from outside, such as the name of another file.
struct STEPSchema_AppliedExternalIdentificationAssignment : STEPSchema_ExternalIdentificationAssignment
{
    Base_Vector<STEPSchema_ExternalIdentificationItem> items;

    STEPSCHEMA_ENTITY(AppliedExternalIdentificationAssignment, "APPLIED_EXTERNAL_IDENTIFICATION_ASSIGNMENT", "AEIA",
                      (ExternalIdentificationAssignment), (items))
};

} // namespace orvek::internal
