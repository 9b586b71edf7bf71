#pragma once

#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>

#include <algorithm>

namespace orvek::test {

template <class T>
NCollection_Array1<T> ArrayOf(std::initializer_list<T> values)
{
    NCollection_Array1<T> array(1, static_cast<int>(values.size()));
    std::copy(values.begin(), values.end(), array.begin());
    return array;
}

//! An arch in the XY plane, from the origin to (10, 0, 0).
inline Handle(Geom_Curve) BezierArch()
{
    return new Geom_BezierCurve(ArrayOf<gp_Pnt>({{0, 0, 0}, {3, 6, 0}, {8, 5, 0}, {10, 0, 0}}));
}

//! A periodic B-spline round the origin of the XY plane, with the parameters 0 to 4.
inline Handle(Geom_Curve) PeriodicLoop()
{
    return new Geom_BSplineCurve(ArrayOf<gp_Pnt>({{10, 0, 0}, {0, 7, 0}, {-12, 0, 0}, {1, -5, 0}}),
                                 ArrayOf({0.0, 1.0, 2.0, 3.0, 4.0}), ArrayOf({1, 1, 1, 1, 1}), 3, true);
}

} // namespace orvek::test
