#pragma once

#include <TColStd_Array1OfReal.hxx>

#include <algorithm>
#include <cmath>
#include <optional>

namespace orvek::internal {

//! Cutting a periodic B-spline open at its origin would tear any piece that lies across it; this moves the origin away.
//! A `Spline` has the knot functions of Geom_BSplineCurve.
struct Algo_PeriodicOrigin
{
    //! Where the period from `start` to `end` should start to hold the piece from `first` to `last`; nothing when it
    //! does so already.
    static std::optional<double> Choose(double start, double end, double first, double last)
    {
        const double period = end - start;
        const double slack = kRelativeSlack * period;
        const double shift = std::floor((first + slack - start) / period) * period;
        if (!std::isfinite(shift) || !(first < last))
            return std::nullopt;
        if (last - slack > end + shift)
            return first - std::max(0.0, period - (last - first)) / 2;
        return shift == 0.0 ? std::nullopt : std::optional(start + shift);
    }

    //! Makes the spline's period start at `origin`. Every parameter keeps its point.
    template <class Spline>
    static void Move(Spline& spline, double origin)
    {
        const double start = spline.Knot(1);
        const double period = spline.Knot(spline.NbKnots()) - start;
        const double slack = kRelativeSlack * period;
        const double knot = origin - std::floor((origin + slack - start) / period) * period;

        int index = 1;
        while (index < spline.NbKnots() && spline.Knot(index) < knot - slack)
            ++index;
        if (spline.Knot(index) > knot + slack)
            spline.InsertKnot(knot, 1, 0.0);
        if (index > 1 && index < spline.NbKnots())
            spline.SetOrigin(index);

        const double shift = std::round((origin - spline.Knot(1)) / period) * period;
        TColStd_Array1OfReal knots(1, spline.NbKnots());
        for (int i = 1; i <= knots.Upper(); ++i)
            knots(i) = spline.Knot(i) + shift;
        spline.SetKnots(knots);
    }

private:
    //! Parameters this close, as a share of the period, count as the same.
    static constexpr double kRelativeSlack = 1e-7;
};

} // namespace orvek::internal
