#pragma once

#include <STEPModelG/STEPModelG_PMIGeometryLinker.hpp>
#include <STEPModelG/STEPModelG_ToleranceGroups.hpp>

namespace orvek::internal {

//! Gathers the PMI of a file for its structured model. ISO 10303-242 spreads one dimension, tolerance or datum over
//! many entities; they become one semantic item of a product, tied to the annotations that present it and to the faces
//! and edges that it applies to.
class STEPModelG_PMICollector
{
public:
    explicit STEPModelG_PMICollector(STEPModelG_StructuredModel& model) : myModel(model), myGeometry(model) {}

    //! Takes note of an entity if it has to do with PMI. The entity must outlive the collector.
    void Record(const STEPSchema_BaseEntity& entity);

    //! Completes the model's semantic items and associations. Call it once, after the last entity.
    void Finish();

private:
    using Item = std::shared_ptr<STEPModelG_PMISemanticItem>;
    using Annotation = boost::intrusive_ptr<STEPSchema_RepresentationItem>;

    void RecordAspectRelationship(const STEPSchema_ShapeAspectRelationship& relationship);
    void RecordAssociation(const STEPSchema_DraughtingModelItemAssociation& association);
    void RecordZone(const STEPSchema_ToleranceZone& zone);
    void SetPresented(const Annotation& annotation, const STEPSchema_BaseEntity& entity);

    void AddDatumItem(const STEPSchema_Datum& datum, const STEPSchema_ShapeAspect& aspect);
    void AddDimensionItem(const STEPSchema_DimensionalCharacteristicRepresentation& representation);
    void AddToleranceItem(const STEPModelG_ToleranceGroups::Group& tolerances);
    void File(const Item& item, const STEPSchema_ShapeAspect* aspect);

    STEPModelG_ToleranceGroups GroupRelatedTolerances() const;
    void BuildSemanticItems();
    void AssociateDatumFeatureAnnotations();
    void AssociatePMI();

    STEPModelG_StructuredModel& myModel;
    STEPModelG_PMIGeometryLinker myGeometry;

    Base_Vector<const STEPSchema_GeometricTolerance*> myTolerances;
    Base_Vector<const STEPSchema_GeometricToleranceRelationship*> myToleranceRelationships;
    Base_Vector<const STEPSchema_PlusMinusTolerance*> myPlusMinusTolerances;
    //! Tolerance -> the form of its zone.
    STEPModelG_EntityMap<boost::intrusive_ptr<STEPSchema_ToleranceZoneForm>> myZoneForms;
    //! Size or location -> its item.
    STEPModelG_EntityMap<Item> myDimensionItems;

    //! An annotation presents the first semantic entity that it is associated with, and only that one.
    STEPModelG_EntitySet myPresentingAnnotations;
    //! Those and the annotations that present anything else, such as a property that holds the text of a note.
    STEPModelG_EntitySet myAnnotationsWithContent;
    //! PMI entity -> the annotations that present it.
    STEPModelG_EntityMap<Base_Vector<Annotation>> myPresentations;
    //! Each item with the entities that an annotation may name for it.
    Base_Vector<std::pair<const STEPSchema_BaseEntity*, Item>> myPresentableEntities;

    Base_Vector<std::pair<const STEPSchema_ShapeAspect*, Annotation>> myDatumFeatureAssociations;
    Base_Vector<std::pair<const STEPSchema_ShapeAspect*, Annotation>> myShapeAspectAssociations;
    Base_Vector<std::pair<const STEPSchema_ShapeAspect*, Item>> myAspectOwners;
};

} // namespace orvek::internal
