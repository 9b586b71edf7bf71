#pragma once

#include <STEPSchema/STEPSchema_DerivedShapeAspect.hpp>

namespace orvek::internal {

//! The prolongation of a feature.
struct STEPSchema_Extension : STEPSchema_DerivedShapeAspect
{
    STEPSCHEMA_ENTITY(Extension, "EXTENSION", "EXTNSN", (DerivedShapeAspect), ())
};

} // namespace orvek::internal
