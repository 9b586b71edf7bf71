/*
 * Pairs mapped items with the usage occurrences that stand for the same component, and finds the
 * products at the top of the usage structure. For each assembly that has both kinds, an
 * OpenOccurrences is filled from the occurrences, then the items are offered to it one by one, and
 * an item that it takes leaves `myMappedItems`. Reach walks down through occurrences and mapped
 * items alike, and FindRoots runs it twice over the products.
 */
#include <STEPModelG/STEPModelG_UsageGraph.hpp>

#include <STEPModelG/STEPModelG_Placements.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <map>

namespace orvek::internal {

namespace {

using Model = STEPModelG_StructuredModel;

//! The usage occurrences of one assembly that have not met their mapped item yet.
class OpenOccurrences
{
public:
    // Reads the joins of the model before an item is offered, so those that TakeUnplaced adds
    // later are not in `myJoinedItems`.
    OpenOccurrences(Model& model, STEPModelG_Placements& placements, const STEPSchema_ProductDefinition& assembly)
        : myModel(model), myPlacements(placements)
    {
        const auto& occurrences = Model::Find(model.myInstances, assembly);
        // Backwards, so that the first occurrence of a component ends up at the back of its list,
        // where it is cheap to remove. Occurrences 1, 2, 3 are stored as 3, 2, 1, and 1 is taken
        // first.
        for (auto each = occurrences.rbegin(); each != occurrences.rend(); ++each) {
            const auto& occurrence = **each;
            const auto* component = STEPSchema_As<STEPSchema_ProductDefinition>(occurrence.related_product_definition);
            const auto placement = placements.InstanceTransformation(model, occurrence);
            if (const auto& item = Model::Find(model.myInstanceMappedItems, occurrence))
                myJoinedItems.insert(item.get());
            if (placement)
                ++myPlaced[PlaceOf(component, *placement)];
            else
                myUnplaced[component].push_back(&occurrence);
        }
    }

    //! Closes an occurrence that puts the item's product where the item does.
    bool TakePlaced(const STEPSchema_MappedItem& item)
    {
        const auto placement = myPlacements.MappedItemTransformation(myModel, item);
        // The place comes before the joined items, so that a joined item also uses up the count of
        // its place. Otherwise that count would be left over for another item.
        const auto found = placement ? myPlaced.find(PlaceOf(Component(item), *placement)) : myPlaced.end();
        if (found == myPlaced.end())
            return myJoinedItems.contains(&item);
        // Two occurrences in one place give a count of 2: two items are taken there, and a third
        // finds no entry.
        if (--found->second == 0)
            myPlaced.erase(found);
        return true;
    }

    //! Lets the item place the first occurrence of its product that has no placement.
    bool TakeUnplaced(const boost::intrusive_ptr<STEPSchema_MappedItem>& item)
    {
        auto& occurrences = myUnplaced[Component(*item)];
        if (occurrences.empty())
            return false;
        // The join goes into the model itself, because the item is about to leave `myMappedItems`
        // and the occurrence has no other placement.
        myModel.myInstanceMappedItems[occurrences.back()] = item;
        occurrences.pop_back();
        return true;
    }

private:
    using Place = std::pair<const STEPSchema_BaseEntity*, std::array<double, 12>>;

    static Place PlaceOf(const STEPSchema_BaseEntity* component, const gp_Trsf& placement)
    {
        constexpr double kResolution = 1e-6;
        Place place{component, {}};
        // The upper three rows of the matrix, row by row, in whole steps of kResolution: index 7
        // is row 2, column 4, a part of the translation. Both 0.0000014 and 0.0000008 become 1 and
        // so match. Rounded values have a strict order, which a map key needs and a comparison
        // within a tolerance would not give.
        for (int i = 0; i < 12; ++i)
            place.second[i] = std::round(placement.Value(i / 4 + 1, i % 4 + 1) / kResolution);
        return place;
    }

    // Null when the owner of the item is not known.
    const STEPSchema_BaseEntity* Component(const STEPSchema_MappedItem& item) const
    {
        return Model::Find(myModel.myMappedItemOwners, item).get();
    }

    Model& myModel;
    STEPModelG_Placements& myPlacements;
    STEPModelG_EntitySet myJoinedItems;
    // Place -> the number of occurrences still open there, which is never left at zero.
    std::map<Place, std::size_t> myPlaced;
    //! Component -> its occurrences, the first one last.
    STEPModelG_EntityMap<Base_Vector<const STEPSchema_BaseEntity*>> myUnplaced;
};

void AppendComponents(const Model& model, const STEPSchema_BaseEntity& product,
                      Base_Vector<const STEPSchema_BaseEntity*>& components)
{
    for (const auto& occurrence : Model::Find(model.myInstances, product))
        components.push_back(STEPSchema_As<STEPSchema_ProductDefinition>(occurrence->related_product_definition));
    for (const auto& item : Model::Find(model.myMappedItems, product)) {
        if (const auto& owner = Model::Find(model.myMappedItemOwners, *item))
            components.push_back(owner.get());
    }
}

//! Adds a product and all below it to `reached`. False when it was there already.
bool Reach(const Model& model, const STEPSchema_BaseEntity& start, STEPModelG_EntitySet& reached)
{
    if (reached.contains(&start))
        return false;

    Base_Vector<const STEPSchema_BaseEntity*> pending{&start};
    // A stack of its own instead of recursion, so that depth costs no call stack. Only a product
    // that is new to `reached` is expanded, which ends cycles and walks a shared component once.
    while (!pending.empty()) {
        const auto* product = pending.back();
        pending.pop_back();
        if (reached.insert(product).second)
            AppendComponents(model, *product, pending);
    }
    return true;
}

} // namespace

void STEPModelG_UsageGraph::MergeMappedItems(STEPModelG_StructuredModel& model, const Products& products)
{
    STEPModelG_Placements placements;
    for (const auto& product : products) {
        const auto items = model.myMappedItems.find(product.get());
        if (items == model.myMappedItems.end() || !model.myInstances.contains(product.get()))
            continue;

        // Made anew for each assembly, so an item is never paired with an occurrence of another
        // one.
        OpenOccurrences occurrences(model, placements, *product);
        STEPModelG_Entities<STEPSchema_MappedItem> remaining;
        for (const auto& item : items->second) {
            if (!occurrences.TakePlaced(*item) && !occurrences.TakeUnplaced(item))
                remaining.push_back(item);
        }
        items->second = std::move(remaining);
    }
}

STEPModelG_UsageGraph::Products STEPModelG_UsageGraph::FindRoots(const STEPModelG_StructuredModel& model,
                                                                 const Products& products)
{
    // Every root, and one product of every cycle that no root leads to, is still unreached when its turn comes. So are
    // components that stand before their assembly; going backwards, the assembly reaches those first.
    Products candidates;
    STEPModelG_EntitySet reached;
    std::copy_if(products.begin(), products.end(), std::back_inserter(candidates),
                 [&](const auto& product) { return Reach(model, *product, reached); });

    Products roots;
    // Without this, every candidate would count as reached and no root would be left. Take C, A,
    // B, where A uses B and C: the first pass keeps C and A, and the second starts at A, reaches C
    // and drops it.
    reached.clear();
    std::copy_if(candidates.rbegin(), candidates.rend(), std::back_inserter(roots),
                 [&](const auto& product) { return Reach(model, *product, reached); });
    std::reverse(roots.begin(), roots.end());
    return roots;
}

} // namespace orvek::internal
