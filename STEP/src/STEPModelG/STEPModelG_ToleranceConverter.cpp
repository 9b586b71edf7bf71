/*
 * Builds the PMI component of a geometric tolerance: its type, zone form, magnitude, unit,
 * modifiers and datums. Convert derives one unit from the tolerance's magnitude and hands it to
 * the helpers, so that all values of the component are expressed in the same way. Datums come
 * either as plain references or as compartments of a datum system, whose common datums are
 * expanded recursively. Optional data that cannot be read is mostly left out, without failing the
 * whole tolerance.
 */
#include <STEPModelG/STEPModelG_ToleranceConverter.hpp>

#include <STEPBase/STEPBase_PMINames.hpp>
#include <STEPModelG/STEPModelG_PMIUnit.hpp>
#include <STEPModelG/STEPModelG_StructuredModel.hpp>

namespace orvek::internal {
namespace {

using namespace STEPBase_PMINames;
using ToleranceType = ModelData_PMIGeometricToleranceComponent::ToleranceType;
using Compartment = ModelData_PMIDatumRefCompartmentAttribute;

//! Real files nest common datums one level deep.
constexpr int kMaxCommonDatumDepth = 16;

// TypeOf compares class identifiers exactly, so a class without a row here counts as Undefined
// unless it is a combined tolerance.
constexpr std::pair<STEPSchema_ClassId, ToleranceType> kToleranceTypes[] = {
    {STEPSchema_ClassId::AngularityTolerance, ToleranceType::Angularity},
    {STEPSchema_ClassId::CircularRunoutTolerance, ToleranceType::CircularRunout},
    {STEPSchema_ClassId::CoaxialityTolerance, ToleranceType::Coaxiality},
    {STEPSchema_ClassId::ConcentricityTolerance, ToleranceType::Concentricity},
    {STEPSchema_ClassId::CylindricityTolerance, ToleranceType::Cylindricity},
    {STEPSchema_ClassId::FlatnessTolerance, ToleranceType::Flatness},
    {STEPSchema_ClassId::LineProfileTolerance, ToleranceType::LineProfile},
    {STEPSchema_ClassId::ParallelismTolerance, ToleranceType::Parallelism},
    {STEPSchema_ClassId::PerpendicularityTolerance, ToleranceType::Perpendicularity},
    {STEPSchema_ClassId::PositionTolerance, ToleranceType::Position},
    {STEPSchema_ClassId::RoundnessTolerance, ToleranceType::Roundness},
    {STEPSchema_ClassId::StraightnessTolerance, ToleranceType::Straightness},
    {STEPSchema_ClassId::SurfaceProfileTolerance, ToleranceType::SurfaceProfile},
    {STEPSchema_ClassId::SymmetryTolerance, ToleranceType::Symmetry},
    {STEPSchema_ClassId::TotalRunoutTolerance, ToleranceType::TotalRunout},
};

ToleranceType TypeOf(const STEPSchema_BaseEntity& entity)
{
    for (const auto& [id, type] : kToleranceTypes)
        if (entity.ClassId() == id)
            return type;

    // A combined tolerance has its type in one of its parts, and the first part with a known type
    // decides. With a part for datum references followed by a position tolerance, the first gives
    // Undefined and the second gives Position.
    if (const auto* complex = STEPSchema_As<STEPSchema_CombinedGeometricTolerance>(entity))
        for (const auto& part : complex->parts)
            if (const auto* tolerance = STEPSchema_As<STEPSchema_GeometricTolerance>(part))
                if (const ToleranceType type = TypeOf(*tolerance); type != ToleranceType::Undefined)
                    return type;
    return ToleranceType::Undefined;
}

//! Converts one compartment of a datum system, with the common datums nested in it.
class CompartmentConverter
{
public:
    // Keeps only a reference, so the unit must outlive the converter.
    explicit CompartmentConverter(const STEPModelG_PMIUnit& unit) : myUnit(unit) {}

    // Returns a compartment with its modifiers and either its datum or its nested common datums.
    // For a common datum of A and B, the outer compartment holds two inner ones: A with precedence
    // 1 and B with precedence 2, both converted at depth 1. The defaults are for a compartment
    // directly in a datum system.
    Compartment Convert(const STEPSchema_GeneralDatumReference& reference, int precedence = 1, int depth = 0)
    {
        auto compartment = Compartment::Create();
        if (reference.modifiers)
            for (const auto& modifier : *reference.modifiers)
                compartment.AddModifierAttribute(ConvertModifier(modifier));

        if (const auto* datum = STEPSchema_As<STEPSchema_Datum>(reference.base))
            compartment.AddReference(ModelData_PMIDatumRefAttribute(precedence, datum->identification));

        // A list is expanded only once: in a damaged file it may lead back to itself.
        const auto* common = STEPSchema_As<STEPSchema_CommonDatumListEntity>(reference.base);
        // A stop here still returns the compartment with the modifiers it has so far, just without
        // nested references. The depth is tested before the insertion, so a list that is refused
        // for its depth is not marked as expanded.
        if (!common || depth == kMaxCommonDatumDepth || !myExpandedLists.insert(common).second)
            return compartment;

        int position = 0;
        for (const auto& element : common->value) {
            // Counts missing elements too, so the others keep their place in the list: for A,
            // nothing, B the precedences are 1 and 3.
            ++position;
            if (element)
                compartment.AddReference(Convert(*element, position, depth + 1));
        }
        return compartment;
    }

private:
    // Gives an empty attribute for a modifier of an unknown kind, and for a valued one whose name
    // or value cannot be found.
    ModelData_PMISemanticAttribute ConvertModifier(const STEPSchema_DatumReferenceModifier& modifier) const
    {
        if (const auto* simple = STEPSchema_As<STEPSchema_SimpleDatumReferenceModifierEntity>(modifier))
            return ModelData_PMIModifierAttribute(NameOf(kDatumModifiers, simple->value));

        const auto* valued = STEPSchema_As<STEPSchema_DatumReferenceModifierWithValue>(modifier);
        if (!valued)
            return {};

        const std::string_view name = NameOf(kDatumModifierTypes, valued->modifier_type);
        const auto value = myUnit.Value(valued->modifier_value.get());
        // Name and value are useful only together, so neither is passed on alone.
        if (name.empty() || !value)
            return {};
        return ModelData_PMIModifierWithValueAttribute(name, *value);
    }

    const STEPModelG_PMIUnit& myUnit;
    // Lists that this converter has expanded. AddDatums makes a new converter for each
    // compartment, so two compartments may both expand the same list.
    STEPModelG_EntitySet myExpandedLists;
};

// The three checks are independent, since one combined tolerance can have modifiers, a maximum and
// a displacement at once. A maximum or displacement that the unit cannot convert is left out.
void AddModifiers(const STEPSchema_GeometricTolerance& tolerance, const STEPModelG_PMIUnit& unit,
                  ModelData_PMIGeometricToleranceComponent& component)
{
    if (const auto* modified = STEPSchema_Partial<STEPSchema_GeometricToleranceWithModifiers>(tolerance))
        for (const auto modifier : modified->modifiers)
            component.AddAttribute(ModelData_PMIModifierAttribute(NameOf(kToleranceModifiers, modifier)));

    if (const auto* limited = STEPSchema_Partial<STEPSchema_GeometricToleranceWithMaximumTolerance>(tolerance))
        if (const auto maximum = unit.Value(limited->maximum_upper_tolerance.get()))
            component.AddAttribute(ModelData_PMIMaximumValueAttribute(*maximum));

    if (const auto* unequal = STEPSchema_Partial<STEPSchema_UnequallyDisposedGeometricTolerance>(tolerance))
        if (const auto displacement = unit.Value(unequal->displacement.get()))
            component.AddAttribute(ModelData_PMIDisplacementAttribute(*displacement));
}

void AddDatums(const STEPSchema_GeometricTolerance& tolerance, const STEPModelG_PMIUnit& unit,
               ModelData_PMIGeometricToleranceComponent& component)
{
    const auto* related = STEPSchema_Partial<STEPSchema_GeometricToleranceWithDatumReference>(tolerance);
    if (!related)
        return;

    // An entry may be in either of two forms. A datum reference states its own precedence, so a
    // reference to datum B with precedence 2 becomes one flat attribute with just these. A datum
    // system adds one compartment for each constituent, in their order.
    for (const auto& entry : related->datum_system) {
        const auto* reference = STEPSchema_As<STEPSchema_DatumReference>(entry);
        if (reference && reference->referenced_datum)
            component.AddAttribute(
                ModelData_PMIDatumRefAttribute(reference->precedence, reference->referenced_datum->identification));

        if (const auto* system = STEPSchema_As<STEPSchema_DatumSystem>(entry))
            for (const auto& constituent : system->constituents)
                if (constituent)
                    component.AddAttribute(CompartmentConverter(unit).Convert(*constituent));
    }
}

} // namespace

// A combined tolerance is accepted even if none of its parts has a known type; Convert then gives
// a component of type Undefined.
bool STEPModelG_ToleranceConverter::IsConvertible(const STEPSchema_GeometricTolerance& tolerance)
{
    return STEPSchema_As<STEPSchema_CombinedGeometricTolerance>(tolerance) ||
           TypeOf(tolerance) != ToleranceType::Undefined;
}

ModelData_PMIGeometricToleranceComponent
STEPModelG_ToleranceConverter::Convert(const STEPSchema_GeometricTolerance& tolerance,
                                       const STEPSchema_ToleranceZoneForm* form)
{
    ModelData_PMIGeometricToleranceComponent component(TypeOf(tolerance));
    // Without a form the component's zone form is not touched, while a form with an unknown name
    // sets it to Undefined.
    if (form)
        component.SetToleranceZoneForm(ValueOf(kZoneForms, form->name).value_or(ZoneForm::Undefined));

    const auto* measure = STEPSchema_As<STEPSchema_MeasureWithUnit>(tolerance.magnitude);
    const STEPModelG_PMIUnit unit(measure, false);
    // The magnitude is set only if the unit yields a value, but the unit attribute is added either
    // way.
    if (const auto magnitude = unit.Value(measure))
        component.SetMagnitude(*magnitude);
    component.AddAttribute(unit.Attribute());

    // Both helpers convert with the unit made above, so it has to exist before them.
    AddModifiers(tolerance, unit, component);
    AddDatums(tolerance, unit, component);
    return component;
}

} // namespace orvek::internal
