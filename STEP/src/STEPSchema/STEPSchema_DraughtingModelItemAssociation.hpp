#pragma once

#include <STEPSchema/STEPSchema_ItemIdentifiedRepresentationUsage.hpp>

namespace orvek::internal {

//! Ties an annotation to what it presents.
struct STEPSchema_DraughtingModelItemAssociation : STEPSchema_ItemIdentifiedRepresentationUsage
{
    STEPSCHEMA_ENTITY(DraughtingModelItemAssociation, "DRAUGHTING_MODEL_ITEM_ASSOCIATION", "DMIA",
                      (ItemIdentifiedRepresentationUsage), ())
};

} // namespace orvek::internal
