/*
 * Turns the entities of a parsed file into the lookup tables of a structured model, in two stages.
 * Build shows each entity to a visitor and to the PMI collector, and the visitor's Record
 * overloads file it under the product, item or context that it concerns. A STEP entity may refer
 * to one that comes later in the file, so whatever needs an owner or a match between two entities
 * waits in the visitor's private tables. Finish then joins those tables in a fixed order, because
 * some of its steps read what earlier ones wrote to the shared model.
 */
#include <STEPModelG/STEPModelG_StructuredModelBuilder.hpp>

#include <STEPBase/STEPBase_EntityVisitor.hpp>
#include <STEPBase/STEPBase_Model.hpp>
#include <STEPModelG/STEPModelG_BodiesExtractor.hpp>
#include <STEPModelG/STEPModelG_Helper.hpp>
#include <STEPModelG/STEPModelG_PMICollector.hpp>
#include <STEPModelG/STEPModelG_ShapeLinker.hpp>
#include <STEPModelG/STEPModelG_UsageGraph.hpp>

namespace orvek::internal {

namespace {

using Model = STEPModelG_StructuredModel;

// Makes an owning pointer from the reference that a handler gets, so that a table can keep the
// entity. The reference count is in the entity itself, so the new pointer joins the count of the
// existing ones.
template <typename T>
boost::intrusive_ptr<T> Hold(const T& entity)
{
    return STEPSchema_Cast<T>(entity);
}

//! What a property or a shape is about, whether the file refers to it directly or through a typed parameter.
template <typename T>
boost::intrusive_ptr<T> Subject(const STEPSchema_PropertyDefinition* property)
{
    // Callers pass the result of a cast that may have failed, so null gives null.
    if (!property)
        return nullptr;
    // A definition in a typed parameter is unwrapped first. The result is null when the subject is
    // not a T, which lets callers try one class after another.
    if (const auto* typed = STEPSchema_As<STEPSchema_CharacterizedProductDefinitionEntity>(property->definition))
        return STEPSchema_Cast<T>(typed->value);
    return STEPSchema_Cast<T>(property->definition);
}

//! Files each entity of interest. It never descends, so an entity reaches only the handler of its own class.
class DataProviderVisitor final : public STEPBase_VoidEntityVisitor<false>
{
public:
    explicit DataProviderVisitor(Model& model) : myModel(model), myShapes(model) {}

    //! Joins what was filed. Call it once, after the last entity.
    void Finish()
    {
        // The order matters. Link comes before LinkOccurrenceShapes, which asks myShapes who owns
        // a representation. LinkOccurrenceShapes adds the instances' mapped items to the model
        // before MergeMappedItems and FindRoots work on it. LinkDraughtingModels reads the
        // products' shape representations, so it also has to follow Link.
        LinkExternalReferences();
        myShapes.Link(myProductDefinitions);
        LinkOccurrenceShapes();
        STEPModelG_UsageGraph::MergeMappedItems(myModel, myProductDefinitions);
        myModel.myRoots = STEPModelG_UsageGraph::FindRoots(myModel, myProductDefinitions);
        LinkDraughtingModels();
        StyleRepresentationBodies();
    }

    using STEPBase_VoidEntityVisitor<false>::VisitEnter;

    // These handlers differ only in the static type they pass on, by which overload resolution
    // picks the closest Record. A DraughtingModel and a CombinedRepresentation both end in the one
    // for STEPSchema_Representation, and an OverRidingStyledItem in the one for
    // STEPSchema_StyledItem. A ShapeDefinitionRepresentation has an overload of its own, so it is
    // not filed as a property.
    bool VisitEnter(const STEPSchema_ProductDefinition& entity) override { return Add(entity); }
    bool VisitEnter(const STEPSchema_ProductDefinitionWithAssociatedDocuments& entity) override { return Add(entity); }
    bool VisitEnter(const STEPSchema_NextAssemblyUsageOccurrence& entity) override { return Add(entity); }
    bool VisitEnter(const STEPSchema_ShapeDefinitionRepresentation& entity) override { return Add(entity); }
    bool VisitEnter(const STEPSchema_ContextDependentShapeRepresentation& entity) override { return Add(entity); }
    bool VisitEnter(const STEPSchema_RepresentationRelationship& entity) override { return Add(entity); }
    bool VisitEnter(const STEPSchema_ShapeRepresentationRelationship& entity) override { return Add(entity); }
    bool VisitEnter(const STEPSchema_MechanicalDesignAndDraughtingRelationship& entity) override { return Add(entity); }
    bool VisitEnter(const STEPSchema_DraughtingModel& entity) override { return Add(entity); }
    bool VisitEnter(const STEPSchema_CombinedRepresentation& entity) override { return Add(entity); }
    bool VisitEnter(const STEPSchema_PropertyDefinitionRepresentation& entity) override { return Add(entity); }
    bool VisitEnter(const STEPSchema_StyledItem& entity) override { return Add(entity); }
    bool VisitEnter(const STEPSchema_OverRidingStyledItem& entity) override { return Add(entity); }
    bool VisitEnter(const STEPSchema_PresentationLayerAssignment& entity) override { return Add(entity); }
    bool VisitEnter(const STEPSchema_Invisibility& entity) override { return Add(entity); }
    bool VisitEnter(const STEPSchema_AppliedDocumentReference& entity) override { return Add(entity); }
    bool VisitEnter(const STEPSchema_AppliedExternalIdentificationAssignment& entity) override { return Add(entity); }

private:
    using Occurrence = boost::intrusive_ptr<STEPSchema_NextAssemblyUsageOccurrence>;
    using Representation = boost::intrusive_ptr<STEPSchema_Representation>;

    // The false result is what keeps the traversal out of the entity's references.
    template <typename T>
    bool Add(const T& entity)
    {
        Record(entity);
        return false;
    }

    // The order of visiting is kept, and LinkDraughtingModels relies on it to tell which product
    // comes first.
    void Record(const STEPSchema_ProductDefinition& definition) { myProductDefinitions.push_back(Hold(definition)); }

    void Record(const STEPSchema_NextAssemblyUsageOccurrence& occurrence)
    {
        // The relating definition is the assembly and the related one its component. Filing is by
        // assembly, one entry for each occurrence: if A uses B through two occurrences,
        // myInstances[A] gets two entries.
        const auto* parent = STEPSchema_As<STEPSchema_ProductDefinition>(occurrence.relating_product_definition);
        if (parent && STEPSchema_As<STEPSchema_ProductDefinition>(occurrence.related_product_definition))
            myModel.myInstances[parent].push_back(Hold(occurrence));
    }

    void Record(const STEPSchema_ShapeDefinitionRepresentation& assignment)
    {
        const auto* shape = STEPSchema_As<STEPSchema_ProductDefinitionShape>(assignment.definition);
        if (!STEPSchema_As<STEPSchema_ShapeRepresentation>(assignment.used_representation))
            return;
        // A product's shape goes to the linker at once. An occurrence's shape has to wait for
        // Finish, because it counts only if no product owns it, and that is not known until the
        // whole file has been seen. If the definition was no product definition shape, both
        // lookups give null and nothing is filed.
        if (const auto product = Subject<STEPSchema_ProductDefinition>(shape))
            myShapes.AddShape(product, assignment.used_representation);
        else if (const auto occurrence = Subject<STEPSchema_NextAssemblyUsageOccurrence>(shape))
            myOccurrenceShapes.emplace_back(occurrence, assignment.used_representation);
    }

    void Record(const STEPSchema_ContextDependentShapeRepresentation& placement)
    {
        const auto occurrence =
            Subject<STEPSchema_NextAssemblyUsageOccurrence>(placement.represented_product_relation.get());
        const auto relationship =
            STEPSchema_Cast<STEPSchema_CombinedShapeRepresentationRelationship>(placement.representation_relation);
        // A placement is of use only with both of its representations, so one with an end missing
        // is dropped here and readers of myInstancePlacements need not expect it.
        if (occurrence && relationship && relationship->rep_1.Entity() && relationship->rep_2.Entity())
            myModel.myInstancePlacements.emplace(occurrence.get(), relationship);
    }

    void Record(const STEPSchema_RepresentationRelationship& relationship)
    {
        const auto first = STEPSchema_Cast<STEPSchema_Representation>(relationship.rep_1);
        const auto second = STEPSchema_Cast<STEPSchema_Representation>(relationship.rep_2);
        if (first && second)
            myShapes.AddRelationship(first, second);
    }

    void Record(const STEPSchema_Representation& representation)
    {
        // A combined representation is kept only if a draughting model is among its partial types.
        // The context is the key by which LinkDraughtingModels finds a product, so a model without
        // a context is left out.
        if (representation.context_of_items && STEPSchema_Partial<STEPSchema_DraughtingModel>(&representation))
            myDraughtingModels[representation.context_of_items.get()].push_back(Hold(representation));
    }

    void Record(const STEPSchema_PropertyDefinitionRepresentation& assignment)
    {
        const auto* property = STEPSchema_As<STEPSchema_PropertyDefinition>(assignment.definition);
        // Validation properties are about the product's shape, the others about the product itself.
        const auto shape = Subject<STEPSchema_ProductDefinitionShape>(property);
        // Takes one step or two to the product: property, shape, product for a validation
        // property, and property, product for the others. If the property is null, so is the
        // product, and nothing is filed.
        const auto product = Subject<STEPSchema_ProductDefinition>(shape ? shape.get() : property);
        if (product && assignment.used_representation)
            myModel.myProperties[product.get()].push_back(Hold(assignment));
    }

    void Record(const STEPSchema_StyledItem& style)
    {
        const auto* mappedItem = STEPSchema_As<STEPSchema_MappedItem>(style.item);
        const Representation mapped = mappedItem ? STEPModelG_Helper::MappedRepresentation(*mappedItem) : nullptr;
        // This test must come first, because a mapped item is a representation item too and would
        // match the next branch. A style on a mapped item is filed under the shape representation
        // that it maps. If it maps anything else, the style stays with the mapped item itself.
        if (STEPSchema_As<STEPSchema_ShapeRepresentation>(mapped))
            myModel.myStyledItems.emplace(mapped.get(), Hold(style));
        else if (const auto* item = STEPSchema_As<STEPSchema_RepresentationItem>(style.item))
            myModel.myStyledItems.emplace(item, Hold(style));
        else if (const auto representation = STEPSchema_Cast<STEPSchema_Representation>(style.item))
            myRepresentationStyles.emplace_back(representation, Hold(style));
    }

    void Record(const STEPSchema_PresentationLayerAssignment& layer)
    {
        // Layers are looked up by name later on, so a nameless one could not be found, and one
        // without items has nothing to say.
        if (layer.name.empty() || layer.assigned_items.empty())
            return;
        myModel.myLayerAssignments.push_back(Hold(layer));
        for (const auto& assigned : layer.assigned_items) {
            // The layer stays in the full list even if none of its items gets here. An item
            // assigned to two layers has both in its list, in the order of visiting.
            if (const auto* item = STEPSchema_As<STEPSchema_RepresentationItem>(assigned))
                myModel.myItemLayers[item].push_back(Hold(layer));
        }
    }

    void Record(const STEPSchema_Invisibility& invisibility)
    {
        for (const auto& invisible : invisibility.invisible_items) {
            // The set takes entities of whatever class, not just representation items, so a reader
            // can ask about a layer or a style in the same way as about a body.
            if (const auto* item = STEPSchema_As<STEPSchema_BaseEntity>(invisible))
                myModel.myInvisibleItems.insert(item);
        }
    }

    void Record(const STEPSchema_AppliedDocumentReference& reference)
    {
        const auto* file = STEPSchema_As<STEPSchema_DocumentFile>(reference.assigned_document);
        if (!file || reference.items.empty())
            return;
        // Only the first item is looked at. If a product has several document files, emplace keeps
        // the one that was visited first.
        if (const auto* product = STEPSchema_As<STEPSchema_ProductDefinition>(reference.items.front()))
            myDocumentFiles.emplace(product, file);
    }

    void Record(const STEPSchema_AppliedExternalIdentificationAssignment& assignment)
    {
        // The two uses of an assignment are independent: one without a file name is missing from
        // myFileAssignments but may still identify a document file below.
        if (!STEPModelG_Helper::ExternalFileName(assignment).empty())
            myModel.myFileAssignments.push_back(Hold(assignment));
        if (assignment.items.empty())
            return;
        if (const auto* file = STEPSchema_As<STEPSchema_DocumentFile>(assignment.items.front()))
            myDocumentIdentifications.emplace(file, Hold(assignment));
    }

    void LinkExternalReferences()
    {
        // Joins two halves through the document file they share: product P refers to file F, and
        // assignment A identifies F, so P gets A. Either half may come first in the file, hence
        // the wait. A product whose file has no assignment gets no external reference.
        for (const auto& [product, file] : myDocumentFiles) {
            if (const auto& assignment = Model::Find(myDocumentIdentifications, *file))
                myModel.myExternalReferences.emplace(product, assignment);
        }
    }

    //! An occurrence may have a shape of its own, whose one mapped item places the component (ISO 10303-44).
    void LinkOccurrenceShapes()
    {
        STEPModelG_EntitySet seen;
        for (const auto& [occurrence, shape] : myOccurrenceShapes) {
            const auto* component = STEPSchema_As<STEPSchema_ProductDefinition>(occurrence->related_product_definition);
            // A shape that a product owns is that product's geometry and places nothing. The
            // insertion is tested last, so a shape passed over for an occurrence without a
            // component is not used up and can still serve a later occurrence. Once accepted, a
            // shape serves one occurrence only.
            if (!component || myShapes.Owner(*shape) || !seen.insert(shape.get()).second)
                continue;
            for (const auto& item : shape->items) {
                const auto mappedItem = STEPSchema_Cast<STEPSchema_MappedItem>(item);
                const Representation mapped =
                    mappedItem ? STEPModelG_Helper::MappedRepresentation(*mappedItem) : nullptr;
                // The mapped item places the component only if it maps a representation that the
                // component owns; the other items of the shape are passed over.
                if (!mapped || myShapes.Owner(*mapped).get() != component)
                    continue;
                myModel.myInstanceMappedItems.emplace(occurrence.get(), mappedItem);
                // The mapped item does not tell which representation it is in, so its holder is
                // recorded with it.
                myModel.myMappedItemHolders.emplace(mappedItem.get(), shape);
            }
        }
    }

    //! A draughting model goes to the first product that has a representation in the same context.
    void LinkDraughtingModels()
    {
        for (const auto& product : myProductDefinitions) {
            for (const auto& shape : myModel.ShapeRepresentations(*product)) {
                for (const auto& representation : shape.myRepresentations) {
                    // Taking the entry out of the map is what gives the models to the first
                    // product only: a later one in the same context finds nothing. A
                    // representation without a context finds nothing either, as Record files no
                    // model under null.
                    const auto models = myDraughtingModels.extract(representation->context_of_items.get());
                    if (models.empty())
                        continue;
                    auto& owned = myModel.myDraughtingRepresentations[product.get()];
                    // Appends, because a product with representations in two contexts collects the
                    // models of both.
                    owned.insert(owned.end(), models.mapped().begin(), models.mapped().end());
                }
            }
        }
    }

    //! A style given to a whole representation, as some systems write it, is the style of each of its bodies that has
    //! none of its own. Every other style has been filed by now, so a body's own one stays.
    void StyleRepresentationBodies()
    {
        for (const auto& [representation, style] : myRepresentationStyles) {
            for (const auto& item : representation->items) {
                // Items that are not bodies, such as placements, get no style from here. If two
                // styles name the same representation, the one filed first stays.
                if (STEPModelG_BodiesExtractor::IsBody(item.get()))
                    myModel.myStyledItems.emplace(item.get(), style);
            }
        }
    }

    Model& myModel;
    // Collects shapes and relationships during the pass, and after Link answers which product owns
    // a representation.
    STEPModelG_ShapeLinker myShapes;
    STEPModelG_Entities<STEPSchema_ProductDefinition> myProductDefinitions;
    // Waits for LinkOccurrenceShapes, which needs the owners.
    Base_Vector<std::pair<Occurrence, Representation>> myOccurrenceShapes;
    Base_Vector<std::pair<Representation, boost::intrusive_ptr<STEPSchema_StyledItem>>> myRepresentationStyles;
    //! Product definition -> the file that it stands for.
    STEPModelG_EntityMap<const STEPSchema_DocumentFile*> myDocumentFiles;
    //! Document file -> the assignment with its name.
    STEPModelG_EntityMap<boost::intrusive_ptr<STEPSchema_AppliedExternalIdentificationAssignment>>
        myDocumentIdentifications;
    //! Context -> the draughting models in it that no product has taken yet.
    STEPModelG_EntityMap<STEPModelG_Entities<STEPSchema_Representation>> myDraughtingModels;
};

} // namespace

// The entity model must not be null, as the loop below dereferences it.
std::shared_ptr<STEPModelG_StructuredModel>
STEPModelG_StructuredModelBuilder::Build(const std::shared_ptr<const STEPBase_Model>& entities)
{
    auto model = Base_MakeShared<STEPModelG_StructuredModel>();
    // The tables are keyed by plain entity pointers, which stay valid only while the entities
    // live, so the result shares ownership of them.
    model->myEntities = entities;

    DataProviderVisitor visitor(*model);
    STEPModelG_PMICollector pmi(*model);
    for (const auto& entity : entities->Entities()) {
        entity->Accept(visitor, true);
        pmi.Record(*entity);
    }
    // The collector works on the same model, so it finishes on tables that the visitor has already
    // joined.
    visitor.Finish();
    pmi.Finish();
    return model;
}

} // namespace orvek::internal
