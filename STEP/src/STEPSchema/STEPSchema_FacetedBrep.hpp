#pragma once

#include <STEPSchema/STEPSchema_ManifoldSolidBrep.hpp>

namespace orvek::internal {

//! A solid whose faces are planar polygons.
struct STEPSchema_FacetedBrep : STEPSchema_ManifoldSolidBrep
{
    STEPSCHEMA_ENTITY(FacetedBrep, "FACETED_BREP", "FCTBR", (ManifoldSolidBrep), ())
};

} // namespace orvek::internal
