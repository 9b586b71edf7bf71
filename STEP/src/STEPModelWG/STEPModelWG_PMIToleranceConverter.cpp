/*
 * Builds one STEP geometric tolerance from a component and its attributes. The type picks the
 * class, Combine adds the parts that the attributes call for, and the magnitude is set last on
 * whatever Combine returned. Datums reach the tolerance in two ways that end in one list: direct
 * references become entries of their own, while compartments are resolved by recursion into a base
 * with modifiers and gathered in one datum system. Labels are resolved through the shared context,
 * so equal labels lead to the same datum.
 */
#include <STEPModelWG/STEPModelWG_PMIToleranceConverter.hpp>

#include <STEPBase/STEPBase_PMINames.hpp>

namespace orvek::internal {
namespace {

using namespace STEPModelWG;
using Converter = STEPModelWG_PMIToleranceConverter;
using Tolerance = boost::intrusive_ptr<STEPSchema_GeometricTolerance>;
using ToleranceType = ModelData_PMIGeometricToleranceComponent::ToleranceType;

// A drawing nests compartments once, for a common datum. The limit ends one that contains itself.
constexpr int kMaxCompartmentDepth = 16;

// Maps the type to its STEP class. A type that is not listed gives null, which ends the conversion
// of the component before any attribute is read.
Tolerance CreateGeometricTolerance(ToleranceType type)
{
    switch (type) {
    case ToleranceType::Angularity:
        return STEPSchema_AngularityTolerance::Create();
    case ToleranceType::CircularRunout:
        return STEPSchema_CircularRunoutTolerance::Create();
    case ToleranceType::Coaxiality:
        return STEPSchema_CoaxialityTolerance::Create();
    case ToleranceType::Concentricity:
        return STEPSchema_ConcentricityTolerance::Create();
    case ToleranceType::Cylindricity:
        return STEPSchema_CylindricityTolerance::Create();
    case ToleranceType::Flatness:
        return STEPSchema_FlatnessTolerance::Create();
    case ToleranceType::LineProfile:
        return STEPSchema_LineProfileTolerance::Create();
    case ToleranceType::Parallelism:
        return STEPSchema_ParallelismTolerance::Create();
    case ToleranceType::Perpendicularity:
        return STEPSchema_PerpendicularityTolerance::Create();
    case ToleranceType::Position:
        return STEPSchema_PositionTolerance::Create();
    case ToleranceType::Roundness:
        return STEPSchema_RoundnessTolerance::Create();
    case ToleranceType::Straightness:
        return STEPSchema_StraightnessTolerance::Create();
    case ToleranceType::SurfaceProfile:
        return STEPSchema_SurfaceProfileTolerance::Create();
    case ToleranceType::Symmetry:
        return STEPSchema_SymmetryTolerance::Create();
    case ToleranceType::TotalRunout:
        return STEPSchema_TotalRunoutTolerance::Create();
    default:
        return nullptr;
    }
}

} // namespace

Tolerance Converter::ConvertToleranceAttributes() const
{
    const Tolerance simple = CreateGeometricTolerance(myComponent.TypeOfTolerance());
    if (!simple)
        return nullptr;

    // The magnitude goes to the result of Combine and not to the simple tolerance, which may by
    // then be just one part of a combined one.
    Tolerance tolerance = Combine(simple);
    if (myComponent.HasMagnitude())
        tolerance->magnitude = myUnits.CreateLength(myComponent.Magnitude());
    return tolerance;
}

Tolerance Converter::Combine(const Tolerance& simple) const
{
    STEPModelWG_Entities partials;
    ConvertDisplacement(partials);
    ConvertMaximumValue(partials);
    ConvertToleranceModifiers(partials);

    DatumSystem datums = ConvertDatumSystem();
    // The cast gives null when the class of the tolerance does not itself inherit the datum
    // references. The pointer owns nothing and relies on the simple tolerance staying alive.
    auto* const holder = STEPSchema_As<STEPSchema_GeometricToleranceWithDatumReference>(simple);
    // A single record is enough when no attribute asks for a further part and the datums, if there
    // are any, fit into the class itself. A tolerance with one datum whose class cannot hold it
    // becomes a combination of two parts, the datum part and the simple tolerance.
    if (partials.empty() && (holder || datums.empty())) {
        // The datums are moved only on this path, which returns at once, so the code below still
        // finds them whole.
        if (holder)
            holder->datum_system = std::move(datums);
        return simple;
    }

    const auto combined = STEPSchema_CombinedGeometricTolerance::Create();
    Append(combined->parts, partials);
    // A partial record has no inherited attributes, so even a class that inherits its datums needs this one.
    if (holder || !datums.empty()) {
        const auto partial = STEPSchema_GeometricToleranceWithDatumReference::Create();
        partial->datum_system = std::move(datums);
        combined->parts.push_back(partial);
    }
    combined->parts.push_back(simple);
    return combined;
}

void Converter::ConvertDisplacement(STEPModelWG_Entities& partials) const
{
    const auto displacement = myAttributes.First<ModelData_PMIDisplacementAttribute>();
    // Without the attribute no part is added, which lets Combine keep the single record. The other
    // two methods that fill the partials do the same.
    if (displacement.IsNull())
        return;

    const auto partial = STEPSchema_UnequallyDisposedGeometricTolerance::Create();
    partial->displacement = myUnits.CreateLength(displacement.Displacement());
    partials.push_back(partial);
}

void Converter::ConvertMaximumValue(STEPModelWG_Entities& partials) const
{
    const auto maximum = myAttributes.First<ModelData_PMIMaximumValueAttribute>();
    if (maximum.IsNull())
        return;

    const auto partial = STEPSchema_GeometricToleranceWithMaximumTolerance::Create();
    partial->maximum_upper_tolerance = myUnits.CreateLength(maximum.MaxValue());
    partials.push_back(partial);
}

void Converter::ConvertToleranceModifiers(STEPModelWG_Entities& partials) const
{
    const auto modifiers = myAttributes.All<ModelData_PMIModifierAttribute>();
    if (modifiers.empty())
        return;

    // All modifiers share one part, so two known ones give one part with two entries. A name that
    // the table does not know is passed over.
    const auto partial = STEPSchema_GeometricToleranceWithModifiers::Create();
    for (const ModelData_PMIModifierAttribute& modifier : modifiers)
        if (const auto value = ValueOf(STEPBase_PMINames::kToleranceModifiers, modifier.Modifier().ToUTF8()))
            partial->modifiers.push_back(*value);
    partials.push_back(partial);
}

// Writes a resolved reference as either a compartment of the system or an element of a common
// datum, as T says. Both take the same base and modifiers, and the modifiers stay unset when there
// are none.
template <class T>
boost::intrusive_ptr<T> Converter::CreateReference(const Reference& reference) const
{
    auto entity = CreateShapeAspect<T>(myContext.product, false);
    entity->base = reference.base;
    if (!reference.modifiers.empty())
        entity->modifiers = reference.modifiers;
    return entity;
}

Converter::DatumSystem Converter::ConvertDatumSystem() const
{
    DatumSystem datums;
    for (const ModelData_PMIDatumRefAttribute& attribute : myAttributes.All<ModelData_PMIDatumRefAttribute>()) {
        const auto reference = STEPSchema_DatumReference::Create();
        // A direct reference carries its precedence as a number, whereas compartments express
        // theirs here only by the order in which they are added to the system.
        reference->precedence = attribute.Precedence();
        reference->referenced_datum = myContext.FindOrCreateDatum(attribute.TargetLabel());
        datums.push_back(reference);
    }

    const auto system = CreateShapeAspect<STEPSchema_DatumSystem>(myContext.product, false);
    for (const auto& compartment : myAttributes.All<ModelData_PMIDatumRefCompartmentAttribute>())
        if (const auto reference = ConvertDatumReference(compartment, 0))
            system->constituents.push_back(CreateReference<STEPSchema_DatumReferenceCompartment>(*reference));
    // The system joins the list only with at least one constituent. A tolerance without datums
    // therefore gives an empty list, which Combine tests for.
    if (!system->constituents.empty())
        datums.push_back(system);
    return datums;
}

// Empty when the attribute leads to no datum.
std::optional<Converter::Reference> Converter::ConvertDatumReference(const ModelData_PMISemanticAttribute& attribute,
                                                                     int depth) const
{
    // A plain datum ends the recursion. It is tested before the depth, so a datum directly inside
    // the deepest allowed compartment is still found.
    if (const auto datum = attribute.As<ModelData_PMIDatumRefAttribute>(); !datum.IsNull())
        return Reference{myContext.FindOrCreateDatum(datum.TargetLabel()), {}};
    // Compartments are opened at depths 0 to 15. One at depth 16 counts as empty, and the levels
    // above it go on with their other members.
    if (depth >= kMaxCompartmentDepth)
        return std::nullopt;

    const auto compartment = attribute.As<ModelData_PMIDatumRefCompartmentAttribute>();
    std::optional<Reference> reference = ConvertCompartmentBase(compartment, depth);
    // The compartment's own modifiers are added after those the base already has. If its single
    // member brought one modifier and the compartment has another, the result holds both, the
    // member's first.
    for (std::size_t i = 0; reference && i < compartment.NumberOfModifierAttributes(); ++i)
        AddModifier(compartment.ModifierAttribute(i), reference->modifiers);
    return reference;
}

// A common datum has at least two members, so a single one takes the place of its compartment.
std::optional<Converter::Reference>
Converter::ConvertCompartmentBase(const ModelData_PMIDatumRefCompartmentAttribute& compartment, int depth) const
{
    std::vector<Reference> members;
    for (std::size_t i = 0; i < compartment.NumberOfReferences(); ++i)
        if (auto member = ConvertDatumReference(compartment.Reference(i), depth + 1))
            members.push_back(std::move(*member));
    // Members that lead to no datum were left out above, so a compartment with nothing else
    // vanishes, and so may the one around it.
    if (members.empty())
        return std::nullopt;
    // The member is passed on with its modifiers, so a compartment that holds only a compartment
    // for A comes out as A itself.
    if (members.size() == 1)
        return members.front();

    // For a common datum of A and B each member becomes an element that keeps its own modifiers.
    // The new reference starts without any, and the caller then adds those that apply to the pair.
    const auto common = STEPSchema_CommonDatumListEntity::Create();
    for (const Reference& member : members)
        common->value.push_back(CreateReference<STEPSchema_DatumReferenceElement>(member));
    return Reference{common, {}};
}

void Converter::AddModifier(const ModelData_PMISemanticAttribute& attribute, Modifiers& modifiers) const
{
    const auto plain = attribute.As<ModelData_PMIModifierAttribute>();
    // The attribute is looked up first as a plain modifier and then as one with a value. A name
    // that the table in question does not know adds nothing.
    if (const auto value = ValueOf(STEPBase_PMINames::kDatumModifiers, plain.Modifier().ToUTF8()))
        modifiers.push_back(CreateValue<STEPSchema_SimpleDatumReferenceModifierEntity>(*value));

    const auto valued = attribute.As<ModelData_PMIModifierWithValueAttribute>();
    if (const auto type = ValueOf(STEPBase_PMINames::kDatumModifierTypes, valued.Modifier().ToUTF8())) {
        const auto modifier = STEPSchema_DatumReferenceModifierWithValue::Create();
        modifier->modifier_type = *type;
        modifier->modifier_value = myUnits.CreateLength(valued.Value());
        modifiers.push_back(modifier);
    }
}

} // namespace orvek::internal
