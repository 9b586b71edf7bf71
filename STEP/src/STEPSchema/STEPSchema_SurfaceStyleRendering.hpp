#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>
#include <STEPSchema/STEPSchema_ShadingSurfaceMethod.hpp>

namespace orvek::internal {

//! The colour and shading with which a surface is rendered.
struct STEPSchema_SurfaceStyleRendering : STEPSchema_BaseEntity
{
    STEPSchema_ShadingSurfaceMethod rendering_method{};
    boost::intrusive_ptr<STEPSchema_Colour> surface_colour;

    STEPSCHEMA_ENTITY(SurfaceStyleRendering, "SURFACE_STYLE_RENDERING", "SRSTRN", (),
                      (rendering_method, surface_colour))
};

} // namespace orvek::internal
