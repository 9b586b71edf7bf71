/*
 * Converts curves that rest on other geometry: offsets, trimmed curves, p-curves, surface curves
 * and combined curves. Each driver first has the curve or surface beneath it converted through
 * STEPG_Helper::PasteEntity, then wraps, cuts, maps or simply passes on that result. Model space
 * and parameter space share the templates, with a Space type supplying the curve classes, the
 * holder and the length scale. Trimming turns each trim into a parameter of the converted basis,
 * puts the two in order and settles ambiguous ends before it cuts. For a p-curve the cut has to
 * come before the mapping onto the surface.
 */
#include <STEPGGeom/STEPGGeom_DerivedCurveDrivers.hpp>

#include <Algo/Algo_CurveOnSurfaceAdaptor.hpp>
#include <Algo/Algo_Limits.hpp>
#include <AlgoProject/AlgoProject_PointOnCurve.hpp>
#include <STEPG/STEPG_GeneratorContext.hpp>
#include <STEPGGeom/STEPGGeom_Helper.hpp>
#include <STEPGGeom/STEPGGeom_Spaces.hpp>

#include <Geom2d_OffsetCurve.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_Plane.hxx>
#include <Precision.hxx>

#include <algorithm>

namespace orvek::internal {
namespace {

constexpr const char* kBadBasisCurve = "Failed to convert basis curve";

//! The basis of an offset curve; null, with a failure attached, when it cannot serve.
template <class Space, class Entity>
opencascade::handle<typename Space::Curve> GetBasisCurve(const STEPG_Ref<Entity>& entity, Base_GeneratorV2& generator)
{
    // The failures below are tried in order, so bad input is named before a failed conversion, and
    // the continuity is asked only of a basis that exists. Open CASCADE's offset curves raise an
    // exception on a C0 basis, since the offset direction jumps at a corner.
    const auto basis = STEPG_Helper::PasteEntity<typename Space::Holder>(generator, entity->basis_curve);
    if (!entity->basis_curve || !Algo_Limits::IsInRange(entity->distance * Space::Scale(generator)))
        Fail(generator, entity, kInvalidData);
    else if (!basis)
        Fail(generator, entity, kBadBasisCurve);
    else if (basis->Curve()->Continuity() == GeomAbs_C0)
        Fail(generator, entity, "Offset can not be created on C0 basis curve");
    else
        return basis->Curve();
    return nullptr;
}

//! A point lies on a curve when it is no further off than the file says that its points may be.
bool FindParameter(const Handle(Geom_Curve) & curve, const gp_Pnt& point, double uncertainty, double& parameter)
{
    // The projection returns the distance and writes the parameter. With an uncertainty of 0.01, a
    // point 0.005 off the curve is accepted; with an uncertainty of 0, the limit is
    // Precision::Confusion, so that mere rounding does not reject a point.
    return AlgoProject_PointOnCurve::Perform(GeomAdaptor_Curve(curve), point, Precision::Confusion(), parameter) <=
           std::max(uncertainty, Precision::Confusion());
}

//! The uncertainty is a length, which says nothing about a parameter space.
bool FindParameter(const Handle(Geom2d_Curve) & curve, const gp_Pnt2d& point, double, double& parameter)
{
    // The projection works in 3D, so the curve is laid on the plane Z = 0 of the default axes,
    // where (x, y) becomes (x, y, 0). Distances and parameters stay the same.
    const Algo_CurveOnSurfaceAdaptor inPlane(curve, new Geom_Plane(gp_Ax3()));
    const gp_Pnt lifted(point.X(), point.Y(), 0.0);
    return AlgoProject_PointOnCurve::Perform(inPlane, lifted, Precision::Confusion(), parameter) <=
           Precision::Confusion();
}

//! The first select of the preferred kind, else the first of all.
const STEPSchema_TrimmingSelect& FindTrimmingSelect(const Base_Vector<STEPSchema_TrimmingSelect>& selects,
                                                    STEPSchema_TrimmingPreference preference)
{
    const auto preferred = std::find_if(selects.begin(), selects.end(), [&](const auto& select) -> bool {
        if (preference == STEPSchema_TrimmingPreference::CARTESIAN)
            return STEPSchema_As<STEPSchema_CartesianPoint>(select);
        // Any preference other than CARTESIAN looks for a real.
        return STEPSchema_As<P21Schema_ValueEntity<double>>(select);
    });
    // The list must not be empty, which STEPGGeom_TrimmedCurveDriver checks beforehand. The
    // reference points into the entity's own list.
    return preferred == selects.end() ? selects.front() : *preferred;
}

//! Cuts the piece that a TRIMMED_CURVE means out of its converted basis.
template <class Space>
class Trimmer
{
public:
    using Curve = opencascade::handle<typename Space::Curve>;

    Trimmer(const STEPG_Ref<STEPSchema_TrimmedCurve>& entity, const Curve& basis, Base_GeneratorV2& generator)
        : myEntity(entity), myBasis(basis), myGenerator(generator)
    {
    }

    //! Null when a failure was attached.
    Curve Trim() const
    {
        double from = 0.0;
        double to = 0.0;
        // The second trim is not read when the first has failed, so at most one trim is reported.
        if (!GetParameter(myEntity->trim_1, 1, from) || !GetParameter(myEntity->trim_2, 2, to))
            return nullptr;
        // From here on the pair follows the direction of the basis. A circle trimmed from 90 to 0
        // degrees against its sense becomes 0 to 90, and the sense flag given to the constructor
        // below turns the piece round. The end corrections that follow rely on this order.
        if (!myEntity->sense_agreement)
            std::swap(from, to);

        // A full turn in degrees, with a rounded factor, must not wrap round into a sliver.
        constexpr double kFactorRounding = 1e-5;
        // With a degree factor of 0.0174533, 360 degrees become 6.283188, a little more than the
        // period of 6.283185. Reduced to one period, the result would be an arc of about 3e-6
        // instead of the whole circle.
        if (myBasis->IsPeriodic() && std::abs((to - from) / myBasis->Period() - 1) < kFactorRounding)
            to = std::min(to, from + myBasis->Period());

        if (IsTrimmedByPoints())
            ChooseEndsOfClosedCurve(from, to);

        // Open CASCADE raises an exception for equal trim parameters. Equal reals on a periodic
        // curve end up here as a failure, while coinciding points have already been widened to a
        // whole turn.
        if (std::abs(to - from) >= Precision::PConfusion())
            return new typename Space::TrimmedCurve(myBasis, from, to, myEntity->sense_agreement);
        Fail(myGenerator, myEntity, "Trim parameters are same");
        return nullptr;
    }

private:
    bool IsTrimmedByPoints() const
    {
        // Repeats the choice that GetParameter made for the second trim, so the answer concerns
        // the select that was really read.
        const auto& select = FindTrimmingSelect(myEntity->trim_2, myEntity->master_representation);
        return STEPSchema_As<STEPSchema_CartesianPoint>(select);
    }

    //! A point cannot tell the start of a closed curve from its end, nor a whole turn from none.
    void ChooseEndsOfClosedCurve(double& from, double& to) const
    {
        if (myBasis->IsPeriodic()) {
            // If both points lie at a quarter turn, the range becomes pi/2 to pi/2 + 2 pi.
            if (std::abs(to - from) < Precision::PConfusion())
                to = from + myBasis->Period();
        } else if (myBasis->IsClosed()) {
            // On a closed curve over 0 to 10 the slack is 1e-5. The projection of a start point on
            // the seam may return 10, which becomes 0, and that of an end point may return 0,
            // which becomes 10. If both lie there, the whole curve is kept.
            const double first = myBasis->FirstParameter();
            const double last = myBasis->LastParameter();
            const double slack = 1e-6 * (last - first);
            from = last - from < slack ? first : from;
            to = to - first < slack ? last : to;
        }
    }

    bool GetParameter(const Base_Vector<STEPSchema_TrimmingSelect>& selects, int index, double& parameter) const
    {
        if (ReadSelect(FindTrimmingSelect(selects, myEntity->master_representation), parameter)) {
            // A parameter outside the period still names a point of a periodic curve, so it is
            // left alone. Elsewhere it moves to the nearer bound; two reals beyond the same bound
            // therefore coincide and make Trim fail.
            if (!myBasis->IsPeriodic())
                parameter = std::clamp(parameter, myBasis->FirstParameter(), myBasis->LastParameter());
            if (Algo_Limits::IsInRange(parameter) && Algo_Limits::IsInRange(myBasis->Value(parameter)))
                return true;
        }
        STEPG_Helper::AddFailMessageText(
            myGenerator, myEntity, Base_GeneratorV2::tr("Failed to extract parameter for trim %d").Arg(index).Get());
        return false;
    }

    bool ReadSelect(const STEPSchema_TrimmingSelect& select, double& parameter) const
    {
        if (const auto* real = STEPSchema_As<P21Schema_ValueEntity<double>>(select)) {
            const STEPSchema_Curve& basis = *myEntity->basis_curve;
            // A real counts in the file's parameter, which may differ from the converted curve's
            // in scale and origin. With a scale of pi/180 and no offset, 90 becomes pi/2.
            parameter = real->value * STEPGGeom_Helper::CurveParameterScale(basis, myGenerator) +
                        STEPGGeom_Helper::CurveParameterOffset(basis, myGenerator);
            // NaN compares false with both bounds, so std::clamp in GetParameter would let it
            // through.
            return !std::isnan(parameter);
        }
        const auto* point = STEPSchema_As<STEPSchema_CartesianPoint>(select);
        typename Space::Point position;
        // A select that is neither a real nor a point gives null here and so fails. The position
        // is converted before the projection reads it, with the scale of the same space as the
        // basis.
        return point && STEPGGeom_Helper::ConvertPoint(*point, position, Space::Scale(myGenerator)) &&
               FindParameter(myBasis, position, STEPG_GeneratorContext::Of(myGenerator).uncertainty, parameter);
    }

    // Held by reference, so a Trimmer must not outlive the entity it was given. The functions
    // below use it as a temporary within one expression.
    const STEPG_Ref<STEPSchema_TrimmedCurve>& myEntity;
    Curve myBasis;
    Base_GeneratorV2& myGenerator;
};

//! The curve of a PCURVE in the file's parameters of its surface.
Handle(BaseGGeom_PCurve) PasteDefinition(const STEPSchema_Pcurve& pcurve, Base_GeneratorV2& generator)
{
    // The referenced definition and its first item are read without a test. STEPGGeom_PcurveDriver
    // checks them first, and TrimPCurve is called only after the conversion of the basis has given
    // a p-curve.
    return STEPG_Helper::PasteEntity<BaseGGeom_PCurve>(generator, pcurve.reference_to_curve->items.front());
}

//! Null when the curve has no image on the surface.
Handle(BaseGGeom_PCurve) PlaceOnSurface(Handle(Geom2d_Curve) curve, const BaseGGeom_Surface& surface)
{
    // The handle is taken by value, so the caller's own handle is not replaced when the mapping
    // replaces or clears this one.
    surface.TransformPCurve(curve);
    return curve ? new BaseGGeom_PCurve(curve, surface.Surface()) : nullptr;
}

//! The trims refer to the curve as the file has it, so it is trimmed first and then mapped onto the surface.
void TrimPCurve(const STEPG_Ref<STEPSchema_TrimmedCurve>& entity, const STEPSchema_Pcurve& basis, STEPG_Result& result,
                Base_GeneratorV2& generator)
{
    const auto definition = PasteDefinition(basis, generator);
    const auto surface = STEPG_Helper::PasteEntity<BaseGGeom_Surface>(generator, basis.basis_surface);
    if (definition && surface) {
        const auto piece = Trimmer<STEPGGeom_ParameterSpace>(entity, definition->Curve(), generator).Trim();
        // A null piece already has its failure attached, so returning here avoids a second one.
        // The test at the end covers a missing definition or surface, and a piece that has no
        // image on the surface.
        if (!piece)
            return;
        result = PlaceOnSurface(piece, *surface);
    }
    if (!result)
        Fail(generator, entity, kBadBasisCurve);
}

// Used when the converted basis still has the parameters that CurveParameterScale and
// CurveParameterOffset relate to the file. On failure the result stays null and the Trimmer has
// given the reason.
template <class Space>
void Trim(const STEPG_Ref<STEPSchema_TrimmedCurve>& entity, const typename Space::Holder& basis, STEPG_Result& result,
          Base_GeneratorV2& generator)
{
    if (const auto piece = Trimmer<Space>(entity, basis.Curve(), generator).Trim())
        result = new typename Space::Holder(piece);
}

} // namespace

void STEPGGeom_OffsetCurveDriver::Convert3D(const STEPG_Ref<STEPSchema_OffsetCurve3d>& entity, STEPG_Result& result,
                                            Base_GDriverContext& context)
{
    if (!entity->ref_direction)
        return Fail(context, entity, kInvalidData);

    // ISO 10303-42 offsets along V x T, the reference direction crossed with the tangent; Open CASCADE along T x V.
    Base_GeneratorV2& generator = context.Generator();
    // With the tangent along X and the reference direction along Z, V x T is +Y and T x V is -Y. A
    // distance of 2 is therefore passed as -2, which moves the curve to +Y in both conventions.
    if (const auto basis = GetBasisCurve<STEPGGeom_ModelSpace>(entity, generator))
        result =
            new BaseGGeom_Curve(new Geom_OffsetCurve(basis, -entity->distance * generator.UnitCoef(),
                                                     STEPGGeom_Helper::ConvertDirection3D(*entity->ref_direction)));
}

// A curve running along +X with a distance of 3 must move to +Y, so -3 is passed. The distance is
// not multiplied by UnitCoef, because curves in a parameter space keep the file's numbers.
void STEPGGeom_OffsetCurveDriver::Convert2D(const STEPG_Ref<STEPSchema_OffsetCurve2d>& entity, STEPG_Result& result,
                                            Base_GDriverContext& context)
{
    // ISO 10303-42 offsets a 2D curve to the left of its tangent, Open CASCADE to the right.
    if (const auto basis = GetBasisCurve<STEPGGeom_ParameterSpace>(entity, context.Generator()))
        result = new BaseGGeom_PCurve(new Geom2d_OffsetCurve(basis, -entity->distance));
}

void STEPGGeom_TrimmedCurveDriver::Convert(const STEPG_Ref<STEPSchema_TrimmedCurve>& entity, STEPG_Result& result,
                                           Base_GDriverContext& context)
{
    // FindTrimmingSelect takes the first select when none is of the preferred kind, so each list
    // needs a first one that refers to something.
    const auto isSet = [](const auto& selects) { return !selects.empty() && selects.front().Entity(); };
    if (!entity->basis_curve || !isSet(entity->trim_1) || !isSet(entity->trim_2))
        return Fail(context, entity, kInvalidData);

    Base_GeneratorV2& generator = context.Generator();
    // The basis is pasted without a fixed type, and the class of the result decides the dimension.
    // A failed conversion gives null, which passes through both casts and ends in kBadBasisCurve.
    const STEPG_Result basis = STEPG_Helper::PasteEntity(generator, entity->basis_curve);
    if (const auto* spatial = dynamic_cast<const BaseGGeom_Curve*>(basis.get()))
        return Trim<STEPGGeom_ModelSpace>(entity, *spatial, result, generator);

    const auto* planar = dynamic_cast<const BaseGGeom_PCurve*>(basis.get());
    if (!planar)
        return Fail(context, entity, kBadBasisCurve);
    // The converted p-curve is already in the parameters of the converted surface, to which the
    // file's trims no longer apply. TrimPCurve therefore starts again from the definition.
    if (const auto* pcurve = STEPSchema_As<STEPSchema_Pcurve>(entity->basis_curve))
        return TrimPCurve(entity, *pcurve, result, generator);
    Trim<STEPGGeom_ParameterSpace>(entity, *planar, result, generator);
}

void STEPGGeom_PcurveDriver::Convert(const STEPG_Ref<STEPSchema_Pcurve>& entity, STEPG_Result& result,
                                     Base_GDriverContext& context)
{
    if (!entity->basis_surface || !entity->reference_to_curve || entity->reference_to_curve->items.empty())
        return Fail(context, entity, kInvalidData);

    Base_GeneratorV2& generator = context.Generator();
    const auto surface = STEPG_Helper::PasteEntity<BaseGGeom_Surface>(generator, entity->basis_surface);
    if (!surface)
        return Fail(context, entity, "Failed to translate surface");
    // Nothing is wrong with the p-curve itself here: its surface no longer has the parameters it
    // refers to. It ends with a warning and no result.
    if (surface->IgnoresPCurves())
        return STEPG_Helper::AddWarningMessage(generator, entity, "PCurve ignored");

    if (const auto definition = PasteDefinition(*entity, generator))
        result = PlaceOnSurface(definition->Curve(), *surface);
    // Covers both a definition that did not convert and a curve that the surface could not map.
    if (!result)
        Fail(context, entity, "Failed to translate associated PCurve");
}

void STEPGGeom_SurfaceCurveDriver::Convert(const STEPG_Ref<STEPSchema_SurfaceCurve>& entity, STEPG_Result& result,
                                           Base_GDriverContext& context)
{
    if (!entity->curve_3d)
        return Fail(context, entity, kInvalidData);

    result = STEPG_Helper::PasteEntity(context.Generator(), entity->curve_3d);
    if (!result)
        Fail(context, entity, "Failed to translate 3D curve");
}

void STEPGGeom_CombinedCurveDriver::Convert(const STEPG_Ref<STEPSchema_CombinedCurve>& entity, STEPG_Result& result,
                                            Base_GDriverContext& context)
{
    // The parts describe one curve, so only the defining one is converted, through the same
    // PasteEntity route as any other curve.
    STEPSchema_Curve* part = STEPGGeom_Helper::DefiningPart(*entity);
    if (!part)
        return Fail(context, entity, "Failed to convert combined curve");

    result = STEPG_Helper::PasteEntity(context.Generator(), part);
}

} // namespace orvek::internal
