/*
 * Stores the values that give an annotation its meaning, such as units, limits, modifiers and
 * datum references. Each attribute class is a handle with its own storage struct, tagged with the
 * class's type id. Accept compares that id to hand an attribute to the right visitor overload.
 * Values are kept as given, without checks or conversion; plain numbers start at zero, while
 * limits and bounds also record whether they were set.
 */
#include <ModelData/ModelData_PMISemanticAttribute.hpp>

#include <ModelData/ModelData_PMIImpl.hpp>

#include <optional>

namespace orvek {
namespace {

using namespace internal;

struct LengthUnitImpl : ModelData_PMIImpl<ModelData_PMILengthUnitAttribute>
{
    // Millimetres unless SetUnit says otherwise, in line with the lengths of the model.
    Base_LengthUnit unit = Base_LengthUnit::Millimeters;
};

struct AngleUnitImpl : ModelData_PMIImpl<ModelData_PMIAngleUnitAttribute>
{
    Base_AngleUnit unit = Base_AngleUnit::Radians;
};

struct RangeImpl : ModelData_PMIImpl<ModelData_PMIRangeAttribute>
{
    // Optional, so that a limit of 0.0 differs from no limit. With only SetUpperLimit(5.0) called,
    // HasLowerLimit is false and LowerLimit still returns 0.0.
    std::optional<double> lower;
    std::optional<double> upper;
};

// Laid out like RangeImpl but tagged for another class, so a visitor receives bounds and limits
// through different overloads.
struct PlusMinusBoundsImpl : ModelData_PMIImpl<ModelData_PMIPlusMinusBoundsAttribute>
{
    std::optional<double> lower;
    std::optional<double> upper;
};

struct LimitsAndFitsImpl : ModelData_PMIImpl<ModelData_PMILimitsAndFitsAttribute>
{
    Base_UTF16String value;
    Base_UTF16String type;
};

struct QualifierImpl : ModelData_PMIImpl<ModelData_PMIQualifierAttribute>
{
    Base_UTF16String qualifier;
};

struct ModifierImpl : ModelData_PMIImpl<ModelData_PMIModifierAttribute>
{
    Base_UTF16String modifier;
};

struct ModifierWithValueImpl : ModelData_PMIImpl<ModelData_PMIModifierWithValueAttribute>
{
    Base_UTF16String modifier;
    // Zero when never set, and there is no flag to tell that from a zero that was given.
    double value = 0.0;
};

struct MaximumValueImpl : ModelData_PMIImpl<ModelData_PMIMaximumValueAttribute>
{
    double value = 0.0;
};

struct DisplacementImpl : ModelData_PMIImpl<ModelData_PMIDisplacementAttribute>
{
    double displacement = 0.0;
};

struct DatumRefImpl : ModelData_PMIImpl<ModelData_PMIDatumRefAttribute>
{
    int precedence = 0;
    Base_UTF16String label;
};

struct DatumRefCompartmentImpl : ModelData_PMIImpl<ModelData_PMIDatumRefCompartmentAttribute>
{
    // Handles of the base class, so the list is not limited to ModelData_PMIDatumRefAttribute; a
    // reader has to use As or a visitor on the entries.
    std::vector<ModelData_PMISemanticAttribute> references;
    std::vector<ModelData_PMISemanticAttribute> modifiers;
};

struct DatumTargetImpl : ModelData_PMIImpl<ModelData_PMIDatumTargetAttribute>
{
    std::uint64_t index = 0;
    Base_UTF16String description;
};

} // namespace

void ModelData_PMISemanticAttribute::Accept(ModelData_PMISemanticAttributeVisitor& visitor) const
{
    // A class left out of this list would never reach a visitor, and nothing would report it. A
    // compartment arrives as one attribute: unlike the parts of a composite outline, its
    // references and modifiers are not visited, so a visitor that wants them must call Accept on
    // them itself.
    VisitAs<ModelData_PMILengthUnitAttribute, ModelData_PMIAngleUnitAttribute, ModelData_PMIRangeAttribute,
            ModelData_PMIPlusMinusBoundsAttribute, ModelData_PMILimitsAndFitsAttribute, ModelData_PMIQualifierAttribute,
            ModelData_PMIModifierAttribute, ModelData_PMIModifierWithValueAttribute, ModelData_PMIMaximumValueAttribute,
            ModelData_PMIDisplacementAttribute, ModelData_PMIDatumRefAttribute,
            ModelData_PMIDatumRefCompartmentAttribute, ModelData_PMIDatumTargetAttribute>(*this, visitor);
}

Base_LengthUnit ModelData_PMILengthUnitAttribute::Unit() const
{
    return ReadImpl<LengthUnitImpl>().unit;
}

void ModelData_PMILengthUnitAttribute::SetUnit(Base_LengthUnit unit)
{
    EnsureImpl<LengthUnitImpl>().unit = unit;
}

Base_AngleUnit ModelData_PMIAngleUnitAttribute::Unit() const
{
    return ReadImpl<AngleUnitImpl>().unit;
}

void ModelData_PMIAngleUnitAttribute::SetUnit(Base_AngleUnit unit)
{
    EnsureImpl<AngleUnitImpl>().unit = unit;
}

ModelData_PMIRangeAttribute::ModelData_PMIRangeAttribute(double lower, double upper)
{
    // Both limits count as present afterwards, even when 0.0 is passed. A one-sided range is made
    // with just one of the setters.
    SetLowerLimit(lower);
    SetUpperLimit(upper);
}

bool ModelData_PMIRangeAttribute::HasLowerLimit() const
{
    return ReadImpl<RangeImpl>().lower.has_value();
}

double ModelData_PMIRangeAttribute::LowerLimit() const
{
    // Zero stands in for a missing limit, so ask HasLowerLimit before using the number.
    return ReadImpl<RangeImpl>().lower.value_or(0.0);
}

void ModelData_PMIRangeAttribute::SetLowerLimit(double limit)
{
    // No method here takes a limit away again, and the order of the two is not checked: a lower
    // limit above the upper one is stored.
    EnsureImpl<RangeImpl>().lower = limit;
}

bool ModelData_PMIRangeAttribute::HasUpperLimit() const
{
    return ReadImpl<RangeImpl>().upper.has_value();
}

double ModelData_PMIRangeAttribute::UpperLimit() const
{
    return ReadImpl<RangeImpl>().upper.value_or(0.0);
}

void ModelData_PMIRangeAttribute::SetUpperLimit(double limit)
{
    EnsureImpl<RangeImpl>().upper = limit;
}

ModelData_PMIPlusMinusBoundsAttribute::ModelData_PMIPlusMinusBoundsAttribute(double lower, double upper)
{
    // The signs are kept: (-0.1, 0.2) reads back as -0.1 and 0.2. For a symmetric tolerance the
    // caller passes both sides.
    SetLowerBound(lower);
    SetUpperBound(upper);
}

bool ModelData_PMIPlusMinusBoundsAttribute::HasLowerBound() const
{
    return ReadImpl<PlusMinusBoundsImpl>().lower.has_value();
}

double ModelData_PMIPlusMinusBoundsAttribute::LowerBound() const
{
    // Gives 0.0 for a missing bound as well as for a real zero; HasLowerBound tells them apart.
    return ReadImpl<PlusMinusBoundsImpl>().lower.value_or(0.0);
}

void ModelData_PMIPlusMinusBoundsAttribute::SetLowerBound(double bound)
{
    EnsureImpl<PlusMinusBoundsImpl>().lower = bound;
}

bool ModelData_PMIPlusMinusBoundsAttribute::HasUpperBound() const
{
    return ReadImpl<PlusMinusBoundsImpl>().upper.has_value();
}

double ModelData_PMIPlusMinusBoundsAttribute::UpperBound() const
{
    return ReadImpl<PlusMinusBoundsImpl>().upper.value_or(0.0);
}

void ModelData_PMIPlusMinusBoundsAttribute::SetUpperBound(double bound)
{
    // From here on HasUpperBound is true, whatever the number; the lower bound is untouched.
    EnsureImpl<PlusMinusBoundsImpl>().upper = bound;
}

const Base_UTF16String& ModelData_PMILimitsAndFitsAttribute::Value() const
{
    return ReadImpl<LimitsAndFitsImpl>().value;
}

void ModelData_PMILimitsAndFitsAttribute::SetValue(const Base_UTF16String& value)
{
    // Value and type are set independently, so either can be given without the other.
    EnsureImpl<LimitsAndFitsImpl>().value = value;
}

const Base_UTF16String& ModelData_PMILimitsAndFitsAttribute::Type() const
{
    return ReadImpl<LimitsAndFitsImpl>().type;
}

void ModelData_PMILimitsAndFitsAttribute::SetType(const Base_UTF16String& type)
{
    EnsureImpl<LimitsAndFitsImpl>().type = type;
}

ModelData_PMIQualifierAttribute::ModelData_PMIQualifierAttribute(const Base_UTF16String& qualifier)
{
    // The constructor is the only code here that writes the qualifier; for a different one,
    // construct a new attribute.
    EnsureImpl<QualifierImpl>().qualifier = qualifier;
}

const Base_UTF16String& ModelData_PMIQualifierAttribute::Qualifier() const
{
    return ReadImpl<QualifierImpl>().qualifier;
}

const Base_UTF16String& ModelData_PMIModifierAttribute::Modifier() const
{
    return ReadImpl<ModifierImpl>().modifier;
}

void ModelData_PMIModifierAttribute::SetModifier(const Base_UTF16String& modifier)
{
    EnsureImpl<ModifierImpl>().modifier = modifier;
}

ModelData_PMIModifierWithValueAttribute::ModelData_PMIModifierWithValueAttribute(const Base_UTF16String& modifier,
                                                                                 double value)
{
    SetModifier(modifier);
    SetValue(value);
}

const Base_UTF16String& ModelData_PMIModifierWithValueAttribute::Modifier() const
{
    return ReadImpl<ModifierWithValueImpl>().modifier;
}

void ModelData_PMIModifierWithValueAttribute::SetModifier(const Base_UTF16String& modifier)
{
    EnsureImpl<ModifierWithValueImpl>().modifier = modifier;
}

double ModelData_PMIModifierWithValueAttribute::Value() const
{
    return ReadImpl<ModifierWithValueImpl>().value;
}

void ModelData_PMIModifierWithValueAttribute::SetValue(double value)
{
    EnsureImpl<ModifierWithValueImpl>().value = value;
}

double ModelData_PMIMaximumValueAttribute::MaxValue() const
{
    return ReadImpl<MaximumValueImpl>().value;
}

void ModelData_PMIMaximumValueAttribute::SetMaxValue(double value)
{
    EnsureImpl<MaximumValueImpl>().value = value;
}

double ModelData_PMIDisplacementAttribute::Displacement() const
{
    return ReadImpl<DisplacementImpl>().displacement;
}

void ModelData_PMIDisplacementAttribute::SetDisplacement(double displacement)
{
    EnsureImpl<DisplacementImpl>().displacement = displacement;
}

ModelData_PMIDatumRefAttribute::ModelData_PMIDatumRefAttribute(int precedence, const Base_UTF16String& targetLabel)
{
    // The label is text, not a handle: nothing here looks up the datum it names or checks that
    // there is one.
    SetPrecedence(precedence);
    SetTargetLabel(targetLabel);
}

int ModelData_PMIDatumRefAttribute::Precedence() const
{
    return ReadImpl<DatumRefImpl>().precedence;
}

void ModelData_PMIDatumRefAttribute::SetPrecedence(int precedence)
{
    EnsureImpl<DatumRefImpl>().precedence = precedence;
}

const Base_UTF16String& ModelData_PMIDatumRefAttribute::TargetLabel() const
{
    return ReadImpl<DatumRefImpl>().label;
}

void ModelData_PMIDatumRefAttribute::SetTargetLabel(const Base_UTF16String& label)
{
    EnsureImpl<DatumRefImpl>().label = label;
}

ModelData_PMIDatumRefCompartmentAttribute ModelData_PMIDatumRefCompartmentAttribute::Create()
{
    // Gives a compartment that is not null although both lists are empty, so AppendUnlessNull
    // keeps it where a null handle would be dropped.
    return FromImpl<ModelData_PMIDatumRefCompartmentAttribute>(std::make_shared<DatumRefCompartmentImpl>());
}

void ModelData_PMIDatumRefCompartmentAttribute::AddReference(const ModelData_PMISemanticAttribute& reference)
{
    // Entries stay in the order of adding, and a repeated one is kept. Precedence is not looked
    // at, so it does not sort the list.
    AppendUnlessNull(EnsureImpl<DatumRefCompartmentImpl>().references, reference);
}

std::size_t ModelData_PMIDatumRefCompartmentAttribute::NumberOfReferences() const
{
    return ReadImpl<DatumRefCompartmentImpl>().references.size();
}

const ModelData_PMISemanticAttribute& ModelData_PMIDatumRefCompartmentAttribute::Reference(std::size_t index) const
{
    // Throws std::out_of_range from NumberOfReferences() upwards. The result points into the list,
    // and a later AddReference can invalidate it.
    return ReadImpl<DatumRefCompartmentImpl>().references.at(index);
}

void ModelData_PMIDatumRefCompartmentAttribute::AddModifierAttribute(const ModelData_PMISemanticAttribute& modifier)
{
    AppendUnlessNull(EnsureImpl<DatumRefCompartmentImpl>().modifiers, modifier);
}

std::size_t ModelData_PMIDatumRefCompartmentAttribute::NumberOfModifierAttributes() const
{
    return ReadImpl<DatumRefCompartmentImpl>().modifiers.size();
}

const ModelData_PMISemanticAttribute&
ModelData_PMIDatumRefCompartmentAttribute::ModifierAttribute(std::size_t index) const
{
    // Checked against the modifiers' own count: with two references and one modifier, index 1
    // throws here but not in Reference.
    return ReadImpl<DatumRefCompartmentImpl>().modifiers.at(index);
}

ModelData_PMIDatumTargetAttribute::ModelData_PMIDatumTargetAttribute(std::uint64_t index,
                                                                     const Base_UTF16String& description)
{
    // An index of 0 looks the same as one that was never set.
    SetIndex(index);
    SetDescription(description);
}

std::uint64_t ModelData_PMIDatumTargetAttribute::Index() const
{
    return ReadImpl<DatumTargetImpl>().index;
}

void ModelData_PMIDatumTargetAttribute::SetIndex(std::uint64_t index)
{
    EnsureImpl<DatumTargetImpl>().index = index;
}

const Base_UTF16String& ModelData_PMIDatumTargetAttribute::Description() const
{
    return ReadImpl<DatumTargetImpl>().description;
}

void ModelData_PMIDatumTargetAttribute::SetDescription(const Base_UTF16String& description)
{
    EnsureImpl<DatumTargetImpl>().description = description;
}

} // namespace orvek
