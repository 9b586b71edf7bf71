#pragma once

#include <STEPSchema/STEPSchema_IdentificationAssignment.hpp>

namespace orvek::internal {

//! An identifier that an external source has given.
struct STEPSchema_ExternalIdentificationAssignment : STEPSchema_IdentificationAssignment
{
    boost::intrusive_ptr<STEPSchema_ExternalSource> source;

    STEPSCHEMA_ENTITY(ExternalIdentificationAssignment, "EXTERNAL_IDENTIFICATION_ASSIGNMENT", "EXIDAS",
                      (IdentificationAssignment), (source))
};

} // namespace orvek::internal
