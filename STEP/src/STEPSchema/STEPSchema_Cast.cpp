#include <STEPSchema/STEPSchema_Reflection.hpp>

namespace orvek::internal {

namespace {

using MixIns =
    STEPSchema_List<P21Schema_CombinedEntity, P21Schema_ValueEntity<double>, P21Schema_ValueEntity<Base_String>>;

template <class T>
const void* FindSubobject(const T&, STEPSchema_ClassId, STEPSchema_List<>)
{
    return nullptr;
}

template <class T, class Candidate, class... Others>
const void* FindSubobject(const T& entity, STEPSchema_ClassId target, STEPSchema_List<Candidate, Others...>)
{
    if constexpr (std::is_base_of_v<Candidate, T>) {
        if (target == cast_detail::kTarget<Candidate>)
            return static_cast<const Candidate*>(&entity);
    }
    return FindSubobject(entity, target, STEPSchema_List<Others...>());
}

//! The class itself comes first, being what is asked for most often.
template <class T>
using Targets = boost::mp11::mp_append<boost::mp11::mp_reverse<STEPSchema_Lineage<T>>, MixIns>;

} // namespace

#define STEPSCHEMA_DEFINE_SUBOBJECT(Name)                                                                              \
    const void* STEPSchema_##Name::Subobject(STEPSchema_ClassId target) const                                          \
    {                                                                                                                  \
        return FindSubobject(*this, target, Targets<STEPSchema_##Name>());                                             \
    }

STEPSCHEMA_CLASSES(STEPSCHEMA_DEFINE_SUBOBJECT)

} // namespace orvek::internal
