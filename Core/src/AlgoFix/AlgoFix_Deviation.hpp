#pragma once

#include <Adaptor3d_Curve.hxx>
#include <Adaptor3d_Surface.hxx>
#include <Geom2d_Curve.hxx>
#include <Precision.hxx>
#include <gp_Pln.hxx>

namespace orvek::internal {

//! The greatest distance found between a curve and the image of a p-curve at equal parameters, over the curve's
//! range. The samples are at least `detail` and include those that Open CASCADE's validity check takes. Measuring stops
//! once `limit` is passed.
double AlgoFix_Deviation(const Adaptor3d_Curve& curve, const Geom2d_Curve& pcurve, const Adaptor3d_Surface& surface,
                         int detail = 1, double limit = Precision::Infinite());

//! The same for a curve in a plane, whose p-curve is its projection. Infinite when it has none.
double AlgoFix_Deviation(const Adaptor3d_Curve& curve, const gp_Pln& plane, int detail = 1);

} // namespace orvek::internal
