#pragma once

#include <STEPSchema/STEPSchema_DerivedShapeAspect.hpp>

namespace orvek::internal {

//! The point in which a cone or several planes meet.
struct STEPSchema_Apex : STEPSchema_DerivedShapeAspect
{
    STEPSCHEMA_ENTITY(Apex, "APEX", "APEX", (DerivedShapeAspect), ())
};

} // namespace orvek::internal
