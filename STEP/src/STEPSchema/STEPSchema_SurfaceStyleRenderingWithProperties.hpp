/*
 * Extends the plain rendering with a list of selects.
 */
#pragma once

#include <STEPSchema/STEPSchema_RenderingPropertiesSelect.hpp>
#include <STEPSchema/STEPSchema_SurfaceStyleRendering.hpp>

namespace orvek::internal {

//! A rendering with further properties, such as transparency.
struct STEPSchema_SurfaceStyleRenderingWithProperties : STEPSchema_SurfaceStyleRendering
{
    Base_Vector<STEPSchema_RenderingPropertiesSelect> properties;

    // Names only the added attribute, since rendering_method and surface_colour are already named
    // in the macro of the parent struct.
    STEPSCHEMA_ENTITY(SurfaceStyleRenderingWithProperties, "SURFACE_STYLE_RENDERING_WITH_PROPERTIES", "SSRWP",
                      (SurfaceStyleRendering), (properties))
};

} // namespace orvek::internal
