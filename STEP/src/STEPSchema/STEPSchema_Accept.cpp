/*
 * Generates Accept for each class of the schema and walks an entity level by level: its class, its
 * supertypes, then the entities its attributes refer to. Each referenced entity starts again at
 * its own Accept, where the guard decides whether it is admitted.
 */
#include <STEPBase/STEPBase_EntityVisitor.hpp>
#include <STEPSchema/STEPSchema_Reflection.hpp>

#include <utility>

namespace orvek::internal {

namespace {

struct AttributeWalker
{
    STEPBase_EntityVisitor& visitor;

    template <class A>
    void operator()(const A& attribute) const
    {
        // References are followed with supertypes, even if the starting entity was visited without
        // them.
        STEPSchema_ForEachEntityIn(attribute, [this](const auto& entity) { entity.Accept(visitor, true); });
    }
};

template <class T>
void VisitLevel(const T& entity, STEPBase_EntityVisitor& visitor, bool withSupertypes);

//! The later supertypes share their ancestors with the first, so only that one is followed up to the root.
template <class T, class... Supertypes>
void VisitSupertypes([[maybe_unused]] const T& entity, [[maybe_unused]] STEPBase_EntityVisitor& visitor,
                     STEPSchema_List<Supertypes...>)
{
    // The fold runs from left to right, so for supertypes (A, B) A gets true and B false.
    [[maybe_unused]] bool isFirst = true;
    (VisitLevel<Supertypes>(entity, visitor, std::exchange(isFirst, false)), ...);
}

template <class T>
void VisitLevel(const T& entity, STEPBase_EntityVisitor& visitor, bool withSupertypes)
{
    // When VisitEnter returns false the content is skipped, but VisitLeave is still called, so
    // visitors can rely on the pair.
    if (visitor.VisitEnter(entity)) {
        if (withSupertypes)
            VisitSupertypes(entity, visitor, typename T::Supertypes());
        STEPSchema_ForEachOwnAttribute(entity, AttributeWalker{visitor});
        if constexpr (T::kKind == P21Schema_EntityKind::ComplexInstance)
            entity.P21Schema_CombinedEntity::Accept(visitor);
    }
    visitor.VisitLeave(entity);
}

} // namespace

void STEPSchema_BaseEntity::Accept(P21Base_EntityVisitor& visitor, bool withSupertypes) const
{
    // The cast is unchecked: the visitor must be a STEPBase_EntityVisitor.
    Accept(static_cast<STEPBase_EntityVisitor&>(visitor), withSupertypes);
}

#define STEPSCHEMA_DEFINE_ACCEPT(Name)                                                                                 \
    void STEPSchema_##Name::Accept(STEPBase_EntityVisitor& visitor, bool withSupertypes) const                         \
    {                                                                                                                  \
        const P21Base_VisitGuard guard(visitor, *this);                                                                \
        if (guard.IsAdmitted())                                                                                        \
            VisitLevel(*this, visitor, withSupertypes);                                                                \
    }

STEPSCHEMA_CLASSES(STEPSCHEMA_DEFINE_ACCEPT)

} // namespace orvek::internal
