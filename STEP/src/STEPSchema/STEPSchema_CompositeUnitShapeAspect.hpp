#pragma once

#include <STEPSchema/STEPSchema_CompositeShapeAspect.hpp>

namespace orvek::internal {

//! Features to which a requirement applies as to a single one.
struct STEPSchema_CompositeUnitShapeAspect : STEPSchema_CompositeShapeAspect
{
    STEPSCHEMA_ENTITY(CompositeUnitShapeAspect, "COMPOSITE_UNIT_SHAPE_ASPECT", "CUSA", (CompositeShapeAspect), ())
};

} // namespace orvek::internal
