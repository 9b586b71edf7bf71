#pragma once

#include <Base/Base_Allocator.hpp>
#include <STEPSchema/STEPSchema.hpp>

#include <memory>
#include <unordered_map>
#include <unordered_set>

namespace orvek::internal {

class STEPBase_Model;

//! A list of entity handles.
template <typename T>
using STEPModelG_Entities = Base_Vector<boost::intrusive_ptr<T>>;

//! Tables keyed by entity identity. They are for look-ups only: their iteration order follows addresses.
template <typename T>
using STEPModelG_EntityMap =
    std::unordered_map<const STEPSchema_BaseEntity*, T, std::hash<const STEPSchema_BaseEntity*>, std::equal_to<>,
                       Base_Allocator<std::pair<const STEPSchema_BaseEntity* const, T>>>;
using STEPModelG_EntitySet = std::unordered_set<const STEPSchema_BaseEntity*, std::hash<const STEPSchema_BaseEntity*>,
                                                std::equal_to<>, Base_Allocator<const STEPSchema_BaseEntity*>>;

//! One shape of a product.
struct STEPModelG_ProductShapeRepresentation
{
    //! The representation assigned to the product, then those related to it. Never empty, no entry is null.
    STEPModelG_Entities<STEPSchema_Representation> myRepresentations;
};

//! One semantic PMI element.
struct STEPModelG_PMISemanticItem
{
    //! A datum and its feature or target; or a dimension and its plus-minus tolerances; or the geometric tolerances of
    //! one frame, each followed by the form of its zone if it has one.
    STEPModelG_Entities<STEPSchema_BaseEntity> myEntities;
    //! The annotations that present it.
    STEPModelG_Entities<STEPSchema_RepresentationItem> myAnnotations;
};

//! The PMI that applies to a face, an edge or a vertex. Either side may be empty.
struct STEPModelG_PMIAssociationData
{
    boost::intrusive_ptr<STEPSchema_RepresentationItem> myGraphicalItem;
    std::shared_ptr<STEPModelG_PMISemanticItem> mySemanticItem;
};

//! The indexed view of one parsed file: what belongs to which product, and which style, layers and PMI an item has.
//!
//! STEPModelG_StructuredModelBuilder fills it; afterwards it is read-only and any number of threads may read it. Lists
//! keep the order of the file, and of two entries for one key the first counts. The references between the entities of
//! a file last only as long as this object, so whoever converts entities later must share its ownership.
//!
//! A "product" below is a PRODUCT_DEFINITION, or a mapped representation that no product definition owns.
class STEPModelG_StructuredModel
{
public:
    //! The value for an entity in one of the maps below; an empty list or a null handle when there is none.
    template <typename T>
    static const T& Find(const STEPModelG_EntityMap<T>& map, const STEPSchema_BaseEntity& entity)
    {
        static const T none{};
        const auto found = map.find(&entity);
        return found == map.end() ? none : found->second;
    }

    const auto& ShapeRepresentations(const STEPSchema_BaseEntity& product) const
    {
        return Find(myShapeRepresentations, product);
    }

    const auto& DraughtingRepresentations(const STEPSchema_ProductDefinition& product) const
    {
        return Find(myDraughtingRepresentations, product);
    }

    const auto& Properties(const STEPSchema_ProductDefinition& product) const { return Find(myProperties, product); }

    const auto& SemanticItems(const STEPSchema_ProductDefinition& product) const
    {
        return Find(mySemanticItems, product);
    }

    //! The styled item of a representation item, or null.
    const STEPSchema_StyledItem* StyledItem(const STEPSchema_BaseEntity& item) const
    {
        return Find(myStyledItems, item).get();
    }

    //! The representation assigned first to a product, or null.
    const STEPSchema_Representation* MainRepresentation(const STEPSchema_BaseEntity& product) const
    {
        const auto& shapes = ShapeRepresentations(product);
        return shapes.empty() ? nullptr : shapes.front().myRepresentations.front().get();
    }

    //! Whether a product has components, given as usage occurrences or as mapped items.
    bool IsAssembly(const STEPSchema_BaseEntity& product) const
    {
        return myInstances.contains(&product) || myMappedItems.contains(&product);
    }

    //! The entities themselves.
    std::shared_ptr<const STEPBase_Model> myEntities;

    //! Every assignment that names a file.
    STEPModelG_Entities<STEPSchema_AppliedExternalIdentificationAssignment> myFileAssignments;
    //! Product definition -> the assignment naming the file that it stands for.
    STEPModelG_EntityMap<boost::intrusive_ptr<STEPSchema_AppliedExternalIdentificationAssignment>> myExternalReferences;

    //! The product definitions that no other uses, and one of each usage cycle that none of those leads to.
    STEPModelG_Entities<STEPSchema_ProductDefinition> myRoots;
    //! Product definition -> the usage occurrences of its components.
    STEPModelG_EntityMap<STEPModelG_Entities<STEPSchema_NextAssemblyUsageOccurrence>> myInstances;
    //! Usage occurrence -> the relationship that places it; both of its representations are set.
    STEPModelG_EntityMap<boost::intrusive_ptr<STEPSchema_CombinedShapeRepresentationRelationship>> myInstancePlacements;
    //! Usage occurrence -> the mapped item that stands for the same component.
    STEPModelG_EntityMap<boost::intrusive_ptr<STEPSchema_MappedItem>> myInstanceMappedItems;

    //! Product -> its mapped items, but for those that a usage occurrence stands for.
    STEPModelG_EntityMap<STEPModelG_Entities<STEPSchema_MappedItem>> myMappedItems;
    //! Mapped item -> the product that it places.
    STEPModelG_EntityMap<boost::intrusive_ptr<STEPSchema_BaseEntity>> myMappedItemOwners;
    //! Mapped item -> the representation that holds it, which gives the unit of its target.
    STEPModelG_EntityMap<boost::intrusive_ptr<STEPSchema_Representation>> myMappedItemHolders;

    //! Product -> its shapes.
    STEPModelG_EntityMap<Base_Vector<STEPModelG_ProductShapeRepresentation>> myShapeRepresentations;
    //! Product definition -> the draughting models that share a context with one of its shapes.
    STEPModelG_EntityMap<STEPModelG_Entities<STEPSchema_Representation>> myDraughtingRepresentations;
    //! Product definition -> its properties. Each has a used representation, and a PROPERTY_DEFINITION as definition.
    STEPModelG_EntityMap<STEPModelG_Entities<STEPSchema_PropertyDefinitionRepresentation>> myProperties;

    //! Representation item -> its styled item. The style of a mapped item is filed under the representation it maps; a
    //! body without a style of its own has that of the representation holding it, if the file styles that.
    STEPModelG_EntityMap<boost::intrusive_ptr<STEPSchema_StyledItem>> myStyledItems;
    //! The layer assignments that have a name and at least one item.
    STEPModelG_Entities<STEPSchema_PresentationLayerAssignment> myLayerAssignments;
    //! Representation item -> its layers.
    STEPModelG_EntityMap<STEPModelG_Entities<STEPSchema_PresentationLayerAssignment>> myItemLayers;
    //! Whatever an INVISIBILITY names.
    STEPModelG_EntitySet myInvisibleItems;

    //! Product definition -> its semantic PMI.
    STEPModelG_EntityMap<Base_Vector<std::shared_ptr<STEPModelG_PMISemanticItem>>> mySemanticItems;
    //! Topological item -> the PMI that applies to it.
    STEPModelG_EntityMap<Base_Vector<std::shared_ptr<STEPModelG_PMIAssociationData>>> myItemAssociations;
};

} // namespace orvek::internal
