#pragma once

#include <STEPSchema/STEPSchema_ToleranceZoneDefinition.hpp>

namespace orvek::internal {

//! The zone of a run-out tolerance that is measured at a given angle.
struct STEPSchema_RunoutZoneDefinition : STEPSchema_ToleranceZoneDefinition
{
    boost::intrusive_ptr<STEPSchema_RunoutZoneOrientation> orientation;

    STEPSCHEMA_ENTITY(RunoutZoneDefinition, "RUNOUT_ZONE_DEFINITION", "RNZNDF", (ToleranceZoneDefinition),
                      (orientation))
};

} // namespace orvek::internal
