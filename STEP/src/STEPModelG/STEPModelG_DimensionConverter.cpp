/*
 * Builds one dimension component from the items of a representation and the tolerances of the
 * dimension. A leading measure is picked first, because its unit is fixed when the builder is
 * constructed and each later value is converted through it. The items are then added one by one,
 * and the plus-minus bounds or fits follow.
 */
#include <STEPModelG/STEPModelG_DimensionConverter.hpp>

#include <STEPBase/STEPBase_PMINames.hpp>
#include <STEPModelG/STEPModelG_PMIUnit.hpp>

namespace orvek::internal {
namespace {

using DimensionType = ModelData_PMIDimensionComponent::DimensionType;
using Measure = STEPSchema_MeasureWithUnit;

constexpr std::string_view kUpperLimit = "upper limit";
constexpr std::string_view kLowerLimit = "lower limit";

// The angular classes are tested first because they are subtypes of the size and location classes,
// and would otherwise be judged by their name. For the rest, the name selects the type and the
// class must agree with it.
DimensionType TypeOf(const STEPSchema_DimensionalCharacteristic& dimension)
{
    if (STEPSchema_As<STEPSchema_AngularSize>(dimension) || STEPSchema_As<STEPSchema_AngularLocation>(dimension))
        return DimensionType::Angle;

    const auto* size = STEPSchema_As<STEPSchema_DimensionalSize>(dimension);
    const auto* location = STEPSchema_As<STEPSchema_DimensionalLocation>(dimension);
    if (!size && !location)
        return DimensionType::Undefined;

    using namespace STEPBase_PMINames;
    const auto type = ValueOf(kDimensionTypes, size ? size->name : location->name).value_or(DimensionType::Undefined);
    // A name that stands for a location type on a DimensionalSize gives false == true here and
    // ends as Undefined. Angle is refused too, since only the angular classes may yield it.
    const bool suitsClass = type != DimensionType::Angle && IsLocation(type) == (location != nullptr);
    return suitsClass ? type : DimensionType::Undefined;
}

bool IsNominalValue(const STEPSchema_RepresentationItem& item)
{
    return item.name.empty() || item.name == "nominal value";
}

bool IsLimit(const STEPSchema_RepresentationItem& item)
{
    return std::string_view(item.name) == kUpperLimit || std::string_view(item.name) == kLowerLimit;
}

//! The measure whose unit becomes that of the dimension, or null.
const Measure* LeadingMeasure(const STEPSchema_Representation& values,
                              const STEPModelG_DimensionConverter::Tolerances& tolerances)
{
    // The outer loop runs over the kinds of item, so a nominal value wins wherever it stands. With
    // the items "upper limit" and "nominal value" in that order, the second one gives the unit.
    for (const auto isWanted : {IsNominalValue, IsLimit})
        for (const auto& item : values.items)
            if (const Measure* measure = STEPSchema_As<Measure>(item); measure && isWanted(*item))
                return measure;

    for (const auto* tolerance : tolerances)
        if (const auto* bounds = STEPSchema_As<STEPSchema_ToleranceValue>(tolerance->range))
            return (bounds->upper_bound ? bounds->upper_bound : bounds->lower_bound).get();
    return nullptr;
}

// Lets a dimension count as an angle for its unit even if its class does not say so, as long as
// the leading value is a plane angle.
bool HoldsAngle(const Measure* measure)
{
    return measure &&
           (measure->value_component.PlaneAngleMeasure() || measure->value_component.PositivePlaneAngleMeasure());
}

class DimensionBuilder
{
public:
    DimensionBuilder(DimensionType type, const Measure* leadingMeasure)
        : myComponent(type), myUnit(leadingMeasure, type == DimensionType::Angle || HoldsAngle(leadingMeasure))
    {
        // Without a leading measure there is no unit to record, so the component gets no unit
        // attribute.
        if (leadingMeasure)
            myComponent.AddAttribute(myUnit.Attribute());
    }

    void AddItem(const STEPSchema_RepresentationItem& item)
    {
        // Measures come first: they carry values and qualifiers. Other items can only be notes,
        // either directly or as members of a set inside a compound item.
        if (const Measure* measure = STEPSchema_As<Measure>(item)) {
            AddValue(item, *measure);
            AddQualifiers(item);
        } else if (const auto* compound = STEPSchema_As<STEPSchema_CompoundRepresentationItem>(item)) {
            if (const auto* notes = STEPSchema_As<STEPSchema_SetRepresentationItemEntity>(compound->item_element))
                for (const auto& note : notes->value)
                    AddNote(note.get());
        } else {
            AddNote(&item);
        }
    }

    void AddTolerance(const STEPSchema_PlusMinusTolerance& tolerance)
    {
        if (const auto* values = STEPSchema_As<STEPSchema_ToleranceValue>(tolerance.range)) {
            ModelData_PMIPlusMinusBoundsAttribute bounds;
            // Each bound is set on its own, so a one-sided tolerance leaves the other bound unset.
            if (const auto lower = myUnit.Value(values->lower_bound.get()))
                bounds.SetLowerBound(*lower);
            if (const auto upper = myUnit.Value(values->upper_bound.get()))
                bounds.SetUpperBound(*upper);
            myComponent.AddAttribute(bounds);
        } else if (const auto* fit = STEPSchema_As<STEPSchema_LimitsAndFits>(tolerance.range)) {
            // The variance is put before the grade: "H" and "7" give "H7".
            ModelData_PMILimitsAndFitsAttribute attribute(Base_UTF16String(fit->form_variance) + fit->grade);
            attribute.SetType("tolerance class");
            myComponent.AddAttribute(attribute);
        }
    }

    const ModelData_PMIDimensionComponent& Component() const { return myComponent; }

private:
    void AddValue(const STEPSchema_RepresentationItem& item, const Measure& measure)
    {
        const auto value = myUnit.Value(&measure);
        if (value && IsNominalValue(item))
            myComponent.SetNominalValue(*value);
        if (!value || !IsLimit(item))
            return;

        // This must be read before the setters below, which make the range non-null. The range is
        // added once, with the first limit; a second limit is only set on `myRange` and relies on
        // the component sharing its data.
        const bool isFirstLimit = myRange.IsNull();
        if (std::string_view(item.name) == kUpperLimit)
            myRange.SetUpperLimit(*value);
        else
            myRange.SetLowerLimit(*value);
        if (isFirstLimit)
            myComponent.AddAttribute(myRange);
    }

    void AddQualifiers(const STEPSchema_RepresentationItem& item)
    {
        // Qualifiers sit in a separate part of the same item. Only type qualifiers are carried
        // over; the other kinds are skipped.
        const auto* qualified = STEPSchema_Partial<STEPSchema_QualifiedRepresentationItem>(item);
        if (!qualified)
            return;
        for (const auto& qualifier : qualified->qualifiers)
            if (const auto* type = STEPSchema_As<STEPSchema_TypeQualifier>(qualifier))
                myComponent.AddAttribute(ModelData_PMIQualifierAttribute(type->name));
    }

    void AddNote(const STEPSchema_RepresentationItem* item)
    {
        if (const auto* note = STEPSchema_As<STEPSchema_DescriptiveRepresentationItem>(item))
            myComponent.AddAttribute(ModelData_PMIModifierAttribute(note->description));
    }

    ModelData_PMIDimensionComponent myComponent;
    STEPModelG_PMIUnit myUnit;
    ModelData_PMIRangeAttribute myRange;
};

} // namespace

ModelData_PMIDimensionComponent
STEPModelG_DimensionConverter::Convert(const STEPSchema_DimensionalCharacteristicRepresentation& dimension,
                                       const Tolerances& tolerances)
{
    if (!dimension.representation)
        return {};

    DimensionBuilder builder(TypeOf(dimension.dimension), LeadingMeasure(*dimension.representation, tolerances));
    for (const auto& item : dimension.representation->items)
        if (item)
            builder.AddItem(*item);
    for (const auto* tolerance : tolerances)
        builder.AddTolerance(*tolerance);
    return builder.Component();
}

} // namespace orvek::internal
