/*
 * Writes a semantic PMI element as one line of text. Describe hands each component to a visitor,
 * which appends the words for the component and then sends itself through the attributes of that
 * component, so that everything ends up in one growing string. Words are put in by position, from
 * tables for enumerations, and the order of the calls is the order of the text.
 */
#include "PMIListing.hpp"

#include <array>
#include <charconv>

using namespace orvek;

namespace {

// clang-format off
// Each list is in the order of its enumeration.
constexpr std::array kDimensionTypes = {
    "dimension", "curve length", "diameter", "spherical diameter", "radius", "spherical radius",
    "toroidal minor diameter", "toroidal major diameter", "toroidal minor radius", "toroidal major radius",
    "toroidal high major diameter", "toroidal low major diameter", "toroidal high major radius",
    "toroidal low major radius", "thickness", "angle", "linear distance", "curved distance"};
constexpr std::array kToleranceTypes = {
    "tolerance", "angularity", "circular runout", "coaxiality", "concentricity", "cylindricity", "flatness",
    "line profile", "parallelism", "perpendicularity", "position", "roundness", "straightness", "surface profile",
    "symmetry", "total runout"};
// The first entry is empty on purpose: the visitor leaves out the zone when it gets no words for
// it.
constexpr std::array kZoneForms = {
    "", "cylindrical or circular", "spherical", "within a circle", "between two concentric circles",
    "between two equidistant curves", "within a cylinder", "between two coaxial cylinders",
    "between two equidistant surfaces", "non uniform"};
constexpr std::array kLengthUnits = {"mm", "cm", "m", "in", "ft", "yd", "um", "dm", "km", "mil", "mi"};
constexpr std::array kAngleUnits = {"rad", "deg"};
// clang-format on

//! Enough for any drawing, and few enough to hide the rounding of a change of unit.
constexpr int kDigits = 10;

// The value serves as the index, so 2 in the tolerance types gives "circular runout". A value
// beyond the list throws std::out_of_range instead of reading past the end, so a new enumerator
// needs an entry at its own place.
template <class Names, class Enum>
std::string NameOf(const Names& names, Enum value)
{
    return names.at(static_cast<std::size_t>(value));
}

// The characters are copied into the result before a temporary from the conversion can go away.
// The copy ends at the first zero character.
std::string Text(const Base_UTF16String& text)
{
    return text.ToUTF8().c_str();
}

// Ten significant digits turn 25.400000000000002 into "25.4". A value that is not set becomes "?",
// whatever number came with it.
std::string Number(double value, bool isSet = true)
{
    // Sign, ten digits, point and exponent take fewer than 20 characters, so the conversion cannot
    // run out of room.
    char digits[32];
    char* end = std::to_chars(digits, std::end(digits), value, std::chars_format::general, kDigits).ptr;
    return isSet ? std::string(digits, end) : "?";
}

// Visits components and attributes alike, because both add to the same line. The handlers of
// components start a description, those of attributes continue it with a leading space. An object
// is meant for one element, as nothing resets the line.
class Describer : public ModelData_PMISemanticElementComponentVisitor, public ModelData_PMISemanticAttributeVisitor
{
public:
    std::string line;

    void operator()(const ModelData_PMIDatumComponent& datum) override
    {
        line += "datum " + Text(datum.Label());
        AddAttributes(datum);
    }

    // A missing nominal value is left out, while a tolerance without a magnitude shows "?". A
    // dimension can read "linear distance 25 mm limits 24.9..25.1".
    void operator()(const ModelData_PMIDimensionComponent& dimension) override
    {
        line += NameOf(kDimensionTypes, dimension.TypeOfDimension());
        if (dimension.HasNominalValue())
            Add(Number(dimension.NominalValue()));
        AddAttributes(dimension);
    }

    void operator()(const ModelData_PMIGeometricToleranceComponent& tolerance) override
    {
        line += NameOf(kToleranceTypes, tolerance.TypeOfTolerance());
        Add(Number(tolerance.Magnitude(), tolerance.HasMagnitude()));
        AddAttributes(tolerance);
        if (const std::string zone = NameOf(kZoneForms, tolerance.ToleranceZoneForm()); !zone.empty())
            Add("zone " + zone);
    }

    void operator()(const ModelData_PMILengthUnitAttribute& unit) override { Add(NameOf(kLengthUnits, unit.Unit())); }
    void operator()(const ModelData_PMIAngleUnitAttribute& unit) override { Add(NameOf(kAngleUnits, unit.Unit())); }
    void operator()(const ModelData_PMILimitsAndFitsAttribute& fit) override { Add("fit " + Text(fit.Value())); }
    void operator()(const ModelData_PMIQualifierAttribute& value) override { Add("[" + Text(value.Qualifier()) + "]"); }
    void operator()(const ModelData_PMIModifierAttribute& note) override { Add("(" + Text(note.Modifier()) + ")"); }
    void operator()(const ModelData_PMIMaximumValueAttribute& limit) override
    {
        Add("max " + Number(limit.MaxValue()));
    }
    void operator()(const ModelData_PMIDatumRefAttribute& datum) override { Add("| " + Text(datum.TargetLabel())); }

    // Either limit may be missing on its own: with only an upper one of 25.1 the text is "limits
    // ?..25.1".
    void operator()(const ModelData_PMIRangeAttribute& range) override
    {
        Add("limits " + Number(range.LowerLimit(), range.HasLowerLimit()) + ".." +
            Number(range.UpperLimit(), range.HasUpperLimit()));
    }

    void operator()(const ModelData_PMIPlusMinusBoundsAttribute& bounds) override
    {
        Add("bounds " + Number(bounds.LowerBound(), bounds.HasLowerBound()) + ".." +
            Number(bounds.UpperBound(), bounds.HasUpperBound()));
    }

    void operator()(const ModelData_PMIModifierWithValueAttribute& modifier) override
    {
        Add("(" + Text(modifier.Modifier()) + " " + Number(modifier.Value()) + ")");
    }

    void operator()(const ModelData_PMIDisplacementAttribute& offset) override
    {
        Add("displaced " + Number(offset.Displacement()));
    }

    void operator()(const ModelData_PMIDatumTargetAttribute& target) override
    {
        Add("target " + std::to_string(target.Index()) + " (" + Text(target.Description()) + ")");
    }

    // The bar is written here and not in AddCompartment, which also runs for nested compartments,
    // where a bar would be wrong. A single datum reference gets the same " | A" from its own
    // handler.
    void operator()(const ModelData_PMIDatumRefCompartmentAttribute& compartment) override
    {
        line += " | ";
        AddCompartment(compartment);
    }

private:
    void Add(const std::string& word) { line += " " + word; }

    void AddAttributes(const ModelData_PMISemanticElementComponent& component)
    {
        // The class has two visitor bases, and the cast names the one that receives attributes.
        component.Accept(static_cast<ModelData_PMISemanticAttributeVisitor&>(*this));
    }

    // Joins the labels of a common datum with dashes, as in "A-B", and puts the modifiers after
    // them. A nested compartment is written by recursion, its own modifiers included, before the
    // next label: A with the modifier X, followed by B, gives "A (X)-B".
    void AddCompartment(const ModelData_PMIDatumRefCompartmentAttribute& compartment)
    {
        for (std::size_t i = 0; i < compartment.NumberOfReferences(); ++i) {
            const ModelData_PMISemanticAttribute& reference = compartment.Reference(i);
            line += i > 0 ? "-" : "";
            // The conversion gives a null object for anything but a compartment, and the reference
            // is then read as a plain datum reference.
            if (const auto nested = reference.As<ModelData_PMIDatumRefCompartmentAttribute>(); !nested.IsNull())
                AddCompartment(nested);
            else
                line += Text(reference.As<ModelData_PMIDatumRefAttribute>().TargetLabel());
        }
        // Modifiers go back through the visitor, so they look the same here as on a dimension or
        // tolerance.
        for (std::size_t i = 0; i < compartment.NumberOfModifierAttributes(); ++i)
            compartment.ModifierAttribute(i).Accept(*this);
    }
};

} // namespace

std::string Describe(const ModelData_PMISemanticElement& element)
{
    Describer describer;
    for (const auto& component : ModelData_PMISemanticElement::ComponentIterator(element)) {
        // The separator has to come before the visit, since the handlers append directly. The
        // first component gets none, and an element without components gives an empty string.
        describer.line += describer.line.empty() ? "" : "; ";
        component.Accept(static_cast<ModelData_PMISemanticElementComponentVisitor&>(describer));
    }
    return describer.line;
}
