#pragma once

#include <STEPG/STEPG_Driver.hpp>

// The surfaces that are defined through other geometry, whose map of parameters they take over.

namespace orvek::internal {

struct STEPGGeom_SurfaceOfLinearExtrusionDriver
{
    static void Convert(const STEPG_Ref<STEPSchema_SurfaceOfLinearExtrusion>& entity, STEPG_Result& result,
                        Base_GDriverContext& context);
};

struct STEPGGeom_SurfaceOfRevolutionDriver
{
    static void Convert(const STEPG_Ref<STEPSchema_SurfaceOfRevolution>& entity, STEPG_Result& result,
                        Base_GDriverContext& context);
};

//! A basis with creases is smoothed first.
struct STEPGGeom_OffsetSurfaceDriver
{
    static void Convert(const STEPG_Ref<STEPSchema_OffsetSurface>& entity, STEPG_Result& result,
                        Base_GDriverContext& context);
};

struct STEPGGeom_RectangularTrimmedSurfaceDriver
{
    static void Convert(const STEPG_Ref<STEPSchema_RectangularTrimmedSurface>& entity, STEPG_Result& result,
                        Base_GDriverContext& context);
};

} // namespace orvek::internal
