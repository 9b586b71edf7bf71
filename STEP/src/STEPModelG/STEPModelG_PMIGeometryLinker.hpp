#pragma once

#include <STEPModelG/STEPModelG_StructuredModel.hpp>

namespace orvek::internal {

//! Knows the faces, edges and vertices that each shape aspect stands for, and files PMI under them.
class STEPModelG_PMIGeometryLinker
{
public:
    using Association = std::shared_ptr<STEPModelG_PMIAssociationData>;

    explicit STEPModelG_PMIGeometryLinker(STEPModelG_StructuredModel& model) : myModel(model) {}

    void AddUsage(const STEPSchema_ItemIdentifiedRepresentationUsage& usage);

    //! Counts only if `whole` turns out to be a composite aspect or a complex instance.
    void AddComponent(const STEPSchema_ShapeAspect& whole, const STEPSchema_ShapeAspect& component);

    //! True when no aspect has geometry.
    bool IsEmpty() const { return myAspectGeometry.empty(); }

    //! Adds the association, once, to the model's list for each topological item of the aspect.
    void AssociateShapeAspect(const STEPSchema_ShapeAspect& aspect, const Association& association);

private:
    void AssociateComposite(const STEPSchema_ShapeAspect& composite, const Association& association);
    void AssociateGeometry(const STEPSchema_ShapeAspect& aspect, const Association& association);

    //! True the first time that the association reaches this composite aspect or topological item.
    bool IsFirstVisit(const STEPSchema_BaseEntity& entity, const Association& association);

    STEPModelG_StructuredModel& myModel;
    STEPModelG_EntityMap<Base_Vector<const STEPSchema_TopologicalRepresentationItem*>> myAspectGeometry;
    STEPModelG_EntityMap<Base_Vector<const STEPSchema_ShapeAspect*>> myAspectComponents;
    std::unordered_map<Association, STEPModelG_EntitySet> myVisits;
};

} // namespace orvek::internal
