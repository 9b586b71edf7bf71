#pragma once

#include <STEPSchema/STEPSchema_TopologicalRepresentationItem.hpp>

namespace orvek::internal {

//! The root of the closed boundaries of faces.
struct STEPSchema_Loop : virtual STEPSchema_TopologicalRepresentationItem
{
    STEPSCHEMA_ENTITY(Loop, "LOOP", "LOOP", (TopologicalRepresentationItem), ())
};

} // namespace orvek::internal
