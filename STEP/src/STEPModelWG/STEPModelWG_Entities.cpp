/*
 * Builds the small entities that several converters share: a mapped item, a named text, and the
 * link that gives a property its value. Each builder returns a new entity and keeps no hold on it,
 * so the caller has to attach it to something that is written. The check for numbers stands apart
 * from them and creates no entity.
 */
#include <STEPModelWG/STEPModelWG_Entities.hpp>

#include <STEPWG/STEPWG_Helper.hpp>

#include <algorithm>
#include <cmath>

namespace orvek::internal::STEPModelWG {

std::string NotFinite(std::span<const double> numbers)
{
    const auto found = std::find_if_not(numbers.begin(), numbers.end(), [](double n) { return std::isfinite(n); });
    if (found == numbers.end())
        return {};
    // NaN has to be tested first: it fails every comparison, so the test against zero alone would
    // report it as "-infinity". The search stops at the first bad number, so {1.0, -infinity, NaN}
    // gives "-infinity".
    return std::isnan(*found) ? "NaN" : *found > 0 ? "infinity" : "-infinity";
}

boost::intrusive_ptr<STEPSchema_MappedItem>
CreateMappedItem(const boost::intrusive_ptr<STEPSchema_Representation>& representation)
{
    auto item = STEPSchema_MappedItem::Create();
    item->mapping_source = STEPSchema_RepresentationMap::Create();
    item->mapping_source->mapping_origin = STEPWG_Helper::DefaultAxis2Placement3d(false);
    // The representation is referred to, not duplicated, so items added to it later show in the
    // mapped item too.
    item->mapping_source->mapped_representation = representation;
    item->mapping_target = STEPWG_Helper::DefaultAxis2Placement3d(true);
    return item;
}

boost::intrusive_ptr<STEPSchema_DescriptiveRepresentationItem> CreateDescriptiveItem(std::string_view name,
                                                                                     std::string_view description)
{
    auto item = STEPSchema_DescriptiveRepresentationItem::Create();
    item->name = name;
    item->description = description;
    return item;
}

boost::intrusive_ptr<STEPSchema_PropertyDefinitionRepresentation>
CreatePropertyRepresentation(const boost::intrusive_ptr<STEPSchema_PropertyDefinition>& property, std::string_view name,
                             STEPModelWG_Items items,
                             const boost::intrusive_ptr<STEPSchema_RepresentationContext>& context)
{
    auto link = STEPSchema_PropertyDefinitionRepresentation::Create();
    link->definition = property;
    link->used_representation = CreateRepresentation<STEPSchema_Representation>(std::move(items), context);
    link->used_representation->name = name;
    return link;
}

} // namespace orvek::internal::STEPModelWG
