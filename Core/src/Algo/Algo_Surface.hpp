#pragma once

#include <Base/Base_Export.hpp>

#include <Geom_Surface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <gp_Ax1.hxx>

namespace orvek::internal {

class ORVEK_CORE_EXPORT Algo_Surface
{
public:
    //! Makes a surface of at least the given continuity (C1 or C2) within `tolerance` of `surface`, which is left
    //! unchanged. `significant` tells whether it strays from the original by more than an exporter's rounding.
    static bool UpgradeContinuity(const Handle(Geom_Surface) & surface, GeomAbs_Shape continuity, double tolerance,
                                  Handle(Geom_Surface) & result, bool& significant);
};

//! Half of a circle or ellipse whose two halves sweep the same surface about the axis; null for any other curve.
ORVEK_CORE_EXPORT Handle(Geom_TrimmedCurve) AdjustGeneratrix(const Handle(Geom_Curve) & curve, const gp_Ax1& axis);

} // namespace orvek::internal
