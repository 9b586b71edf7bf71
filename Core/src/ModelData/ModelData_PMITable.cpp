#include <ModelData/ModelData_PMITable.hpp>

#include <ModelData/ModelData_PMIImpl.hpp>
#include <ModelData/ModelData_PendingProviders.hpp>

namespace orvek {
namespace {

using namespace internal;

struct ModelData_PMITableImpl : ModelData_PMIImpl<ModelData_PMITable>
{
    std::vector<ModelData_PMIData> data;
    std::vector<ModelData_PMISavedView> views;
    std::vector<ModelData_PMIPlane> planes;
    ModelData_PendingProviders<ModelData_PMITable::Provider> providers;
};

const ModelData_PMITableImpl& Contents(const ModelData_PMITable& table)
{
    static const ModelData_PMITableImpl empty;
    table.FlushProviders();
    return table.IsNull() ? empty : static_cast<const ModelData_PMITableImpl&>(*table.Impl());
}

} // namespace

ModelData_PMITable::PMIDataIterator::PMIDataIterator(const ModelData_PMITable& table)
    : ModelData_Iterator(Contents(table).data)
{
}

ModelData_PMITable::SavedViewIterator::SavedViewIterator(const ModelData_PMITable& table)
    : ModelData_Iterator(Contents(table).views)
{
}

ModelData_PMITable::PlaneIterator::PlaneIterator(const ModelData_PMITable& table)
    : ModelData_Iterator(Contents(table).planes)
{
}

void ModelData_PMITable::Add(const ModelData_PMIData& data)
{
    FlushProviders();
    AppendUnlessNull(EnsureImpl<ModelData_PMITableImpl>().data, data);
}

void ModelData_PMITable::AddView(const ModelData_PMISavedView& view)
{
    FlushProviders();
    AppendUnlessNull(EnsureImpl<ModelData_PMITableImpl>().views, view);
}

void ModelData_PMITable::AddPlane(const ModelData_PMIPlane& plane)
{
    FlushProviders();
    AppendUnlessNull(EnsureImpl<ModelData_PMITableImpl>().planes, plane);
}

void ModelData_PMITable::AddProvider(std::shared_ptr<Provider> provider)
{
    EnsureImpl<ModelData_PMITableImpl>().providers.Add(std::move(provider));
}

void ModelData_PMITable::FlushProviders() const
{
    if (IsNull())
        return;

    ImplAs<ModelData_PMITableImpl>()->providers.Flush([this](const Provider& provider) {
        ModelData_PMITable table = *this;
        provider.Feed(table);
        return true;
    });
}

std::size_t ModelData_PMITable::NumberOfPMIData() const
{
    return Contents(*this).data.size();
}

std::size_t ModelData_PMITable::NumberOfSavedViews() const
{
    return Contents(*this).views.size();
}

} // namespace orvek
