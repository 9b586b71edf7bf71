#pragma once

#include <Base/Base_Export.hpp>

#include <Geom_Surface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Ax1.hxx>
#include <gp_Trsf2d.hxx>

namespace orvek::internal {

class ORVEK_CORE_EXPORT Algo_Surface
{
public:
    //! Makes a surface of at least the given continuity (C1 or C2) within `tolerance` of `surface`, which is left
    //! unchanged. `significant` tells whether it strays from the original by more than an exporter's rounding.
    static bool UpgradeContinuity(const Handle(Geom_Surface) & surface, GeomAbs_Shape continuity, double tolerance,
                                  Handle(Geom_Surface) & result, bool& significant);

    //! Prepares the surface of a face for a format that has only right-handed frames, widening cones, finite trims and
    //! non-periodic B-splines, and no Bezier surfaces; for swept curves see Algo_Curve. Returns whether the handle now
    //! holds another surface; the old one is never changed. `transformation` carries the old parameters to the new
    //! ones, and `reversed` tells whether the normal has turned round.
    static bool PreprocessSurface(Handle(Geom_Surface) & surface, const TopoDS_Face& face, bool& reversed,
                                  gp_Trsf2d& transformation);
};

//! Half of a circle or ellipse whose two halves sweep the same surface about the axis; null for any other curve.
ORVEK_CORE_EXPORT Handle(Geom_TrimmedCurve) AdjustGeneratrix(const Handle(Geom_Curve) & curve, const gp_Ax1& axis);

} // namespace orvek::internal
