#pragma once

#include <STEPSchema/STEPSchema_FaceSurface.hpp>

namespace orvek::internal {

//! A face on an elementary, swept or B-spline surface, bounded by explicit edges.
struct STEPSchema_AdvancedFace : STEPSchema_FaceSurface
{
    STEPSCHEMA_ENTITY(AdvancedFace, "ADVANCED_FACE", "ADVFC", (FaceSurface), ())
};

} // namespace orvek::internal
