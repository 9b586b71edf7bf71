#pragma once

#include <ModelData/ModelData_PMITable.hpp>
#include <STEPModelG/STEPModelG_StructuredModel.hpp>

namespace orvek::internal {

//! Tells which PMI data of a table was made from which entities. The table's provider fills it as it feeds the table,
//! and the B-rep provider of the same part reads it to link PMI to faces and edges.
//!
//! The context owns the table, and the table its provider, which therefore must not own the context.
class STEPModelG_PMIContext
{
public:
    using Associations = Base_Vector<std::shared_ptr<STEPModelG_PMIAssociationData>>;

    explicit STEPModelG_PMIContext(const ModelData_PMITable& table) : myTable(table) {}

    void Add(const STEPSchema_BaseEntity& annotation, const ModelData_PMIData& data);
    void Add(const STEPModelG_PMISemanticItem& item, const ModelData_PMIData& data);

    //! Null for an annotation that has not been converted.
    const ModelData_PMIData& Find(const STEPSchema_BaseEntity& annotation) const;

    //! The PMI data that associations stand for, each once and in their order. It feeds the table if need be.
    Base_Vector<ModelData_PMIData> DataOf(const Associations& associations) const;

private:
    ModelData_PMITable myTable;
    STEPModelG_EntityMap<ModelData_PMIData> myAnnotationData;
    //! By item, not by entity: the items for the features and targets of one datum all start with that datum.
    std::unordered_map<const STEPModelG_PMISemanticItem*, ModelData_PMIData> myItemData;
};

} // namespace orvek::internal
