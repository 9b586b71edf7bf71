/*
 * Records which written items each piece of PMI marks, and collects them again for a product.
 * AddPart files a group under the part if the part's table holds that PMI, and otherwise under the
 * PMI alone, where any product can find it. A lookup sees just the parts that were added before
 * it.
 */
#include <STEPModelWG/STEPModelWG_PMIContext.hpp>

#include <ModelData/ModelData_PMITable.hpp>

namespace orvek::internal {

void STEPModelWG_PMIContext::AddPart(const ModelData_Part& part,
                                     const boost::intrusive_ptr<STEPSchema_Representation>& representation,
                                     const PartItems& items)
{
    if (items.empty())
        return;

    ItemsByData& own = myOwnItems[part];
    const ModelData_PMITable table = part.PMI();
    // An entry, even an empty one, marks the PMI as the part's own, which the search below relies
    // on. An existing list is kept, so adding a part again extends it.
    for (const ModelData_PMIData& data : ModelData_PMITable::PMIDataIterator(table))
        own.try_emplace(data);

    for (const auto& group : items) {
        const auto listed = own.find(group.key);
        STEPModelWG_PMIShapeItems& list = listed != own.end() ? listed->second : myForeignItems[group.key];
        for (const auto& item : group.items)
            list.push_back({item, representation});
    }
}

STEPModelWG_PMIShapeItems STEPModelWG_PMIContext::ShapeItems(const ModelData_SceneGraphElement& product,
                                                             const ModelData_PMIData& data) const
{
    STEPModelWG_PMIShapeItems result;
    const auto append = [&](const ItemsByData& items) {
        if (const auto found = items.find(data); found != items.end())
            STEPModelWG::Append(result, found->second);
    };

    if (const auto own = myOwnItems.find(product); own != myOwnItems.end())
        append(own->second);
    append(myForeignItems);
    return result;
}

} // namespace orvek::internal
