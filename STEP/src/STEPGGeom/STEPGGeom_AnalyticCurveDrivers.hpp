#pragma once

#include <STEPG/STEPG_Driver.hpp>

// Lines, conics and polylines. A 3D form gives a BaseGGeom_Curve in millimetres; a 2D form lies in a parameter space
// and gives a BaseGGeom_PCurve with the file's numbers. STEPGGeom_Helper::CurveParameterScale relates the parameters.

namespace orvek::internal {

//! The line must have its point and its direction.
struct STEPGGeom_LineDriver
{
    static void Convert3D(const STEPG_Ref<STEPSchema_Line>& entity, STEPG_Result& result, Base_GeneratorV2& generator);
    static void Convert2D(const STEPG_Ref<STEPSchema_Line>& entity, STEPG_Result& result, Base_GeneratorV2& generator);
};

struct STEPGGeom_CircleDriver
{
    static void Convert3D(const STEPG_Ref<STEPSchema_Circle>& entity, STEPG_Result& result,
                          Base_GeneratorV2& generator);
    static void Convert2D(const STEPG_Ref<STEPSchema_Circle>& entity, STEPG_Result& result,
                          Base_GeneratorV2& generator);
};

//! When the second semi-axis is the longer, the placement is turned so that it becomes the first.
struct STEPGGeom_EllipseDriver
{
    static void Convert3D(const STEPG_Ref<STEPSchema_Ellipse>& entity, STEPG_Result& result,
                          Base_GeneratorV2& generator);
    static void Convert2D(const STEPG_Ref<STEPSchema_Ellipse>& entity, STEPG_Result& result,
                          Base_GeneratorV2& generator);
};

struct STEPGGeom_HyperbolaDriver
{
    static void Convert3D(const STEPG_Ref<STEPSchema_Hyperbola>& entity, STEPG_Result& result,
                          Base_GeneratorV2& generator);
    static void Convert2D(const STEPG_Ref<STEPSchema_Hyperbola>& entity, STEPG_Result& result,
                          Base_GeneratorV2& generator);
};

struct STEPGGeom_ParabolaDriver
{
    static void Convert3D(const STEPG_Ref<STEPSchema_Parabola>& entity, STEPG_Result& result,
                          Base_GeneratorV2& generator);
    static void Convert2D(const STEPG_Ref<STEPSchema_Parabola>& entity, STEPG_Result& result,
                          Base_GeneratorV2& generator);
};

//! Two points give a trimmed line; more give a spline of degree 1 with the knots 0, 1, 2 and so on.
struct STEPGGeom_PolylineDriver
{
    static void ConvertSegment3D(const STEPG_Ref<STEPSchema_Polyline>& entity, STEPG_Result& result,
                                 Base_GeneratorV2& generator);
    static void ConvertSegment2D(const STEPG_Ref<STEPSchema_Polyline>& entity, STEPG_Result& result,
                                 Base_GeneratorV2& generator);
    static void ConvertPoints3D(const STEPG_Ref<STEPSchema_Polyline>& entity, STEPG_Result& result,
                                Base_GeneratorV2& generator);
    static void ConvertPoints2D(const STEPG_Ref<STEPSchema_Polyline>& entity, STEPG_Result& result,
                                Base_GeneratorV2& generator);
};

} // namespace orvek::internal
