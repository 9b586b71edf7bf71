#pragma once

#include <STEPG/STEPG_Driver.hpp>

// Each result records how the file's parameters, in its own units, map to those of Open CASCADE.

namespace orvek::internal {

struct STEPGGeom_PlaneDriver
{
    static void Convert(const STEPG_Ref<STEPSchema_Plane>& entity, STEPG_Result& result, Base_GDriverContext& context);
};

struct STEPGGeom_CylindricalSurfaceDriver
{
    static void Convert(const STEPG_Ref<STEPSchema_CylindricalSurface>& entity, STEPG_Result& result,
                        Base_GDriverContext& context);
};

struct STEPGGeom_ConicalSurfaceDriver
{
    static void Convert(const STEPG_Ref<STEPSchema_ConicalSurface>& entity, STEPG_Result& result,
                        Base_GDriverContext& context);
};

struct STEPGGeom_SphericalSurfaceDriver
{
    static void Convert(const STEPG_Ref<STEPSchema_SphericalSurface>& entity, STEPG_Result& result,
                        Base_GDriverContext& context);
};

//! Some exporters write negative radii; the result then has a transformation, and may be reversed.
struct STEPGGeom_ToroidalSurfaceDriver
{
    static void Convert(const STEPG_Ref<STEPSchema_ToroidalSurface>& entity, STEPG_Result& result,
                        Base_GDriverContext& context);
};

} // namespace orvek::internal
