/*
 * Swaps a curve handle for a converted curve when the curve's dynamic type calls for it. The three
 * public functions differ only in the set of types and conversions they pass to `Preprocess`,
 * which touches the handle only if `Replacement` comes up with a substitute. `Replacement` calls
 * itself on the basis of a trimmed or offset curve and builds a new wrapper around the result, so
 * nested curves are converted from the inside out. Null means that the curve stays, whether it
 * already fits or its range is unusable.
 */
#include <Algo/Algo_Curve.hpp>

#include <Algo/Algo_Limits.hpp>
#include <Algo/Algo_PeriodicOrigin.hpp>

#include <Geom2dConvert.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_Hyperbola.hxx>
#include <Geom2d_OffsetCurve.hxx>
#include <Geom2d_Parabola.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <GeomConvert.hxx>
#include <GeomConvert_ApproxCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>

namespace orvek::internal {
namespace {

//! Beyond this even the smallest hyperbola is out of range, and Open CASCADE soon throws.
constexpr double kMaxHyperbolicAngle = 50.0;

struct SpaceCurves
{
    using Curve = Handle(Geom_Curve);
    using BSpline = Geom_BSplineCurve;
    using Bezier = Geom_BezierCurve;
    using Hyperbola = Geom_Hyperbola;
    using Offset = Geom_OffsetCurve;
    using Parabola = Geom_Parabola;
    using Trimmed = Geom_TrimmedCurve;

    static Curve ToBSpline(const Curve& curve) { return GeomConvert::CurveToBSplineCurve(curve); }
    static Curve HyperbolaToBSpline(const Curve& arc) { return ToBSpline(arc); }

    // The last argument skips the constructor's check of the basis's continuity, which would throw
    // on a basis that is only C0.
    static Curve WithBasis(const Offset& offset, const Curve& basis)
    {
        return new Offset(basis, offset.Offset(), offset.Direction(), true);
    }
};

// Hides the exact hyperbola conversion of `SpaceCurves`. `Replacement` calls it through `Kinds`,
// so the choice is made at compile time and nothing needs to be virtual.
struct Generatrices : SpaceCurves
{
    static Curve HyperbolaToBSpline(const Curve& arc)
    {
        constexpr int kMaxSpans = 100;
        constexpr int kMaxDegree = 11;
        return GeomConvert_ApproxCurve(arc, Precision::Confusion() / 10, GeomAbs_C2, kMaxSpans, kMaxDegree).Curve();
    }
};

struct PlaneCurves
{
    using Curve = Handle(Geom2d_Curve);
    using BSpline = Geom2d_BSplineCurve;
    using Bezier = Geom2d_BezierCurve;
    using Hyperbola = Geom2d_Hyperbola;
    using Offset = Geom2d_OffsetCurve;
    using Parabola = Geom2d_Parabola;
    using Trimmed = Geom2d_TrimmedCurve;

    static Curve ToBSpline(const Curve& curve) { return Geom2dConvert::CurveToBSplineCurve(curve); }
    static Curve HyperbolaToBSpline(const Curve& arc) { return ToBSpline(arc); }
    static Curve WithBasis(const Offset& offset, const Curve& basis)
    {
        return new Offset(basis, offset.Offset(), true);
    }
};

//! Each function gives the curve to use instead, or null when there is no need or no way.
template <class Kinds>
struct Replacement
{
    using Curve = typename Kinds::Curve;
    using BSpline = typename Kinds::BSpline;
    using Trimmed = typename Kinds::Trimmed;

    // Types are compared exactly, which is what the static casts rely on; a class derived from one
    // of these passes unconverted.
    static Curve Of(const Curve& curve, double first, double last)
    {
        const Handle(Standard_Type)& type = curve->DynamicType();
        if (type == BSpline::get_type_descriptor())
            return OfBSpline(static_cast<const BSpline&>(*curve), first, last);
        if (type == Trimmed::get_type_descriptor())
            return OfTrimmed(static_cast<const Trimmed&>(*curve));
        if (type == Kinds::Offset::get_type_descriptor())
            return OfOffset(static_cast<const typename Kinds::Offset&>(*curve), first, last);
        if (type == Kinds::Bezier::get_type_descriptor())
            return Kinds::ToBSpline(curve);
        if (type == Kinds::Parabola::get_type_descriptor() && IsFiniteArc(curve, first, last, Algo_Limits::kMaxValue))
            return Kinds::ToBSpline(new Trimmed(curve, first, last));
        // The parameter is a hyperbolic angle: cosh 50 is about 2.6e21, so even a radius of 1e-10
        // gives 2.6e11, beyond `kMaxValue`.
        if (type == Kinds::Hyperbola::get_type_descriptor() && IsFiniteArc(curve, first, last, kMaxHyperbolicAngle))
            return Kinds::HyperbolaToBSpline(new Trimmed(curve, first, last));
        return nullptr;
    }

    // The range must be longer than the parametric confusion, because a trimmed curve cannot be
    // built on an empty one. The limits are tested before the curve is evaluated, and NaN fails
    // them.
    static bool IsFiniteArc(const Curve& curve, double first, double last, double limit)
    {
        return -limit <= first && first + Precision::PConfusion() < last && last <= limit &&
               Algo_Limits::IsInRange(curve->Value(first)) && Algo_Limits::IsInRange(curve->Value(last));
    }

    static Curve OfBSpline(const BSpline& spline, double first, double last)
    {
        if (!spline.IsPeriodic() || !Algo_Limits::IsInRange(first) || !Algo_Limits::IsInRange(last))
            return nullptr;

        const auto origin = Algo_PeriodicOrigin::Choose(spline.FirstParameter(), spline.LastParameter(), first, last);
        if (!origin)
            return nullptr;

        // The origin is moved on a copy, since other owners may hold the original.
        const auto copy = Handle(BSpline)::DownCast(spline.Copy());
        Algo_PeriodicOrigin::Move(*copy, *origin);
        return copy.get();
    }

    // The basis is converted for the trimmed curve's own range, not the caller's, so that the new
    // basis covers both trims. The final `false` keeps the trims as given instead of shifting them
    // into a periodic basis's first period.
    static Curve OfTrimmed(const Trimmed& trimmed)
    {
        const double first = trimmed.FirstParameter();
        const double last = trimmed.LastParameter();
        const Curve basis = Of(trimmed.BasisCurve(), first, last);
        return basis ? new Trimmed(basis, first, last, true, false) : nullptr;
    }

    static Curve OfOffset(const typename Kinds::Offset& offset, double first, double last)
    {
        const Curve basis = Of(offset.BasisCurve(), first, last);
        return basis ? Kinds::WithBasis(offset, basis) : nullptr;
    }
};

template <class Kinds>
bool Preprocess(typename Kinds::Curve& curve, double first, double last)
{
    // A null handle is accepted and reported as unchanged.
    const auto replacement = curve ? Replacement<Kinds>::Of(curve, first, last) : nullptr;
    if (!replacement)
        return false;
    curve = replacement;
    return true;
}

} // namespace

bool Algo_Curve::PreprocessCurve(Handle(Geom_Curve) & curve, double first, double last)
{
    return Preprocess<SpaceCurves>(curve, first, last);
}

bool Algo_Curve::PreprocessCurve(Handle(Geom2d_Curve) & curve, double first, double last)
{
    return Preprocess<PlaneCurves>(curve, first, last);
}

bool Algo_Curve::PreprocessGeneratrix(Handle(Geom_Curve) & curve, double first, double last)
{
    return Preprocess<Generatrices>(curve, first, last);
}

} // namespace orvek::internal
