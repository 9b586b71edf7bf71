/*
 * Completes the shapes of the products and finds out what their mapped items place. AddShape and
 * AddRelationship first record the raw assignments and links; Link then follows the links, settles
 * who owns which representation and resolves the mapped items. Mapped representations without an
 * owner become products themselves and go through the same steps. Relationships are consumed while
 * they are followed, which is why finished shapes are kept for reuse.
 */
#include <STEPModelG/STEPModelG_ShapeLinker.hpp>

#include <STEPModelG/STEPModelG_BodiesExtractor.hpp>
#include <STEPModelG/STEPModelG_Helper.hpp>

#include <algorithm>

namespace orvek::internal {

namespace {

//! Whether a representation is of a class meant for bodies, as opposed to a plain one that may only lead to others.
bool IsBodyRepresentation(const STEPSchema_Representation* representation)
{
    return STEPModelG_Helper::IsAnyOf<
        STEPSchema_AdvancedBrepShapeRepresentation, STEPSchema_ManifoldSurfaceShapeRepresentation,
        STEPSchema_NonManifoldSurfaceShapeRepresentation, STEPSchema_GeometricallyBoundedSurfaceShapeRepresentation,
        STEPSchema_EdgeBasedWireframeShapeRepresentation, STEPSchema_GeometricallyBoundedWireframeShapeRepresentation,
        STEPSchema_ShapeDimensionRepresentation, STEPSchema_ShapeRepresentationWithParameters,
        STEPSchema_FacetedBrepShapeRepresentation, STEPSchema_TessellatedShapeRepresentation>(representation);
}

bool HoldsGeometry(const STEPSchema_Representation& representation)
{
    // A mapped item counts as geometry, since it may place bodies held elsewhere.
    return std::any_of(representation.items.begin(), representation.items.end(), [](const auto& item) {
        return STEPModelG_BodiesExtractor::IsBody(item.get()) || STEPSchema_As<STEPSchema_MappedItem>(item);
    });
}

void InsertMappedRepresentations(const STEPSchema_Representation& holder, STEPModelG_EntitySet& set)
{
    for (const auto& item : holder.items) {
        if (const auto* mappedItem = STEPSchema_As<STEPSchema_MappedItem>(item))
            set.insert(STEPModelG_Helper::MappedRepresentation(*mappedItem).get());
    }
}

} // namespace

void STEPModelG_ShapeLinker::AddShape(const Product& product, const Representation& representation)
{
    // The first product to be given a representation stays its owner, although later ones still
    // get the shape.
    myShapeRepresentationOwners.emplace(representation.get(), product);
    myModel.myShapeRepresentations[product.get()].push_back({{representation}});
}

void STEPModelG_ShapeLinker::AddRelationship(const Representation& first, const Representation& second)
{
    // Indices are stored because the list of relationships may still reallocate. Both ends are
    // registered, so a link can be followed from either side.
    myLinks[first.get()].relationships.push_back(myRepresentationRelationships.size());
    myLinks[second.get()].relationships.push_back(myRepresentationRelationships.size());
    myRepresentationRelationships.push_back({first, second});
}

void STEPModelG_ShapeLinker::Link(const STEPModelG_Entities<STEPSchema_ProductDefinition>& products)
{
    // All shapes must be collected before related representations get owners. CollectRelated
    // passes over what another product owns, so claiming them on the way would withhold from later
    // products a representation that several are related to.
    for (const auto& product : products)
        CollectShapes(*product);

    // A mapped item may map the representation with a product's bodies instead of the one assigned to the product.
    for (const auto& product : products) {
        for (const auto& shape : myModel.ShapeRepresentations(*product)) {
            for (const auto& representation : shape.myRepresentations)
                myShapeRepresentationOwners.emplace(representation.get(), product);
        }
    }

    for (const auto& product : products)
        LinkMappedItems(*product);

    // The list grows while it is worked off: these representations may map further ones.
    for (std::size_t i = 0; i < myOwnerless.size(); ++i) {
        // The handle is copied because LinkMappedItems may append to the list and move its
        // elements.
        const Representation product = myOwnerless[i];
        CollectShapes(*product);
        LinkMappedItems(*product);
    }
}

void STEPModelG_ShapeLinker::CollectShapes(const STEPSchema_BaseEntity& product)
{
    const auto shapes = myModel.myShapeRepresentations.find(&product);
    if (shapes == myModel.myShapeRepresentations.end())
        return;

    // A representation that is assigned to the product again adds nothing but work.
    STEPModelG_EntitySet assigned;
    std::erase_if(shapes->second,
                  [&](const auto& shape) { return !assigned.insert(shape.myRepresentations.front().get()).second; });

    for (auto& shape : shapes->second) {
        const auto* main = shape.myRepresentations.front().get();
        // Without links the shape is complete as it stands. This also ensures that
        // NextRelationship finds an entry for the start of the walk.
        if (!myLinks.contains(main))
            continue;
        // A second product assigned the same representation would find its relationships used up,
        // so it gets a copy of the first result.
        const auto [collected, isNew] = myCollected.emplace(main, shape);
        if (isNew)
            CollectRelated(product, collected->second);
        shape = collected->second;
    }
}

void STEPModelG_ShapeLinker::CollectRelated(const STEPSchema_BaseEntity& product,
                                            STEPModelG_ProductShapeRepresentation& shape)
{
    Base_Vector<const STEPSchema_Representation*> path{shape.myRepresentations.front().get()};

    // What the shape maps arrives as a placed component, so it must not arrive here as well.
    STEPModelG_EntitySet excluded{path.front()};
    InsertMappedRepresentations(*path.front(), excluded);

    // A depth-first walk: the last entry of `path` is the current representation, and it is
    // dropped once it has no unused relationships left.
    while (!path.empty()) {
        Relationship* relationship = NextRelationship(*path.back());
        if (!relationship) {
            path.pop_back();
            continue;
        }

        const Representation& other =
            relationship->first.get() == path.back() ? relationship->second : relationship->first;
        // Skipped without being marked as used, so that the owner can still follow it from its
        // side. If A belongs to one product, B to another and C to none, with links A-C and C-B,
        // the walk from A stops at C, yet the walk from B can still reach C.
        if (const Product& owner = Owner(*other); owner && owner.get() != &product)
            continue;

        relationship->isUsed = true;
        if (!STEPSchema_As<STEPSchema_ShapeRepresentation>(other) || !excluded.insert(other.get()).second)
            continue;

        const bool isBodyRepresentation = IsBodyRepresentation(other.get());
        if (isBodyRepresentation || HoldsGeometry(*other)) {
            shape.myRepresentations.push_back(other);
            InsertMappedRepresentations(*other, excluded);
        }
        // A body representation ends its branch, while a plain one is followed further even if it
        // holds geometry. For A linked to an empty plain B, and B to a boundary representation C,
        // the shape becomes A and C.
        if (!isBodyRepresentation)
            path.push_back(other.get());
    }
}

STEPModelG_ShapeLinker::Relationship*
STEPModelG_ShapeLinker::NextRelationship(const STEPSchema_Representation& representation)
{
    // Every representation on the path has an entry here, as it is either the checked start or was
    // reached through a link registered at both ends. The position `next` outlasts the call, so a
    // walk returning to a representation resumes where it left off.
    Links& links = myLinks.at(&representation);
    while (links.next < links.relationships.size()) {
        Relationship& relationship = myRepresentationRelationships[links.relationships[links.next++]];
        if (!relationship.isUsed)
            return &relationship;
    }
    return nullptr;
}

void STEPModelG_ShapeLinker::LinkMappedItems(const STEPSchema_BaseEntity& product)
{
    STEPModelG_EntitySet seen;
    for (const auto& shape : myModel.ShapeRepresentations(product)) {
        for (const Representation& holder : shape.myRepresentations) {
            for (const auto& item : holder->items) {
                const auto mappedItem = STEPSchema_Cast<STEPSchema_MappedItem>(item);
                // An item held by several representations of the product places its component only
                // once.
                if (!mappedItem || !seen.insert(mappedItem.get()).second)
                    continue;

                const Representation mapped = STEPModelG_Helper::MappedRepresentation(*mappedItem);
                // Draughting models hold presentation, not components.
                if (mapped && STEPSchema_Partial<STEPSchema_DraughtingModel>(mapped))
                    continue;

                // The entry is created only now, because IsAssembly takes the mere presence of the
                // key as a sign of components. An item whose mapped representation is missing is
                // listed too, but gets no owner.
                myModel.myMappedItems[&product].push_back(mappedItem);
                myModel.myMappedItemHolders.emplace(mappedItem.get(), holder);
                if (mapped)
                    myModel.myMappedItemOwners.emplace(mappedItem.get(), PlacedProduct(product, mapped));
            }
        }
    }
}

STEPModelG_ShapeLinker::Product STEPModelG_ShapeLinker::PlacedProduct(const STEPSchema_BaseEntity& parent,
                                                                      const Representation& mapped)
{
    // A product that maps a further representation of its own repeats those bodies; it does not contain itself.
    const Product& owner = Owner(*mapped);
    // For a product with main representation A and a related B, mapping B makes B a product of its
    // own, whereas mapping A gives the product itself.
    if (owner && (owner.get() != &parent || myModel.MainRepresentation(parent) == mapped.get()))
        return owner;

    // Each such representation is queued once, however often it is mapped. Because the shape goes
    // under a key that is not there yet, the list that LinkMappedItems is iterating over does not
    // change.
    if (!myModel.myShapeRepresentations.contains(mapped.get())) {
        AddShape(mapped, mapped);
        myOwnerless.push_back(mapped);
    }
    return mapped;
}

} // namespace orvek::internal
