/*
 * Turns the attributes of one dimension into representation items and tolerances. ConvertItems
 * passes one list through the nominal value, the limits and the notes in turn, and the steps
 * depend on that order, since AddValue looks at whether the list is still empty. ConvertPlusMinus
 * works apart from this list and gives entities that refer to the dimension. Both take their
 * measures from the same units object, so the numbers of a dimension agree in unit.
 */
#include <STEPModelWG/STEPModelWG_PMIDimensionValues.hpp>

namespace orvek::internal {
namespace {

using namespace STEPModelWG;

// Each attribute becomes a qualifier of its own, in the order in which the component lists them.
auto CreateQualifiedItem(const std::vector<ModelData_PMIQualifierAttribute>& qualifiers)
{
    auto item = STEPSchema_QualifiedRepresentationItem::Create();
    for (const ModelData_PMIQualifierAttribute& attribute : qualifiers) {
        const auto qualifier = STEPSchema_TypeQualifier::Create();
        qualifier->name = attribute.Qualifier().ToUTF8();
        item->qualifiers.push_back(qualifier);
    }
    return item;
}

auto CreatePlusMinus(const STEPSchema_ToleranceMethodDefinition& range,
                     const STEPSchema_DimensionalCharacteristic& dimension)
{
    auto tolerance = STEPSchema_PlusMinusTolerance::Create();
    tolerance->range = range;
    tolerance->toleranced_dimension = dimension;
    return tolerance;
}

} // namespace

// The units are read from the attributes while the members are initialised, so myAttributes has to
// stay declared before myUnits.
STEPModelWG_PMIDimensionValues::STEPModelWG_PMIDimensionValues(const ModelData_PMIDimensionComponent& component,
                                                               const STEPModelWG_ProductContext& product)
    : myComponent(component), myAttributes(component),
      myUnits(myAttributes, component.TypeOfDimension() == ModelData_PMIDimensionComponent::DimensionType::Angle,
              product)
{
}

STEPModelWG_Items STEPModelWG_PMIDimensionValues::ConvertItems() const
{
    STEPModelWG_Items items;
    // Values come before notes: a note put in first would make the list non-empty, and the
    // qualifiers would then be dropped.
    ConvertNominalValue(items);
    ConvertRange(items);
    ConvertNotes(items);
    return items;
}

void STEPModelWG_PMIDimensionValues::ConvertNominalValue(STEPModelWG_Items& items) const
{
    if (myComponent.HasNominalValue())
        AddValue("nominal value", myComponent.NominalValue(), items);
}

void STEPModelWG_PMIDimensionValues::ConvertRange(STEPModelWG_Items& items) const
{
    const auto range = myAttributes.First<ModelData_PMIRangeAttribute>();
    if (range.HasUpperLimit())
        AddValue("upper limit", range.UpperLimit(), items);
    if (range.HasLowerLimit())
        AddValue("lower limit", range.LowerLimit(), items);
}

void STEPModelWG_PMIDimensionValues::AddValue(std::string_view name, double value, STEPModelWG_Items& items) const
{
    const auto item = STEPSchema_CombinedMeasureRepresentationItem::Create();
    item->name = name;
    myUnits.SetMeasure(*item, value);

    // The qualifiers go with the first value, which is the nominal one if there is one.
    const auto qualifiers = myAttributes.All<ModelData_PMIQualifierAttribute>();
    // The test has to come before the item is added to the list. For a nominal value of 10 with an
    // upper limit of 10.2, just the nominal value gets the qualifiers; without a nominal value,
    // the upper limit gets them.
    if (items.empty() && !qualifiers.empty())
        item->parts.push_back(CreateQualifiedItem(qualifiers));
    // The number and its unit are on the item itself. This part has no value and tells by its type
    // whether the item is a length or an angle.
    item->parts.push_back(myUnits.CreateEmptyMeasure());
    items.push_back(item);
}

// One note that says what kind of dimension this is stands by itself; all others form a set.
void STEPModelWG_PMIDimensionValues::ConvertNotes(STEPModelWG_Items& items) const
{
    bool hasKind = false;
    STEPModelWG_Items others;
    for (const ModelData_PMIModifierAttribute& modifier : myAttributes.All<ModelData_PMIModifierAttribute>()) {
        const Base_String text = modifier.Modifier().ToUTF8();
        // The text must match exactly, and only the first match counts: "theoretical", "auxiliary"
        // and "square" give one single note, "theoretical", and a set of the other two.
        const bool isKind = !hasKind && (text == "theoretical" || text == "auxiliary");
        (isKind ? items : others).push_back(CreateDescriptiveItem("dimensional note", text));
        hasKind = hasKind || isKind;
    }
    // Without this, a dimension that has no further notes would get a compound item with an empty
    // set.
    if (others.empty())
        return;

    const auto compound = STEPSchema_CompoundRepresentationItem::Create();
    compound->item_element = CreateValue<STEPSchema_SetRepresentationItemEntity>(std::move(others));
    items.push_back(compound);
}

// The result holds none, one or two entities, as bounds and a tolerance class may occur together.
// The dimension gets no link back to them, so the caller has to keep the result for them to reach
// the file.
STEPModelWG_Entities
STEPModelWG_PMIDimensionValues::ConvertPlusMinus(const STEPSchema_DimensionalCharacteristic& dimension) const
{
    STEPModelWG_Entities tolerances;
    if (const auto bounds = myAttributes.First<ModelData_PMIPlusMinusBoundsAttribute>(); !bounds.IsNull()) {
        const auto range = STEPSchema_ToleranceValue::Create();
        range->lower_bound = CreateBound(bounds.LowerBound());
        range->upper_bound = CreateBound(bounds.UpperBound());
        tolerances.push_back(CreatePlusMinus(range, dimension));
    }
    if (const auto fit = myAttributes.First<ModelData_PMILimitsAndFitsAttribute>(); !fit.IsNull()) {
        const auto range = STEPSchema_LimitsAndFits::Create();
        range->form_variance = fit.Value().ToUTF8();
        tolerances.push_back(CreatePlusMinus(range, dimension));
    }
    return tolerances;
}

// Bounds are scaled like the nominal value and keep their sign: if lengths are divided by 25.4, a
// lower bound of -2.54 becomes -0.1.
boost::intrusive_ptr<STEPSchema_MeasureWithUnit> STEPModelWG_PMIDimensionValues::CreateBound(double value) const
{
    auto measure = myUnits.CreateEmptyMeasure();
    myUnits.SetMeasure(*measure, value);
    return measure;
}

} // namespace orvek::internal
