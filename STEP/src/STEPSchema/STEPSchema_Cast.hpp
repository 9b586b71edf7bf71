#pragma once

#include <P21Schema/P21Schema_BaseSelect.hpp>
#include <STEPSchema/STEPSchema_BaseEntity.hpp>

#include <type_traits>

// Checked casts between the schema's classes, at the price of one virtual call; dynamic_cast takes many times as long
// across virtual bases.
//
// The source is an entity of this schema, a pointer or handle to one, a SELECT, or an optional of these; whatever is
// null or unset gives null. The target is a class of the schema, STEPSchema_BaseEntity, P21Schema_CombinedEntity, or
// P21Schema_ValueEntity of double or of Base_String.

namespace orvek::internal {

namespace cast_detail {

template <class T>
inline constexpr STEPSchema_ClassId kTarget = T::kClassId;
template <>
inline constexpr STEPSchema_ClassId kTarget<P21Schema_CombinedEntity> = STEPSchema_ClassId::AnyComplexInstance;
template <>
inline constexpr STEPSchema_ClassId kTarget<P21Schema_ValueEntity<double>> = STEPSchema_ClassId::AnyRealValue;
template <>
inline constexpr STEPSchema_ClassId kTarget<P21Schema_ValueEntity<Base_String>> = STEPSchema_ClassId::AnyStringValue;

template <class Source>
auto* Pointer(const Source& source)
{
    if constexpr (std::is_pointer_v<Source>)
        return source;
    else if constexpr (std::is_base_of_v<Base_HandledObject, Source>)
        return &source;
    else if constexpr (std::is_base_of_v<P21Schema_BaseSelect, Source>)
        return source.Entity().get();
    else if constexpr (requires { source.has_value(); })
        return source ? Pointer(*source) : nullptr;
    else
        return source.get();
}

template <class Source>
using Pointee = std::remove_pointer_t<decltype(Pointer(std::declval<const Source&>()))>;

template <class T, class Source>
using Result = std::conditional_t<std::is_const_v<Pointee<Source>>, const T, T>;

} // namespace cast_detail

//! The source as a T, or null when it is none. The result is constant if the source is a constant entity.
template <class T, class Source>
cast_detail::Result<T, Source>* STEPSchema_As(const Source& source)
{
    using Target = std::remove_const_t<T>;
    auto* pointer = cast_detail::Pointer(source);
    if constexpr (std::is_base_of_v<Target, cast_detail::Pointee<Source>>) {
        return pointer;
    } else {
        const auto* entity = static_cast<const STEPSchema_BaseEntity*>(pointer);
        if constexpr (std::is_same_v<Target, STEPSchema_BaseEntity>)
            return const_cast<Target*>(entity);
        else
            return entity ? static_cast<Target*>(const_cast<void*>(entity->Subobject(cast_detail::kTarget<Target>)))
                          : nullptr;
    }
}

//! A handle to the source as a T, or a null one. It also gives a visitor a handle to the entity that it is shown.
template <class T, class Source>
boost::intrusive_ptr<T> STEPSchema_Cast(const Source& source)
{
    return const_cast<T*>(STEPSchema_As<T>(source));
}

//! The object that holds the attributes which T declares: the source itself or, in a complex instance, one of its
//! parts. Null when the instance is no T. Read only T's own attributes from the result, as a part has no others.
template <class T, class Source>
cast_detail::Result<T, Source>* STEPSchema_Partial(const Source& source)
{
    if (auto* itself = STEPSchema_As<T>(source))
        return itself;
    const auto* complex = STEPSchema_As<P21Schema_CombinedEntity>(source);
    if (!complex)
        return nullptr;

    // A part of a subtype of T is a T too, but the attributes of T are in T's own partial record.
    T* subtype = nullptr;
    for (const auto& part : complex->parts) {
        T* candidate = STEPSchema_As<T>(part);
        if (candidate && &part->Type() == &T::kType)
            return candidate;
        if (!subtype)
            subtype = candidate;
    }
    return subtype;
}

} // namespace orvek::internal
