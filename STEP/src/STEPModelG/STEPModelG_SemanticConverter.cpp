/*
 * Turns one semantic item into a PMI element, choosing the kind by the first entity: a datum, a
 * dimension, or otherwise a run of geometric tolerances. The position of the entities carries
 * meaning, so their order must be kept, and the list must not be empty. Datums and dimensions give
 * one component, tolerances one for each that is convertible.
 */
#include <STEPModelG/STEPModelG_SemanticConverter.hpp>

#include <STEPModelG/STEPModelG_DimensionConverter.hpp>
#include <STEPModelG/STEPModelG_ToleranceConverter.hpp>

#include <charconv>

namespace orvek::internal {
namespace {

using Entities = STEPModelG_Entities<STEPSchema_BaseEntity>;

//! 0 for a text that is no whole number. A negative number wraps around.
std::uint64_t TargetIndex(std::string_view text)
{
    // The sign is taken off by hand because from_chars accepts neither sign for an unsigned type.
    const bool isNegative = text.starts_with('-');
    if (isNegative || text.starts_with('+'))
        text.remove_prefix(1);

    std::uint64_t index = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, index);
    // Empty text, trailing characters as in "12a" and numbers beyond 64 bits all end here.
    if (error != std::errc() || end != last)
        return 0;
    return isNegative ? 0 - index : index;
}

ModelData_PMIDatumComponent ConvertDatum(const STEPSchema_Datum& datum, const Entities& entities)
{
    ModelData_PMIDatumComponent component(datum.identification);
    // With the datum alone in the list, the last entity is the datum itself, the cast fails and no
    // attribute is added.
    if (const auto* target = STEPSchema_As<STEPSchema_PlacedDatumTargetFeature>(entities.back()))
        component.AddAttribute(
            ModelData_PMIDatumTargetAttribute(TargetIndex(target->target_id), target->description.value_or("")));
    return component;
}

ModelData_PMIDimensionComponent ConvertDimension(const STEPSchema_DimensionalCharacteristicRepresentation& dimension,
                                                 const Entities& entities)
{
    STEPModelG_DimensionConverter::Tolerances tolerances;
    for (const auto& entity : entities)
        if (const auto* tolerance = STEPSchema_As<STEPSchema_PlusMinusTolerance>(entity))
            tolerances.push_back(tolerance);
    return STEPModelG_DimensionConverter::Convert(dimension, tolerances);
}

void AddTolerances(const Entities& entities, ModelData_PMISemanticElement& element)
{
    for (std::size_t i = 0; i < entities.size(); ++i) {
        const auto* tolerance = STEPSchema_As<STEPSchema_GeometricTolerance>(entities[i]);
        if (!tolerance || !STEPModelG_ToleranceConverter::IsConvertible(*tolerance))
            continue;
        const bool isLast = i + 1 == entities.size();
        // A zone form belongs to the tolerance right before it. For tolerance, form, tolerance,
        // the first gets the form and the second, being last, gets null; the form's own turn is
        // skipped above.
        const auto* form = isLast ? nullptr : STEPSchema_As<STEPSchema_ToleranceZoneForm>(entities[i + 1]);
        element.AddComponent(STEPModelG_ToleranceConverter::Convert(*tolerance, form));
    }
}

} // namespace

ModelData_PMISemanticElement STEPModelG_SemanticConverter::Convert(const STEPModelG_PMISemanticItem& item)
{
    const Entities& entities = item.myEntities;
    auto element = ModelData_PMISemanticElement::Create();
    if (const auto* datum = STEPSchema_As<STEPSchema_Datum>(entities.front()))
        element.AddComponent(ConvertDatum(*datum, entities));
    else if (const auto* dimension =
                 STEPSchema_As<STEPSchema_DimensionalCharacteristicRepresentation>(entities.front()))
        element.AddComponent(ConvertDimension(*dimension, entities));
    else
        AddTolerances(entities, element);
    return element;
}

} // namespace orvek::internal
