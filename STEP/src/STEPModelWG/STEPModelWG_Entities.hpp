#pragma once

#include <STEPSchema/STEPSchema.hpp>

#include <span>
#include <string>
#include <string_view>

namespace orvek::internal {

using STEPModelWG_Entities = Base_Vector<boost::intrusive_ptr<STEPSchema_BaseEntity>>;
using STEPModelWG_Items = Base_Vector<boost::intrusive_ptr<STEPSchema_RepresentationItem>>;
using STEPModelWG_ShapeRepresentations = Base_Vector<boost::intrusive_ptr<STEPSchema_ShapeRepresentation>>;

//! Small builders that the converters of the product model export share.
namespace STEPModelWG {

template <class List, class Other>
void Append(List& list, const Other& other)
{
    list.insert(list.end(), other.begin(), other.end());
}

//! The first number that a file cannot hold, as "NaN", "infinity" or "-infinity"; empty when all are finite.
std::string NotFinite(std::span<const double> numbers);

//! A typed value, such as LENGTH_MEASURE(2.5).
template <class T, class Value>
boost::intrusive_ptr<T> CreateValue(Value value)
{
    auto typed = T::Create();
    typed->value = std::move(value);
    return typed;
}

template <class T>
boost::intrusive_ptr<T> CreateRepresentation(STEPModelWG_Items items,
                                             const boost::intrusive_ptr<STEPSchema_RepresentationContext>& context)
{
    auto representation = T::Create();
    representation->items = std::move(items);
    representation->context_of_items = context;
    return representation;
}

template <class T>
boost::intrusive_ptr<T> CreateRelationship(const boost::intrusive_ptr<STEPSchema_Representation>& first,
                                           const boost::intrusive_ptr<STEPSchema_Representation>& second)
{
    auto relationship = T::Create();
    relationship->rep_1 = first;
    relationship->rep_2 = second;
    return relationship;
}

//! A copy of the representation in its own place.
boost::intrusive_ptr<STEPSchema_MappedItem>
CreateMappedItem(const boost::intrusive_ptr<STEPSchema_Representation>& representation);

boost::intrusive_ptr<STEPSchema_DescriptiveRepresentationItem> CreateDescriptiveItem(std::string_view name,
                                                                                     std::string_view description);

//! Gives a property its value.
boost::intrusive_ptr<STEPSchema_PropertyDefinitionRepresentation>
CreatePropertyRepresentation(const boost::intrusive_ptr<STEPSchema_PropertyDefinition>& property, std::string_view name,
                             STEPModelWG_Items items,
                             const boost::intrusive_ptr<STEPSchema_RepresentationContext>& context);

} // namespace STEPModelWG
} // namespace orvek::internal
