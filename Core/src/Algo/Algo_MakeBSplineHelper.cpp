/*
 * Turns raw degrees, poles, weights, knots and multiplicities into Open CASCADE splines, or
 * refuses them with a text. Poles and weights are checked first, then a `KnotVector` for each
 * parametric direction checks and tidies the knots and records which input poles survive. The
 * spline is built last, from the surviving poles and weights, read through that record so that
 * they stay paired. Curves in the plane and in space share one template; a surface uses two knot
 * vectors over one `ControlNet`. A `Flaw` travels up as a plain pointer, null for success, until
 * `Refuse` writes it out.
 */
#include <Algo/Algo_MakeBSplineHelper.hpp>

#include <Algo/Algo_Limits.hpp>

#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <vector>

namespace orvek::internal {
namespace {

//! Why the data make no spline; null when they do.
using Flaw = const char*;

constexpr Flaw kBadDegree = "BSpline degree is out of range";
constexpr Flaw kBadPoles = "BSpline has too few or invalid control points";
constexpr Flaw kBadKnots = "BSpline knots are not ascending or out of range";
constexpr Flaw kBadMultiplicities = "BSpline multiplicities do not match its knots and control points";
constexpr Flaw kBadWeights = "BSpline weights do not match its control points or are out of range";
constexpr Flaw kDiscontinuous = "BSpline is discontinuous";

//! One parametric direction of a spline, in the form that Open CASCADE accepts.
class KnotVector
{
public:
    //! `coincide(i, j)` tells whether two poles, or two rows of poles, can stand for each other.
    template <typename Coincide>
    Flaw Init(int degree, std::size_t poleCount, const Base_Vector<double>& knots,
              const Base_Vector<int>& multiplicities, const Coincide& coincide)
    {
        // The checks build on each other: counting the poles makes it valid to read the first and
        // last knot, and merging knots must come before lowering, since knots that merge add up
        // their multiplicities.
        if (degree < 1 || degree > Geom_BSplineCurve::MaxDegree())
            return kBadDegree;
        if (poleCount < 2)
            return kBadPoles;
        if (const Flaw flaw = CheckCounts(degree, poleCount, knots, multiplicities))
            return flaw;
        if (const Flaw flaw = MergeKnots(knots, multiplicities))
            return flaw;

        // A periodic spline keeps all its poles in input order. Its multiplicities are tested
        // again here because `CheckCounts` looked only at the last one and merging may have raised
        // others. The first and last knot are the same place on the closed curve, so their
        // multiplicities must agree.
        if (myPeriodic) {
            myPoles.resize(poleCount);
            std::iota(myPoles.begin(), myPoles.end(), 0);
            const bool continuous = *std::max_element(myMultiplicities.begin(), myMultiplicities.end()) <= degree;
            return continuous && myMultiplicities.front() == myMultiplicities.back() ? nullptr : kBadMultiplicities;
        }
        if (const Flaw flaw = LowerMultiplicities(degree, poleCount, coincide))
            return flaw;
        // Tested last, because the domain is counted from the lowered multiplicities.
        return HasDomain(degree) ? nullptr : kBadKnots;
    }

    // The array wraps the vector's own storage without copying it, so it must not outlive this
    // object, and `Init` must have succeeded before. The same holds for `Multiplicities`.
    TColStd_Array1OfReal Knots() const { return {myKnots.front(), 1, int(myKnots.size())}; }
    TColStd_Array1OfInteger Multiplicities() const { return {myMultiplicities.front(), 1, int(myKnots.size())}; }
    bool IsPeriodic() const { return myPeriodic; }

    int PoleCount() const { return int(myPoles.size()); }

    //! The position in the input of the pole with the given index, counted from 1.
    std::size_t SourcePole(int index) const { return myPoles[std::size_t(index) - 1]; }

private:
    // A non-periodic spline has as many knots, counted with repetition, as poles plus degree plus
    // one: a cubic with 4 poles and multiplicities 4, 4 gives 8 = 4 + 3 + 1.
    Flaw CheckCounts(int degree, std::size_t poleCount, const Base_Vector<double>& knots,
                     const Base_Vector<int>& multiplicities)
    {
        if (knots.size() < 2 || knots.size() != multiplicities.size() ||
            *std::min_element(multiplicities.begin(), multiplicities.end()) < 1)
            return kBadMultiplicities;

        // Summed in 64 bits, as a few huge multiplicities from the input would overflow an int.
        const std::int64_t sum = std::accumulate(multiplicities.begin(), multiplicities.end(), std::int64_t(0));
        if (sum == std::int64_t(poleCount) + degree + 1)
            return nullptr;

        // Some exporters write a periodic spline as they hold it, without repeating its first poles.
        myPeriodic = multiplicities.back() <= degree && sum - multiplicities.back() == std::int64_t(poleCount);
        // For example, degree 3 with 4 poles and five knots of multiplicity 1: the sum 5 is not 8,
        // but without the last knot it is 4, the number of poles.
        return myPeriodic ? nullptr : kBadMultiplicities;
    }

    // Knots closer than the rounding noise become one knot with the sum of their multiplicities.
    // With a largest knot of 100 the noise is 1e-12, so 0, 50, 50, 100 with 4, 1, 1, 4 becomes 0,
    // 50, 100 with 4, 2, 4.
    Flaw MergeKnots(const Base_Vector<double>& knots, const Base_Vector<int>& multiplicities)
    {
        constexpr double kRelativeNoise = 1e-14;
        if (!Algo_Limits::IsInRange(knots.front()) || !Algo_Limits::IsInRange(knots.back()) ||
            !Algo_Limits::IsSize(knots.back() - knots.front()))
            return kBadKnots;

        const double noise = kRelativeNoise * std::max(std::abs(knots.front()), std::abs(knots.back()));
        myKnots.reserve(knots.size());
        myMultiplicities.reserve(knots.size());
        for (std::size_t i = 0; i < knots.size(); ++i) {
            // Comparison is with the first knot of a group, so a chain of tiny steps cannot drift
            // into one knot. A knot that falls back by no more than the noise still joins the
            // group; a larger step back, or NaN, fails both tests and is refused.
            if (i == 0 || knots[i] > myKnots.back() + noise) {
                myKnots.push_back(knots[i]);
                myMultiplicities.push_back(multiplicities[i]);
            } else if (knots[i] >= myKnots.back() - noise) {
                myMultiplicities.back() += multiplicities[i];
            } else {
                return kBadKnots;
            }
        }
        // Near 1e10 the noise is 1e-4, so a range of 1e-5 passes the size test above and still
        // collapses into a single knot.
        return myKnots.size() >= 2 ? nullptr : kBadKnots;
    }

    //! Each excess knot goes together with one pole: the one whose basis function starts at it.
    template <typename Coincide>
    Flaw LowerMultiplicities(int degree, std::size_t poleCount, const Coincide& coincide)
    {
        // Take degree 3, 8 poles and multiplicities 4, 4, 4. The inner knot is lowered to 3, so
        // poles 3 and 4, the end of one piece and the start of the next, must coincide. Pole 4 is
        // dropped, and 7 poles remain for 4 + 3 + 4 = 11 knots.
        myPoles.reserve(poleCount);
        std::size_t position = 0; // of the knot's first repetition in the expanded knot sequence
        for (std::size_t i = 0; i < myKnots.size(); ++i) {
            const bool inner = i > 0 && i + 1 < myKnots.size();
            const std::size_t given = std::size_t(myMultiplicities[i]);
            // An end knot may keep degree + 1 repetitions, which clamps the spline to its end
            // pole. What exceeds that at an end needs no comparison, because the dropped poles
            // have basis functions of zero width.
            myMultiplicities[i] = std::min(myMultiplicities[i], inner ? degree : degree + 1);
            const std::size_t excess = given - std::size_t(myMultiplicities[i]);
            // Both indices are valid: at least one repetition precedes an inner knot, and at least
            // one follows it, which keeps the second index below the pole count.
            if (inner && excess > 0 && !coincide(position - 1, position + excess - 1))
                return kDiscontinuous;

            // The last repetitions in the expanded sequence start no basis function, hence the cap
            // at the pole count.
            for (std::size_t pole = position + excess; pole < std::min(position + given, poleCount); ++pole)
                myPoles.push_back(pole);
            position += given;
        }
        return nullptr;
    }

    //! An unclamped spline is defined only between its inner knots.
    bool HasDomain(int degree) const
    {
        // The domain runs between the knots at which the count from either end first exceeds the
        // degree. A cubic with the simple knots 0 to 7 starts at 3 and ends at 4. If the two
        // cross, the difference is negative and fails the size test.
        std::size_t first = 0;
        for (int count = myMultiplicities[first]; count <= degree && first + 1 < myKnots.size();)
            count += myMultiplicities[++first];
        std::size_t last = myKnots.size() - 1;
        for (int count = myMultiplicities[last]; count <= degree && last > 0;)
            count += myMultiplicities[--last];
        return Algo_Limits::IsSize(myKnots[last] - myKnots[first]);
    }

    std::vector<double> myKnots;
    std::vector<int> myMultiplicities;
    std::vector<std::size_t> myPoles;
    bool myPeriodic = false;
};

template <typename Point>
bool AreValidPoles(const Base_Vector<Point>& poles)
{
    return std::all_of(poles.begin(), poles.end(), [](const Point& pole) { return Algo_Limits::IsInRange(pole); });
}

//! Weights far apart squeeze a whole span into a sliver of its parameter range, where no algorithm finds it.
bool AreValidWeights(const Base_Vector<double>& weights, std::size_t poleCount, double reference)
{
    // Each weight is compared with the reference, not with its neighbours: a reference of 2 admits
    // 2e-6 to 2e6. Surplus weights are ignored here, so a caller that wants an exact count must
    // test it.
    constexpr double kMaxRatio = 1e6;
    return weights.size() >= poleCount &&
           std::all_of(weights.begin(), weights.begin() + std::ptrdiff_t(poleCount), [&](double weight) {
               return Algo_Limits::IsSize(weight) && weight <= reference * kMaxRatio && weight * kMaxRatio >= reference;
           });
}

// Expects weights that passed `AreValidWeights`; they are positive, so the bound needs no absolute
// value.
bool AreEqualWeights(double a, double b)
{
    constexpr double kRelativeNoise = 1e-9;
    return std::abs(a - b) <= kRelativeNoise * a;
}

// The returned null converts to whichever handle type the caller gives back. `errorText` is
// optional.
std::nullptr_t Refuse(Flaw flaw, Base_String* errorText)
{
    if (errorText)
        *errorText = flaw;
    return nullptr;
}

template <typename Curve, typename Point>
opencascade::handle<Curve> MakeCurve(int degree, const Base_Vector<Point>& poles, const Base_Vector<double>* weights,
                                     const Base_Vector<double>& knots, const Base_Vector<int>& multiplicities,
                                     double tolerance, Base_String* errorText)
{
    if (poles.empty() || !AreValidPoles(poles))
        return Refuse(kBadPoles, errorText);
    // The sizes are compared first, so that `front` is read only from a list that is not empty.
    if (weights && (weights->size() != poles.size() || !AreValidWeights(*weights, poles.size(), weights->front())))
        return Refuse(kBadWeights, errorText);

    // Poles at the same place with different weights are not interchangeable, since dropping one
    // would change the shape of the adjoining piece.
    const auto coincide = [&](std::size_t i, std::size_t j) {
        return poles[i].Distance(poles[j]) <= tolerance && (!weights || AreEqualWeights((*weights)[i], (*weights)[j]));
    };
    KnotVector u;
    if (const Flaw flaw = u.Init(degree, poles.size(), knots, multiplicities, coincide))
        return Refuse(flaw, errorText);

    // Open CASCADE's arrays count from 1 here, while `SourcePole` gives positions from 0.
    NCollection_Array1<Point> keptPoles(1, u.PoleCount());
    for (int i = 1; i <= u.PoleCount(); ++i)
        keptPoles(i) = poles[u.SourcePole(i)];
    if (!weights)
        return new Curve(keptPoles, u.Knots(), u.Multiplicities(), degree, u.IsPeriodic());

    TColStd_Array1OfReal keptWeights(1, u.PoleCount());
    for (int i = 1; i <= u.PoleCount(); ++i)
        keptWeights(i) = (*weights)[u.SourcePole(i)];
    return new Curve(keptPoles, keptWeights, u.Knots(), u.Multiplicities(), degree, u.IsPeriodic());
}

//! The poles and weights of a surface.
struct ControlNet
{
    // Holds references only, so it must not outlive the caller's data. `Check` has to succeed
    // before the other methods are used, as they index rows and weights without testing.
    const Base_Vector<Base_Vector<gp_Pnt>>& poles;
    const Base_Vector<Base_Vector<double>>* weights;
    double tolerance;

    std::size_t Rows() const { return poles.size(); }
    std::size_t Columns() const { return poles.front().size(); }

    Flaw Check() const
    {
        const auto isValidRow = [&](const auto& row) { return row.size() == Columns() && AreValidPoles(row); };
        if (poles.empty() || Columns() == 0 || !std::all_of(poles.begin(), poles.end(), isValidRow))
            return kBadPoles;
        if (!weights)
            return nullptr;
        // The number of weight rows equals that of the pole rows, which is not zero, so a first
        // row exists; its first weight then serves as the reference for the whole net.
        if (weights->size() != Rows() || weights->front().empty())
            return kBadWeights;
        for (const Base_Vector<double>& row : *weights) {
            if (!AreValidWeights(row, Columns(), weights->front().front()))
                return kBadWeights;
        }
        return nullptr;
    }

    bool Coincide(std::size_t row1, std::size_t column1, std::size_t row2, std::size_t column2) const
    {
        return poles[row1][column1].Distance(poles[row2][column2]) <= tolerance &&
               (!weights || AreEqualWeights((*weights)[row1][column1], (*weights)[row2][column2]));
    }

    // Lowering a multiplicity in u drops a whole row of poles, so the rows must agree in every
    // column. `ColumnsCoincide` does the same for v.
    bool RowsCoincide(std::size_t i, std::size_t j) const
    {
        for (std::size_t column = 0; column < Columns(); ++column) {
            if (!Coincide(i, column, j, column))
                return false;
        }
        return true;
    }

    bool ColumnsCoincide(std::size_t i, std::size_t j) const
    {
        for (std::size_t row = 0; row < Rows(); ++row) {
            if (!Coincide(row, i, row, j))
                return false;
        }
        return true;
    }
};

// Serves poles and weights alike, so both lose the same rows and columns. Rows follow u and
// columns follow v.
template <typename Value>
NCollection_Array2<Value> KeptValues(const Base_Vector<Base_Vector<Value>>& rows, const KnotVector& u,
                                     const KnotVector& v)
{
    NCollection_Array2<Value> kept(1, u.PoleCount(), 1, v.PoleCount());
    for (int i = 1; i <= u.PoleCount(); ++i) {
        for (int j = 1; j <= v.PoleCount(); ++j)
            kept(i, j) = rows[u.SourcePole(i)][v.SourcePole(j)];
    }
    return kept;
}

} // namespace

Handle(Geom_BSplineCurve) Algo_MakeBSplineHelper::MakeBSpline(int degree, const Base_Vector<gp_Pnt>& poles,
                                                              const Base_Vector<double>* weights,
                                                              const Base_Vector<double>& knots,
                                                              const Base_Vector<int>& multiplicities, double tolerance,
                                                              Base_String* errorText)
{
    return MakeCurve<Geom_BSplineCurve>(degree, poles, weights, knots, multiplicities, tolerance, errorText);
}

Handle(Geom2d_BSplineCurve) Algo_MakeBSplineHelper::MakeBSpline(int degree, const Base_Vector<gp_Pnt2d>& poles,
                                                                const Base_Vector<double>* weights,
                                                                const Base_Vector<double>& knots,
                                                                const Base_Vector<int>& multiplicities,
                                                                double tolerance, Base_String* errorText)
{
    return MakeCurve<Geom2d_BSplineCurve>(degree, poles, weights, knots, multiplicities, tolerance, errorText);
}

Handle(Geom_BSplineSurface) Algo_MakeBSplineHelper::MakeBSplineSurface(
    int uDegree, int vDegree, const Base_Vector<Base_Vector<gp_Pnt>>& poles,
    const Base_Vector<Base_Vector<double>>* weights, const Base_Vector<double>& uKnots,
    const Base_Vector<double>& vKnots, const Base_Vector<int>& uMultiplicities, const Base_Vector<int>& vMultiplicities,
    double tolerance, Base_String* errorText)
{
    const ControlNet net{poles, weights, tolerance};
    if (const Flaw flaw = net.Check())
        return Refuse(flaw, errorText);

    // Each direction is judged on the full input net, so neither result depends on what the other
    // drops. Both must be ready before the kept values can be picked.
    KnotVector u;
    const auto rowsCoincide = [&](std::size_t i, std::size_t j) { return net.RowsCoincide(i, j); };
    if (const Flaw flaw = u.Init(uDegree, net.Rows(), uKnots, uMultiplicities, rowsCoincide))
        return Refuse(flaw, errorText);
    KnotVector v;
    const auto columnsCoincide = [&](std::size_t i, std::size_t j) { return net.ColumnsCoincide(i, j); };
    if (const Flaw flaw = v.Init(vDegree, net.Columns(), vKnots, vMultiplicities, columnsCoincide))
        return Refuse(flaw, errorText);

    if (!weights)
        return new Geom_BSplineSurface(KeptValues(poles, u, v), u.Knots(), v.Knots(), u.Multiplicities(),
                                       v.Multiplicities(), uDegree, vDegree, u.IsPeriodic(), v.IsPeriodic());
    return new Geom_BSplineSurface(KeptValues(poles, u, v), KeptValues(*weights, u, v), u.Knots(), v.Knots(),
                                   u.Multiplicities(), v.Multiplicities(), uDegree, vDegree, u.IsPeriodic(),
                                   v.IsPeriodic());
}

} // namespace orvek::internal
