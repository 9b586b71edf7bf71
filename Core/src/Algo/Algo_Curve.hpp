#pragma once

#include <Base/Base_Export.hpp>

#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>

namespace orvek::internal {

class ORVEK_CORE_EXPORT Algo_Curve
{
public:
    //! Prepares the piece from `first` to `last` for a format that knows lines, circles, ellipses and non-periodic
    //! B-splines, and trims and offsets of these. Bezier curves, parabolas and hyperbolas become B-splines, and a
    //! periodic B-spline gets an origin outside the piece.
    //!
    //! Returns whether the handle now holds another curve; the old one is never changed. The ends of the piece keep
    //! their parameters, and so do all its other points except on a hyperbola.
    static bool PreprocessCurve(Handle(Geom_Curve) & curve, double first, double last);
    static bool PreprocessCurve(Handle(Geom2d_Curve) & curve, double first, double last);

    //! The same for the curve that a surface is swept from. Here every point keeps its parameter, at the price of
    //! approximating a hyperbola within the modelling precision.
    static bool PreprocessGeneratrix(Handle(Geom_Curve) & curve, double first, double last);
};

} // namespace orvek::internal
