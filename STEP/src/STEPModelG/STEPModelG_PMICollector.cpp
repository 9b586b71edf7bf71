/*
 * Collects PMI entities in two phases. Record is called once per entity and either builds a
 * semantic item at once, as for datums and dimensions, or stores what depends on entities that may
 * come later. Finish then builds the tolerance items, settles what each annotation presents, hands
 * the annotations to the items and ties both to geometry. It must run after the last Record, since
 * it reads lists and maps that Record fills.
 */
#include <STEPModelG/STEPModelG_PMICollector.hpp>

#include <STEPModelG/STEPModelG_Helper.hpp>
#include <STEPModelG/STEPModelG_ToleranceConverter.hpp>

namespace orvek::internal {
namespace {

using Model = STEPModelG_StructuredModel;

// The product is reached through the shape that the aspect belongs to. The result is null if that
// shape defines something other than a product definition.
const STEPSchema_ProductDefinition* ProductOf(const STEPSchema_ShapeAspect* aspect)
{
    if (!aspect || !aspect->of_shape)
        return nullptr;
    return STEPSchema_As<STEPSchema_ProductDefinition>(aspect->of_shape->definition);
}

//! Files also associate annotations with their properties, which must not take the place of their meaning.
bool IsSemanticPMI(const STEPSchema_BaseEntity& entity)
{
    return STEPModelG_Helper::IsAnyOf<STEPSchema_DimensionalLocation, STEPSchema_DimensionalSize,
                                      STEPSchema_DimensionalCharacteristicRepresentation, STEPSchema_PlusMinusTolerance,
                                      STEPSchema_GeometricTolerance, STEPSchema_Datum, STEPSchema_DatumFeature,
                                      STEPSchema_DatumTarget>(&entity);
}

void Append(STEPModelG_PMISemanticItem& item, const STEPSchema_BaseEntity& entity)
{
    item.myEntities.push_back(STEPSchema_Cast<STEPSchema_BaseEntity>(entity));
}

} // namespace

void STEPModelG_PMICollector::Record(const STEPSchema_BaseEntity& entity)
{
    // The class must match exactly: a subtype such as DIMENSIONAL_LOCATION relates its aspects in another sense.
    using Id = STEPSchema_ClassId;
    switch (entity.ClassId()) {
    case Id::ShapeAspectRelationship:
        return RecordAspectRelationship(*STEPSchema_As<STEPSchema_ShapeAspectRelationship>(entity));
    case Id::DimensionalCharacteristicRepresentation:
        return AddDimensionItem(*STEPSchema_As<STEPSchema_DimensionalCharacteristicRepresentation>(entity));
    case Id::DraughtingModelItemAssociation:
        return RecordAssociation(*STEPSchema_As<STEPSchema_DraughtingModelItemAssociation>(entity));
    // Both classes are handled as the second, of which the first is a subtype.
    case Id::GeometricItemSpecificUsage:
    case Id::ItemIdentifiedRepresentationUsage:
        return myGeometry.AddUsage(*STEPSchema_As<STEPSchema_ItemIdentifiedRepresentationUsage>(entity));
    case Id::ToleranceZone:
        return RecordZone(*STEPSchema_As<STEPSchema_ToleranceZone>(entity));
    // Kept until Finish, because the dimension that the tolerance refers to may be recorded after
    // it.
    case Id::PlusMinusTolerance:
        return myPlusMinusTolerances.push_back(STEPSchema_As<STEPSchema_PlusMinusTolerance>(entity));
    case Id::GeometricToleranceRelationship:
        return myToleranceRelationships.push_back(STEPSchema_As<STEPSchema_GeometricToleranceRelationship>(entity));
    default:
        // Geometric tolerances come in many subclasses, so they are recognised here by their base
        // class instead of by a case each.
        if (const auto* tolerance = STEPSchema_As<STEPSchema_GeometricTolerance>(entity))
            if (STEPModelG_ToleranceConverter::IsConvertible(*tolerance))
                myTolerances.push_back(tolerance);
    }
}

void STEPModelG_PMICollector::Finish()
{
    // Tolerance items register their presentable entities here, and the datum feature step below
    // adds presentations. Both have to be complete before the loop that brings the two together.
    BuildSemanticItems();
    if (!myGeometry.IsEmpty())
        AssociateDatumFeatureAnnotations();

    for (const auto& [entity, item] : myPresentableEntities) {
        const auto& annotations = Model::Find(myPresentations, *entity);
        // Appends, because one item can be listed under several entities. A datum item, for
        // example, first takes the annotations of its feature and then those of the datum.
        item->myAnnotations.insert(item->myAnnotations.end(), annotations.begin(), annotations.end());
    }
    // Comes last because it looks at the first annotation of each item, which the loop above has
    // just filled in.
    AssociatePMI();
}

void STEPModelG_PMICollector::RecordAspectRelationship(const STEPSchema_ShapeAspectRelationship& relationship)
{
    const auto& relating = relationship.relating_shape_aspect;
    const auto& related = relationship.related_shape_aspect;
    if (!relating || !related)
        return;

    // A relationship that leads to a datum ties it to the feature that establishes it. In any
    // other, the related aspect is taken as a component of the relating one.
    if (const auto* datum = STEPSchema_As<STEPSchema_Datum>(related))
        AddDatumItem(*datum, *relating);
    else
        myGeometry.AddComponent(*relating, *related);
}

void STEPModelG_PMICollector::RecordAssociation(const STEPSchema_DraughtingModelItemAssociation& association)
{
    const auto annotation = STEPSchema_Cast<STEPSchema_RepresentationItem>(association.identified_item);
    const auto* definition = STEPSchema_As<STEPSchema_BaseEntity>(association.definition);
    if (!annotation || !definition)
        return;

    const auto* aspect = STEPSchema_As<STEPSchema_ShapeAspect>(definition);
    // These definitions are presented directly and do not pass through the geometry of an aspect.
    // SetPresented sorts out those that have no semantic meaning.
    if (!aspect || STEPSchema_As<STEPSchema_PlacedDatumTargetFeature>(aspect) ||
        STEPSchema_As<STEPSchema_Datum>(aspect))
        return SetPresented(annotation, *definition);

    if (STEPSchema_As<STEPSchema_DatumFeature>(aspect)) {
        // Whether the annotation also presents something else is known only after all associations
        // have been recorded, so the decision is left to Finish.
        myDatumFeatureAssociations.emplace_back(aspect, annotation);
        return;
    }
    // A complex aspect may contain a datum feature as one of its parts. The annotation then
    // presents that part and also marks the geometry of the whole aspect.
    if (const auto* feature = STEPSchema_Partial<STEPSchema_DatumFeature>(aspect))
        SetPresented(annotation, *feature);
    myShapeAspectAssociations.emplace_back(aspect, annotation);
}

void STEPModelG_PMICollector::RecordZone(const STEPSchema_ToleranceZone& zone)
{
    if (!zone.form)
        return;
    for (const auto& target : zone.defining_tolerance)
        if (const auto* tolerance = STEPSchema_As<STEPSchema_GeometricTolerance>(target))
            myZoneForms[tolerance] = zone.form;
}

void STEPModelG_PMICollector::SetPresented(const Annotation& annotation, const STEPSchema_BaseEntity& entity)
{
    // Noted before the semantic test, so an annotation tied to a mere property still counts as
    // having content. The second set gives each annotation to one semantic entity only: tied first
    // to a dimension and then to a datum, it goes to the dimension.
    myAnnotationsWithContent.insert(annotation.get());
    if (IsSemanticPMI(entity) && myPresentingAnnotations.insert(annotation.get()).second)
        myPresentations[&entity].push_back(annotation);
}

void STEPModelG_PMICollector::AddDatumItem(const STEPSchema_Datum& datum, const STEPSchema_ShapeAspect& aspect)
{
    const STEPSchema_ShapeAspect* feature = STEPSchema_As<STEPSchema_PlacedDatumTargetFeature>(aspect);
    if (!feature)
        feature = STEPSchema_Partial<STEPSchema_DatumFeature>(aspect);
    if (!feature)
        return;

    const auto item = std::make_shared<STEPModelG_PMISemanticItem>();
    Append(*item, datum);
    Append(*item, *feature);
    // A datum without a shape of its own cannot lead to a product, so the relating aspect is used
    // in its place.
    File(item, datum.of_shape ? &datum : &aspect);
    myAspectOwners.emplace_back(&aspect, item);

    // The annotation of a size that is also a datum feature shows the size. Some files let the symbol present the
    // datum itself.
    if (!STEPSchema_As<STEPSchema_DimensionalSize>(feature))
        myPresentableEntities.emplace_back(feature, item);
    myPresentableEntities.emplace_back(&datum, item);
}

void STEPModelG_PMICollector::AddDimensionItem(const STEPSchema_DimensionalCharacteristicRepresentation& representation)
{
    Base_Vector<const STEPSchema_ShapeAspect*> aspects;
    if (const auto* size = STEPSchema_As<STEPSchema_DimensionalSize>(representation.dimension))
        aspects = {size->applies_to.get()};
    else if (const auto* location = STEPSchema_As<STEPSchema_DimensionalLocation>(representation.dimension))
        aspects = {location->related_shape_aspect.get(), location->relating_shape_aspect.get()};
    // An incomplete location still makes an item from the one aspect it has. The first remaining
    // aspect decides the product, which is the related one if both exist.
    std::erase(aspects, nullptr);
    if (aspects.empty())
        return;

    const auto* dimension = STEPSchema_As<STEPSchema_BaseEntity>(representation.dimension);
    const auto item = std::make_shared<STEPModelG_PMISemanticItem>();
    Append(*item, representation);
    File(item, aspects.front());
    // `emplace` keeps an existing entry: if a dimension has several representations, its
    // plus-minus bounds go to the item of the first.
    myDimensionItems.emplace(dimension, item);
    myPresentableEntities.emplace_back(dimension, item);
    for (const auto* aspect : aspects)
        myAspectOwners.emplace_back(aspect, item);
}

// Makes one item for a whole group of related tolerances. Each zone form follows directly after
// its tolerance, and each toleranced aspect is noted as an owner, so the item is tied to the
// geometry of all of them.
void STEPModelG_PMICollector::AddToleranceItem(const STEPModelG_ToleranceGroups::Group& tolerances)
{
    const auto item = std::make_shared<STEPModelG_PMISemanticItem>();
    const STEPSchema_ShapeAspect* firstAspect = nullptr;
    for (const auto* tolerance : tolerances) {
        Append(*item, *tolerance);
        if (const auto& form = Model::Find(myZoneForms, *tolerance))
            Append(*item, *form);
        myPresentableEntities.emplace_back(tolerance, item);

        const auto* aspect = STEPSchema_As<STEPSchema_ShapeAspect>(tolerance->toleranced_shape_aspect);
        if (aspect)
            myAspectOwners.emplace_back(aspect, item);
        // The first tolerance may refer to something that is not a shape aspect, so the search
        // goes on until one is found. That aspect decides the product.
        if (!firstAspect)
            firstAspect = aspect;
    }
    File(item, firstAspect);
}

// An item without a product is not listed in the model, though it stays in the collector's own
// lists.
void STEPModelG_PMICollector::File(const Item& item, const STEPSchema_ShapeAspect* aspect)
{
    if (const auto* product = ProductOf(aspect))
        myModel.mySemanticItems[product].push_back(item);
}

STEPModelG_ToleranceGroups STEPModelG_PMICollector::GroupRelatedTolerances() const
{
    STEPModelG_ToleranceGroups groups;
    for (const auto* relationship : myToleranceRelationships) {
        const auto& relating = relationship->relating_geometric_tolerance;
        const auto& related = relationship->related_geometric_tolerance;
        // The last argument says whether the related tolerance has an annotation of its own, which
        // is certain only once all associations are recorded.
        if (relating && related)
            groups.Join(*relating, *related, myPresentations.contains(related.get()));
    }
    return groups;
}

void STEPModelG_PMICollector::BuildSemanticItems()
{
    STEPModelG_ToleranceGroups groups = GroupRelatedTolerances();
    for (const auto* tolerance : myTolerances)
        groups.Add(*tolerance);
    for (const auto& group : groups.Groups())
        if (!group.empty())
            AddToleranceItem(group);

    // Runs after recording has filled `myDimensionItems`. Bounds whose dimension has no item are
    // skipped.
    for (const auto* bounds : myPlusMinusTolerances) {
        const auto found = myDimensionItems.find(STEPSchema_As<STEPSchema_BaseEntity>(bounds->toleranced_dimension));
        if (found != myDimensionItems.end())
            Append(*found->second, *bounds);
    }
}

//! An annotation that already presents something, a tolerance, a dimension or the text of a note, names a datum feature
//! only as the geometry it marks.
void STEPModelG_PMICollector::AssociateDatumFeatureAnnotations()
{
    for (const auto& [feature, annotation] : myDatumFeatureAssociations) {
        if (myAnnotationsWithContent.contains(annotation.get()))
            myShapeAspectAssociations.emplace_back(feature, annotation);
        else
            SetPresented(annotation, *feature);
    }
}

void STEPModelG_PMICollector::AssociatePMI()
{
    using Association = std::shared_ptr<STEPModelG_PMIAssociationData>;

    STEPModelG_EntityMap<Association> ofAnnotation;
    for (const auto& [aspect, annotation] : myShapeAspectAssociations) {
        // One record serves all aspects of an annotation: indexing creates a null entry the first
        // time, and later aspects find the record already made.
        Association& association = ofAnnotation[annotation.get()];
        if (!association) {
            association = std::make_shared<STEPModelG_PMIAssociationData>();
            association->myGraphicalItem = annotation;
        }
        myGeometry.AssociateShapeAspect(*aspect, association);
    }

    std::unordered_map<Item, Association> ofItem;
    for (const auto& [aspect, item] : myAspectOwners) {
        Association& association = ofItem[item];
        if (!association) {
            // An item shares the record of its annotation, so that both apply to the geometry that either names.
            if (!item->myAnnotations.empty())
                association = Model::Find(ofAnnotation, *item->myAnnotations.front());
            // A record that already has a semantic item belongs to another item with the same
            // first annotation. Using it again would overwrite that link, so this item gets a
            // record of its own.
            if (!association || association->mySemanticItem)
                association = std::make_shared<STEPModelG_PMIAssociationData>();
            association->mySemanticItem = item;
        }
        myGeometry.AssociateShapeAspect(*aspect, association);
    }
}

} // namespace orvek::internal
