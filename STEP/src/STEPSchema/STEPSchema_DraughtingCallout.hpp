#pragma once

#include <STEPSchema/STEPSchema_DraughtingCalloutElement.hpp>
#include <STEPSchema/STEPSchema_GeometricRepresentationItem.hpp>

namespace orvek::internal {

//! The annotations that form one label.
struct STEPSchema_DraughtingCallout : STEPSchema_GeometricRepresentationItem
{
    Base_Vector<STEPSchema_DraughtingCalloutElement> contents;

    STEPSCHEMA_ENTITY(DraughtingCallout, "DRAUGHTING_CALLOUT", "DRGCLL", (GeometricRepresentationItem), (contents))
};

} // namespace orvek::internal
