#pragma once

#include <STEPSchema/STEPSchema.hpp>

#include <boost/mp11/algorithm.hpp>

// The schema as seen by code that treats all classes alike. Each class T declares:
//
//   T::kKeyword, T::kShortKeyword   its keywords; equal where it has no short one, and for a class of complex instances
//                                   those of its main supertype
//   T::kKind                        entity, typed value or complex instance
//   T::kClassId                     its position in STEPSCHEMA_CLASSES
//   T::kType                        the same facts and a factory for use at run time; what an entity's Type() returns
//   T::Supertypes                   its direct supertypes in order, without STEPSchema_BaseEntity
//   T::DerivedAttributesOf          the supertype whose attributes it redeclares as derived, or void
//   entity.WithOwnAttributes(f)     calls f once, with all the attributes that T itself declares; a typed value has
//                                   the one attribute "value", a complex instance none

namespace orvek::internal {

namespace reflection_detail {

template <class T, class Supertypes = typename T::Supertypes>
struct Lineage;

template <class T, class... Supertypes>
struct Lineage<T, STEPSchema_List<Supertypes...>>
{
    using Type =
        boost::mp11::mp_unique<boost::mp11::mp_append<typename Lineage<Supertypes>::Type..., STEPSchema_List<T>>>;
};

template <class Level, class T>
using LevelOf = std::conditional_t<std::is_const_v<T>, const Level, Level>;

template <class T, class Function, class... Levels>
void ForEachLevel(T& entity, Function& function, STEPSchema_List<Levels...>)
{
    (function(static_cast<LevelOf<Levels, T>&>(entity)), ...);
}

} // namespace reflection_detail

//! All supertypes of T, each once, and then T: the order in which a record lists their attributes.
template <class T>
using STEPSchema_Lineage = typename reflection_detail::Lineage<std::remove_const_t<T>>::Type;

//! Calls function(level) with the entity cast to each class of its lineage in turn.
template <class T, class Function>
void STEPSchema_ForEachLevel(T& entity, Function&& function)
{
    reflection_detail::ForEachLevel(entity, function, STEPSchema_Lineage<T>{});
}

//! Calls function(attribute) for the attributes that T itself declares: those of a partial record.
template <class T, class Function>
void STEPSchema_ForEachOwnAttribute(T& entity, Function&& function)
{
    entity.WithOwnAttributes([&](auto&... attributes) { (function(attributes), ...); });
}

//! Calls function(attribute) for all attributes of T, the inherited ones first: those of a full record.
template <class T, class Function>
void STEPSchema_ForEachAttribute(T& entity, Function&& function)
{
    STEPSchema_ForEachLevel(entity, [&](auto& level) { STEPSchema_ForEachOwnAttribute(level, function); });
}

//! Tells the kinds of attribute apart. What is none of these is a string, a number, a bool or an enumeration.
template <class A>
inline constexpr bool STEPSchema_IsSelect = std::is_base_of_v<P21Schema_BaseSelect, A>;
template <class A>
inline constexpr bool STEPSchema_IsReference = false;
template <class T>
inline constexpr bool STEPSchema_IsReference<boost::intrusive_ptr<T>> = true;
template <class A>
inline constexpr bool STEPSchema_IsOptional = false;
template <class A>
inline constexpr bool STEPSchema_IsOptional<std::optional<A>> = true;
template <class A>
inline constexpr bool STEPSchema_IsList = false;
template <class A>
inline constexpr bool STEPSchema_IsList<Base_Vector<A>> = true;

//! Whether an attribute of type A can hold entities or typed values.
template <class A>
constexpr bool STEPSchema_HoldsEntities()
{
    if constexpr (STEPSchema_IsOptional<A> || STEPSchema_IsList<A>)
        return STEPSchema_HoldsEntities<typename A::value_type>();
    else
        return STEPSchema_IsReference<A> || STEPSchema_IsSelect<A>;
}

//! Calls function(const STEPSchema_BaseEntity&) for each entity and typed value that the attribute holds, in order.
template <class A, class Function>
void STEPSchema_ForEachEntityIn([[maybe_unused]] const A& attribute, [[maybe_unused]] Function&& function)
{
    if constexpr (STEPSchema_IsReference<A> || STEPSchema_IsSelect<A>) {
        if (const auto* entity = STEPSchema_As<STEPSchema_BaseEntity>(attribute))
            function(*entity);
    } else if constexpr (STEPSchema_IsOptional<A>) {
        if (attribute)
            STEPSchema_ForEachEntityIn(*attribute, function);
    } else if constexpr (STEPSchema_HoldsEntities<A>()) {
        for (const auto& element : attribute)
            STEPSchema_ForEachEntityIn(element, function);
    }
}

//! Calls function(entity) with the entity cast to its most derived class.
template <class Function>
void STEPSchema_Dispatch(const P21Schema_BaseEntity& entity, Function&& function)
{
    using Call = void (*)(const P21Schema_BaseEntity&, Function&);
#define STEPSCHEMA_CALL_AS(Name)                                                                                       \
    [](const P21Schema_BaseEntity& e, Function& f) { f(*STEPSchema_As<STEPSchema_##Name>(e)); },
    static constexpr Call kCalls[] = {STEPSCHEMA_CLASSES(STEPSCHEMA_CALL_AS)};
#undef STEPSCHEMA_CALL_AS
    kCalls[entity.Type().index](entity, function);
}

} // namespace orvek::internal
