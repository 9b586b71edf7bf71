#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>

namespace orvek::internal {

//! A transparency from 0 (opaque) to 1.
struct STEPSchema_SurfaceStyleTransparent : STEPSchema_BaseEntity
{
    double transparency = 0.0;

    STEPSCHEMA_ENTITY(SurfaceStyleTransparent, "SURFACE_STYLE_TRANSPARENT", "SRSTTR", (), (transparency))
};

} // namespace orvek::internal
