#pragma once

#include <Base/Base_GeneratorV2.hpp>
#include <STEPSchema/STEPSchema.hpp>

#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax22d.hxx>
#include <gp_Trsf.hxx>

namespace orvek::internal {

//! Points, directions and placements in the model's units.
//!
//! Nothing here throws. A missing coordinate counts as 0, and a missing or null direction takes its default. The
//! forms with an output argument return whether the data were complete and within Algo_Limits. Two-dimensional data
//! lie in a parameter space and ignore the scale.
class STEPGGeom_Helper
{
public:
    static gp_Pnt ConvertPoint3D(const STEPSchema_CartesianPoint& point, double scale);
    static gp_Pnt2d ConvertPoint2D(const STEPSchema_CartesianPoint& point);
    static bool ConvertPoint(const STEPSchema_CartesianPoint& point, gp_Pnt& result, double scale);
    static bool ConvertPoint(const STEPSchema_CartesianPoint& point, gp_Pnt2d& result, double scale);

    //! Converts the first `count` points into gp_Pnt or gp_Pnt2d; false when one is missing or not valid.
    template <class Point>
    static bool ConvertPoints(const Base_Vector<boost::intrusive_ptr<STEPSchema_CartesianPoint>>& points,
                              std::size_t count, Base_Vector<Point>& result, double scale)
    {
        if (points.size() < count)
            return false;
        result.resize(count);
        for (std::size_t i = 0; i < count; ++i) {
            if (!points[i] || !ConvertPoint(*points[i], result[i], scale))
                return false;
        }
        return true;
    }

    //! A direction without length gives +Z, or +Y in two dimensions.
    static gp_Dir ConvertDirection3D(const STEPSchema_Direction& direction);
    static gp_Dir2d ConvertDirection2D(const STEPSchema_Direction& direction);
    static void ConvertDirection(const STEPSchema_Direction& direction, gp_Dir& result);
    static void ConvertDirection(const STEPSchema_Direction& direction, gp_Dir2d& result);

    //! A placement without a location gives the standard frame.
    static gp_Ax2 ConvertAxis3D(const STEPSchema_Axis2Placement3d& placement, double scale);
    static gp_Ax22d ConvertAxis2D(const STEPSchema_Axis2Placement2d& placement);
    static gp_Ax1 ConvertAxis1(const STEPSchema_Axis1Placement& placement, double scale);

    //! A placement of the other dimension leaves the result untouched.
    static bool ConvertAxis(const STEPSchema_Axis2Placement& placement, gp_Ax2& result, double scale);
    static bool ConvertAxis(const STEPSchema_Axis2Placement& placement, gp_Ax22d& result, double scale);

    static bool IsAxis2Placement3d(const STEPSchema_Axis2Placement& placement);
    static bool IsAxis2Placement2d(const STEPSchema_Axis2Placement& placement);

    //! Whether the location, if there is one, has three coordinates within Algo_Limits.
    static bool HasValidLocation3D(const STEPSchema_Placement& placement, double scale);

    //! The rigid motion that carries the second frame onto the first.
    static gp_Trsf CreateTransformation(const STEPSchema_Axis2Placement3d& first, double firstScale,
                                        const STEPSchema_Axis2Placement3d& second, double secondScale);

    //! The point at parameter u of a STEP curve has the parameter `scale * u + offset` on the curve converted from it.
    static double CurveParameterScale(const STEPSchema_Curve& curve, const Base_GeneratorV2& generator);
    static double CurveParameterOffset(const STEPSchema_Curve& curve, const Base_GeneratorV2& generator);

    //! The partial entity that holds the data of a complex curve; null when it has no surface curve or bounded curve.
    static STEPSchema_Curve* DefiningPart(const STEPSchema_CombinedCurve& curve);
};

} // namespace orvek::internal
