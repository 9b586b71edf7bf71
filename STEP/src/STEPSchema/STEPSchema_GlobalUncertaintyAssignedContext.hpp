#pragma once

#include <STEPSchema/STEPSchema_RepresentationContext.hpp>

namespace orvek::internal {

//! A context that states the accuracy of its geometry.
struct STEPSchema_GlobalUncertaintyAssignedContext : STEPSchema_RepresentationContext
{
    Base_Vector<boost::intrusive_ptr<STEPSchema_UncertaintyMeasureWithUnit>> uncertainty;

    STEPSCHEMA_ENTITY(GlobalUncertaintyAssignedContext, "GLOBAL_UNCERTAINTY_ASSIGNED_CONTEXT", "GC",
                      (RepresentationContext), (uncertainty))
};

} // namespace orvek::internal
