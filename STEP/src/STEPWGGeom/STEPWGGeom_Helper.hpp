#pragma once

#include <STEPSchema/STEPSchema.hpp>

#include <Geom2d_Conic.hxx>
#include <GeomAbs_BSplKnotDistribution.hxx>

namespace orvek::internal {

//! What the curve and surface drivers have in common.
struct STEPWGGeom_Helper
{
    static STEPSchema_Logical Logical(bool value) { return value ? STEPSchema_Logical::T : STEPSchema_Logical::F; }

    static STEPSchema_KnotType KnotType(GeomAbs_BSplKnotDistribution distribution)
    {
        switch (distribution) {
        case GeomAbs_Uniform:
            return STEPSchema_KnotType::UNIFORM_KNOTS;
        case GeomAbs_QuasiUniform:
            return STEPSchema_KnotType::QUASI_UNIFORM_KNOTS;
        case GeomAbs_PiecewiseBezier:
            return STEPSchema_KnotType::PIECEWISE_BEZIER_KNOTS;
        default:
            return STEPSchema_KnotType::UNSPECIFIED;
        }
    }

    template <class Array, class List>
    static void Copy(const Array& array, List& list)
    {
        list.assign(array.begin(), array.end());
    }

    //! A conic of ISO 10303-42 always runs counter-clockwise in its plane; only a trim can reverse it.
    static bool IsClockwiseConic(const Geom2d_Curve& curve)
    {
        if (!curve.IsKind(STANDARD_TYPE(Geom2d_Conic)))
            return false;
        const gp_Ax22d& axes = static_cast<const Geom2d_Conic&>(curve).Position();
        return axes.XDirection().Crossed(axes.YDirection()) < 0.0;
    }
};

} // namespace orvek::internal
