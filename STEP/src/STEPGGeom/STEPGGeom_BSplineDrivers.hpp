#pragma once

#include <STEPG/STEPG_Driver.hpp>

// B-splines of every subtype, simple or complex. They keep the file's knots, and so its parameters. A closure other
// than the file declares draws a warning.

namespace orvek::internal {

struct STEPGGeom_BSplineCurveDriver
{
    static void Convert3D(const STEPG_Ref<STEPSchema_BSplineCurve>& entity, STEPG_Result& result,
                          Base_GeneratorV2& generator);
    static void Convert2D(const STEPG_Ref<STEPSchema_BSplineCurve>& entity, STEPG_Result& result,
                          Base_GeneratorV2& generator);
};

struct STEPGGeom_BSplineSurfaceDriver
{
    static void Convert(const STEPG_Ref<STEPSchema_BSplineSurface>& entity, STEPG_Result& result,
                        Base_GDriverContext& context);
};

} // namespace orvek::internal
