#pragma once

#include <STEPG/STEPG_Driver.hpp>

// The curves that are defined through other geometry.

namespace orvek::internal {

struct STEPGGeom_OffsetCurveDriver
{
    static void Convert3D(const STEPG_Ref<STEPSchema_OffsetCurve3d>& entity, STEPG_Result& result,
                          Base_GDriverContext& context);
    static void Convert2D(const STEPG_Ref<STEPSchema_OffsetCurve2d>& entity, STEPG_Result& result,
                          Base_GDriverContext& context);
};

//! Gives a curve of the dimension of its basis.
struct STEPGGeom_TrimmedCurveDriver
{
    static void Convert(const STEPG_Ref<STEPSchema_TrimmedCurve>& entity, STEPG_Result& result,
                        Base_GDriverContext& context);
};

//! Gives a BaseGGeom_PCurve in the parameters of the converted surface.
struct STEPGGeom_PcurveDriver
{
    static void Convert(const STEPG_Ref<STEPSchema_Pcurve>& entity, STEPG_Result& result, Base_GDriverContext& context);
};

//! Shares the result of curve_3d. The p-curves are the business of the edges.
struct STEPGGeom_SurfaceCurveDriver
{
    static void Convert(const STEPG_Ref<STEPSchema_SurfaceCurve>& entity, STEPG_Result& result,
                        Base_GDriverContext& context);
};

//! Shares the result of the partial entity that holds the data.
struct STEPGGeom_CombinedCurveDriver
{
    static void Convert(const STEPG_Ref<STEPSchema_CombinedCurve>& entity, STEPG_Result& result,
                        Base_GDriverContext& context);
};

} // namespace orvek::internal
