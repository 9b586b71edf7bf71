/*
 * Measures how far a curve strays from a surface by comparing points at equal parameters. Both
 * public overloads pass a distance function to one shared sampling loop. The overload for planes
 * first tries cheaper answers: the two ends of a line, infinity for an open conic seen edge-on,
 * and an upper bound for circles and splines.
 */
#include <AlgoFix/AlgoFix_Deviation.hpp>

#include <AlgoFix/AlgoFix_Limits.hpp>

#include <Geom_BSplineCurve.hxx>
#include <gp_Circ.hxx>

#include <algorithm>
#include <cmath>

namespace orvek::internal {
namespace {

using namespace AlgoFix_Limits;

template <typename Distance>
double Greatest(const Adaptor3d_Curve& curve, int detail, double limit, const Distance& distanceAt)
{
    // Rounds `detail`, which must be at least 1, up to a multiple of `kCheckedIntervals`: 1 gives
    // one times that number, and one more than that number gives twice it. The checked points are
    // thus among the samples.
    const int intervals = kCheckedIntervals * (1 + (detail - 1) / kCheckedIntervals);
    double greatest = 0.0;
    for (int i = 0; i <= intervals && greatest <= limit; ++i) {
        const double fraction = static_cast<double>(i) / intervals;
        const double distance = distanceAt(std::lerp(curve.FirstParameter(), curve.LastParameter(), fraction));
        // Negated so that NaN also ends as infinite; std::max below would silently drop it.
        if (!(distance < Precision::Infinite()))
            return Precision::Infinite();
        greatest = std::max(greatest, distance);
    }
    return greatest;
}

//! A distance from the plane that the curve does not exceed, where one is cheap to come by.
double UpperBound(const Adaptor3d_Curve& curve, const gp_Pln& plane)
{
    if (curve.GetType() == GeomAbs_Circle) {
        const gp_Circ circle = curve.Circle();
        // The sine of the angle between the axes: 0 for parallel planes, 1 when the circle stands
        // upright and reaches a full radius from its centre's height.
        const double tilt = circle.Axis().Direction().XYZ().CrossMagnitude(plane.Axis().Direction().XYZ());
        return plane.Distance(circle.Location()) + circle.Radius() * tilt;
    }
    if (curve.GetType() != GeomAbs_BSplineCurve)
        return Precision::Infinite();

    const auto spline = curve.BSpline();
    double bound = 0.0;
    // A spline with positive weights stays within the hull of its poles, so no point lies farther
    // out than the farthest pole.
    for (const gp_Pnt& pole : spline->Poles())
        bound = std::max(bound, plane.Distance(pole));
    return bound;
}

//! Open CASCADE crashes when it projects an open conic onto a plane that sees it edge-on.
bool StandsAcross(const Adaptor3d_Curve& curve, const gp_Pln& plane)
{
    constexpr double kLeastCosine = 0.01;
    if (curve.GetType() != GeomAbs_Parabola && curve.GetType() != GeomAbs_Hyperbola)
        return false;
    const gp_Ax1 normal = curve.GetType() == GeomAbs_Parabola ? curve.Parabola().Axis() : curve.Hyperbola().Axis();
    return std::abs(normal.Direction().Dot(plane.Axis().Direction())) < kLeastCosine;
}

} // namespace

double AlgoFix_Deviation(const Adaptor3d_Curve& curve, const Geom2d_Curve& pcurve, const Adaptor3d_Surface& surface,
                         int detail, double limit)
{
    return Greatest(curve, detail, limit, [&](double parameter) {
        const gp_Pnt2d uv = pcurve.Value(parameter);
        if (!(std::abs(uv.X()) + std::abs(uv.Y()) < kLargestValue))
            return Precision::Infinite();
        return surface.Value(uv.X(), uv.Y()).Distance(curve.Value(parameter));
    });
}

double AlgoFix_Deviation(const Adaptor3d_Curve& curve, const gp_Pln& plane, int detail)
{
    const auto distanceAt = [&](double parameter) { return plane.Distance(curve.Value(parameter)); };
    // Along a line the distance from a plane is greatest at one of the ends.
    if (curve.GetType() == GeomAbs_Line)
        return std::max(distanceAt(curve.FirstParameter()), distanceAt(curve.LastParameter()));
    if (StandsAcross(curve, plane))
        return Precision::Infinite();

    const double bound = UpperBound(curve, plane);
    return bound < Precision::Confusion() ? bound : Greatest(curve, detail, Precision::Infinite(), distanceAt);
}

} // namespace orvek::internal
