#pragma once

#include <STEPSchema/STEPSchema_Representation.hpp>

namespace orvek::internal {

//! The annotations and cameras of a model or of one saved view.
struct STEPSchema_DraughtingModel : STEPSchema_Representation
{
    STEPSCHEMA_ENTITY(DraughtingModel, "DRAUGHTING_MODEL", "DRGMDL", (Representation), ())
};

} // namespace orvek::internal
