#pragma once

#include <Base/Base_Allocator.hpp>
#include <Base/Base_Export.hpp>
#include <Base/Base_String.hpp>

#include <Geom2d_BSplineCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>

namespace orvek::internal {

//! Builds B-splines from untrusted lists.
//!
//! Harmless flaws are mended without changing the shape: repeated knots are merged, and a knot of too high a
//! multiplicity loses the poles that have no effect or that repeat their neighbour within `tolerance`. For anything
//! else the result is null and `errorText` says why. `weights` is null for a non-rational spline.
class ORVEK_CORE_EXPORT Algo_MakeBSplineHelper
{
public:
    static Handle(Geom_BSplineCurve)
        MakeBSpline(int degree, const Base_Vector<gp_Pnt>& poles, const Base_Vector<double>* weights,
                    const Base_Vector<double>& knots, const Base_Vector<int>& multiplicities, double tolerance,
                    Base_String* errorText);

    static Handle(Geom2d_BSplineCurve)
        MakeBSpline(int degree, const Base_Vector<gp_Pnt2d>& poles, const Base_Vector<double>* weights,
                    const Base_Vector<double>& knots, const Base_Vector<int>& multiplicities, double tolerance,
                    Base_String* errorText);

    //! `poles` and `weights` hold one row for each U index.
    static Handle(Geom_BSplineSurface)
        MakeBSplineSurface(int uDegree, int vDegree, const Base_Vector<Base_Vector<gp_Pnt>>& poles,
                           const Base_Vector<Base_Vector<double>>* weights, const Base_Vector<double>& uKnots,
                           const Base_Vector<double>& vKnots, const Base_Vector<int>& uMultiplicities,
                           const Base_Vector<int>& vMultiplicities, double tolerance, Base_String* errorText);
};

} // namespace orvek::internal
