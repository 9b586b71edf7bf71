/*
 * Turns B-spline curves and surfaces into Open CASCADE geometry. Both conversions take the same
 * path: the knots are collected, the poles are converted with the generator's unit factor,
 * Algo_MakeBSplineHelper builds the shape, and its closure is compared with the file's flags.
 * Unusable input ends in an attached failure and no result, whereas a closure mismatch only adds a
 * warning. The knots must be known before anything is built, since a subtype may carry none of its
 * own.
 */
#include <STEPGGeom/STEPGGeom_BSplineDrivers.hpp>

#include <Algo/Algo_MakeBSplineHelper.hpp>
#include <BaseGGeom/BaseGGeom_Curve.hpp>
#include <BaseGGeom/BaseGGeom_PCurve.hpp>
#include <STEPGGeom/STEPGGeom_Helper.hpp>

#include <numeric>
#include <string>

namespace orvek::internal {
namespace {

// The tolerance is handed to both Algo_MakeBSplineHelper calls, whose poles have already been
// multiplied by UnitCoef, so it is measured in converted units.
constexpr double kPoleTolerance = 1e-5;
constexpr const char* kNotEnoughData = "Not enough data to create BSpline";

//! The knots of one direction: those of the file, or those that the subtype implies.
class Knots
{
public:
    // Only the addresses are kept, so the entity that owns the lists must outlive this object. In
    // both converters the entity is a parameter and the knots are a local.
    void Refer(const Base_Vector<double>& values, const Base_Vector<int>& multiplicities)
    {
        myValues = &values;
        myMultiplicities = &multiplicities;
    }

    //! Knots 0, 1, 2 and so on. The inner ones are simple in a quasi-uniform spline, and have the degree as their
    //! multiplicity in a piecewise Bezier one.
    void Synthesise(std::size_t poleCount, int degree, bool bezier)
    {
        // Returning early leaves both lists empty, so AreKnown stays false and the converter
        // reports kNotEnoughData. It also keeps the unsigned subtraction below from wrapping
        // round.
        if (degree < 1 || poleCount <= std::size_t(degree))
            return;
        const int inner = bezier ? degree : 1;
        // The multiplicities have to add up to poleCount + degree + 1. With 7 poles of degree 3, a
        // quasi-uniform spline gets 3 / 1 + 2 = 5 knots with the multiplicities 4, 1, 1, 1, 4, and
        // a Bezier one 3 / 3 + 2 = 3 knots with 4, 3, 4; both add up to 11. For a Bezier form the
        // sum fits only if poleCount - 1 is a multiple of the degree, because the division drops
        // the remainder.
        const std::size_t count = (poleCount - std::size_t(degree) - 1) / std::size_t(inner) + 2;
        myOwnValues.resize(count);
        std::iota(myOwnValues.begin(), myOwnValues.end(), 0.0);
        myOwnMultiplicities.assign(count, inner);
        myOwnMultiplicities.front() = myOwnMultiplicities.back() = degree + 1;
    }

    // Lists taken from the file count as known even when they are empty; only the implied ones are
    // tested for content.
    bool AreKnown() const { return myValues || !myOwnValues.empty(); }
    const Base_Vector<double>& Values() const { return myValues ? *myValues : myOwnValues; }
    const Base_Vector<int>& Multiplicities() const { return myValues ? *myMultiplicities : myOwnMultiplicities; }

private:
    // Both pointers are set together, so testing myValues is enough. They stay null for implied
    // knots, and the accessors choose on each call, so a returned copy reads its own vectors.
    const Base_Vector<double>* myValues = nullptr;
    const Base_Vector<int>* myMultiplicities = nullptr;
    Base_Vector<double> myOwnValues;
    Base_Vector<int> myOwnMultiplicities;
};

Knots CollectKnots(const STEPSchema_BSplineCurve& curve)
{
    Knots knots;
    const bool bezier = STEPSchema_Partial<STEPSchema_BezierCurve>(curve);
    // Explicit knots take precedence over those that a subtype would imply. If no partial entity
    // settles the matter, the object stays unknown and the caller fails.
    if (const auto* given = STEPSchema_Partial<STEPSchema_BSplineCurveWithKnots>(curve))
        knots.Refer(given->knots, given->knot_multiplicities);
    else if (bezier || STEPSchema_Partial<STEPSchema_QuasiUniformCurve>(curve))
        knots.Synthesise(curve.control_points_list.size(), curve.degree, bezier);
    return knots;
}

void CollectKnots(const STEPSchema_BSplineSurface& surface, Knots& u, Knots& v)
{
    const bool bezier = STEPSchema_Partial<STEPSchema_BezierSurface>(surface);
    if (const auto* given = STEPSchema_Partial<STEPSchema_BSplineSurfaceWithKnots>(surface)) {
        u.Refer(given->u_knots, given->u_multiplicities);
        v.Refer(given->v_knots, given->v_multiplicities);
    } else if (bezier || STEPSchema_Partial<STEPSchema_QuasiUniformSurface>(surface)) {
        u.Synthesise(surface.control_points_list.size(), surface.u_degree, bezier);
        // The first row gives the pole count in V, so there must be at least one row. The surface
        // driver checks this before it calls.
        v.Synthesise(surface.control_points_list.front().size(), surface.v_degree, bezier);
    }
}

//! `closure` is what the file's flag stands for: "closed", "U closed" or "V closed".
void CheckClosure(Base_GeneratorV2& generator, const Base_GeneratorV2::Entity& entity, const char* subject,
                  const char* closure, STEPSchema_Logical declared, bool obtained)
{
    // A flag of unknown value counts as not closed, so a closed result then draws the warning as
    // well.
    if ((declared == STEPSchema_Logical::T) == obtained)
        return;
    const std::string text = std::string(subject) + (obtained ? " is not marked as " : " is marked as ") + closure +
                             (obtained ? ", but the result is closed" : ", but the result is not closed");
    STEPG_Helper::AddWarningMessage(generator, entity, text.c_str());
}

template <class Point, class Holder>
void ConvertCurve(const STEPG_Ref<STEPSchema_BSplineCurve>& entity, STEPG_Result& result, Base_GeneratorV2& generator)
{
    const Knots knots = CollectKnots(*entity);
    if (entity->degree == 0 || !knots.AreKnown())
        return Fail(generator, entity, kNotEnoughData);

    const auto& points = entity->control_points_list;
    Base_Vector<Point> poles;
    // The same template serves both dimensions: the pole type selects the conversion, and the
    // holder type decides what kind of result comes out.
    if (!STEPGGeom_Helper::ConvertPoints(points, points.size(), poles, generator.UnitCoef()))
        return Fail(generator, entity, kInvalidData);

    const auto* rational = STEPSchema_Partial<STEPSchema_RationalBSplineCurve>(entity);
    // This text is reported unless the builder puts a more exact one in its place.
    Base_String error = "Failed to create BSpline";
    const auto curve =
        Algo_MakeBSplineHelper::MakeBSpline(entity->degree, poles, rational ? &rational->weights_data : nullptr,
                                            knots.Values(), knots.Multiplicities(), kPoleTolerance, &error);
    if (!curve)
        return Fail(generator, entity, error.c_str());

    CheckClosure(generator, entity, "Curve", "closed", entity->closed_curve, curve->IsClosed());
    result = new Holder(curve.get());
}

} // namespace

void STEPGGeom_BSplineCurveDriver::Convert3D(const STEPG_Ref<STEPSchema_BSplineCurve>& entity, STEPG_Result& result,
                                             Base_GeneratorV2& generator)
{
    ConvertCurve<gp_Pnt, BaseGGeom_Curve>(entity, result, generator);
}

void STEPGGeom_BSplineCurveDriver::Convert2D(const STEPG_Ref<STEPSchema_BSplineCurve>& entity, STEPG_Result& result,
                                             Base_GeneratorV2& generator)
{
    ConvertCurve<gp_Pnt2d, BaseGGeom_PCurve>(entity, result, generator);
}

void STEPGGeom_BSplineSurfaceDriver::Convert(const STEPG_Ref<STEPSchema_BSplineSurface>& entity, STEPG_Result& result,
                                             Base_GDriverContext& context)
{
    Base_GeneratorV2& generator = context.Generator();
    const auto& rows = entity->control_points_list;
    // This must come before CollectKnots and the loop below, which both read the first row.
    if (rows.empty())
        return Fail(generator, entity, kInvalidData);

    Knots u, v;
    CollectKnots(*entity, u, v);
    if (entity->u_degree == 0 || entity->v_degree == 0 || !u.AreKnown() || !v.AreKnown())
        return Fail(generator, entity, kNotEnoughData);

    Base_Vector<Base_Vector<gp_Pnt>> poles(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The length of the first row is passed for each row, as the poles have to form a full
        // rectangular grid.
        if (!STEPGGeom_Helper::ConvertPoints(rows[i], rows.front().size(), poles[i], generator.UnitCoef()))
            return Fail(generator, entity, kInvalidData);
    }

    const auto* rational = STEPSchema_Partial<STEPSchema_RationalBSplineSurface>(entity);
    Base_String error = "Failed to create BSpline";
    const auto surface = Algo_MakeBSplineHelper::MakeBSplineSurface(
        entity->u_degree, entity->v_degree, poles, rational ? &rational->weights_data : nullptr, u.Values(), v.Values(),
        u.Multiplicities(), v.Multiplicities(), kPoleTolerance, &error);
    if (!surface)
        return Fail(generator, entity, error.c_str());

    CheckClosure(generator, entity, "Surface", "U closed", entity->u_closed, surface->IsUClosed());
    CheckClosure(generator, entity, "Surface", "V closed", entity->v_closed, surface->IsVClosed());
    result = STEPG_Helper::MakeSurfaceResult(surface);
}

} // namespace orvek::internal
