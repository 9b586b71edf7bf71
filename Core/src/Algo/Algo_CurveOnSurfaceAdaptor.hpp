#pragma once

#include <Adaptor3d_CurveOnSurface.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <GeomAdaptor_Surface.hxx>

namespace orvek::internal {

//! The curve in space that a 2D curve traces on a surface.
class Algo_CurveOnSurfaceAdaptor : public Adaptor3d_CurveOnSurface
{
public:
    Algo_CurveOnSurfaceAdaptor(const Handle(Geom2d_Curve) & curve, const Handle(Geom_Surface) & surface)
        : Adaptor3d_CurveOnSurface(new Geom2dAdaptor_Curve(curve), new GeomAdaptor_Surface(surface))
    {
    }
};

} // namespace orvek::internal
