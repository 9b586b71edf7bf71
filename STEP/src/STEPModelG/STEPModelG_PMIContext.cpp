/*
 * Remembers which PMI data was made from which annotation or semantic item, and turns a list of
 * associations back into that data. The maps are keyed by address, so a lookup needs the very
 * object that was added.
 */
#include <STEPModelG/STEPModelG_PMIContext.hpp>

namespace orvek::internal {

void STEPModelG_PMIContext::Add(const STEPSchema_BaseEntity& annotation, const ModelData_PMIData& data)
{
    myAnnotationData.emplace(&annotation, data);
}

void STEPModelG_PMIContext::Add(const STEPModelG_PMISemanticItem& item, const ModelData_PMIData& data)
{
    myItemData.emplace(&item, data);
}

const ModelData_PMIData& STEPModelG_PMIContext::Find(const STEPSchema_BaseEntity& annotation) const
{
    return STEPModelG_StructuredModel::Find(myAnnotationData, annotation);
}

Base_Vector<ModelData_PMIData> STEPModelG_PMIContext::DataOf(const Associations& associations) const
{
    // Feeding the table is what fills both maps, so it has to come before the lookups below.
    myTable.FlushProviders();

    Base_Vector<ModelData_PMIData> result;
    // An item that joined its annotation shares one data object with it, so an association naming
    // both would otherwise yield that object twice.
    std::unordered_set<ModelData_PMIData, Base_HandleHash> seen;
    const auto add = [&](const ModelData_PMIData& data) {
        if (!data.IsNull() && seen.insert(data).second)
            result.push_back(data);
    };
    for (const auto& association : associations) {
        if (association->myGraphicalItem)
            add(Find(*association->myGraphicalItem));
        if (const auto found = myItemData.find(association->mySemanticItem.get()); found != myItemData.end())
            add(found->second);
    }
    return result;
}

} // namespace orvek::internal
