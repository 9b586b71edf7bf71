/*
 * Works out which topological items a shape aspect covers and lists PMI associations under them in
 * the model. AddUsage and AddComponent only fill the maps from aspect to geometry and from aspect
 * to components; AssociateShapeAspect reads them, so all usages and components have to be added
 * before the first association is made. Visits are recorded per association, which prevents
 * duplicates across calls as well as within one.
 */
#include <STEPModelG/STEPModelG_PMIGeometryLinker.hpp>

namespace orvek::internal {

using Model = STEPModelG_StructuredModel;

void STEPModelG_PMIGeometryLinker::AddUsage(const STEPSchema_ItemIdentifiedRepresentationUsage& usage)
{
    const auto* aspect = STEPSchema_As<STEPSchema_ShapeAspect>(usage.definition);
    if (!aspect)
        return;

    // Items that are not topological are dropped here, so an aspect gets an entry in the map only
    // with its first real face, edge or vertex. IsEmpty relies on that.
    const auto add = [&](const auto& candidate) {
        if (const auto* item = STEPSchema_As<STEPSchema_TopologicalRepresentationItem>(candidate))
            myAspectGeometry[aspect].push_back(item);
    };
    add(usage.identified_item);

    // A datum feature made of several faces names them all at once.
    if (const auto* set = STEPSchema_As<STEPSchema_SetRepresentationItemEntity>(usage.identified_item))
        for (const auto& element : set->value)
            add(element);
}

void STEPModelG_PMIGeometryLinker::AddComponent(const STEPSchema_ShapeAspect& whole,
                                                const STEPSchema_ShapeAspect& component)
{
    myAspectComponents[&whole].push_back(&component);
}

void STEPModelG_PMIGeometryLinker::AssociateShapeAspect(const STEPSchema_ShapeAspect& aspect,
                                                        const Association& association)
{
    // This test comes first, so an aspect that is combined as well as composite is treated as
    // combined: only the geometry of its direct components counts, without going deeper.
    if (STEPSchema_As<STEPSchema_CombinedShapeAspect>(aspect)) {
        for (const auto* component : Model::Find(myAspectComponents, aspect))
            AssociateGeometry(*component, association);
    } else if (!STEPSchema_As<STEPSchema_CompositeShapeAspect>(aspect)) {
        // A plain aspect stands for its own geometry alone. Of the composite ones, a continuous
        // aspect is passed over unless it is also an all-around one.
        AssociateGeometry(aspect, association);
    } else if (!STEPSchema_As<STEPSchema_ContinuousShapeAspect>(aspect) ||
               STEPSchema_As<STEPSchema_AllAroundShapeAspect>(aspect)) {
        AssociateComposite(aspect, association);
    }
}

void STEPModelG_PMIGeometryLinker::AssociateComposite(const STEPSchema_ShapeAspect& composite,
                                                      const Association& association)
{
    // An explicit stack replaces recursion. The visit check ends cycles: if A contains B and B
    // contains A, then A is pushed a second time but refused when it is popped.
    Base_Vector<const STEPSchema_ShapeAspect*> pending{&composite};
    while (!pending.empty()) {
        const STEPSchema_ShapeAspect& whole = *pending.back();
        pending.pop_back();
        if (!IsFirstVisit(whole, association))
            continue;

        for (const auto* component : Model::Find(myAspectComponents, whole)) {
            if (STEPSchema_As<STEPSchema_CompositeShapeAspect>(component))
                pending.push_back(component);
            else if (!STEPSchema_As<STEPSchema_DatumFeature>(component))
                AssociateGeometry(*component, association);
        }
    }
}

void STEPModelG_PMIGeometryLinker::AssociateGeometry(const STEPSchema_ShapeAspect& aspect,
                                                     const Association& association)
{
    for (const auto* item : Model::Find(myAspectGeometry, aspect))
        if (IsFirstVisit(*item, association))
            myModel.myItemAssociations[item].push_back(association);
}

bool STEPModelG_PMIGeometryLinker::IsFirstVisit(const STEPSchema_BaseEntity& entity, const Association& association)
{
    return myVisits[association].insert(&entity).second;
}

} // namespace orvek::internal
