#include <STEPSchema/STEPSchema_Reflection.hpp>

namespace orvek::internal {

namespace {

template <class T>
boost::intrusive_ptr<P21Schema_BaseEntity> CreateAsBase()
{
    return T::Create();
}

template <class T>
constexpr const P21Schema_EntityType* kTypeOrNull = &T::kType;
template <>
constexpr const P21Schema_EntityType* kTypeOrNull<void> = nullptr;

template <class T>
constexpr P21Schema_EntityType Describe()
{
    return {.index = static_cast<std::uint16_t>(T::kClassId),
            .kind = T::kKind,
            .keyword = T::kKeyword,
            .shortKeyword = T::kShortKeyword,
            .derivedAttributesOf = kTypeOrNull<typename T::DerivedAttributesOf>,
            .create = &CreateAsBase<T>};
}

struct ReferenceDropper
{
    template <class A>
    void operator()([[maybe_unused]] A& attribute) const
    {
        if constexpr (STEPSchema_HoldsEntities<A>())
            attribute = A();
    }
};

template <class T>
void DropReferencesOf(T& entity)
{
    STEPSchema_ForEachAttribute(entity, ReferenceDropper());
    if constexpr (T::kKind == P21Schema_EntityKind::ComplexInstance)
        entity.parts.clear();
}

} // namespace

// clang-format off
#define STEPSCHEMA_DEFINE_LIFETIME(Name)                                                                               \
    constinit const P21Schema_EntityType STEPSchema_##Name::kType = Describe<STEPSchema_##Name>();                     \
    STEPSchema_##Name::STEPSchema_##Name() = default;                                                                  \
    STEPSchema_##Name::~STEPSchema_##Name() = default;                                                                 \
    boost::intrusive_ptr<STEPSchema_##Name> STEPSchema_##Name::Create() { return new STEPSchema_##Name; }              \
    const P21Schema_EntityType& STEPSchema_##Name::Type() const { return kType; }                                      \
    void STEPSchema_##Name::DropReferences() { DropReferencesOf(*this); }
// clang-format on

STEPSCHEMA_CLASSES(STEPSCHEMA_DEFINE_LIFETIME)

} // namespace orvek::internal
